#include "engine/Input.h"

#include <algorithm>
#include <limits>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/KeyHandler.h"
#include "engine/PointerHandlers.h"
#include "engine/RectTransform.h"

namespace engine {

bool Input::multiTouchEnabled = false;

Vec2 Input::mousePosition() { return Engine::Current().pointer().position(); }
// The button number is ignored: there is one pointer, and it answers for every button.
bool Input::GetMouseButton(int) { return Engine::Current().pointer().held(); }
bool Input::GetMouseButtonDown(int) { return Engine::Current().pointer().downThisFrame(); }
bool Input::GetMouseButtonUp(int) { return Engine::Current().pointer().upThisFrame(); }
int Input::touchCount() { return Engine::Current().pointer().touchCount(); }
bool Input::GetBackKeyDown() { return Engine::Current().pointer().backThisFrame(); }
bool Input::GetKeyDown(Key key) { return Engine::Current().pointer().keyThisFrame(key); }
const std::string& Input::inputString() { return Engine::Current().pointer().typed(); }

namespace {

template <typename H>
bool HasHandler(GameObject* go) {
    for (const auto& c : go->components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

template <typename H, typename F>
void CallHandlers(GameObject* go, F f) {
    if (!go) return;
    // A handler may add or destroy components, so handles are copied first, and each component is
    // tested again just before its call.
    std::vector<Handle<Component>> comps;
    for (const auto& c : go->components()) comps.emplace_back(c.get());
    for (auto& hc : comps) {
        Component* c = hc.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<H*>(c)) f(h);
    }
}

// First object from `go` up its parents with an enabled handler of kind H.
template <typename H>
GameObject* HandlerInParents(GameObject* go) {
    for (; go; go = go->transform().parent() ? go->transform().parent()->gameObject() : nullptr)
        if (HasHandler<H>(go)) return go;
    return nullptr;
}

// One CanvasGroup that lets rays through is enough, on the object itself or on any parent. A group
// further down cannot turn blocking back on.
bool BlocksRaycasts(const GameObject* go) {
    for (const Transform* t = &go->transform(); t; t = t->parent())
        if (auto* g = t->gameObject()->GetComponent<CanvasGroup>(); g && !g->blocksRaycasts) return false;
    return true;
}

// Such a nested canvas is drawn and hit as a layer of its own, so walks through the enclosing
// canvas skip it.
bool IsOwnLayer(const GameObject* go) {
    auto* c = go->GetComponent<Canvas>();
    return c && c->overrideSorting && c->isActiveAndEnabled() && !c->isRoot();
}

// Masks clip within a layer: a nested canvas of its own is not clipped by those above it.
bool InsideMasks(const GameObject* go, Vec2 canvasPoint) {
    if (IsOwnLayer(go)) return true;
    // The walk starts at the parent, so an object's own mask does not clip the object itself.
    for (const Transform* t = go->transform().parent(); t; t = t->parent()) {
        if (t->gameObject()->GetComponent<RectMask2D>() && t->rect() && !t->rect()->CanvasRect().Contains(canvasPoint))
            return false;
        // This comes after the mask test, so a mask on the layer's own canvas object still clips
        // what lies inside it.
        if (IsOwnLayer(t->gameObject())) break;
    }
    return true;
}

bool RectContains(RectTransform* rt, Vec2 canvasPoint) {
    // Testing in the element's local space makes the check hold for rotated and scaled elements
    // too.
    Vec3 local = rt->transform().InverseTransformPoint(Vec3{canvasPoint.x, canvasPoint.y, 0});
    return rt->rect().Contains(local.xy());
}

// Topmost raycast target in draw order under the point (children are drawn over parents).
GameObject* UiHitIn(GameObject* go, Vec2 canvasPoint, bool layerRoot = true) {
    // An inactive object ends the search for its whole subtree.
    if (!go->activeInHierarchy()) return nullptr;
    if (!layerRoot && IsOwnLayer(go)) return nullptr;  // hit in its own turn
    const auto& kids = go->transform().children();
    // Later children are drawn over earlier ones, so going backwards makes the first hit the
    // topmost. The object itself is tried last, being drawn below its children.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (GameObject* hit = UiHitIn((*it)->gameObject(), canvasPoint, false)) return hit;
    auto* graphic = go->GetComponent<Graphic>();
    auto* rt = go->GetComponent<RectTransform>();
    if (graphic && rt && graphic->isActiveAndEnabled() && graphic->raycastTarget && BlocksRaycasts(go) &&
        RectContains(rt, canvasPoint) && InsideMasks(go, canvasPoint))
        return go;
    return nullptr;
}

Vec2 ToCanvas(GameObject* element, Vec2 screen) {
    if (Canvas* c = element ? element->GetComponentInParent<Canvas>() : nullptr) return c->ScreenToCanvas(screen);
    // Without a canvas above the element, screen coordinates are used unchanged.
    return screen;
}

}  // namespace

GameObject* PointerSystem::UiTargetAt(Vec2 screen) const {
    auto canvases = Canvas::LayersInDrawingOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {  // topmost first
        Canvas* c = *it;
        // The point is converted separately for each layer, since each canvas does its own
        // mapping.
        if (GameObject* hit = UiHitIn(c->gameObject(), c->ScreenToCanvas(screen))) return hit;
    }
    return nullptr;
}

GameObject* PointerSystem::Hit(Vec2 screen, Wants wants) const {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    Vec2 world = cam->ScreenToWorldPoint(Vec3{screen.x, screen.y, 0}).xy();
    Collider2D* best = nullptr;
    float bestZ = std::numeric_limits<float>::infinity();
    float bestMiddle = std::numeric_limits<float>::infinity();
    for (Collider2D* c : Collider2D::Enabled()) {
        GameObject* go = c->gameObject();
        if (go->destroyQueued()) continue;
        // Colliders without an enabled handler of the wanted kind are passed over, so they do not
        // shield those behind them.
        bool takes = wants == Wants::Press   ? HasHandler<IPointerPressHandler>(go)
                     : wants == Wants::Hover ? HasHandler<IPointerHoverHandler>(go)
                                             : HasHandler<IPointerReleaseHandler>(go);
        if (!takes || !c->OverlapPoint(world)) continue;
        float z = go->transform().position().z;
        float middle = c->DistanceToMiddle(world);
        // The smallest z wins. Within the tolerance the collider whose middle is nearer wins, and
        // after that the higher order. With equal z and distances of 0.4 and 0.1, the second is
        // taken.
        bool better = !best || z < bestZ - 1e-6f;
        if (!better && std::abs(z - bestZ) <= 1e-6f) {
            if (middle < bestMiddle - 1e-5f) better = true;
            else if (std::abs(middle - bestMiddle) <= 1e-5f && c->order() > best->order()) better = true;
        }
        if (better) {
            best = c;
            bestZ = z;
            bestMiddle = middle;
        }
    }
    return best ? best->gameObject() : nullptr;
}

GameObject* PointerSystem::PressTargetAt(Vec2 screen) const { return Hit(screen, Wants::Press); }
GameObject* PointerSystem::HoverTargetAt(Vec2 screen) const { return Hit(screen, Wants::Hover); }
GameObject* PointerSystem::ReleaseTargetAt(Vec2 screen) const { return Hit(screen, Wants::Release); }

// Position, held state and touch count stay, because they outlast a frame.
void PointerSystem::BeginFrame() {
    _down = false;
    _up = false;
    _back = false;
    _keys.reset();
    _typed.clear();
}

bool PointerSystem::OfferKey(Key key) {
    // By index: a handler may add components; those made now hear the next key.
    const auto& all = Engine::Current().components();
    // The vector may grow during a call, so it is indexed afresh each time, up to the size it had
    // at the start. The first handler to return true uses up the key.
    for (std::size_t i = 0, n = all.size(); i < n; ++i) {
        Component* c = all[i];
        if (!c || !c->isActiveAndEnabled() || c->gameObject()->destroyQueued()) continue;
        if (auto* h = dynamic_cast<IKeyHandler*>(c); h && h->OnKeyDown(key)) return true;
    }
    return false;
}

void PointerSystem::Process(const InputEvent& e, int screenHeight) {
    if (e.kind == InputEvent::Kind::BackKey) {
        if (!OfferKey(Key::Back)) _back = true;
        return;
    }
    if (e.kind == InputEvent::Kind::KeyDown) {
        if (e.key != Key::None && e.key != Key::Back && !OfferKey(e.key)) _keys.set(static_cast<std::size_t>(e.key));
        return;
    }
    if (e.kind == InputEvent::Kind::Text) {
        _typed += e.text;
        return;
    }
    if (e.kind == InputEvent::Kind::Scroll) {
        // Over what the pointer is over; a held press keeps its own place and count.
        UiScroll({e.position.x, static_cast<float>(screenHeight) - e.position.y}, e.scroll);
        return;
    }
    _position = {e.position.x, static_cast<float>(screenHeight) - e.position.y};
    _touchCount = e.touchCount;
    switch (e.kind) {
        case InputEvent::Kind::PointerDown:
            if (_held) break;  // a second finger: single pointer only
            _held = true;
            _down = true;
            UiDown();
            if (!_pressOnUi) WorldDown();
            break;
        case InputEvent::Kind::PointerUp:
            if (!_held) break;
            _held = false;
            _up = true;
            if (_pressOnUi) UiUp();
            else WorldUp();
            break;
        case InputEvent::Kind::PointerMove:
            if (_held && _pressOnUi) UiMove();
            break;
        default:
            break;
    }
}

void PointerSystem::WorldDown() {
    GameObject* target = PressTargetAt(_position);
    // The release and the drags go to this object later, wherever the pointer is by then.
    _worldDown = target;
    CallHandlers<IPointerPressHandler>(target, [](IPointerPressHandler* h) { h->OnMouseDown(); });
}

void PointerSystem::WorldUp() {
    GameObject* target = _worldDown.get();
    // The target is taken out before the callbacks run, so the press is already over when they do.
    _worldDown.reset();
    CallHandlers<IPointerPressHandler>(target, [](IPointerPressHandler* h) { h->OnMouseUp(); });
    // The interface hides the world here too.
    GameObject* over = UiTargetAt(_position) ? nullptr : ReleaseTargetAt(_position);
    // This may be a different object from the one pressed. If A is pressed and the pointer is
    // released over B, A gets OnMouseUp and then B gets OnMouseReleasedOver.
    CallHandlers<IPointerReleaseHandler>(over, [](IPointerReleaseHandler* h) { h->OnMouseReleasedOver(); });
}

void PointerSystem::UiDown() {
    GameObject* hit = UiTargetAt(_position);
    _pressOnUi = hit != nullptr;
    _uiDragging = false;
    if (!hit) return;
    // The press is kept twice: in screen coordinates for the drag threshold and in canvas
    // coordinates for the events.
    _pressScreen = _position;
    _pressPosition = ToCanvas(hit, _position);
    _lastUiPosition = _pressPosition;
    _eligibleForClick = true;
    // The three roles are looked up separately and may fall to different objects, such as a button
    // that takes the click inside a list that takes the drag.
    _uiPressed = HandlerInParents<IUiPointerDownHandler>(hit);
    _uiClick = HandlerInParents<IUiPointerClickHandler>(hit);
    _uiDrag = HandlerInParents<IUiDragHandler>(hit);
    PointerEventData ev{_pressPosition, {}, _pressPosition};
    CallHandlers<IUiPointerDownHandler>(_uiPressed.get(), [&](IUiPointerDownHandler* h) { h->OnPointerDown(ev); });
}

void PointerSystem::UiScroll(Vec2 screen, Vec2 notches) {
    GameObject* hit = UiTargetAt(screen);
    if (!hit) return;
    PointerEventData ev{ToCanvas(hit, screen), {}, {}, notches};
    CallHandlers<IUiScrollHandler>(HandlerInParents<IUiScrollHandler>(hit), [&](IUiScrollHandler* h) { h->OnScroll(ev); });
}

void PointerSystem::UiMove() {
    GameObject* anchor = _uiDrag ? _uiDrag.get() : _uiPressed.get();
    Vec2 pos = ToCanvas(anchor, _position);
    PointerEventData ev{pos, pos - _lastUiPosition, _pressPosition};
    // The distance is measured on the screen, so canvas scaling does not affect it. Once it is
    // passed, the gesture is a drag and can no longer end in a click.
    if (!_uiDragging && _uiDrag && (_position - _pressScreen).Magnitude() > dragThreshold) {
        _uiDragging = true;
        _eligibleForClick = false;
        // The first delta reaches back to the press, so no motion is lost. Pressed at x 100 and
        // recognised at 112, it is 12, and a move to 115 then gives 3.
        PointerEventData begin{pos, pos - _pressPosition, _pressPosition};
        CallHandlers<IUiDragHandler>(_uiDrag.get(), [&](IUiDragHandler* h) { h->OnBeginDrag(begin); });
        CallHandlers<IUiDragHandler>(_uiDrag.get(), [&](IUiDragHandler* h) { h->OnDrag(begin); });
    } else if (_uiDragging) {
        CallHandlers<IUiDragHandler>(_uiDrag.get(), [&](IUiDragHandler* h) { h->OnDrag(ev); });
    }
    // This is updated before a drag begins as well, so later deltas count from the latest move.
    _lastUiPosition = pos;
}

void PointerSystem::UiUp() {
    GameObject* anchor = _uiPressed ? _uiPressed.get() : _uiDrag.get();
    Vec2 pos = ToCanvas(anchor, _position);
    PointerEventData ev{pos, pos - _lastUiPosition, _pressPosition};
    // The pressed object hears of the release before any end of drag, click or drop.
    CallHandlers<IUiPointerUpHandler>(_uiPressed.get(), [&](IUiPointerUpHandler* h) { h->OnPointerUp(ev); });
    if (_uiDragging) {
        CallHandlers<IUiDragHandler>(_uiDrag.get(), [&](IUiDragHandler* h) { h->OnEndDrag(ev); });
    } else if (_eligibleForClick && _uiClick) {
        GameObject* hit = UiTargetAt(_position);
        // The release must lead to the same click handler, though not to the same element:
        // pressing a button's label and letting go on its icon still clicks.
        if (hit && HandlerInParents<IUiPointerClickHandler>(hit) == _uiClick.get())
            CallHandlers<IUiPointerClickHandler>(_uiClick.get(), [&](IUiPointerClickHandler* h) { h->OnPointerClick(ev); });
    }
    // The handlers above may have changed the interface, so the target is looked up again.
    if (GameObject* over = UiTargetAt(_position)) {
        PointerEventData drop{ToCanvas(over, _position), ev.delta, _pressPosition};
        CallHandlers<IUiDropHandler>(HandlerInParents<IUiDropHandler>(over), [&](IUiDropHandler* h) { h->OnDrop(drop); });
    }
    // The state is cleared only after the callbacks, because the calls above still read these
    // handles.
    _pressOnUi = false;
    _uiDragging = false;
    _uiPressed.reset();
    _uiClick.reset();
    _uiDrag.reset();
}

void PointerSystem::EndOfInput() {
    // The frame of the press is left out, since OnMouseDown was sent in it. In later frames the
    // drag is sent even if the pointer rests.
    if (_held && !_down && !_pressOnUi && _worldDown)
        CallHandlers<IPointerPressHandler>(_worldDown.get(), [](IPointerPressHandler* h) { h->OnMouseDrag(); });

    // An interface element under the pointer hides the world, so moving onto one ends the hover.
    GameObject* hover = UiTargetAt(_position) ? nullptr : HoverTargetAt(_position);
    GameObject* last = _lastHover.get();
    if (hover == last) {
        CallHandlers<IPointerHoverHandler>(hover, [](IPointerHoverHandler* h) { h->OnMouseOver(); });
    } else {
        // The old object is left before the new one is entered. If it has been destroyed the
        // handle gives null, and no exit is sent.
        CallHandlers<IPointerHoverHandler>(last, [](IPointerHoverHandler* h) { h->OnMouseExit(); });
        CallHandlers<IPointerHoverHandler>(hover, [](IPointerHoverHandler* h) {
            h->OnMouseEnter();
            h->OnMouseOver();
        });
    }
    _lastHover = hover;
}

}  // namespace engine
