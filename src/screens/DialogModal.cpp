#include "screens/DialogModal.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "platform/LocalizedText.h"

void DialogModal::OpenModal(std::function<void()> okAction, std::function<void()> noAction,
                            const std::string& localizationKey) {
    Prepare(localizationKey);
    Connect(okButton.get(), std::move(okAction));
    Connect(noButton.get(), std::move(noAction));
}

void DialogModal::OpenModalText(std::function<void()> okAction, std::function<void()> noAction, const std::string& text) {
    Prepare("");
    if (auto* words = tmpLocalization.get()) words->SetLiteral(text);
    Connect(okButton.get(), std::move(okAction));
    Connect(noButton.get(), std::move(noAction));
}

void DialogModal::OnEnable() {
    if (auto* ok = okButton.get()) ok->AddListener(&DialogModal::RaiseOk);
    if (auto* no = noButton.get()) no->AddListener(&DialogModal::RaiseNo);
}

void DialogModal::Close() {
    if (!IsOpened()) return;
    if (auto* no = noButton.get()) no->onClick();
}
