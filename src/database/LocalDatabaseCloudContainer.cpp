/*
 * Packs the containers' JSON texts into one cloud payload and takes them out again. Texts are
 * added in a fixed order and found by position, so writer and reader must agree on the slots.
 * Reading has two stages: FromJson checks the outer object and keeps the texts unread, and
 * GetContainerSafe parses one text when its container is asked for, so a bad text costs that
 * container alone.
 */
#include "database/LocalDatabaseCloudContainer.h"

#include <nlohmann/json.hpp>

#include "database/CakesContainer.h"
#include "database/JsonText.h"
#include "database/ProgressContainer.h"
#include "database/SkinsContainer.h"
#include "database/UserDataContainer.h"

namespace Scripts::Database {

using namespace Containers;

namespace {

// Left without a body, so a type with no slot below fails to compile. The numbers must match the
// order of the AddContainer calls in LocalDatabase::CloudContainer.
template <typename T>
constexpr std::size_t SlotOf();
template <>
constexpr std::size_t SlotOf<ProgressContainer>() { return 0; }
template <>
constexpr std::size_t SlotOf<UserDataContainer>() { return 1; }
template <>
constexpr std::size_t SlotOf<SkinsContainer>() { return 2; }
template <>
constexpr std::size_t SlotOf<CakesContainer>() { return 3; }

}  // namespace

LocalDatabaseCloudContainer& LocalDatabaseCloudContainer::AddContainer(const LocalDataContainer& container) {
    jsons.emplace_back(container.ToJson());
    return *this;
}

template <typename T>
std::optional<T> LocalDatabaseCloudContainer::GetContainerSafe() const {
    constexpr std::size_t slot = SlotOf<T>();
    // A copy with three texts has no slot 3, so cakes gives nothing while the other slots can
    // still be read.
    if (slot >= jsons.size() || !jsons[slot]) return std::nullopt;
    Result<T> container = T::FromJson(*jsons[slot]);
    if (!container) return std::nullopt;
    return std::move(container).Get();
}

template std::optional<ProgressContainer> LocalDatabaseCloudContainer::GetContainerSafe<ProgressContainer>() const;
template std::optional<UserDataContainer> LocalDatabaseCloudContainer::GetContainerSafe<UserDataContainer>() const;
template std::optional<SkinsContainer> LocalDatabaseCloudContainer::GetContainerSafe<SkinsContainer>() const;
template std::optional<CakesContainer> LocalDatabaseCloudContainer::GetContainerSafe<CakesContainer>() const;

std::string LocalDatabaseCloudContainer::ToJson() const {
    std::string out = "{\"Count\":";
    JsonText::AppendInt(out, Count());
    out += ",\"Jsons\":[";
    for (std::size_t i = 0; i < jsons.size(); ++i) {
        if (i) out += ',';
        // Each text goes in as a quoted string, not as a nested object, so its own quotes are
        // escaped. An absent one becomes null, which FromJson turns back into an absent one.
        JsonText::AppendString(out, jsons[i]);
    }
    out += "]}";
    return out;
}

std::optional<LocalDatabaseCloudContainer> LocalDatabaseCloudContainer::FromJson(const std::string& json) {
    // The last argument turns exceptions off: bad JSON comes back as a discarded value, tested
    // next.
    nlohmann::json object = nlohmann::json::parse(json, nullptr, false);
    if (object.is_discarded() || !object.is_object()) return std::nullopt;
    auto it = object.find("Jsons");
    if (it == object.end() || !it->is_array()) return std::nullopt;
    LocalDatabaseCloudContainer c;
    for (const nlohmann::json& text : *it) {
        // A null still takes its place in the list, or the later containers would move to the
        // wrong slots. "Count" is not read; the array's own length decides.
        if (text.is_null()) c.jsons.emplace_back(std::nullopt);
        else if (text.is_string()) c.jsons.emplace_back(text.get<std::string>());
        else return std::nullopt;
    }
    return c;
}

}  // namespace Scripts::Database
