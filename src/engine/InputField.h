#pragma once
// A one-line text field. A tap focuses it; while focused it takes what is
// typed (Input::inputString) at its end, Backspace removes the last letter,
// Return submits and lets go. A press anywhere else lets go too. The platform
// shows the phone's keyboard while a field is focused.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "engine/UiEvents.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Component, public IUiPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber };

    Handle<Text> textComponent;  // shows the text
    Handle<Text> placeholder;    // shown while the text is empty
    Handle<Graphic> caret;       // a thin bar after the last letter; blinks while focused
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;      // letters (code points); 0: no limit
    bool interactable = true;

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onSubmit;   // Return
    Signal<const std::string&> onEndEdit;  // focus let go, by Return or otherwise

    const std::string& text() const { return _text; }
    // Replaces the text (cut to what the field accepts); raises onValueChanged on a change.
    void SetText(const std::string& text);
    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(const PointerEventData& e) override;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // What of `typed` this field accepts at the end of `current`.
    std::string Accept(const std::string& current, const std::string& typed) const;
    void Refresh();

    std::string _text;
    double _focusedAt = 0;
};

}  // namespace engine
