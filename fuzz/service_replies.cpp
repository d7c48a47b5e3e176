// What outside services hand the game: a time server's reply body and the
// notification file another process writes. Any bytes must give a time, a
// refusal or an error, never a crash; a notification file that reads must
// read back the same after it is written.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "economy/TimeManager.h"
#include "engine/Debug.h"
#include "platform/NotificationStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Debug::SetEnabled(false);
    std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)TimeManager::Decode(text, TimeManager::Clock::now());

    auto contents = platform::NotificationStore::Decode(text);
    if (contents) {
        auto again = platform::NotificationStore::Decode(platform::NotificationStore::Encode(*contents));
        if (!again || !(*again == *contents)) __builtin_trap();
    } else if (contents.Reason().empty()) {
        __builtin_trap();
    }
    return 0;
}
