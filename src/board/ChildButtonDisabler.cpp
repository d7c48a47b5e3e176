/*
 * Turns a button off after the press that counts, by removing its listeners and showing the used
 * image.
 */
#include "board/ChildButtonDisabler.h"

#include "board/WCompleted.h"

void ChildButtonDisabler::OnEnable() {
    if (disabledImage) disabledImage->SetActive(false);
    if (!button) return;
    engine::Handle<ChildButtonDisabler> self(this);
    button->AddListener([self] {
        if (self) self->OnClick();
    });
}

void ChildButtonDisabler::OnClick() {
    const bool taken = completedWindow && completedWindow->isHintDisplayShowed();
    const bool imageShown = disabledImage && disabledImage->activeSelf();
    // With NotDisableWhile clear, the first press is enough; when it is set, a press before the
    // window reports its hint display changes nothing.
    if (!NotDisableWhile || (taken && (!isAdBtn || imageShown))) {
        if (button) button->RemoveAllListeners();
        if (disabledImage) disabledImage->SetActive(true);
    }
}
