#pragma once
// One cake of the collection. Each opening spends a cake piece (the caller
// takes it) and plays the next layer's animation; the last layer unlocks the
// cake's bonus pack, once.
//
// Its animator has the integer "Layer": 2k + 1 plays the opening of layer
// k + 1, 2k shows k layers at rest, -1 returns to the empty plate.
#include <string>

#include "economy/CakeLine.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Scheduler.h"
#include "engine/Signal.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

class Cake : public engine::Component {
public:
    int cakeIndex = 0;        // 0 to 7
    int cakePieceAmount = 0;  // the record's layers
    int collectedPiece = 0;   // the record's opened layers
    bool isAnimationIsRunning = false;
    float animationTime = 1.0f;  // how long an opening holds the next one back
    bool DoubleTapToSkipLayer = false;
    engine::Handle<engine::Animator> _animator;
    CakeLine _cakeLine;

    static inline engine::Signal<> CakePartAdded;      // a layer opened, more remain
    static inline engine::Signal<> LastCakePartAdded;  // the last layer opened

    // True when a layer was opened (the caller then takes one cake piece).
    bool OpenCakePart(engine::Handle<engine::Button> toDisable);
    void ResetAnimation();
    std::string Id() const { return std::to_string(cakeIndex); }

protected:
    void OnEnable() override;

private:
    void UpdateCakeText();
    engine::Scheduler::TaskId _animationEnd = 0;
};
