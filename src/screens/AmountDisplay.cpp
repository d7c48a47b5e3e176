#include "screens/AmountDisplay.h"

#include <string>

#include "database/LocalDatabase.h"
#include "engine/Graphic.h"
#include "shared/ServiceLocator.h"
#include "shared/Variables.h"

void AmountDisplay::Start() {
    using Scripts::Database::LocalDatabase;
    using Scripts::Tools::Services::ServiceLocator;
    // Without a registered database the handle stays empty and Amount reports 0.
    if (ServiceLocator::IsRegistered<LocalDatabase>()) _localDatabase = ServiceLocator::Resolve<LocalDatabase>();
    // Must be set before the call below, which returns at once while it is false.
    _initialized = true;
    UpdateDisplay();
}

void AmountDisplay::OnEnable() {
    if (_initialized) UpdateDisplay();
    _subscriptions.Listen<events::UpdateAmount>(this, &AmountDisplay::UpdateDisplay);
}

void AmountDisplay::OnDisable() { _subscriptions.StopAll(); }

void AmountDisplay::UpdateDisplay(const events::UpdateAmount&) { UpdateDisplay(); }

void AmountDisplay::UpdateDisplay() {
    if (!_initialized) return;
    AssignValue(type);
}

int AmountDisplay::Amount(Bank::Currency currency) const {
    auto* local = _localDatabase.get();
    return local ? local->UserDataContainer().GetCurrencyValue(currency) : 0;
}

void AmountDisplay::AssignValue(Bank::Currency currency) {
    const std::string number = std::to_string(Amount(currency));
    if (auto* text = displayTmp.get()) text->text = number;
    if (auto* text = additional.get()) text->text = number;
}
