#pragma once
// A naming aid for UI automation: after a level starts it names the rope of
// the next solution move "NextLine", the peg to drop it on "Aim" and every
// other peg "not me", so an outside tool can find them by name. Each time the
// tool reports a released rope (events::AutomationRopeReleased) the next move is named.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "frame/SubscriptionList.h"
#include "puzzle/SolvedMap.h"

class RopeField;

class TRenamer : public engine::Component {
public:
    static constexpr int FramesAfterStart = 5;
    static constexpr float NamingDelay = 1.0f;

    engine::Handle<RopeField> field;  // found by its "field" tag when not set

    void OnStartGame(const events::StartGame& e);
    void OnRopeReleased(const events::AutomationRopeReleased& e);
    // Names the objects of move k and moves on; nothing once the moves are used up.
    void NameNextMove();

    int moveIndex() const { return _move; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LoadSolution();
    SubscriptionList _subscriptions;
    SolvedMap _solution;
    int _move = 0;
};
