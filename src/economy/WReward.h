#pragma once
// The single-prize window: one prize shown big, with rays and sparkles
// behind it when it comes as a surprise (animated).
#include <optional>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "screens/TypedWindows.h"
#include "screens/Window.h"
#include "shared/Reward.h"

class RewardDisplay;

class WReward : public Window, public IPrizeWindow {
public:
    engine::Handle<engine::Animator> animator;
    engine::Handle<RewardDisplay> Display;
    engine::Handle<engine::GameObject> parts;  // shown only when animated

    // Raised every time the window is shown.
    static engine::Signal<> RewardTaken;
    // After a skin, the rating offer follows this long after the close.
    static constexpr float RateUsDelay = 0.3f;

    using Window::Open;
    void Open(const Reward& reward) override;
    void Animate() override;
    void CloseWindow() override;

    const std::optional<Reward>& shown() const { return _cacheReward; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<Reward> _cacheReward;
};
