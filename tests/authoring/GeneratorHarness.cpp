#include "authoring/GeneratorHarness.h"

#include <gtest/gtest.h>

#include "app/tools/ToolMessage.h"
#include "app/tools/ToolScenes.h"
#include "app/script/PointerDriver.h"
#include "authoring/LevelStore.h"
#include "authoring/ResourcesNavigator.h"
#include "board/BoardFlags.h"
#include "board/LineViews.h"
#include "engine/Canvas.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "platform/Application.h"
#include "platform/MemoryPreferences.h"
#include "platform/PlayerPrefs.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "shared/Variables.h"

namespace testsupport {

// `prefs` is declared before the engine, so the in-memory preferences are in place before the
// scene exists and are removed after the engine is gone.
ToolHarness::PrefsGuard::PrefsGuard() { platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPreferences>()); }
ToolHarness::PrefsGuard::~PrefsGuard() { platform::PlayerPrefs::Uninstall(); }

ToolHarness::ToolHarness(const std::string& scene) : maps(folder / "maps"), shipped(folder / "shipped") {
    BoardFlags::isHintActive = false;
    BoardFlags::moonwalkerBlocker = false;
    Variables::isBlockRopeInput = false;
    Scripts::Generator::LevelStore::ForgetWrittenSlots();
    std::filesystem::create_directories(maps);
    std::filesystem::create_directories(shipped);
    platform::Application::SetPersistentDataPath(data.path());
    platform::Settings::Current().Set(platform::Settings::Maps, maps.string());
    engine.SetScreenSize(540, 960);
    engine.SetRenderer(&renderer);
    app::RegisterToolScenes(engine.scenes());
    engine.scenes().LoadScene(scene);
    Refresh();
}

void ToolHarness::Refresh() {
    field = engine::FindObjectOfType<RopeField>();
    trace = engine::FindObjectOfType<TraceSystem>();
}

ToolHarness::~ToolHarness() {
    // Runs before the members are destroyed, so the global paths are dropped while their folders
    // still exist.
    platform::Settings::Current().Clear();
    platform::Application::SetPersistentDataPath({});
}

GeneratorHarness::GeneratorHarness() : ToolHarness("generator") {
    core = engine::FindObjectOfType<Scripts::Generator::GeneratorCore>();
    panel = engine::FindObjectOfType<app::GeneratorPanel>();
    // Replaced before the first frame, which then already runs on the scratch folders.
    core->SetNavigator(std::make_unique<Scripts::Generator::ResourcesNavigator>(maps, shipped));
    engine.Step(1.0f / 60);
}

void ToolHarness::Pointer(engine::InputEvent::Kind kind, Vec2 world) {
    app::PushPointerAt(kind, world);
    engine.Step(1.0f / 60);
}

void ToolHarness::Tap(Vec2 peg) {
    Pointer(engine::InputEvent::Kind::PointerMove, peg);
    Pointer(engine::InputEvent::Kind::PointerDown, peg);
    Pointer(engine::InputEvent::Kind::PointerUp, peg);
}

// A rope is two taps of three events each, so it takes six frames.
void ToolHarness::Lay(const std::vector<Rope>& ropes) {
    for (const Rope& r : ropes) {
        Tap(r.start);
        Tap(r.end);
    }
}

bool ToolHarness::Drop(const Rope& rope, Vec2 peg) {
    std::size_t before = field->steps.size();
    Vec2 p;
    // Fails when no point of the rope can be grabbed; that is reported as a test failure, unlike a
    // drop that was merely not recorded.
    if (!app::FindPressPoint(rope, p)) {
        ADD_FAILURE() << "no grabbable rope " << rope.ToString();
        return false;
    }
    Pointer(engine::InputEvent::Kind::PointerMove, p);
    Pointer(engine::InputEvent::Kind::PointerDown, p);
    // Moves in six equal parts, so the rope is dragged rather than jumping: from x = 0 to x = 6 it
    // passes 1, 2, 3, 4, 5 and 6.
    for (int i = 1; i <= 6; ++i) Pointer(engine::InputEvent::Kind::PointerMove, Vec2::Lerp(p, peg, i / 6.0f));
    Pointer(engine::InputEvent::Kind::PointerUp, peg);
    Settle();
    return field->steps.size() == before + 1;
}

void ToolHarness::Settle() {
    // Stops after 600 frames, ten seconds of game time, without reporting a failure, so an endless
    // animation cannot hang the test.
    for (int i = 0; i < 600 && field && field->ropeScriptAnimator->IsAnimating(); ++i) engine.Step(1.0f / 60);
}

void ToolHarness::Press(const std::string& button) {
    engine::GameObject* go = engine::FindObject("Canvas/" + button);
    if (!go) {
        ADD_FAILURE() << "no button " << button;
        return;
    }
    auto* rect = go->GetComponent<engine::RectTransform>();
    Vec2 at = rect->canvas()->CanvasToScreen(rect->CanvasRect().center());
    // Platforms count y down.
    auto push = [&](engine::InputEvent::Kind kind) {
        engine::InputEvent e;
        e.kind = kind;
        // On the 960 high screen a point 100 above the bottom becomes 860 from the top.
        e.position = {at.x, static_cast<float>(engine.screenHeight()) - at.y};
        e.touchCount = kind == engine::InputEvent::Kind::PointerUp ? 0 : 1;
        engine.PushInput(e);
        engine.Step(1.0f / 60);
    };
    push(engine::InputEvent::Kind::PointerMove);
    push(engine::InputEvent::Kind::PointerDown);
    push(engine::InputEvent::Kind::PointerUp);
}

void ToolHarness::SaveAs(const std::string& pack, const std::string& level) {
    // The scene must have both fields: neither pointer is checked here.
    PackField()->SetText(pack);
    LevelField()->SetText(level);
    Press("Save");
}

engine::InputField* ToolHarness::PackField() const {
    engine::GameObject* go = engine::FindObject("Canvas/SaveAs/Pack");
    return go ? go->GetComponent<engine::InputField>() : nullptr;
}

engine::InputField* ToolHarness::LevelField() const {
    engine::GameObject* go = engine::FindObject("Canvas/SaveAs/Level");
    return go ? go->GetComponent<engine::InputField>() : nullptr;
}

std::vector<Rope> ToolHarness::FieldRopes() const { return Extention::LinesToRopes(field->ropes); }

std::vector<Vec2> ToolHarness::Blocked() const { return field->BlockedPositions(); }

std::size_t ToolHarness::Moves() const { return field->steps.size(); }

std::size_t ToolHarness::UndoSteps() const { return trace->steps.size(); }

// Reads the ropes recorded in the generator's map data, whereas FieldRopes reads those on the
// field.
std::vector<Rope> GeneratorHarness::LaidRopes() const {
    std::vector<Rope> out;
    const auto& laid = core->registrator->generatorMapData().defaultState;
    for (int i = 0; i < laid.Count(); ++i) out.push_back(laid.Get(i));
    return out;
}

std::string ToolHarness::Message() const {
    auto* message = engine::FindObjectOfType<app::ToolMessage>(true);  // hidden until it shows one
    return message ? message->shownText() : std::string();
}

}  // namespace testsupport
