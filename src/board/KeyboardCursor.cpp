/*
 * Plays the board from the keyboard by pushing pointer events into the engine, so ropes are
 * grabbed, bent and dropped by the same code that serves the mouse. OnKeyDown picks a rope or a
 * peg and mostly records wishes; Update carries them out over several frames, moving from Free to
 * Grabbing to Holding and back. LateUpdate then replaces a chosen rope that has gone and places
 * the halo and the ring. A pushed event is not handled at once, so _pushedFrame records when the
 * last one was sent and later steps wait for it.
 */
#include "board/KeyboardCursor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/LineViews.h"
#include "board/RopeField.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/TweenShortcuts.h"
#include "puzzle/BoardRules.h"
#include "screens/UIBlocker.h"
#include "screens/UIModal.h"
#include "screens/UIWindow.h"
#include "shared/Variables.h"

using engine::Key;

namespace {

Vec2 Middle(const engine::LineRenderer& rope) { return (Extention::GetStart(rope) + Extention::GetEnd(rope)) / 2; }

// Projects p onto the segment and measures the distance to that point. For p (1,1) between (0,0)
// and (2,2), t = 4 / 8 = 0.5, which gives (1,1) and distance 0. Clamping t keeps points beyond the
// ends out, and a segment of no length is tested as the single point a.
bool OnSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = ab.x * ab.x + ab.y * ab.y;
    float t = len2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0f, 1.0f) : 0;
    return Vec2::Distance(p, a + ab * t) < 1e-3f;
}

bool IsArrow(Key key) { return key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down; }

Vec2 Direction(Key key) {
    switch (key) {
        case Key::Left: return {-1, 0};
        case Key::Right: return {1, 0};
        case Key::Up: return {0, 1};
        case Key::Down: return {0, -1};
        default: return {0, 0};
    }
}

// a before b along an axis: by that coordinate, then by the other (ropes a hair
// apart count as level with each other).
bool Before(Vec2 a, Vec2 b, bool horizontal) {
    constexpr float Level = 1e-3f;
    float a1 = horizontal ? a.x : a.y, b1 = horizontal ? b.x : b.y;
    if (std::abs(a1 - b1) > Level) return a1 < b1;
    float a2 = horizontal ? a.y : a.x, b2 = horizontal ? b.y : b.x;
    // For middles (1, 3) and (1.0005, 2) on the horizontal axis, x differs by less than Level, so
    // y decides and the second comes first.
    return a2 < b2 - Level;
}

}  // namespace

// ---- what the player sees ---------------------------------------------------------

bool KeyboardCursor::Playable() const {
    // Text entry, blocked rope input, an open window or modal, or a locked blocker each stop the
    // keys. A window, modal or blocker object that does not exist counts as not blocking.
    if (!field) return false;
    if (engine::Engine::Current().pointer().textInput || Variables::isBlockRopeInput) return false;
    if (UIWindow* windows = UIWindow::Instance(); windows && windows->IsWindowAnyOpened()) return false;
    if (UIModal* modals = UIModal::Instance(); modals && modals->IsModalOpened()) return false;
    auto* blocker = HaldenCore::UI::Blocker::UIBlocker::Instance();
    return !blocker || !blocker->IsLocked();
}

void KeyboardCursor::Show() {
    _shown = true;
    // Takes the mouse's present place as the reference, so that Update does not read an old
    // difference as movement and hide the cursor at once.
    _mouseSeen = engine::Input::mousePosition();
    if (!_chosen) ChooseNearest(_at);
}

void KeyboardCursor::Hide() { _shown = false; }

std::vector<engine::LineRenderer*> KeyboardCursor::Ropes() const {
    std::vector<engine::LineRenderer*> out;
    if (!field) return out;
    for (const auto& h : field->ropes) {
        // Skips ropes that are still listed but have no width or are about to be destroyed, as
        // choosing one would leave the cursor on a rope that is going away.
        if (!h || h->width <= 0 || h->gameObject()->destroyQueued()) continue;
        // A rope kept from the pointer (the lessons allow one rope at a time) is not offered;
        // one that is only wobbling is, and is grabbed when it lies still.
        auto* band = h->gameObject()->GetComponent<engine::Collider2D>();
        bool wobbling = field->ropeScriptAnimator && field->ropeScriptAnimator->IsAnimating(*h);
        if (band && !band->enabled() && !wobbling) continue;
        out.push_back(h.get());
    }
    return out;
}

