#include "board/Point.h"

#include "economy/SkinSystem.h"
#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "shared/Variables.h"

engine::Signal<Point*> Point::OnHover;

void Point::Awake() {
    // Remembered before any skin is put on, so Block and Dispose can go back to it.
    _defaultSprite = mainSprite;
    _spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
}

void Point::OnEnable() { _subscriptions.Listen<events::SetPointSkin>(this, &Point::SetSkin); }

void Point::OnDisable() { _subscriptions.StopAll(); }

void Point::Update() { LayerSetter(); }

void Point::LayerSetter() {
    if (_spriteRenderer) _spriteRenderer->sortingOrder = isBlocked ? 3 : 0;
}

void Point::Block(bool value) {
    isBlocked = value;
    if (_spriteRenderer) {
        if (value) {
            SkinSystem* skins = SkinSystem::Instance();
            engine::SpritePtr skin = skins ? skins->GetPointSkinById() : nullptr;
            // With no skin system or no skin, a blocked peg shows the default picture.
            _spriteRenderer->sprite = skin ? skin : _defaultSprite;
        } else {
            _spriteRenderer->sprite = _defaultSprite;
        }
    }
    engine::Debug::Log(engine::Format("{0}{1}", Coordinates(), value ? " true" : " false"));
}

void Point::SetSkin(const events::SetPointSkin& e) {
    if (!isBlocked || !_spriteRenderer) return;
    _spriteRenderer->sprite = e.sprite;
}

void Point::Dispose() {
    if (_spriteRenderer) _spriteRenderer->sprite = _defaultSprite;
}

void Point::OnMouseEnter() {
    isOver = true;
    OnHover(this);
}

void Point::OnMouseOver() {
    isOver = true;
    // Sent again on each call, not just on entering, so listeners must put up with repeats.
    OnHover(this);
}

void Point::OnMouseExit() {
    isOver = false;
    OnHover(nullptr);
}
