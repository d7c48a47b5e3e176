#pragma once
// The window layer of the game: the window manager with its back block, the
// two modals, the wait blocker, the Back key and the blur refresher, with their
// looks, each on its own canvas above the screens. It is made once per game
// and survives scene changes; building it again gives the one already there.
//
// Windows of later screens are built with BuildWindowFrame (the look every
// window shares), given their Window component and added with AddWindow.
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "screens/UIWindow.h"

class EscSupport;
class UIModal;
class WShopBundle;
namespace HaldenCore::UI::Blocker {
class UIBlocker;
}
namespace engine {
class BlurredImage;
class Button;
class GameObject;
class Scene;
class Text;
}  // namespace engine

namespace app {

struct WindowLayer {
    // Canvas sorting orders: screens draw below 1000; the desktop's stand-in advert above all.
    static constexpr int WindowsOrder = 1000;
    static constexpr int ModalsOrder = 2000;
    static constexpr int BlockerOrder = 3000;

    engine::Handle<UIWindow> windows;
    engine::Handle<UIModal> modals;
    engine::Handle<HaldenCore::UI::Blocker::UIBlocker> blocker;
    engine::Handle<EscSupport> esc;
    engine::Handle<WShopBundle> shopBundle;
    // Parent of the windows' roots (full screen, drawn over the back block).
    engine::Handle<engine::GameObject> windowParent;
};

WindowLayer BuildWindowLayer(engine::Scene& scene);

// The parts every window has: a hidden full-screen root, the blurred picture
// behind it, and the card with its title and close button. Content goes in
// `card`, which lays its children out top to bottom below the title and grows
// to hold them (cardSize.y is its height before the first layout).
struct WindowFrame {
    engine::GameObject* root = nullptr;
    engine::GameObject* card = nullptr;
    engine::Button* close = nullptr;
    engine::BlurredImage* blur = nullptr;
};
WindowFrame BuildWindowFrame(const WindowLayer& layer, const std::string& name, const std::string& titleKey,
                             engine::Vec2 cardSize);

// Puts the window in the manager's list under `type`, with the frame's close
// button and blurred picture.
void AddWindow(const WindowLayer& layer, UIWindow::WindowType type, const WindowFrame& frame, Window& window);

// The window of that type built before (by an earlier main scene) goes, so a builder can make it again.
void ReplaceWindow(const WindowLayer& layer, UIWindow::WindowType type);

// A button in the look: raspberry (primary) or cream (secondary), its label by key.
engine::Button* BuildButton(engine::GameObject* parent, const std::string& name, const std::string& labelKey,
                            bool primary, engine::Vec2 size);

}  // namespace app
