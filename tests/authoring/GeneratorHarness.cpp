#include "authoring/GeneratorHarness.h"

#include <gtest/gtest.h>

#include "app/GeneratorScene.h"
#include "app/PointerDriver.h"
#include "authoring/LevelStore.h"
#include "authoring/ResourcesNavigator.h"
#include "board/LineViews.h"
#include "engine/Canvas.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "platform/Application.h"
#include "platform/MemoryPreferences.h"
#include "platform/PlayerPrefs.h"
#include "platform/Resources.h"
#include "shared/StaticData.h"
#include "shared/Variables.h"

namespace testsupport {

GeneratorHarness::PrefsGuard::PrefsGuard() { platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPreferences>()); }
GeneratorHarness::PrefsGuard::~PrefsGuard() { platform::PlayerPrefs::Uninstall(); }

GeneratorHarness::GeneratorHarness() : maps(folder / "maps"), shipped(folder / "shipped") {
    StaticData::isHintActive = false;
    StaticData::moonwalkerBlocker = false;
    Variables::isBlockRopeInput = false;
    Scripts::Generator::LevelStore::ForgetWrittenSlots();
    std::filesystem::create_directories(maps);
    std::filesystem::create_directories(shipped);
    platform::Application::SetPersistentDataPath(data.path());
    engine.SetScreenSize(540, 960);
    engine.SetRenderer(&renderer);
    engine.scenes().RegisterScene("generator", [](engine::Scene& s) { app::BuildGeneratorScene(s); });
    engine.scenes().LoadScene("generator");
    core = engine::FindObjectOfType<Scripts::Generator::GeneratorCore>();
    panel = engine::FindObjectOfType<app::GeneratorPanel>();
    field = engine::FindObjectOfType<RopeField>();
    trace = engine::FindObjectOfType<TraceSystem>();
    core->SetNavigator(std::make_unique<Scripts::Generator::ResourcesNavigator>(maps, shipped));
    engine.Step(1.0f / 60);
}

GeneratorHarness::~GeneratorHarness() { platform::Application::SetPersistentDataPath({}); }

void GeneratorHarness::Pointer(engine::InputEvent::Kind kind, Vec2 world) {
    app::PushPointerAt(kind, world);
    engine.Step(1.0f / 60);
}

void GeneratorHarness::Tap(Vec2 peg) {
    Pointer(engine::InputEvent::Kind::PointerMove, peg);
    Pointer(engine::InputEvent::Kind::PointerDown, peg);
    Pointer(engine::InputEvent::Kind::PointerUp, peg);
}

void GeneratorHarness::Lay(const std::vector<Rope>& ropes) {
    for (const Rope& r : ropes) {
        Tap(r.start);
        Tap(r.end);
    }
}

bool GeneratorHarness::Drop(const Rope& rope, Vec2 peg) {
    std::size_t before = field->steps.size();
    Vec2 p;
    if (!app::FindPressPoint(rope, p)) {
        ADD_FAILURE() << "no grabbable rope " << rope.ToString();
        return false;
    }
    Pointer(engine::InputEvent::Kind::PointerMove, p);
    Pointer(engine::InputEvent::Kind::PointerDown, p);
    for (int i = 1; i <= 6; ++i) Pointer(engine::InputEvent::Kind::PointerMove, Vec2::Lerp(p, peg, i / 6.0f));
    Pointer(engine::InputEvent::Kind::PointerUp, peg);
    for (int i = 0; i < 600 && field->ropeScriptAnimator->IsAnimating(); ++i) engine.Step(1.0f / 60);
    return field->steps.size() == before + 1;
}

void GeneratorHarness::Press(const std::string& button) {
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
        e.position = {at.x, static_cast<float>(engine.screenHeight()) - at.y};
        e.touchCount = kind == engine::InputEvent::Kind::PointerUp ? 0 : 1;
        engine.PushInput(e);
        engine.Step(1.0f / 60);
    };
    push(engine::InputEvent::Kind::PointerMove);
    push(engine::InputEvent::Kind::PointerDown);
    push(engine::InputEvent::Kind::PointerUp);
}

void GeneratorHarness::SaveAs(const std::string& pack, const std::string& level) {
    panel->screen.pack->SetText(pack);
    panel->screen.level->SetText(level);
    Press("Save");
}

std::vector<Rope> GeneratorHarness::FieldRopes() const { return Extention::LinesToRopes(field->ropes); }

std::vector<Rope> GeneratorHarness::LaidRopes() const {
    std::vector<Rope> out;
    const auto& laid = core->registrator->generatorMapData().defaultState;
    for (int i = 0; i < laid.Count(); ++i) out.push_back(laid.Get(i));
    return out;
}

std::string GeneratorHarness::Message() const { return panel->screen.message->shownText(); }

}  // namespace testsupport
