#pragma once
// A peg of the drawn target figure; it always shows the selected peg skin.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "frame/SubscriptionList.h"

class TemplatePointWithSkin : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> sprite;
    void SetSkin(const events::SetPointSkin& e);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    SubscriptionList _subscriptions;
};
