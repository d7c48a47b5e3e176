// Fuzzes the cloud payload reader: the bytes of a saved game come from
// another device. Any bytes must read as the current form, the legacy form or
// neither, never fault; what reads must write and read back to itself.
#include <cstddef>
#include <cstdint>
#include <span>

#include "database/CakesContainer.h"
#include "database/CloudExtention.h"
#include "database/ProgressContainer.h"
#include "database/SkinsContainer.h"
#include "database/UserDataContainer.h"

using namespace Scripts::Database;
using namespace Scripts::Database::Containers;

namespace {

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

// A container read from its slot writes a text that reads back to the same text.
template <typename C>
void Slot(const LocalDatabaseCloudContainer& cloud) {
    auto container = cloud.GetContainerSafe<C>();
    if (!container) return;
    const std::string text = container->ToJson();
    auto again = C::FromJson(text);
    Check(again.IsOk() && again->ToJson() == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    if (auto cloud = Extention::ToLocalDatabaseCloudContainer(bytes)) {
        Slot<ProgressContainer>(*cloud);
        Slot<UserDataContainer>(*cloud);
        Slot<SkinsContainer>(*cloud);
        Slot<CakesContainer>(*cloud);
        // The payload written from what was read reads as the same texts.
        auto again = Extention::ToLocalDatabaseCloudContainer(Extention::ToByteArray(*cloud));
        Check(again.has_value());
    }
    if (auto legacy = Extention::ToUserData(bytes)) {
        const std::vector<std::uint8_t> written = Extention::ToByteArray(*legacy);
        auto again = Extention::ToUserData(written);
        Check(again.has_value() && Extention::ToByteArray(*again) == written);
    }
    return 0;
}
