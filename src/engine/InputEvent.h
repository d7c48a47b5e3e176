#pragma once
// What a platform backend reports to the engine, in screen pixels (origin top-left, y down).
// One pointer only: the mouse, or the first finger that touched the screen.
#include <string>

#include "engine/Math.h"

namespace engine {

// The keys the game plays with besides Back (which has its own event): the
// arrows, Space and Enter, the platform's undo shortcut (Ctrl+Z on a
// desktop) and a few letters.
enum class Key { None, Left, Right, Up, Down, Space, Enter, Undo, U, R, H, Back };

struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        BackKey,      // Escape on desktop, the system Back button on a phone
        Quit,         // window closed / app asked to end
        Resized,      // new screen size in width, height
        FocusLost,    // the app lost the player's attention (another window, the background)
        FocusGained,
        Paused,       // the app went to the background or its window was minimised
        Resumed,
        Text,         // typed text in `text` (UTF-8); "\b" is Backspace, "\n" is Return
        Exposed,      // the screen lost its picture (uncovered, textures lost): draw again
        KeyDown,      // `key` went down (held arrows repeat)
        Scroll,       // the mouse wheel (or a touchpad's two fingers) turned by `scroll`, over `position`
    };
    Kind kind = Kind::PointerMove;
    Vec2 position;       // pointer events
    int touchCount = 0;  // fingers (or mouse buttons) down after this event
    int width = 0;       // Resized
    int height = 0;
    std::string text{};  // Text
    Key key = Key::None;  // KeyDown
    // Scroll: notches, y > 0 away from the player (towards what is above), x > 0 to the right.
    Vec2 scroll{};
};

}  // namespace engine
