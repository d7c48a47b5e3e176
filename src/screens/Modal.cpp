/*
 * Opens and closes a dialog that sits over a dimmed back block and a blurred picture. Prepare does
 * the opening, Connect ties the buttons to the caller's actions, and a press runs the action
 * before Hide.
 */
#include "screens/Modal.h"

#include <exception>

#include "engine/BlurredImage.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/TweenShortcuts.h"
#include "platform/LocalizedText.h"
#include "screens/UIWindow.h"

namespace UIWindows {

bool Modal::IsOpened() const { return gameObject()->activeSelf(); }

void Modal::Prepare(const std::string& localizationKey) {
    if (auto* text = tmpLocalization.get()) {
        text->SetKey(localizationKey);
        text->Localize();
    }
    if (auto* block = BackBlock.get(); block && !block->activeSelf()) {
        block->SetActive(true);
        // Faded in, so the picture taken just below does not hold the dim.
        if (auto* group = block->GetComponent<engine::CanvasGroup>()) {
            engine::Tweens::Kill(group);
            group->alpha = 0;
            engine::Tweens::Fade(*group, 1, UIWindow::BackBlockFadeTime).SetEase(engine::Ease::OutQuad);
        }
    }
    // An open modal keeps its picture, as a new capture would be taken with the modal itself
    // showing.
    if (!IsOpened())
        if (auto* image = blur.get()) image->Capture();
    gameObject()->SetActive(true);
}

void Modal::Hide() {
    // A failing release must not stop the two switches below, or the dim would stay on screen.
    try {
        if (auto* image = blur.get()) image->Release();
    } catch (const std::exception&) {
    }
    if (auto* block = BackBlock.get()) block->SetActive(false);
    gameObject()->SetActive(false);
}

void Modal::Connect(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    // The action may destroy the modal, so the listener holds a handle and looks it up after the
    // action.
    engine::Handle<Modal> self(this);
    button->AddListener([self, action = std::move(action)] {
        if (action) action();
        Modal* modal = self.get();
        if (!modal) return;
        modal->Hide();
        if (auto* ok = modal->okButton.get()) ok->RemoveAllListeners();
        if (auto* no = modal->noButton.get()) no->RemoveAllListeners();
    });
}

}  // namespace UIWindows