void KeyboardCursor::ChooseNearest(Vec2 at) {
    float best = std::numeric_limits<float>::infinity();
    _chosen.reset();
    for (engine::LineRenderer* rope : Ropes()) {
        float d = Vec2::Distance(Middle(*rope), at);
        // The small margin keeps the earlier rope when two are equally near, so rounding does not
        // make the choice flicker. With no ropes the choice stays empty.
        if (d < best - 1e-4f) {
            best = d;
            _chosen = rope;
        }
    }
}

// ---- keys ---------------------------------------------------------------------------

bool KeyboardCursor::OnKeyDown(Key key) {
    if (!field) return false;
    if (key == Key::Back) {
        if (_phase == Phase::Grabbing) {
            // The press has been pushed but not yet taken, so there is no hold to cancel; Update
            // does it when the hold begins.
            _cancelOnGrab = true;
            return true;
        }
        // Back also cancels a rope held by the mouse, as the phase is not checked. With nothing
        // held the key is reported as unused.
        if (!field->movementData.IsRopePressed()) return false;
        LetGo();
        return true;
    }
    const bool act = key == Key::Space || key == Key::Enter;
    if ((!IsArrow(key) && !act) || !Playable()) return false;
    // A rope the mouse holds is the mouse's until it lets go.
    if (field->movementData.IsRopePressed() && _phase == Phase::Free) return false;
    // The first key only brings the cursor into view; it neither moves the choice nor grabs.
    if (!_shown) {
        Show();
        return true;
    }
    switch (_phase) {
        case Phase::Free:
            if (act) RequestGrab();
            else Step(key);
            break;
        case Phase::Grabbing: break;
        case Phase::Holding:
            // Only a wish: Update lifts the pointer once the glide has reached the peg, so a drop
            // asked for on the way is not lost.
            if (act) _wantsDrop = true;
            else WalkPeg(key);
            break;
    }
    return true;
}

void KeyboardCursor::Step(Key key) {
    std::vector<engine::LineRenderer*> ropes = Ropes();
    auto chosen = std::find(ropes.begin(), ropes.end(), _chosen.get());
    // If the chosen rope is no longer offered there is no place to step from, so this key only
    // picks the rope nearest the last position.
    if (chosen == ropes.end()) {
        ChooseNearest(_at);
        return;
    }
    const bool horizontal = key == Key::Left || key == Key::Right;
    std::stable_sort(ropes.begin(), ropes.end(), [horizontal](const engine::LineRenderer* a, const engine::LineRenderer* b) {
        return Before(Middle(*a), Middle(*b), horizontal);
    });
    const auto n = static_cast<std::ptrdiff_t>(ropes.size());
    std::ptrdiff_t i = std::find(ropes.begin(), ropes.end(), _chosen.get()) - ropes.begin();
    // Adding n - 1 steps back by one without going negative. With 4 ropes, Left from index 0 gives
    // 3 % 4 = 3, the last, and Right from 3 gives 4 % 4 = 0.
    i = (i + ((key == Key::Right || key == Key::Up) ? 1 : n - 1)) % n;
    _chosen = ropes[static_cast<std::size_t>(i)];
    // Remembered apart from the rope, so that a nearby one can be found after this one is gone.
    _at = Middle(*_chosen);
}

void KeyboardCursor::WalkPeg(Key key) {
    const float last = static_cast<float>(BoardRules::FieldSize - 1);
    Vec2 next = _peg + Direction(key);
    // Keeps the peg on the board: Left from x = 0 gives -1, which is clamped back to 0. The ring
    // still pops, so the key is answered, but no new glide starts.
    next = {std::clamp(next.x, 0.0f, last), std::clamp(next.y, 0.0f, last)};
    Pop();
    if (next == _peg) return;
    _peg = next;
    GlideTo(_peg);
}

// ---- the pointer ---------------------------------------------------------------------

void KeyboardCursor::Push(engine::InputEvent::Kind kind, Vec2 world) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::Engine& e = engine::Engine::Current();
    Vec3 s = cam->WorldToScreenPoint(Vec3{world, 0});
    engine::InputEvent ev;
    ev.kind = kind;
    // World to screen counts y up, so on a screen 1000 high a point at 300 is sent as 700.
    ev.position = {s.x, static_cast<float>(e.screenHeight()) - s.y};  // platforms count y down
    ev.touchCount = kind == engine::InputEvent::Kind::PointerUp ? 0 : 1;
    e.PushInput(ev);
    // Later glides and releases start from this position, so it has to match the last event sent.
    _pointer = world;
    _pushedFrame = engine::Time::frameCount();
}

