#pragma once
// A dark ring under a peg that shows its candy (a rope rests on it), in the high-contrast look: on a
// child of the peg, drawn right under the peg's candy in its layer.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "frame/SubscriptionList.h"

class Point;

class PegOutline : public engine::Component {
public:
    void OnContrastChanged(bool on);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    engine::Handle<Point> _peg;
    engine::Handle<engine::SpriteRenderer> _ring;
    bool _on = false;
    SubscriptionList _subscriptions;
};
