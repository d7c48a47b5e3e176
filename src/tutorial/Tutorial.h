#pragma once
// The older one-level lessons, driven by the older level tables: on level 1
// of pack 1 only the rope (3, 3)-(1, 3) can be grabbed while the hand's
// animation shows the move; on level 2 a cover and a second hand point at the
// hint. Each is stored as done ("tutorial_done", "tutorial2_done").
#include "engine/Component.h"
#include "engine/Object.h"
#include "base/Vectors.h"

class RopeField;
namespace engine {
class Animator;
}

class Tutorial : public engine::Component {
public:
    bool isTutorialNeeded = true;
    bool isStep2 = false;
    engine::Handle<engine::GameObject> hand;
    engine::Handle<RopeField> field;
    engine::Handle<engine::GameObject> hintCover;
    engine::Handle<engine::GameObject> hand2;

    static constexpr const char* DoneKey = "tutorial_done";
    static constexpr const char* Done2Key = "tutorial2_done";
    static constexpr Vec2 RopeStart{3, 3};
    static constexpr Vec2 RopeEnd{1, 3};

    void DeactivateCover();
    void ActivateHand(const std::string& step);
    void DeactivateHand();
    void TotalDeactivation();

protected:
    void Start() override;

private:
    engine::Handle<engine::Animator> _animator;
};
