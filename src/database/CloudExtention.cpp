#include "database/CloudExtention.h"

#include "database/JsonText.h"
#include "database/RecordRules.h"
#include "engine/Debug.h"

namespace Extention {

using Scripts::Database::JsonText;
using Scripts::Database::LocalDatabaseCloudContainer;

std::optional<LocalDatabaseCloudContainer> ToLocalDatabaseCloudContainer(std::span<const std::uint8_t> data) {
    auto cloud = LocalDatabaseCloudContainer::FromJson(JsonText::FromUtf8(data));
    if (!cloud) return cloud;
    if (auto wrong = Scripts::Database::RecordRules::Impossible(*cloud)) {
        engine::Debug::LogError("The cloud copy is refused: " + *wrong);
        return std::nullopt;
    }
    return cloud;
}

std::vector<std::uint8_t> ToByteArray(const LocalDatabaseCloudContainer& container) { return JsonText::ToAscii(container.ToJson()); }

std::optional<SOUserData> ToUserData(std::span<const std::uint8_t> data) {
    const std::string text = JsonText::FromUtf8(data);
    // An object with none of the record's members is not a legacy copy, and
    // taking it for one would replace the player's data with an empty record.
    if (!SOUserData::LooksLikeRecord(text)) return std::nullopt;
    SOUserData record;
    record.timeFurnaceNext.reset();
    record.timeLootboxNext.reset();
    if (!record.OverwriteFromJson(text)) return std::nullopt;
    if (auto wrong = Scripts::Database::RecordRules::Impossible(record)) {
        engine::Debug::LogError("The cloud copy is refused: " + *wrong);
        return std::nullopt;
    }
    return record;
}

std::vector<std::uint8_t> ToByteArray(const SOUserData& data) { return JsonText::ToAscii(data.ToJson()); }

}  // namespace Extention
