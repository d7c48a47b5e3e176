#pragma once
// A small count of one currency in a window ("× 3" beside its picture),
// shown only while the player has some; it follows "UPDATE_AMOUNT".
#include "engine/Component.h"
#include "engine/Object.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "frame/SubscriptionList.h"
#include "shared/Bank.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace app {

class CurrencyCount : public engine::Component {
public:
    Bank::Currency currency = Bank::Currency::Cake;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::GameObject> shown;  // hidden while the amount is 0 or less

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed(const events::UpdateAmount&) { Refresh(); }
    SubscriptionList _subscriptions;
};

}  // namespace app
