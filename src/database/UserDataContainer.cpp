#include "database/UserDataContainer.h"

#include <nlohmann/json.hpp>

#include "database/DatabaseMigrator.h"
#include "database/JsonText.h"
#include "database/UserData.h"
#include "database/nrbf/ContainerData.h"
#include "database/nrbf/GameSchema.h"
#include "frame/EventManager.h"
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
    EventManager::TriggerEvent(Variables::E_UpdateAmount);
    Save();
}

void UserDataContainer::AddCurrencyValue(Reward::Prize prize, std::int32_t value) { AddCurrencyValue(Convert(prize), value); }

Bank::Currency UserDataContainer::Convert(Reward::Prize prize) {
    switch (prize) {
        case Reward::Prize::Candie: return Bank::Currency::Candies;
        case Reward::Prize::Cake: return Bank::Currency::Cake;
        case Reward::Prize::Hint: return Bank::Currency::Hint;
        default: return Bank::Currency::NONE;
    }
}

void UserDataContainer::SetCurrencyValue(Bank::Currency currency, std::int32_t value) {
    const auto delta = static_cast<std::uint32_t>(value) - static_cast<std::uint32_t>(GetCurrencyValue(currency));
    AddCurrencyValue(currency, static_cast<std::int32_t>(delta));
}

void UserDataContainer::UseBundle(const Bundle& bundle) {
    AddCurrencyValue(Bank::Currency::Cake, bundle.cake);
    AddCurrencyValue(Bank::Currency::Candies, bundle.candie);
    AddCurrencyValue(Bank::Currency::Hint, bundle.hint);
    EventManager::TriggerEvent(Variables::E_UpdateAmount);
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
    for (const Timer& t : timers)
        if (t.type == type) return t.nextRecord.value_or(std::string());
    return std::string();
}

void UserDataContainer::Merge(std::vector<CurrencyItem> items, std::vector<Timer> givenTimers) {
    currencyItems = std::move(items);
    timers = std::move(givenTimers);
}

void UserDataContainer::Migrate() { Migrate(UserData::InstanceData()); }

void UserDataContainer::Migrate(const SOUserData& data) {
    currencyItems = DatabaseMigrator::MigrateUserCurrencyItems(data);
    timers = DatabaseMigrator::MigrateUserTimes(data);
}

const std::string& UserDataContainer::FullClassName() const { return Nrbf::GameSchema::UserDataContainer; }

std::string UserDataContainer::ToJson() const {
    std::string out = "{\"currencyItems\":[";
    for (std::size_t i = 0; i < currencyItems.size(); ++i) {
        if (i) out += ',';
        out += "{\"currency\":";
        JsonText::AppendInt(out, static_cast<std::int32_t>(currencyItems[i].currency));
        out += ",\"amount\":";
        JsonText::AppendInt(out, currencyItems[i].amount);
        out += '}';
    }
    out += "],\"timers\":[";
    for (std::size_t i = 0; i < timers.size(); ++i) {
        if (i) out += ',';
        out += "{\"type\":";
        JsonText::AppendInt(out, static_cast<std::int32_t>(timers[i].type));
        out += ",\"nextRecord\":";
        JsonText::AppendString(out, timers[i].nextRecord);
        out += '}';
    }
    out += "]}";
    return out;
}

std::optional<UserDataContainer> UserDataContainer::FromJson(std::string_view json) {
    nlohmann::json object = nlohmann::json::parse(json, nullptr, false);
    if (object.is_discarded() || !object.is_object()) return std::nullopt;
    std::vector<const nlohmann::json*> items;
    std::vector<const nlohmann::json*> timerObjects;
    if (!JsonText::Objects(object, "currencyItems", items) || !JsonText::Objects(object, "timers", timerObjects)) return std::nullopt;
    UserDataContainer c;
    for (const nlohmann::json* e : items) {
        std::int32_t currency = 0;
        std::int32_t amount = 0;
        if (!JsonText::Read(*e, "currency", currency) || !JsonText::Read(*e, "amount", amount)) return std::nullopt;
        c.currencyItems.emplace_back(static_cast<Bank::Currency>(currency), amount);
    }
    for (const nlohmann::json* e : timerObjects) {
        std::int32_t type = 0;
        std::optional<std::string> next;
        if (!JsonText::Read(*e, "type", type) || !JsonText::Read(*e, "nextRecord", next)) return std::nullopt;
        c.timers.emplace_back(static_cast<TimeRewardType>(type), std::move(next));
    }
    return c;
}

bool UserDataContainer::TrySave() { return SaveData(ToData()); }

UserDataContainer UserDataContainer::Load() const {
    auto data = LoadData<Nrbf::UserDataContainerData>();
    return data ? FromData(*data) : UserDataContainer();
}

Nrbf::UserDataContainerData UserDataContainer::ToData() const {
    Nrbf::UserDataContainerData data;
    for (const CurrencyItem& c : currencyItems) data.currencyItems.push_back({static_cast<std::int32_t>(c.currency), c.amount});
    for (const Timer& t : timers) data.timers.push_back({static_cast<std::int32_t>(t.type), t.nextRecord});
    return data;
}

UserDataContainer UserDataContainer::FromData(const Nrbf::UserDataContainerData& data) {
    UserDataContainer c;
    for (const auto& item : data.currencyItems) c.currencyItems.emplace_back(static_cast<Bank::Currency>(item.currency), item.amount);
    for (const auto& t : data.timers) c.timers.emplace_back(static_cast<TimeRewardType>(t.type), t.nextRecord);
    return c;
}

}  // namespace Scripts::Database::Containers
