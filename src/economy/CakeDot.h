#pragma once
// One paging dot under the cake carousel: lit for the cake nearest the
// middle. The dot of a newly centred cake first has every dot put out
// ("DissableAllDots"), then lights itself.
#include "engine/Component.h"
#include "engine/Object.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "frame/SubscriptionList.h"

class CakeCollection;
namespace engine {
class GameObject;
}

class CakeDot : public engine::Component {
public:
    int index = 0;
    engine::Handle<engine::GameObject> enabled, disabled;  // lit and unlit looks
    engine::Handle<CakeCollection> collection;              // whose current cake it follows

    void Enable(int newIndex);
    void Disable(const events::DissableAllDots& e);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Show(bool lit);
    SubscriptionList _subscriptions;
    engine::Handle<CakeCollection> _followed;
};
