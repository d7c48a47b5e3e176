#pragma once
// The step-list back-step used by the reset control: it puts back the grabbed
// rope of the last placement. Splits stay as they are.
#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "frame/EventManager.h"

class RopeField;

class Moonwalk : public engine::Component {
public:
    RopeField* field = nullptr;
    engine::Prefab ropePrefab;

    void ResetLvl(MessageParams& args);
    void DoBackStep();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine BackStepDoneAtEndOfFrame();
};

// The reset control's action.
class BtnAction : public engine::Component {
public:
    void ResetLevel();
};
