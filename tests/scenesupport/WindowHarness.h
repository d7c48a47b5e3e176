#pragma once
// The game's window layer on the headless engine, with plain windows the test
// registers under any type and a spy on the bus.
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Render.h"
#include "scenesupport/BoardHarness.h"
#include "screens/TypedWindows.h"
#include "screens/Window.h"
#include "screens/WindowLayer.h"

namespace testsupport {

// Opens by every form the manager has and says which one reached it.
class TestWindow : public Window,
                   public ILevelRewardWindow,
                   public IPrizeWindow,
                   public IPackSelectorWindow,
                   public ICandieOfferWindow {
public:
    std::vector<std::string> calls;  // "Open", "Open(reward)", "Animate", ...

    void Open() override;
    void Open(const LevelReward&, bool isLast) override;
    void Open(const Scripts::LootBox::Reward&) override;
    void Animate() override;
    void Open(const PackInfo&, bool isAnimateBounce, bool isByHand) override;
    void Open(bool isDefault) override;
};

struct WindowHarness {
    struct PrefsGuard {
        PrefsGuard();
        ~PrefsGuard();
    } prefs;
    engine::Engine engine;
    engine::NullRenderer renderer;
    app::WindowLayer layer;
    engine::Handle<EventSpy> spy;

    WindowHarness();

    TestWindow* AddWindow(UIWindow::WindowType type, const std::string& name);
    // The Back key goes down in the next frame.
    void Back();
    void Frame() { engine.Step(1.0f / 60); }
    void Seconds(float seconds) { engine.RunSeconds(seconds); }
};

}  // namespace testsupport
