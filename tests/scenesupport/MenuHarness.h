#pragma once
// The main scene on the headless engine for a returning player: a fresh data
// folder with the starting values, stored preferences in memory, English, and
// the steps of the scripted player to press buttons as a finger would.
#include <string>

#include "scenesupport/MainScene.h"
#include "screens/UIWindow.h"

class Window;
namespace engine {
class GameObject;
}
namespace Scripts::Database {
class LocalDatabase;
}

namespace testsupport {

class MenuHarness : public OwnDataFolder, public MainScene {
public:
    // `seed`: the randomSeed setting the game starts with (none: its own).
    explicit MenuHarness(const std::string& seed = "");

    // Plays script steps ("press Play\nwait 0.5"); "" when all held, else "LINE: why".
    std::string Run(const std::string& steps) { return MainScene::Run(steps, 6000); }
    void Seconds(float seconds) { engine.RunSeconds(seconds); }
    void Frames(int n) { engine.Steps(n); }

    void SetCakes(int amount) const;
    // A plain window under `type`, as a later screen would register one.
    Window* Register(UIWindow::WindowType type, const std::string& name);
    // No window of that type, as in a build that does not have that screen yet.
    void Unregister(UIWindow::WindowType type);
    // The root of the window of that type is shown.
    bool IsOpen(UIWindow::WindowType type) const;
    // The object at that path is shown (active in the hierarchy).
    static bool Shown(const std::string& path);
};

}  // namespace testsupport
