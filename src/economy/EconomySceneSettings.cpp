/*
 * Fills in two timed rewards and builds the animator for a cake's layers. The furnace reward gets
 * a duration, the lootbox reward a clock time, both written into the object passed in. The
 * controller is made afresh on each call, and its states are chosen through the integer "Layer".
 */
#include "economy/EconomySceneSettings.h"

#include <memory>

#include "economy/InternetReward.h"
#include "engine/AnimationClip.h"

namespace EconomySceneSettings {

void ConfigureFurnaceReward(InternetReward& reward) {
    reward.type = InternetReward::TimeRewardType::Furnace;
    reward.isLocal = false;
    reward.isHandBtnApply = true;
    reward.isTimeStep = true;
    reward.hours = 0;
    reward.minutes = FurnaceBakeMinutes;
    reward.seconds = 0;
}

void ConfigureLootboxReward(InternetReward& reward) {
    reward.type = InternetReward::TimeRewardType::Lootbox;
    reward.isLocal = true;
    reward.isHandBtnApply = true;
    reward.isTimeStep = false;
    reward.atOClock = LootboxRenewalHour;
    reward.atMinutes = 0;
    reward.atSeconds = 0;
}

std::string LayerPath(int layer) { return "Layer" + std::to_string(layer); }

// "Layer" at -1 selects Empty, 2k - 1 plays Open k and 2k rests on Show k: for k = 3, 5 drops the
// third layer in and 6 shows three layers at rest. The starting value 0 matches no transition.
engine::AnimatorControllerPtr CakeLayersController(int totalLayers) {
    using engine::AnimationClip;
    using engine::Ease;
    using Mode = engine::AnimatorController::Mode;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddInt("Layer", 0);

    // Each state shows the layers below it at rest and hides those above.
    auto rest = [totalLayers](AnimationClip& clip, int shown) {
        for (int k = 1; k <= totalLayers; ++k) {
            clip.Active(LayerPath(k), {{0, k <= shown}});
            // Resets what an Open clip animates, so a layer cut off in mid-squash returns to full
            // size and opacity.
            if (k <= shown) clip.Scale(LayerPath(k), {{0, {1, 1}}}).Alpha(LayerPath(k), {{0, 1}});
        }
    };
    auto empty = AnimationClip::Create("Empty", 0.01f);
    rest(*empty, 0);
    controller->AddState("Empty", empty);
    // The condition stays true while "Layer" keeps its value; if the state could enter itself, it
    // would keep restarting.
    controller->AddAnyStateTransition("Empty").When("Layer", Mode::Equals, -1).CanTransitionToSelf(false);

    for (int k = 1; k <= totalLayers; ++k) {
        const std::string layer = LayerPath(k);
        auto show = AnimationClip::Create("Show" + std::to_string(k), 0.01f);
        rest(*show, k);
        controller->AddState("Show" + std::to_string(k), show);
        controller->AddAnyStateTransition("Show" + std::to_string(k)).When("Layer", Mode::Equals, static_cast<float>(2 * k)).CanTransitionToSelf(false);

        // Holds its last frame, which is the look of Show k, until "Layer" moves on.
        auto open = AnimationClip::Create("Open" + std::to_string(k), LayerOpenSeconds);
        // Only the layers below k are at rest here; layer k falls until 0.55, is squashed to 1.12
        // by 0.88 at 0.7 and is back to full size at 1.0.
        rest(*open, k - 1);
        open->Active(layer, {{0, true}})
            .AnchoredPosition(layer, {{0, {0, LayerDropHeight}}, {0.55f, {0, 0}, Ease::OutBounce}})
            .Alpha(layer, {{0, 0}, {0.25f, 1}})
            .Scale(layer, {{0, {1, 1}}, {0.55f, {1, 1}}, {0.7f, {1.12f, 0.88f}, Ease::OutQuad}, {1.0f, {1, 1}, Ease::OutBack}});
        controller->AddState("Open" + std::to_string(k), open);
        controller->AddAnyStateTransition("Open" + std::to_string(k)).When("Layer", Mode::Equals, static_cast<float>(2 * k - 1)).CanTransitionToSelf(false);
    }
    return controller;
}

}  // namespace EconomySceneSettings
