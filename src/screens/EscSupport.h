#pragma once
// Maps the Back key (Escape on a desktop) onto the screens, once per frame:
// the wait blocker first, then a modal, then the top window, then the game
// screen, and on the main menu the exit dialog.
#include <vector>

#include "engine/Object.h"
#include "screens/UIWindow.h"
#include "shared/MonoSingleton.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class EscSupport : public MonoSingleton<EscSupport> {
public:
    static constexpr const char* ExitKey = "modals_exit";

    // Windows the Back key leaves open (the tutorial keeps one while it guides); duplicates allowed.
    std::vector<UIWindow::WindowType> nonCloseable;

    // The game screen: while its root is shown, Back presses its to-menu button.
    struct GameScreen {
        engine::Handle<engine::GameObject> root;
        engine::Handle<engine::Button> toMenuButton;
    } Game;

    void AddWindowToNonCloseable(UIWindow::WindowType type);
    // Removes the first occurrence; true if one was removed.
    bool RemoveNonCloseableWindow(UIWindow::WindowType type);
    bool IsNonCloseable(UIWindow::WindowType type) const;

    // What one press of Back does.
    void EscHandler();

protected:
    void Update() override;
};
