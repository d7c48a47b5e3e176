#pragma once
// What the wait blocker shows: a dimmed full-screen background, waiting dots
// and a close button that appears after a delay.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "screens/CustomButtonWithDelay.h"
#include "screens/CustomContainer.h"

class LoadingEffect;

namespace HaldenCore::UI::Blocker {

class UIBlockerView : public engine::Component {
public:
    HaldenTools::UI::SerializableCustomContainer fade;  // the dimmed background
    engine::Handle<LoadingEffect> loadingEffect;
    HaldenTools::UI::CustomButtonWithDelay customButtonWithDelay;

    // Raised when the close button is pressed.
    engine::Signal<>& onButtonClicked() { return customButtonWithDelay.onClick; }

    // Fades the background in and starts the close button's countdown on the holder.
    void Initialize(float buttonDelay, engine::Component* holder);
    // Fades the background out and hides the close button at once.
    void Release();
};

}  // namespace HaldenCore::UI::Blocker
