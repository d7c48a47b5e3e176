#pragma once
// A button that shows itself only once a countdown of whole seconds has run
// out (the wait blocker's close button). Pressing it raises onClick.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "frame/CustomDelayInvoker.h"

namespace HaldenTools::UI {
class CustomButton;
}

namespace HaldenTools::UI {

class CustomButtonWithDelay : public HaldenTools::Invokers::CustomDelayInvoker {
public:
    engine::Signal<> onClick;
    engine::Handle<CustomButton> customButton;

    CustomButtonWithDelay();
    ~CustomButtonWithDelay() override;

    // Hides the button at once, then shows it (smoothly) after appearDelay,
    // counted on the holder's routines.
    void Initialize(float appearDelay, engine::Component* holder);
    // Stops the countdown and hides the button at once.
    void Release();

private:
    void OnInnerClick() { onClick(); }
    void ShowButton();

    // The button's listener and the countdown's end, both made once.
    engine::Signal<>::Handler _forward;
    engine::Signal<>::Handler _show;
};

}  // namespace HaldenTools::UI
