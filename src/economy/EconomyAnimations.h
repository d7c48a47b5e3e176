#pragma once
// The animations of the economy's windows, as their scene would hold them:
// a lootbox box's idle wiggle and its opening, the furnace's screens, a skin
// tile's hop when chosen and a prize's pop.
#include <string>

#include "engine/AnimationClip.h"
#include "engine/AnimatorController.h"

namespace app::EconomyAnimations {

// On a box's cell, driving its "Box" (with "Box/Closed" and "Box/Opened"):
// triggers "idle" (a wiggle), "call" (the one-second opening: a shake, the lid
// off, a swell) and "toDefault".
engine::AnimatorControllerPtr BoxController();
inline constexpr float BoxOpenSeconds = 1.0f;

// On the furnace's stage, driving its screens "Bake", "Watch" and "Claim"
// with the window's five flags: quick flags jump to a screen, the others
// play the way there.
engine::AnimatorControllerPtr FurnaceController();

// A tile's hop, named as the skin window plays it ("Rope3", "Point 3"), on its "Preview".
engine::AnimationClipPtr SkinTileClip(const std::string& name, bool rope);

// A picture that pops into place whenever it shows.
engine::AnimationClipPtr PopIn();

}  // namespace app::EconomyAnimations
