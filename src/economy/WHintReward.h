#pragma once
// The hint-reward offer: three hints for a rewarded advert (FREE_HINT), or
// "no, thanks". The draw of the level flow opens it.
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "screens/Window.h"
#include "services/ads/RewardedType.h"
#include "shared/Bundle.h"

class IAdsProvider;

class WHintReward : public Window {
public:
    static inline const Bundle HintBundle{0, 0, 3};
    static constexpr const char* PlayAnimationKey = "Play";
    static constexpr const char* ResetAnimationKey = "Reset";
    static constexpr float CloseDelay = 1.4f;

    // How the player answers the offer, kept for pacing later offers (read by nothing yet).
    static constexpr const char* WeightKey = "hint_reward_weight";
    static constexpr const char* LevelsBeforeKey = "levels_before_hint_reward";
    static constexpr int DefaultWeight = 2;
    static constexpr int MaxWeight = 3;

    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Button> claimBtn;
    engine::Handle<engine::Button> noThxBtn;

    void Construct(IAdsProvider* ads) { _ads = ads; }

    void Claim();
    void NoThanks();
    void OnReward(RewardedType type);

    // The levels to wait for each acceptance weight (0 to 3).
    static int LevelsBefore(int weight);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StoreAnswer(bool accepted);
    void CloseLater();

    IAdsProvider* _ads = nullptr;  // the game's service; it outlives every scene
    engine::RoutineRef _pendingClose;
};
