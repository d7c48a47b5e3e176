#pragma once
// The main menu's screen: the counters at the top, the logo, the rabbit, the
// bonus-pack and cake shortcuts beside it, the bottom bar, and the pop-up
// hints that answer a button whose window is still to come.
namespace engine {
class GameObject;
}

namespace app {

// The menu's root: its own canvas, with UIMenu on it.
engine::GameObject* BuildMenuScreen();

}  // namespace app
