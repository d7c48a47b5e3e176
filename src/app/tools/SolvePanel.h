#pragma once
// The solving scene's controls: Load the level's start onto the field, Undo,
// Restart, and Save the moves made as its solution. The field does not end
// the level here; the line at the top says when the figure is made.
#include "app/tools/ToolScreen.h"
#include "authoring/solveSaver.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Signal.h"

class RopeField;
class TemplateHolder;
class TraceSystem;

namespace app {

class SolvePanel : public engine::Component {
public:
    engine::Handle<solveSaver> saver;
    engine::Handle<RopeField> field;
    engine::Handle<TraceSystem> trace;
    engine::Handle<TemplateHolder> figure;  // the level map's figure, once loaded
    ToolScreen screen;  // buttons: Load, Undo, Restart, Save

    void Wire();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Report(const Scripts::Generator::SaveReport& report);
    void Load();
    bool _loaded = false;
    // Whether the field shows the figure, worked out again when the moves change.
    bool _figureDone = false;
    int _checkedAt = -1;
};

}  // namespace app