bool KeyboardCursor::FindPressPoint(const engine::LineRenderer& rope, Vec2& world) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    const engine::PointerSystem& pointer = engine::Engine::Current().pointer();
    Vec2 a = Extention::GetStart(rope), b = Extention::GetEnd(rope);
    // Tries the middle first and then points further out on both sides, since another rope may lie
    // on top at the middle. The world point is written only when a press there would reach this
    // very rope.
    for (float t : {0.5f, 0.4f, 0.6f, 0.3f, 0.7f, 0.25f, 0.75f, 0.2f, 0.8f}) {
        Vec2 p = Vec2::Lerp(a, b, t);
        if (pointer.PressTargetAt(cam->WorldToScreenPoint(Vec3{p, 0}).xy()) == rope.gameObject()) {
            world = p;
            return true;
        }
    }
    return false;
}

bool KeyboardCursor::Covered(Vec2 world) {
    engine::Camera* cam = engine::Camera::main();
    // Without a camera the point cannot be checked, so it counts as covered and no press is made.
    return !cam || engine::Engine::Current().pointer().UiTargetAt(cam->WorldToScreenPoint(Vec3{world, 0}).xy());
}

void KeyboardCursor::RequestGrab() {
    if (!_chosen) {
        ChooseNearest(_at);
        return;
    }
    _wantsGrab = true;
    _grabTries = 0;
    TryGrab();
}

void KeyboardCursor::TryGrab() {
    // A rope that still wobbles takes no press: wait for it, a second at most.
    constexpr int Patience = 60;
    Vec2 press;
    // The cursor presses where the player would: never through the interface.
    if (!_chosen || !FindPressPoint(*_chosen, press) || Covered(press)) {
        // Update calls this again each frame while the wish stands. The 61st failed try gives up,
        // and a rope that has gone ends the wish at once.
        if (!_chosen || ++_grabTries > Patience) _wantsGrab = false;
        return;
    }
    _wantsGrab = false;
    // The bend starts on the peg nearest the grab that the rope does not run
    // through; of two as near, the one nearer the board's middle.
    Vec2 a = Extention::GetStart(*_chosen), b = Extention::GetEnd(*_chosen);
    const float middle = (BoardRules::FieldSize - 1) / 2.0f;
    float best = std::numeric_limits<float>::infinity(), bestToMiddle = best;
    for (int y = 0; y < BoardRules::FieldSize; ++y)
        for (int x = 0; x < BoardRules::FieldSize; ++x) {
            Vec2 p{static_cast<float>(x), static_cast<float>(y)};
            if (OnSegment(p, a, b)) continue;
            float d = Vec2::Distance(p, press), toMiddle = Vec2::Distance(p, {middle, middle});
            // Distances within 1e-4 count as equal. On a board of six pegs a side, a press at
            // (2,1) on a level rope finds (2,0) and (2,2) both 1 away; the middle is (2.5,2.5), so
            // (2,2) wins although it is scanned later.
            if (d < best - 1e-4f || (d < best + 1e-4f && toMiddle < bestToMiddle - 1e-4f)) {
                best = d;
                bestToMiddle = toMiddle;
                _peg = p;
            }
        }
    Push(engine::InputEvent::Kind::PointerDown, press);
    _phase = Phase::Grabbing;
}

void KeyboardCursor::GlideTo(Vec2 peg) {
    _peg = peg;
    // Starts from where the pointer is now and not from the old peg, so a key pressed during a
    // glide bends the path without a jump.
    _glideFrom = _pointer;
    _glide = 0;
}

void KeyboardCursor::LetGo() {
    // The hold is cancelled before the pointer is lifted, so that the release is not taken as a
    // drop on a peg. In the Free phase the press belongs to the mouse, and no release is pushed
    // for it.
    field->CancelHeldRope();
    if (_phase != Phase::Free) Push(engine::InputEvent::Kind::PointerUp, _pointer);
    _phase = Phase::Free;
    _holding = false;
    _wantsDrop = false;
    _glide = 1;
}

void KeyboardCursor::Pop() {
    if (!ring) return;
    engine::Transform& t = ring->transform();
    // Stops the previous pop first, or two tweens would pull at the same scale when keys come
    // quickly.
    engine::Tweens::Kill(&t);
    t.SetLocalScale({1.18f, 1.18f, 1});
    engine::Tweens::Scale(t, 1.0f, 0.14f).SetEase(engine::Ease::OutBack);
}

// ---- every frame ---------------------------------------------------------------------

