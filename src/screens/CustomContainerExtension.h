#pragma once
// Showing, hiding and scaling a container, at once or as a tween with the
// container's config. A new smooth change replaces one still running; the
// completion runs when the change is done (at once for the instant ones).
#include <functional>

#include "engine/Math.h"
#include "screens/CustomContainer.h"

namespace HaldenTools::UI::CustomContainerExtension {

using Completion = std::function<void()>;

// Active and its group alpha above 0.
bool IsVisible(ICustomContainer& c);

void SetActiveInstant(ICustomContainer& c, bool value, Completion done = {});
void AppearInstant(ICustomContainer& c, Completion done = {});
void HideInstant(ICustomContainer& c, Completion done = {});

void SetActiveSmooth(ICustomContainer& c, bool value, Completion done = {});
// Activates, then fades to AlphaMax over AppearTime after AppearDelay.
void Appear(ICustomContainer& c, Completion done = {});
// Fades to AlphaMin over HideTime after HideDelay, then deactivates.
void Hide(ICustomContainer& c, Completion done = {});

void ScaleInstant(ICustomContainer& c, engine::Vec3 scale);
void ScaleInstant(ICustomContainer& c, float scale);
// To MaxScale over AppearTime, or to MinScale over HideTime.
void ScaleSmooth(ICustomContainer& c, bool up, Completion done = {});
// As ScaleSmooth, growing with the out-back curve.
void ScaleSmoothBounce(ICustomContainer& c, bool up, Completion done = {});

}  // namespace HaldenTools::UI::CustomContainerExtension
