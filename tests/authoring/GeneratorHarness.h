#pragma once
// A level tool's scene on the headless engine, writing into a scratch maps
// folder, with the pointer driven in world coordinates.
#include <string>
#include <vector>

#include "app/tools/GeneratorPanel.h"
#include "authoring/GeneratorCore.h"
#include "board/RopeField.h"
#include "board/TraceSystem.h"
#include "engine/Engine.h"
#include "engine/Render.h"
#include "puzzle/Rope.h"
#include "support/TestPaths.h"

namespace testsupport {

class ToolHarness {
public:
    // The scene is one of the level tools'; the "maps" setting names the scratch folder.
    explicit ToolHarness(const std::string& scene);
    ~ToolHarness();

    // A tap on the peg at these grid coordinates.
    void Tap(Vec2 peg);
    // Taps the two pegs of each rope in turn.
    void Lay(const std::vector<Rope>& ropes);
    // Grabs the field rope and drops it on the peg; true when a placement was recorded.
    bool Drop(const Rope& rope, Vec2 peg);
    // A tap on the canvas button with this name ("Start", "Undo", "Reset", "Save").
    void Press(const std::string& button);
    void SaveAs(const std::string& pack, const std::string& level);
    void Frame(int n = 1) { engine.Steps(n); }
    // Runs until no rope wobbles any more.
    void Settle();
    // Finds the scene's parts again after it changed.
    void Refresh();

    std::vector<Rope> FieldRopes() const;
    std::vector<Vec2> Blocked() const;
    // The placements the field keeps, and what the undo can still take back.
    std::size_t Moves() const;
    std::size_t UndoSteps() const;
    std::string Message() const;
    engine::InputField* PackField() const;
    engine::InputField* LevelField() const;

    struct PrefsGuard {
        PrefsGuard();
        ~PrefsGuard();
    } prefs;
    TempDir folder;             // maps/ is written to, shipped/ stands for the game's own maps
    std::filesystem::path maps;
    std::filesystem::path shipped;
    TempDir data;
    engine::Engine engine;
    engine::NullRenderer renderer;
    engine::Handle<RopeField> field;
    engine::Handle<TraceSystem> trace;

    void Pointer(engine::InputEvent::Kind kind, Vec2 world);
};

class GeneratorHarness : public ToolHarness {
public:
    GeneratorHarness();
    std::vector<Rope> LaidRopes() const;

    engine::Handle<Scripts::Generator::GeneratorCore> core;
    engine::Handle<app::GeneratorPanel> panel;
};

}  // namespace testsupport
