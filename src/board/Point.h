#pragma once
// A peg of the field. Blocked when a rope end rests on it; then it shows the
// selected peg skin and is drawn above the ropes.
#include "engine/Component.h"
#include "engine/PointerHandlers.h"
#include "engine/Render.h"
#include "engine/Signal.h"
#include "engine/SpriteRenderer.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "frame/SubscriptionList.h"
#include "shared/Types.h"

class IPoint {
public:
    virtual ~IPoint() = default;
    virtual Vec2 Coordinates() const = 0;
};

class Point : public engine::Component, public engine::IPointerHoverHandler, public IPoint {
public:
    bool isOver = false;
    bool isBlocked = false;
    int x = 0;
    int y = 0;
    engine::SpritePtr mainSprite;

    // The peg the pointer is over, or null when it leaves one.
    static engine::Signal<Point*> OnHover;

    Vec2 Coordinates() const override { return {static_cast<float>(x), static_cast<float>(y)}; }
    virtual void SetSkin(const events::SetPointSkin& e);
    virtual void Block(bool value);
    virtual void LayerSetter();
    // Back to the free-peg picture; the flag stays.
    void Dispose();

    void OnMouseEnter() override;
    void OnMouseOver() override;
    void OnMouseExit() override;

    engine::SpriteRenderer* spriteRenderer() const { return _spriteRenderer.get(); }
    const engine::SpritePtr& defaultSprite() const { return _defaultSprite; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    SubscriptionList _subscriptions;
    engine::SpritePtr _defaultSprite;
    engine::Handle<engine::SpriteRenderer> _spriteRenderer;
};
