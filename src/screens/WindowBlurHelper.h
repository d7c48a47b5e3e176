#pragma once
// Keeps the blurred picture behind an open window up to date when a currency
// amount changes ("UPDATE_AMOUNT"), so the counters behind show the new amounts.
#include "engine/Component.h"
#include "frame/Events.h"
#include "frame/SubscriptionList.h"

class WindowBlurHelper : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdateAmount(const events::UpdateAmount& e);
    SubscriptionList _subscriptions;
};
