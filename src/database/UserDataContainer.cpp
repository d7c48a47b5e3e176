#include "database/UserDataContainer.h"

#include "database/DatabaseMigrator.h"
#include "database/SaveCommit.h"
#include "database/UserData.h"
#include "database/RecordRules.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "shared/Variables.h"

namespace Scripts::Database::Containers {

std::int32_t UserDataContainer::GetCurrencyValue(Bank::Currency currency) const {
    for (const CurrencyItem& item : currencyItems)
        if (item.currency == currency) return item.amount;
    return 0;
}

void UserDataContainer::AddCurrencyValue(Bank::Currency currency, std::int32_t value) {
    CurrencyItem* found = nullptr;
    for (CurrencyItem& item : currencyItems) {
        if (item.currency == currency) {
            found = &item;
            break;
        }
    }
    // Wraps like the 32-bit sum the stored value is; no bound is applied.
    if (found) found->amount = static_cast<std::int32_t>(static_cast<std::uint32_t>(found->amount) + static_cast<std::uint32_t>(value));
    else currencyItems.emplace_back(currency, value);
    events::Publish<events::UpdateAmount>();
    Save();
}

void UserDataContainer::AddCurrencyValue(Reward::Prize prize, std::int32_t value) { AddCurrencyValue(Convert(prize), value); }

Bank::Currency UserDataContainer::Convert(Reward::Prize prize) {
    switch (prize) {
        case Reward::Prize::Candie: return Bank::Currency::Candies;
        case Reward::Prize::Cake: return Bank::Currency::Cake;
        case Reward::Prize::Hint: return Bank::Currency::Hint;
        // Prizes without a currency of their own are booked under NONE rather than refused.
        default: return Bank::Currency::NONE;
    }
}

void UserDataContainer::SetCurrencyValue(Bank::Currency currency, std::int32_t value) {
    // Unsigned subtraction wraps instead of overflowing: going from 5 to 3 gives 0xFFFFFFFE, which
    // is -2 as a signed number, and adding it yields 3.
    const auto delta = static_cast<std::uint32_t>(value) - static_cast<std::uint32_t>(GetCurrencyValue(currency));
    AddCurrencyValue(currency, static_cast<std::int32_t>(delta));
}

void UserDataContainer::UseBundle(const Bundle& bundle) {
    // Written once, with all three.
    SaveCommit commit("bundle");
    AddCurrencyValue(Bank::Currency::Cake, bundle.cake);
    AddCurrencyValue(Bank::Currency::Candies, bundle.candie);
    AddCurrencyValue(Bank::Currency::Hint, bundle.hint);
    events::Publish<events::UpdateAmount>();
    Save();
}

void UserDataContainer::SetNextTimer(TimeRewardType type, const std::string& nextDataRecord) {
    Timer* found = nullptr;
    for (Timer& t : timers) {
        if (t.type == type) {
            found = &t;
            break;
        }
    }
    if (found) found->nextRecord = nextDataRecord;
    else timers.emplace_back(type, nextDataRecord);
    Save();
}

std::string UserDataContainer::GetNextTimer(TimeRewardType type) const {
    // A timer whose text is null reads as "", just like a type that has no timer.
    for (const Timer& t : timers)
        if (t.type == type) return t.nextRecord.value_or(std::string());
    return std::string();
}

void UserDataContainer::Merge(std::vector<CurrencyItem> items, std::vector<Timer> givenTimers) {
    currencyItems = std::move(items);
    timers = std::move(givenTimers);
    Tidy(*this);
}

void UserDataContainer::Migrate() { Migrate(UserData::InstanceData()); }

void UserDataContainer::Migrate(const SOUserData& data) {
    currencyItems = DatabaseMigrator::MigrateUserCurrencyItems(data);
    timers = DatabaseMigrator::MigrateUserTimes(data);
    Tidy(*this);
}

}  // namespace Scripts::Database::Containers
