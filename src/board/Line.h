#pragma once
// On every rope object. Field ropes wear the selected rope skin and follow
// "SetRopeSkin"; the target figure's ropes keep their own look.
#include "engine/Component.h"
#include "engine/LineRenderer.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "frame/SubscriptionList.h"

class Line : public engine::Component {
public:
    bool isTemplate = false;
    // Field ropes are drawn this wide (their grab band is AddCollider::GrabWidth).
    static constexpr float Width = 0.2f;
    static constexpr float Multiplier = 2.0f;
    static constexpr float TemplateMultiplier = 5.0f;
    float multiplier() const { return isTemplate ? TemplateMultiplier : Multiplier; }

    void SetSkin(const events::SetRopeSkin& e);
    void Tile();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SubscriptionList _subscriptions;
};
