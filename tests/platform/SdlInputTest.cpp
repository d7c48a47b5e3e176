#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/SdlInput.h"

namespace {

using engine::InputEvent;
using Kind = engine::InputEvent::Kind;

// A which of SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch; the default of 0
// stands for a real mouse.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMove(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// The wheel turned over (100, 200).
SDL_Event Wheel(float x, float y, Uint32 direction, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.which = which;
    e.wheel.preciseX = x;
    e.wheel.preciseY = y;
    e.wheel.direction = direction;
    e.wheel.mouseX = 100;
    e.wheel.mouseY = 200;
    return e;
}

// SDL gives finger positions as fractions of the window, not pixels, so Translate needs the screen
// size to place them.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Window(Uint8 what, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = a;
    e.window.data2 = b;
    return e;
}

SDL_Event Plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

class SdlInputTest : public ::testing::Test {
protected:
    // With this size a finger at (0.5, 0.25) is expected at (270, 240).
    SdlInputTest() { input.SetScreenSize(540, 960); }
    std::vector<InputEvent> Feed(std::initializer_list<SDL_Event> events) {
        std::vector<InputEvent> out;
        for (const auto& e : events) input.Translate(e, out);
        return out;
    }
    platform::sdl::SdlInput input;
};

void ExpectPointer(const InputEvent& e, Kind kind, engine::Vec2 at, int touches) {
    EXPECT_EQ(e.kind, kind);
    EXPECT_EQ(e.position, at) << e.position.x << "," << e.position.y;
    EXPECT_EQ(e.touchCount, touches);
}

TEST_F(SdlInputTest, MouseIsThePointerWithTheLeftButton) {
    // Five events give four: the right button's press leaves no trace and does not disturb the
    // held left button.
    auto out = Feed({MouseMove(5, 6), MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), MouseMove(30, 40),
                     MouseButton(SDL_MOUSEBUTTONDOWN, 30, 40, SDL_BUTTON_RIGHT), MouseButton(SDL_MOUSEBUTTONUP, 31, 41)});
    ASSERT_EQ(out.size(), 4u);
    ExpectPointer(out[0], Kind::PointerMove, {5, 6}, 0);  // hovering
    ExpectPointer(out[1], Kind::PointerDown, {10, 20}, 1);
    ExpectPointer(out[2], Kind::PointerMove, {30, 40}, 1);
    ExpectPointer(out[3], Kind::PointerUp, {31, 41}, 0);
}

// SDL can report one tap both as a touch and as a mouse click, and a click as a touch as well.
// Taking the copies would double the press.
TEST_F(SdlInputTest, MouseEventsMadeUpFromTouchesAreIgnored) {
    auto out = Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                     MouseMove(2, 2, SDL_TOUCH_MOUSEID),
                     MouseButton(SDL_MOUSEBUTTONUP, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                     Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)});
    EXPECT_TRUE(out.empty());
}

TEST_F(SdlInputTest, OnlyTheFirstFingerIsFollowed) {
    // Finger 7 is down first and is the pointer. Finger 8's events give nothing, and neither does
    // the last move of finger 7, which comes after its release.
    auto out = Feed({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f),
                     Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), Finger(SDL_FINGERMOTION, 7, 0.6f, 0.5f),
                     Finger(SDL_FINGERUP, 8, 0.2f, 0.2f), Finger(SDL_FINGERUP, 7, 0.6f, 0.5f),
                     Finger(SDL_FINGERMOTION, 7, 0.7f, 0.5f)});
    ASSERT_EQ(out.size(), 3u);
    ExpectPointer(out[0], Kind::PointerDown, {270, 240}, 1);
    ExpectPointer(out[1], Kind::PointerMove, {324, 480}, 2);  // the second finger is counted, not followed
    ExpectPointer(out[2], Kind::PointerUp, {324, 480}, 0);
}

TEST_F(SdlInputTest, AFingerThatStaysDownDoesNotTakeOverWhenTheFirstLifts) {
    // Finger 2 is still down when finger 1 lifts, but its move and release give nothing. Finger 3
    // comes down with no other finger left and becomes the pointer.
    auto out = Feed({Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f),
                     Finger(SDL_FINGERUP, 1, 0.1f, 0.1f), Finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f),
                     Finger(SDL_FINGERUP, 2, 0.8f, 0.8f), Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f)});
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].kind, Kind::PointerDown);
    EXPECT_EQ(out[1].kind, Kind::PointerUp);
    ExpectPointer(out[2], Kind::PointerDown, {270, 480}, 1);  // a fresh touch is the pointer again
}

TEST_F(SdlInputTest, TheWheelScrollsWhereTheMouseIsAsTurnedWhateverTheNaturalSetting) {
    auto out = Feed({Wheel(0, -1, SDL_MOUSEWHEEL_NORMAL), Wheel(0, 1, SDL_MOUSEWHEEL_FLIPPED), Wheel(0.5f, 0, SDL_MOUSEWHEEL_NORMAL),
                     Wheel(0, 1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID)});
    ASSERT_EQ(out.size(), 3u);
    for (const auto& e : out) {
        EXPECT_EQ(e.kind, Kind::Scroll);
        EXPECT_EQ(e.position, (engine::Vec2{100, 200}));
    }
    EXPECT_EQ(out[0].scroll, (engine::Vec2{0, -1}));
    EXPECT_EQ(out[1].scroll, (engine::Vec2{0, -1}));  // natural scrolling: the same turn of the hand
    EXPECT_EQ(out[2].scroll, (engine::Vec2{0.5f, 0}));
}

