/*
 * Shows and hides the blocker's view, pairing each fade of the background with the start or
 * release of the delayed close button.
 */
#include "screens/UIBlockerView.h"

#include "screens/CustomContainerExtension.h"

namespace HaldenCore::UI::Blocker {

namespace Ext = HaldenTools::UI::CustomContainerExtension;

void UIBlockerView::Initialize(float buttonDelay, engine::Component* holder) {
    Ext::SetActiveSmooth(fade, true);
    customButtonWithDelay.Initialize(buttonDelay, holder);
}

void UIBlockerView::Release() {
    Ext::SetActiveSmooth(fade, false);
    customButtonWithDelay.Release();
}

}  // namespace HaldenCore::UI::Blocker
