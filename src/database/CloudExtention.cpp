#include "database/CloudExtention.h"

#include "database/JsonText.h"

namespace Extention {

using Scripts::Database::JsonText;
using Scripts::Database::LocalDatabaseCloudContainer;

std::optional<LocalDatabaseCloudContainer> ToLocalDatabaseCloudContainer(std::span<const std::uint8_t> data) {
    return LocalDatabaseCloudContainer::FromJson(JsonText::FromUtf8(data));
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
    return record;
}

std::vector<std::uint8_t> ToByteArray(const SOUserData& data) { return JsonText::ToAscii(data.ToJson()); }

}  // namespace Extention