TEST_F(SdlInputTest, MouseAndFingerDoNotFightOverThePointer) {
    // The finger has the pointer first, so the mouse press, move and release made meanwhile are
    // dropped and only the finger's pair is left.
    auto out = Feed({Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5), MouseMove(6, 6),
                     MouseButton(SDL_MOUSEBUTTONUP, 6, 6), Finger(SDL_FINGERUP, 1, 0.5f, 0.5f)});
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].kind, Kind::PointerDown);
    EXPECT_EQ(out[1].kind, Kind::PointerUp);
}

TEST_F(SdlInputTest, BackKeysQuitResizeFocusAndPause) {
    // Sixteen events give eleven. The held Escape and the A key give nothing; the first minimise
    // comes when the game is already paused and the first restore when it already runs again; the
    // close request and SDL_QUIT make one Quit between them.
    auto out = Feed({Key(SDLK_ESCAPE), Key(SDLK_ESCAPE, 1), Key(SDLK_AC_BACK), Key(SDLK_a),
                     Window(SDL_WINDOWEVENT_SIZE_CHANGED, 600, 800), Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f),
                     Window(SDL_WINDOWEVENT_FOCUS_LOST), Plain(SDL_APP_WILLENTERBACKGROUND),
                     Window(SDL_WINDOWEVENT_MINIMIZED), Plain(SDL_APP_DIDENTERFOREGROUND),
                     Window(SDL_WINDOWEVENT_FOCUS_GAINED), Window(SDL_WINDOWEVENT_RESTORED),
                     Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED),
                     Window(SDL_WINDOWEVENT_CLOSE), Plain(SDL_QUIT)});
    std::vector<Kind> kinds;
    for (const auto& e : out) kinds.push_back(e.kind);
    // A phone sends both the focus and the background notices; each change is heard once.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::BackKey, Kind::BackKey, Kind::Resized, Kind::PointerDown,
                                        Kind::FocusLost, Kind::Paused, Kind::Resumed, Kind::FocusGained,
                                        Kind::Paused, Kind::Resumed, Kind::Quit}));
    EXPECT_EQ(out[2].width, 600);
    EXPECT_EQ(out[2].height, 800);
    EXPECT_EQ(out[3].position, engine::Vec2(300, 400));  // fingers use the new size
}

TEST_F(SdlInputTest, PlayingKeysComeAsKeysAndEnterAlsoAsTypedReturn) {
    auto out = Feed({Key(SDLK_LEFT), Key(SDLK_LEFT, 1), Key(SDLK_RIGHT), Key(SDLK_UP), Key(SDLK_DOWN), Key(SDLK_SPACE),
                     Key(SDLK_SPACE, 1), Key(SDLK_RETURN), Key(SDLK_RETURN, 1), Key(SDLK_KP_ENTER)});
    // Key still means the event helper at this point, so the type needs its full name. The using
    // line below hides the helper, which is why the events are built first.
    std::vector<std::pair<Kind, engine::Key>> got;
    for (const auto& e : out) got.emplace_back(e.kind, e.key);
    using engine::Key;
    // A held arrow repeats; a held Space or Enter does not.
    EXPECT_EQ(got, (std::vector<std::pair<Kind, Key>>{{Kind::KeyDown, Key::Left}, {Kind::KeyDown, Key::Left},
                                                      {Kind::KeyDown, Key::Right}, {Kind::KeyDown, Key::Up},
                                                      {Kind::KeyDown, Key::Down}, {Kind::KeyDown, Key::Space},
                                                      {Kind::KeyDown, Key::Enter}, {Kind::Text, Key::None},
                                                      {Kind::KeyDown, Key::Enter}, {Kind::Text, Key::None}}));
    EXPECT_EQ(out[7].text, "\n");
}

TEST_F(SdlInputTest, CtrlZIsUndoAndTheGameScreensLettersComeOncePerPress) {
    // Eight events leave four keys: one from the two Z presses, one from the two R presses, and
    // one each from U and H, whose repeats are dropped.
    auto out = Feed({Key(SDLK_z, 0, KMOD_LCTRL), Key(SDLK_z), Key(SDLK_u), Key(SDLK_u, 1), Key(SDLK_r, 0, KMOD_RCTRL),
                     Key(SDLK_r), Key(SDLK_h), Key(SDLK_h, 1)});
    std::vector<engine::Key> got;
    for (const auto& e : out)
        if (e.kind == Kind::KeyDown) got.push_back(e.key);
    using engine::Key;
    EXPECT_EQ(got, (std::vector<Key>{Key::Undo, Key::U, Key::R, Key::H}));
}

TEST_F(SdlInputTest, LostTexturesAreReportedOnce) {
    // Taking the flag also clears it: false before the reset, true once after it, then false
    // again. The reset gives no input event of its own.
    EXPECT_FALSE(input.TakeTexturesLost());
    EXPECT_TRUE(Feed({Plain(SDL_RENDER_DEVICE_RESET)}).empty());
    EXPECT_TRUE(input.TakeTexturesLost());
    EXPECT_FALSE(input.TakeTexturesLost());
}

}  // namespace
