#pragma once
// Base of the two modal dialogs: a text by localization key, an OK button (and
// a No button on the dialog), its own back block and blurred picture. Opening
// connects the caller's actions to the buttons; any press runs them, hides the
// modal and forgets every button listener, so the next opening starts afresh.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class BlurredImage;
class Button;
class GameObject;
}  // namespace engine
namespace platform {
class LocalizedText;
}

namespace UIWindows {

class Modal : public engine::Component {
public:
    engine::Handle<engine::GameObject> BackBlock;
    engine::Handle<engine::BlurredImage> blur;
    engine::Handle<platform::LocalizedText> tmpLocalization;
    engine::Handle<engine::Button> okButton;
    engine::Handle<engine::Button> noButton;  // the dialog only

    bool IsOpened() const;

protected:
    // Steps 1 and 2 of an opening: the text, then back block, picture and modal.
    void Prepare(const std::string& localizationKey);
    // Adds to the button a listener that runs the action and then closes the modal.
    void Connect(engine::Button* button, std::function<void()> action);
    void Hide();
};

}  // namespace UIWindows