void KeyboardCursor::Update() {
    if (!field) return;
    const int frame = engine::Time::frameCount();
    const engine::PointerSystem& pointer = engine::Engine::Current().pointer();

    // Pointer moves that are not ours are the mouse's: it has the board again.
    const Vec2 mouse = engine::Input::mousePosition();
    // Pushed events move the pointer too, so movement counts only when more than a frame has
    // passed since the last push. The half-pixel limit ignores jitter.
    if (_shown && _phase == Phase::Free && frame - _pushedFrame > 1 && (mouse - _mouseSeen).Magnitude() > 0.5f) Hide();
    _mouseSeen = mouse;

    switch (_phase) {
        case Phase::Free:
            if (_wantsGrab) TryGrab();
            break;
        case Phase::Grabbing:
            if (frame <= _pushedFrame) break;  // the press is taken in the next frame
            if (field->movementData.IsRopePressed() && pointer.held()) {
                _phase = Phase::Holding;
                _holding = true;
                Pop();
                // Back was pressed while the grab was pending, so the rope is let go as soon as it
                // is held.
                if (_cancelOnGrab) LetGo();
                else GlideTo(_peg);
            } else {
                // Not taken (a window opened, rope input was blocked): lift the pointer again.
                if (pointer.held()) Push(engine::InputEvent::Kind::PointerUp, _pointer);
                _phase = Phase::Free;
            }
            // Cleared whether the grab succeeded or not; otherwise an old cancel would end the
            // next grab.
            _cancelOnGrab = false;
            break;
        case Phase::Holding:
            if (!field->movementData.IsRopePressed() || !pointer.held()) {
                // Let go some other way: the mouse button, or the field changed under it.
                if (pointer.held()) Push(engine::InputEvent::Kind::PointerUp, _pointer);
                _phase = Phase::Free;
                _holding = false;
                _wantsDrop = false;
                break;
            }
            if (_glide < 1) {
                // Uses unscaled time, so the glide keeps its pace when game time is slowed. A
                // glideSeconds of zero or less arrives at once.
                _glide = glideSeconds > 0 ? std::min(1.0f, _glide + engine::Time::unscaledDeltaTime() / glideSeconds) : 1;
                // Fast at first and slow at the end: a quarter of the way in time gives 1 - 0.75 *
                // 0.75 = 0.4375 of the distance.
                float eased = 1 - (1 - _glide) * (1 - _glide);
                // The last step sends the peg itself and not an interpolated point, so rounding
                // cannot leave the pointer beside it.
                Push(engine::InputEvent::Kind::PointerMove, _glide >= 1 ? _peg : Vec2::Lerp(_glideFrom, _peg, eased));
                if (_glide >= 1) _arrivedFrame = frame;
            } else if (_wantsDrop && frame > _arrivedFrame) {
                // The field has seen the pointer on the peg for a frame: the drop is judged there.
                Push(engine::InputEvent::Kind::PointerUp, _peg);
                _phase = Phase::Free;
                _holding = false;
                _wantsDrop = false;
                // The old rope is forgotten and the peg remembered, so LateUpdate chooses the rope
                // nearest the drop.
                _at = _peg;
                _chosen.reset();
            }
            break;
    }
}

void KeyboardCursor::LateUpdate() {
    const int frame = engine::Time::frameCount();
    const bool playable = Playable();
    if (_phase == Phase::Free && field) {
        // The chosen rope went (placed, undone, a new level): the nearest one takes its place,
        // once the pointer's last word has been taken.
        auto ropes = Ropes();
        if (_chosen && std::find(ropes.begin(), ropes.end(), _chosen.get()) == ropes.end()) _chosen.reset();
        if (!_chosen && frame - _pushedFrame > 1) ChooseNearest(_at);
    }
    if (halo) {
        engine::LineRenderer* rope = _chosen.get();
        bool on = _shown && playable && _phase == Phase::Free && rope;
        if (on) {
            // Copied every frame, so the halo follows a rope that moves. The margin is added on
            // both sides: width 0.2 with margin 0.05 gives 0.3.
            halo->SetPositions(rope->positions());
            halo->width = rope->width + 2 * haloMargin;
        }
        if (halo->enabled() != on) halo->SetEnabled(on);
    }
    if (ring) {
        bool on = _shown && playable && _phase == Phase::Holding;
        // Follows the pointer through the glide and keeps the ring's own depth.
        if (on) ring->transform().SetPosition({_pointer.x, _pointer.y, ring->transform().position().z});
        if (ring->activeSelf() != on) ring->SetActive(on);
    }
}

void KeyboardCursor::OnDisable() {
    // Once disabled, Update can no longer finish the hold, so the rope and the pushed pointer are
    // released here. The field is tested first because LetGo uses it unchecked.
    if (_phase != Phase::Free && field && field->movementData.IsRopePressed()) LetGo();
    _phase = Phase::Free;
    _holding = false;
    _wantsGrab = false;
    _wantsDrop = false;
}
