#pragma once
// The game's shared conversions between cloud bytes and records (they sit
// with the player data because they need its types).
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "database/LocalDatabaseCloudContainer.h"
#include "database/SOUserData.h"

namespace Extention {

// UTF-8 text to the cloud container; nothing unless it is the current form.
std::optional<Scripts::Database::LocalDatabaseCloudContainer> ToLocalDatabaseCloudContainer(std::span<const std::uint8_t> data);
// The container's JSON as ASCII bytes.
std::vector<std::uint8_t> ToByteArray(const Scripts::Database::LocalDatabaseCloudContainer& container);
// UTF-8 text to a new legacy record (filled from an empty one); nothing
// unless it is the legacy form.
std::optional<SOUserData> ToUserData(std::span<const std::uint8_t> data);
std::vector<std::uint8_t> ToByteArray(const SOUserData& data);

}  // namespace Extention
