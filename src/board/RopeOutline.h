#pragma once
// A dark edge along a field rope in the high-contrast look: a line of its own,
// on a child of the rope, drawn just under it and following its shape (the
// bend of a held rope, the wobble). Hidden in the standard look and while the
// rope itself is hidden.
#include "engine/Component.h"
#include "engine/LineRenderer.h"
#include "engine/Object.h"
#include "frame/SubscriptionList.h"

class RopeOutline : public engine::Component {
public:
    // How far the edge shows beyond the rope on each side.
    float margin = 0.035f;

    void OnContrastChanged(bool on);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    engine::Handle<engine::LineRenderer> _rope;
    engine::Handle<engine::LineRenderer> _edge;
    bool _on = false;
    SubscriptionList _subscriptions;
};
