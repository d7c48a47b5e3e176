#pragma once
// Buttons that remember the one click listener they were given, so it is never
// added twice and can be taken off again, inside a container that shows and
// hides them. CustomButton has a label and a container set whole by the scene;
// CustomButtonTextless has no label; CustomButtonSimple has a label and a
// container whose group alpha is looked up.
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "screens/CustomContainer.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace HaldenTools::UI {

class CustomButtonBase : public engine::Component {
public:
    using Action = engine::Signal<>::Handler;

    engine::Handle<engine::Button> button;

    // Remembers the action and makes it the click listener (taking that same
    // listener off first, so it is never there twice).
    void Subscribe(const Action& action);
    // Takes the remembered listener off.
    void Release();
    // Takes this listener off, if any listener was ever remembered.
    void Release(const Action& action);
    void SetInteractable(bool value);
    bool IsInteractable() const;

    virtual ICustomContainer& Container() = 0;

private:
    std::optional<Action> _onClickAction;
};

class CustomButtonTextless : public CustomButtonBase {
public:
    SerializableSafeCustomContainer customContainer;
    ICustomContainer& Container() override { return customContainer; }
};

class CustomButton : public CustomButtonBase {
public:
    SerializableSafeCustomContainer customContainer;
    engine::Handle<engine::Text> tmp;
    ICustomContainer& Container() override { return customContainer; }
    // Throws std::logic_error when the button has no label.
    void ChangeText(const std::string& text);
};

class CustomButtonSimple : public CustomButtonBase {
public:
    SerializableCustomContainer customContainer;
    engine::Handle<engine::Text> tmp;
    ICustomContainer& Container() override { return customContainer; }
    // Throws std::logic_error when the button has no label.
    void ChangeText(const std::string& text);
};

}  // namespace HaldenTools::UI
