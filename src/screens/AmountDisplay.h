#pragma once
// A currency counter: the player's amount of one currency as a number,
// refreshed on every "UPDATE_AMOUNT" while it is shown and when it is shown
// again. Nothing is written before it has started.
#include "engine/Component.h"
#include "engine/Object.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "frame/SubscriptionList.h"
#include "shared/Bank.h"

namespace engine {
class Text;
}
namespace Scripts::Database {
class LocalDatabase;
}

class AmountDisplay : public engine::Component {
public:
    engine::Handle<engine::Text> displayTmp;
    Bank::Currency type = Bank::Currency::Candies;
    engine::Handle<engine::Text> additional;  // optional second copy of the number

    // Writes the amount of that currency (an absent one counts as 0).
    virtual void AssignValue(Bank::Currency currency);
    void UpdateDisplay();
    void UpdateDisplay(const events::UpdateAmount& e);
    bool initialized() const { return _initialized; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    int Amount(Bank::Currency currency) const;

private:
    engine::Handle<Scripts::Database::LocalDatabase> _localDatabase;
    bool _initialized = false;
    SubscriptionList _subscriptions;
};
