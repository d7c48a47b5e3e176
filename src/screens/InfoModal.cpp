/*
 * Shows one message with one button, worded by a key or by literal text; closing from code clicks
 * OK, so it takes the path of a real press.
 */
#include "screens/InfoModal.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "platform/LocalizedText.h"

void InfoModal::OpenModal(std::function<void()> okAction, const std::string& localizationKey) {
    Prepare(localizationKey);
    Connect(okButton.get(), std::move(okAction));
}

void InfoModal::OpenModalText(std::function<void()> okAction, const std::string& text) {
    // The literal is set after Prepare, so nothing Prepare writes can replace it.
    Prepare("");
    if (auto* words = tmpLocalization.get()) words->SetLiteral(text);
    Connect(okButton.get(), std::move(okAction));
}

void InfoModal::OnEnable() {
    if (auto* ok = okButton.get()) ok->AddListener(&InfoModal::RaiseOk);
}

void InfoModal::Close() {
    if (!IsOpened()) return;
    if (auto* ok = okButton.get()) ok->onClick();
}
