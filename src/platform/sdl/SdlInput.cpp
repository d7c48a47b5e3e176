#include "platform/sdl/SdlInput.h"

#include <SDL.h>

namespace platform::sdl {

using engine::InputEvent;

namespace {

engine::Key PlayingKey(SDL_Keycode key, Uint16 modifiers) {
    const bool ctrl = (modifiers & KMOD_CTRL) != 0;
    // With Ctrl held only Z means something; Ctrl+R or Ctrl+Left must not act as the plain key.
    if (ctrl) return key == SDLK_z ? engine::Key::Undo : engine::Key::None;
    switch (key) {
        case SDLK_LEFT: return engine::Key::Left;
        case SDLK_RIGHT: return engine::Key::Right;
        case SDLK_UP: return engine::Key::Up;
        case SDLK_DOWN: return engine::Key::Down;
        case SDLK_SPACE: return engine::Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return engine::Key::Enter;
        case SDLK_u: return engine::Key::U;
        case SDLK_r: return engine::Key::R;
        case SDLK_h: return engine::Key::H;
        default: return engine::Key::None;
    }
}

}  // namespace

void SdlInput::SetScreenSize(int width, int height) {
    // A size of zero or less becomes 1, so finger positions are not all multiplied down to
    // nothing.
    _width = width > 0 ? width : 1;
    _height = height > 0 ? height : 1;
}

bool SdlInput::TakeTexturesLost() {
    bool lost = _texturesLost;
    _texturesLost = false;
    return lost;
}

InputEvent SdlInput::Pointer(InputEvent::Kind kind, engine::Vec2 position) const {
    InputEvent e;
    e.kind = kind;
    e.position = position;
    // Callers update the state first, so the count is the one after the event: 1 for a mouse
    // press, 0 for its release. When the owning finger lifts it is 0 even with other fingers still
    // down, because _active is already None.
    e.touchCount = _active == Source::Finger ? static_cast<int>(_fingersDown.size()) : (_mouseDown ? 1 : 0);
    return e;
}

// Focus and background notices both arrive on a phone; the game hears each change once.
void SdlInput::Focus(bool gained, std::vector<InputEvent>& out) {
    // _focused starts true, so a focus notice for a window that has just opened adds nothing.
    if (_focused == gained) return;
    _focused = gained;
    InputEvent e;
    e.kind = gained ? InputEvent::Kind::FocusGained : InputEvent::Kind::FocusLost;
    out.push_back(e);
}

// Minimised, or sent to the background on a phone (which also takes the focus).
void SdlInput::Pause(bool paused, std::vector<InputEvent>& out) {
    if (_paused == paused) return;
    _paused = paused;
    InputEvent e;
    e.kind = paused ? InputEvent::Kind::Paused : InputEvent::Kind::Resumed;
    out.push_back(e);
}

void SdlInput::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const auto& b = event.button;
            if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
            engine::Vec2 at{static_cast<float>(b.x), static_cast<float>(b.y)};
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                if (_active != Source::None) return;
                _active = Source::Mouse;
                _mouseDown = true;
                out.push_back(Pointer(InputEvent::Kind::PointerDown, at));
            } else {
                if (_active != Source::Mouse) return;
                _mouseDown = false;
                _active = Source::None;
                out.push_back(Pointer(InputEvent::Kind::PointerUp, at));
            }
            return;
        }
        case SDL_MOUSEMOTION: {
            const auto& m = event.motion;
            // Hovering reports moves too; a finger owns the pointer while it is down.
            if (m.which == SDL_TOUCH_MOUSEID || _active == Source::Finger) return;
            out.push_back(Pointer(InputEvent::Kind::PointerMove, {static_cast<float>(m.x), static_cast<float>(m.y)}));
            return;
        }
        case SDL_MOUSEWHEEL: {
            const auto& w = event.wheel;
            if (w.which == SDL_TOUCH_MOUSEID) return;
            InputEvent e;
            e.kind = InputEvent::Kind::Scroll;
            e.position = {static_cast<float>(w.mouseX), static_cast<float>(w.mouseY)};
            // Natural scrolling turns the numbers round; the engine hears the wheel as turned.
            const float sign = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            e.scroll = {sign * w.preciseX, sign * w.preciseY};
            e.touchCount = _mouseDown ? 1 : 0;
            out.push_back(e);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            const auto& f = event.tfinger;
            if (f.touchId == SDL_MOUSE_TOUCHID) return;  // touches SDL made up from the mouse
            engine::Vec2 at{f.x * static_cast<float>(_width), f.y * static_cast<float>(_height)};
            if (event.type == SDL_FINGERDOWN) {
                _fingersDown.insert(f.fingerId);
                if (_active != Source::None) return;
                _active = Source::Finger;
                _finger = f.fingerId;
                out.push_back(Pointer(InputEvent::Kind::PointerDown, at));
            } else if (event.type == SDL_FINGERUP) {
                _fingersDown.erase(f.fingerId);
                if (_active != Source::Finger || f.fingerId != _finger) return;
                _active = Source::None;
                out.push_back(Pointer(InputEvent::Kind::PointerUp, at));
            } else if (_active == Source::Finger && f.fingerId == _finger) {
                out.push_back(Pointer(InputEvent::Kind::PointerMove, at));
            }
            return;
        }
        case SDL_KEYDOWN: {
            SDL_Keycode key = event.key.keysym.sym;
            if (engine::Key played = PlayingKey(key, event.key.keysym.mod); played != engine::Key::None) {
                // A held arrow walks on; every other key acts once.
                bool arrow = played == engine::Key::Left || played == engine::Key::Right || played == engine::Key::Up ||
                             played == engine::Key::Down;
                if (arrow || event.key.repeat == 0) {
                    InputEvent e;
                    e.kind = InputEvent::Kind::KeyDown;
                    e.key = played;
                    out.push_back(e);
                }
            }
            if (event.key.repeat == 0 && (key == SDLK_ESCAPE || key == SDLK_AC_BACK)) {
                InputEvent e;
                e.kind = InputEvent::Kind::BackKey;
                out.push_back(e);
            } else if (key == SDLK_BACKSPACE || key == SDLK_RETURN || key == SDLK_KP_ENTER) {
                // Editing keys come as text, held Backspace repeating.
                InputEvent e;
                e.kind = InputEvent::Kind::Text;
                e.text = key == SDLK_BACKSPACE ? "\b" : "\n";
                if (key == SDLK_BACKSPACE || event.key.repeat == 0) out.push_back(e);
            }
            return;
        }
        case SDL_TEXTINPUT: {
            InputEvent e;
            e.kind = InputEvent::Kind::Text;
            e.text = event.text.text;
            out.push_back(e);
            return;
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    SetScreenSize(event.window.data1, event.window.data2);
                    InputEvent e;
                    e.kind = InputEvent::Kind::Resized;
                    e.width = event.window.data1;
                    e.height = event.window.data2;
                    out.push_back(e);
                    return;
                }
                case SDL_WINDOWEVENT_FOCUS_LOST: Focus(false, out); return;
                case SDL_WINDOWEVENT_FOCUS_GAINED: Focus(true, out); return;
                case SDL_WINDOWEVENT_MINIMIZED: Pause(true, out); return;
                case SDL_WINDOWEVENT_RESTORED: Pause(false, out); return;
                case SDL_WINDOWEVENT_EXPOSED: {
                    InputEvent e;
                    e.kind = InputEvent::Kind::Exposed;
                    out.push_back(e);
                    return;
                }
                case SDL_WINDOWEVENT_CLOSE: break;  // handled with SDL_QUIT below
                default: return;
            }
            [[fallthrough]];
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            if (!_quitSent) {
                _quitSent = true;
                InputEvent e;
                e.kind = InputEvent::Kind::Quit;
                out.push_back(e);
            }
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            Focus(false, out);
            Pause(true, out);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            Pause(false, out);
            Focus(true, out);
            return;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: _texturesLost = true; return;
        default: return;
    }
}

}  // namespace platform::sdl
