#pragma once
// An attention badge that hops: a while after it is shown it jumps on the spot,
// then again every few seconds while it stays shown.
#include <limits>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class Random;
}

namespace HaldenTools::UI {

class BouncyAlert : public engine::Component {
public:
    static constexpr float JumpHeight = 15.0f;  // layout units
    static constexpr float JumpDuration = 1.0f;

    // Where the draws come from; the game's shared source when unset.
    engine::Random* random = nullptr;

    float initialDelay() const { return _initialDelay; }
    float bounceInterval() const { return _bounceInterval; }
    bool running() const { return _running; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Bounce();
    void Jump();

    float _initialDelay = 0;
    float _bounceInterval = 0;
    engine::Vec2 _cachedPosition{-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    bool _running = false;
};

}  // namespace HaldenTools::UI
