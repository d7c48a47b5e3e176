#pragma once
// A built-in player: it solves the level on the board from its solution map
// through the real pointer path (press on the rope, drag to the peg, release),
// then presses Next on the level-completed window, so the level is booked and
// paid as a player's is.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "frame/EventManager.h"
#include "frame/SubscriptionList.h"
#include "shared/Types.h"

class RopeField;
class HintSystem;
class TemplateView;

namespace app {

class AutoPlayer : public engine::Component {
public:
    engine::Handle<RopeField> field;
    engine::Handle<HintSystem> hints;
    engine::Handle<TemplateView> templateView;
    int dragFrames = 8;
    bool continueToNextLevel = true;

    // Each completion as the line the program prints.
    std::function<void(const std::string&)> onCompleted;
    // After Next on the pack's last level.
    std::function<void()> onPackDone;
    // A move the field did not take, or a level that never completed.
    std::function<void(const std::string&)> onFailure;

    int completedLevels() const { return _completed; }
    int movesMade() const { return _movesMade; }

    // Plays the level on the board now (its ropes may still be landing).
    void SolveNow() { StartRoutine(Play()); }

    void OnLevelCompleted(MessageParams& args);
    void OnLastRopeSpawned();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Play();
    engine::Routine PressButtonNamed(std::string name, engine::GameObject* within = nullptr);

    SubscriptionList _subscriptions;
    int _completed = 0;
    int _movesMade = 0;
    int _movesTotal = 0;
    bool _levelDone = false;
};

}  // namespace app
