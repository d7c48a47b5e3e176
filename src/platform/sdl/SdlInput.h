#pragma once
// Turns SDL events into the engine's input events. One pointer only: the mouse
// or the first finger down; other fingers and the mouse events SDL makes up
// from touches are ignored, so a phone and a desktop report the same.
// Arrows, Space and Enter come as keys (Enter also as typed "\n" for text
// fields); Escape and a phone's Back button as the Back key; the mouse wheel
// as a scroll where the mouse is.
#include <cstdint>
#include <set>
#include <vector>

#include "engine/InputEvent.h"

union SDL_Event;

namespace platform::sdl {

class SdlInput {
public:
    // Fingers are reported in 0..1 of the window; this turns them into pixels.
    void SetScreenSize(int width, int height);
    // Appends what the event means to the engine (often nothing).
    void Translate(const SDL_Event& event, std::vector<engine::InputEvent>& out);

    // After SDL said the device lost its textures; cleared when read.
    bool TakeTexturesLost();

private:
    enum class Source { None, Mouse, Finger };

    engine::InputEvent Pointer(engine::InputEvent::Kind kind, engine::Vec2 position) const;
    void Focus(bool gained, std::vector<engine::InputEvent>& out);
    void Pause(bool paused, std::vector<engine::InputEvent>& out);

    int _width = 1;
    int _height = 1;
    Source _active = Source::None;
    std::int64_t _finger = 0;
    std::set<std::int64_t> _fingersDown;
    bool _mouseDown = false;
    bool _focused = true;
    bool _paused = false;
    bool _quitSent = false;
    bool _texturesLost = false;
};

}  // namespace platform::sdl
