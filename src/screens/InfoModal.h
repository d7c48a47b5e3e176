#pragma once
// The one-button modal.
#include <functional>
#include <string>

#include "engine/Signal.h"
#include "screens/Modal.h"

class InfoModal : public UIWindows::Modal {
public:
    // Raised on every OK press, before the connected action (the sound layer listens).
    static inline engine::Signal<> onOkClick;

    void OpenModal(std::function<void()> okAction, const std::string& localizationKey);
    // The same with words that have no key (the saved game's notices).
    void OpenModalText(std::function<void()> okAction, const std::string& text);
    // As if OK were pressed, when the modal is shown.
    void Close();

protected:
    void OnEnable() override;

private:
    static void RaiseOk() { onOkClick(); }
};
