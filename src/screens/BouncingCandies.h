#pragma once
// The loading screen's waiting animation: its candies hop one after another,
// in a wave, for as long as it is shown.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace engine {
class RectTransform;
}

namespace app {

class BouncingCandies : public engine::Component {
public:
    std::vector<engine::Handle<engine::RectTransform>> candies;
    float hopHeight = 34;    // canvas units
    float hopSeconds = 0.32f;  // up, and the same down
    float stagger = 0.14f;   // between one candy and the next

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::TweenRef> _hops;
    std::vector<engine::Vec2> _rest;
};

}  // namespace app
