#pragma once
// The settings of the economy's scene objects that the game's rules leave to
// the scene: how long the furnace bakes and when the lootbox renews, and the
// cake layers' animations.
#include <string>

#include "engine/AnimatorController.h"

class InternetReward;

namespace EconomySceneSettings {

// The furnace's timed reward: a bake of 20 minutes by the server's clock,
// started only by the bake (its button is the furnace's main button).
inline constexpr int FurnaceBakeMinutes = 20;
void ConfigureFurnaceReward(InternetReward& reward);

// The lootbox's timed reward: after the first box of a pack is opened, the
// pack renews at the next 08:00 local time (the morning the daily-box
// notification announces), started only by "FirstOpen".
inline constexpr int LootboxRenewalHour = 8;
void ConfigureLootboxReward(InternetReward& reward);

// A cake's layers: children "Layer1" ... "LayerN" of the cake's object.
// States "Empty", "Open1" ... "OpenN" and "Show1" ... "ShowN" on the integer
// "Layer" (2k - 1 opens layer k, 2k shows k layers, -1 the empty plate).
// An opening lasts LayerOpenSeconds: the new layer drops in from above with a
// bounce (0 to 0.55 s) while fading in (0 to 0.25 s), then squashes and
// settles (0.55 to 1 s).
inline constexpr float LayerOpenSeconds = 1.0f;
inline constexpr float LayerDropHeight = 140.0f;  // layout units
std::string LayerPath(int layer);  // "Layer3"
engine::AnimatorControllerPtr CakeLayersController(int totalLayers);

}  // namespace EconomySceneSettings
