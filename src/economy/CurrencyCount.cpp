#include "economy/CurrencyCount.h"

#include <string>

#include "database/DatabaseBridge.h"
#include "database/LocalDatabase.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "shared/Variables.h"

namespace app {

void CurrencyCount::OnEnable() {
    _subscriptions.Listen<events::UpdateAmount>(this, &CurrencyCount::Changed);
    Refresh();
}

void CurrencyCount::OnDisable() { _subscriptions.StopAll(); }

void CurrencyCount::Refresh() {
    Scripts::Database::DatabaseBridge database;
    auto* local = database.LocalDatabase();
    const int amount = local ? local->UserDataContainer().GetCurrencyValue(currency) : 0;
    if (text) text->text = "\xC3\x97 " + std::to_string(amount);
    if (shown) shown->SetActive(amount > 0);
}

}  // namespace app
