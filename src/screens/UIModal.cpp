/*
 * Keeps one modal holder alive across scenes and treats its two modals as one question, open or
 * not; a second holder destroys its own object in Awake and never becomes the instance.
 */
#include "screens/UIModal.h"

#include "engine/GameObject.h"
#include "screens/DialogModal.h"
#include "screens/InfoModal.h"

UIModal* UIModal::Instance() { return s_instance.get(); }

void UIModal::Awake() {
    if (UIModal* held = s_instance.get(); held && held != this) {
        engine::Destroy(gameObject());
        return;
    }
    s_instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void UIModal::OnDestroy() {
    // A duplicate being destroyed must leave the handle to the holder in use alone.
    if (s_instance.get() == this) s_instance.reset();
    UIDynamic::OnDestroy();
}

bool UIModal::IsModalOpened() const {
    return (infoModal && infoModal->IsOpened()) || (dialogModal && dialogModal->IsOpened());
}

void UIModal::CloseOpened() {
    if (!IsModalOpened()) return;
    if (auto* info = infoModal.get()) info->Close();
    if (auto* dialog = dialogModal.get()) dialog->Close();
}
