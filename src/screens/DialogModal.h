#pragma once
// The two-button modal: OK and No.
#include <functional>
#include <string>

#include "engine/Signal.h"
#include "screens/Modal.h"

class DialogModal : public UIWindows::Modal {
public:
    // Raised on every press, before the connected action (the sound layer listens).
    static inline engine::Signal<> onOkClick;
    static inline engine::Signal<> onNoClick;

    void OpenModal(std::function<void()> okAction, std::function<void()> noAction, const std::string& localizationKey);
    // The same with words already in the player's language.
    void OpenModalText(std::function<void()> okAction, std::function<void()> noAction, const std::string& text);
    // As if No were pressed, when the modal is shown.
    void Close();

protected:
    void OnEnable() override;

private:
    static void RaiseOk() { onOkClick(); }
    static void RaiseNo() { onNoClick(); }
};
