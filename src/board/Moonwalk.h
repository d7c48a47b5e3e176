#pragma once
// The step-list back-step used by the reset control: it puts back the grabbed
// rope of the last placement. Splits stay as they are.
#include "engine/Component.h"
#include "engine/Object.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "frame/SubscriptionList.h"

class RopeField;

class Moonwalk : public engine::Component {
public:
    engine::Handle<RopeField> field;  // its rope template makes the rope put back

    void ResetLvl(const events::ResetLevel& e);
    void DoBackStep();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SubscriptionList _subscriptions;
};

// The reset control's action.
class BtnAction : public engine::Component {
public:
    void ResetLevel();
};
