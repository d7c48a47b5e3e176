#pragma once
// The two listeners of the level flow that hand out hints outside the level
// rewards. Each is a component active for the whole main scene; a scene with
// both runs both offers (a 5th level's first completion may open two windows).
#include "economy/RewardPossibility.h"
#include "engine/Component.h"
#include "engine/Random.h"
#include "frame/SubscriptionList.h"

namespace Scripts::Tools {

// The hint-reward draw, run half a second after the level-completed window
// opens (a replay passes level index -1 and draws nothing). It draws from a
// source of its own when the game was started with a seed, else from the
// game's shared one.
class HintRewardManager : public engine::Component {
public:
    void SetRandom(engine::Random* random) { _possibility = RewardPossibility(random); }
    RewardPossibility& possibility() { return _possibility; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCompletedOpened(int levelIndex);
    RewardPossibility _possibility;
    engine::Random _seeded;
    SubscriptionList _subscriptions;
};

}  // namespace Scripts::Tools

namespace Scripts::HintRewardSystem {

// The simple gift: a first completion of every 5th level opens the one-hint
// window half a second later.
class HintRewardManager : public engine::Component {
public:
    static constexpr float OpenDelay = 0.5f;
    static constexpr int EveryLevel = 5;

    void OnLevelEnded(int level);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SubscriptionList _subscriptions;
};

}  // namespace Scripts::HintRewardSystem
