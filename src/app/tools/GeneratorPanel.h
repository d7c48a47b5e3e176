#pragma once
// The generator's controls: Start, Undo, Reset and Save, the pack and level
// to save as, the line telling the author what to do now, the message after a
// save, and the ring on the peg a new rope starts from.
#include "app/tools/ToolScreen.h"
#include "authoring/GeneratorCore.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace app {

class GeneratorPanel : public engine::Component {
public:
    engine::Handle<Scripts::Generator::GeneratorCore> core;
    ToolScreen screen;  // buttons: Start, Undo, Reset, Save
    engine::Handle<engine::GameObject> startRing;

    void Wire();

    void OnStart();
    void OnUndo();
    void OnReset();
    void OnSave();

protected:
    void LateUpdate() override;
};

}  // namespace app
