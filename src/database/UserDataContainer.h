#pragma once
// The wallet (one item per currency in normal use) and the next-availability
// times of the timed rewards.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "database/LocalDataContainer.h"
#include "database/StoredEnums.h"
#include "database/StoredRecord.h"
#include "database/TimeRewardType.h"
#include "shared/Bank.h"
#include "shared/Bundle.h"
#include "shared/Reward.h"

class SOUserData;

namespace Scripts::Database::Containers {

class UserDataContainer : public StoredContainer<UserDataContainer> {
public:
    class CurrencyItem {
    public:
        CurrencyItem() = default;
        CurrencyItem(Bank::Currency currency, std::int32_t amount) : currency(currency), amount(amount) {}
        Bank::Currency currency = Bank::Currency::Candies;
        std::int32_t amount = 0;
        bool operator==(const CurrencyItem&) const = default;
    };

    class Timer {
    public:
        Timer() = default;
        Timer(TimeRewardType type, std::optional<std::string> nextRecord) : type(type), nextRecord(std::move(nextRecord)) {}
        TimeRewardType type = TimeRewardType::Furnace;
        std::optional<std::string> nextRecord;  // the stored moment's text
        bool operator==(const Timer&) const = default;
    };

    std::vector<CurrencyItem> currencyItems;
    std::vector<Timer> timers;

    // The first item of the currency; 0 when there is none.
    std::int32_t GetCurrencyValue(Bank::Currency currency) const;
    // Adds (a negative value takes away; no bound), announces "UPDATE_AMOUNT" and saves.
    void AddCurrencyValue(Bank::Currency currency, std::int32_t value);
    void AddCurrencyValue(Reward::Prize prize, std::int32_t value);
    static Bank::Currency Convert(Reward::Prize prize);
    void SetCurrencyValue(Bank::Currency currency, std::int32_t value);
    // Cake, candies, hints in turn (each announced and saved), then once more.
    void UseBundle(const Bundle& bundle);

    void SetNextTimer(TimeRewardType type, const std::string& nextDataRecord);
    // The stored text of the first timer of that type; "" when there is none.
    std::string GetNextTimer(TimeRewardType type) const;

    void Merge(std::vector<CurrencyItem> currencyItems, std::vector<Timer> timers);
    void Migrate();
    void Migrate(const SOUserData& data);
};

}  // namespace Scripts::Database::Containers

template <>
struct Scripts::Database::StoredRecord<Scripts::Database::Containers::UserDataContainer::CurrencyItem> {
    using R = Containers::UserDataContainer::CurrencyItem;
    static constexpr auto description = Describe("_Scripts.Database.Containers.UserDataContainer+CurrencyItem",
                                                 Field("currency", &R::currency), Field("amount", &R::amount));
};

template <>
struct Scripts::Database::StoredRecord<Scripts::Database::Containers::UserDataContainer::Timer> {
    using R = Containers::UserDataContainer::Timer;
    static constexpr auto description = Describe("_Scripts.Database.Containers.UserDataContainer+Timer",
                                                 Field("type", &R::type), Field("nextRecord", &R::nextRecord));
};

template <>
struct Scripts::Database::StoredRecord<Scripts::Database::Containers::UserDataContainer> {
    using C = Containers::UserDataContainer;
    static constexpr auto description = Describe("_Scripts.Database.Containers.UserDataContainer",
                                                 Field("currencyItems", &C::currencyItems), Field("timers", &C::timers));
};
