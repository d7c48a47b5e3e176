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
#include "frame/Events.h"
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
    // Only the solution's first moves (0: all of them); the player then stops.
    int moveLimit = 0;

    // Each completion as the line the program prints.
    std::function<void(const std::string&)> onCompleted;
    // After Next on the pack's last level.
    std::function<void()> onPackDone;
    // A move the field did not take, or a level that never completed.
    std::function<void(const std::string&)> onFailure;

    int completedLevels() const { return _completed; }
    int movesMade() const { return _movesMade; }
    // The moves asked for were made and the level is not done.
    bool stoppedAtLimit() const { return _stoppedAtLimit; }

    // Plays the level on the board now (its ropes may still be landing).
    void SolveNow() { StartRoutine(Play()); }

    void OnLevelCompleted(const events::LevelCompleted& e);
    void OnLastRopeSpawned();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Play();
    engine::Routine PressButtonNamed(std::string name, engine::GameObject* within = nullptr);
    // Waits for the offers that follow a completion, then answers those shown.
    engine::Routine AnswerOffers(bool prizes);

    SubscriptionList _subscriptions;
    int _completed = 0;
    int _movesMade = 0;
    int _movesTotal = 0;
    bool _levelDone = false;
    bool _stoppedAtLimit = false;
    double _completedAt = 0;
    // The hint offers open this long after a completion, at the latest.
    static constexpr double OfferDelay = 0.7;
};

}  // namespace app
