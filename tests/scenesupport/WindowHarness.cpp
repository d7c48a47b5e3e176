#include "frame/Events.h"
#include "scenesupport/WindowHarness.h"

#include "app/ArtPaths.h"
#include "engine/GameObject.h"
#include "engine/InputEvent.h"
#include "engine/Scene.h"
#include "frame/EventManager.h"
#include "platform/MemoryPreferences.h"
#include "platform/PlayerPrefs.h"
#include "shared/Variables.h"

namespace testsupport {

void TestWindow::Open() {
    calls.push_back("Open");
    Window::Open();
}

void TestWindow::Open(const LevelReward&, bool isLast) {
    calls.push_back(isLast ? "Open(levelReward, last)" : "Open(levelReward)");
    Window::Open();
}

void TestWindow::Open(const Scripts::LootBox::Reward&) {
    calls.push_back("Open(reward)");
    Window::Open();
}

void TestWindow::Animate() { calls.push_back("Animate"); }

void TestWindow::Open(const PackInfo&, bool, bool) {
    calls.push_back("Open(pack)");
    Window::Open();
}

void TestWindow::Open(bool isDefault) {
    calls.push_back(isDefault ? "Open(default offer)" : "Open(offer)");
    Window::Open();
}

// The guard is the harness's first member, so the memory store is in place before the engine is
// built and is removed after the engine is destroyed.
WindowHarness::PrefsGuard::PrefsGuard() { platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPreferences>()); }
WindowHarness::PrefsGuard::~PrefsGuard() { platform::PlayerPrefs::Uninstall(); }

WindowHarness::WindowHarness() {
    engine.SetScreenSize(540, 960);
    engine.SetRenderer(&renderer);
    engine.scenes().RegisterScene("windows-test", [this](engine::Scene& scene) {
        engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
        // The pictures by path (the bundle's prizes), as the game's scenes have them before their layer.
        app::ArtPaths::Register();
        layer = app::BuildWindowLayer(scene);
        auto* s = engine::GameObject::Create("Spy")->AddComponent<EventSpy>();
        spy = s;
    });
    engine.scenes().LoadScene("windows-test");
    spy->Listen(events::OpenedWindow::name);
    spy->Listen(events::UnblockWindow::name);
    Frame();
}

TestWindow* WindowHarness::AddWindow(UIWindow::WindowType type, const std::string& name) {
    app::WindowFrame frame = app::BuildWindowFrame(layer, name, "", {880, 600});
    auto* window = frame.root->AddComponent<TestWindow>();
    app::AddWindow(layer, type, frame, *window);
    return window;
}

void WindowHarness::Back() {
    engine::InputEvent back;
    back.kind = engine::InputEvent::Kind::BackKey;
    engine.PushInput(back);
    Frame();
}

}  // namespace testsupport
