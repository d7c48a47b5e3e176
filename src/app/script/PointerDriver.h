#pragma once
#include <string>
// Driving the board's pointer in world coordinates, as a finger would: what the
// built-in player and the scene tests use.
#include <iosfwd>

#include "engine/InputEvent.h"
#include "puzzle/Rope.h"
#include "shared/Types.h"

namespace engine {
class Button;
}

namespace app {

// Queues a pointer event at a world point of the main camera (taken in the next frame).
void PushPointerAt(engine::InputEvent::Kind kind, Vec2 world);

// A point on the rope's line where a press takes exactly that rope (same
// direction); false when there is none (the rope is not grabbable now).
bool FindPressPoint(const Rope& rope, Vec2& world);

// Where a finger presses the button: the middle of its rectangle in screen
// pixels (y down), when the button is shown and a tap there reaches it.
bool ButtonPressPoint(const engine::Button& button, Vec2& screen);
// Queues a pointer event at a screen point (y down).
void PushPointerOnScreen(engine::InputEvent::Kind kind, Vec2 screen);

// Queues the Back key (Escape, a phone's Back button).
void PushBackKey();
// Typed text, as a keyboard gives it (to the text field that has the focus).
void PushText(const std::string& text);

// Where every event queued here is also written ("pointer down|move|up X Y", in
// screen pixels, y down, or "key back", with the engine's frame), so another
// build can replay the same finger (the web test does); null stops it.
void TracePointerTo(std::ostream* out);

}  // namespace app
