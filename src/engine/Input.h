#pragma once
// The single pointer (mouse or first touch), the Back key and the playing
// keys, and the system that turns them into callbacks on colliders,
// user-interface elements and key handlers.
#include <bitset>
#include <string>
#include <vector>

#include "engine/InputEvent.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/UiEvents.h"

namespace engine {

class Collider2D;
class GameObject;

struct Input {
    // Screen pixels, origin at the lower-left corner.
    static Vec2 mousePosition();
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static int touchCount();
    // Escape on desktop, Back on a phone; true in the frame it was pressed,
    // unless a key handler took it.
    static bool GetBackKeyDown();
    // True in the frame the key went down (again, for a held arrow), unless a key handler took it.
    static bool GetKeyDown(Key key);
    // Switches multi-touch off (only one touch is tracked); the pointer is single anyway.
    static bool multiTouchEnabled;
    // Text typed this frame (UTF-8); "\b" stands for Backspace, "\n" for Return.
    static const std::string& inputString();
};

class PointerSystem {
public:
    Vec2 position() const { return _position; }  // screen, lower-left origin
    bool held() const { return _held; }
    bool downThisFrame() const { return _down; }
    bool upThisFrame() const { return _up; }
    int touchCount() const { return _touchCount; }
    bool backThisFrame() const { return _back; }
    bool keyThisFrame(Key key) const { return _keys.test(static_cast<std::size_t>(key)); }
    const std::string& typed() const { return _typed; }
    // A text field wants typing: the platform shows the phone's keyboard while set.
    bool textInput = false;

    // World objects under the pointer that would take a press / a hover.
    GameObject* PressTargetAt(Vec2 screen) const;
    GameObject* HoverTargetAt(Vec2 screen) const;
    GameObject* ReleaseTargetAt(Vec2 screen) const;
    // The topmost user-interface element that takes the pointer there, if any.
    GameObject* UiTargetAt(Vec2 screen) const;

    // Drag distance in screen pixels before a press on a scroll view becomes a drag.
    float dragThreshold = 10.0f;

private:
    friend class Engine;
    void BeginFrame();
    void Process(const InputEvent& e, int screenHeight);
    void EndOfInput();  // drag and hover callbacks once per frame

    void WorldDown();
    void WorldUp();
    void UiDown();
    void UiUp();
    void UiMove();
    void UiScroll(Vec2 screen, Vec2 notches);
    // Offers the key to the key handlers; true when one took it.
    static bool OfferKey(Key key);
    enum class Wants { Press, Hover, Release };
    GameObject* Hit(Vec2 screen, Wants wants) const;

    Vec2 _position;
    Vec2 _lastUiPosition;
    bool _held = false;
    bool _down = false;
    bool _up = false;
    bool _back = false;
    std::bitset<static_cast<std::size_t>(Key::Back) + 1> _keys;
    std::string _typed;
    int _touchCount = 0;

    Handle<GameObject> _worldDown;   // world object that took the press
    Handle<GameObject> _lastHover;
    bool _pressOnUi = false;
    Handle<GameObject> _uiPressed;   // element that took the press (down handler)
    Handle<GameObject> _uiClick;     // element that will take the click
    Handle<GameObject> _uiDrag;      // element that takes the drag
    bool _uiDragging = false;
    bool _eligibleForClick = false;
    Vec2 _pressPosition;             // canvas units
    Vec2 _pressScreen;
};

}  // namespace engine
