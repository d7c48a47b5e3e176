/*
 * Joins a countdown to a button's visibility and passes its clicks on to onClick. Both handlers
 * are made once in the constructor, so the same ones can be disconnected later.
 */
#include "screens/CustomButtonWithDelay.h"

#include "screens/CustomButton.h"
#include "screens/CustomContainerExtension.h"

namespace HaldenTools::UI {

CustomButtonWithDelay::CustomButtonWithDelay()
    : _forward(engine::Signal<>::Handler::Anonymous([this] { OnInnerClick(); })),
      _show(engine::Signal<>::Handler::Anonymous([this] { ShowButton(); })) {}

// The handler captures this object, so it must come off a button that may live longer.
CustomButtonWithDelay::~CustomButtonWithDelay() {
    if (auto* b = customButton.get()) b->Release(_forward);
}

void CustomButtonWithDelay::Release() {
    Stop();
    if (auto* b = customButton.get()) CustomContainerExtension::HideInstant(b->Container());
}

void CustomButtonWithDelay::ShowButton() {
    if (auto* b = customButton.get()) CustomContainerExtension::SetActiveSmooth(b->Container(), true);
}

// Release comes first, so a repeated call starts again from a hidden button.
void CustomButtonWithDelay::Initialize(float appearDelay, engine::Component* holder) {
    Release();
    if (auto* b = customButton.get()) b->Subscribe(_forward);
    OnTimerEnd().Disconnect(_show);
    OnTimerEnd().Connect(_show);
    SetDelay(appearDelay).SetHolder(holder).Start();
}

}  // namespace HaldenTools::UI
