#pragma once
// A moment the game keeps: its text in the stored form (local wall-clock time,
// "de-DE" general form: what stored files, the cloud copy and peers read) and,
// beside it in the preferences, the same moment as seconds since 1970 UTC.
// The text alone names no zone: read after a trip to another zone, or in the
// hour the clocks go back, it names another moment. The seconds do not.
//
// Every moment the game keeps is written through Write and read through Read,
// so each gets its seconds. Whatever writes a text some other way (the cloud
// copy, an older save, a peer) leaves seconds that no longer agree with it;
// Read then takes the text as it has always been taken.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/LocalTime.h"

namespace platform {

class StoredMoment {
public:
    using TimePoint = LocalTime::TimePoint;

    // The preference that keeps the seconds beside the moment named `name`.
    static std::string UtcKey(std::string_view name);

    // The text to keep for `moment`; its seconds go beside it under `name`.
    static std::string Write(std::string_view name, TimePoint moment);
    // The moment of the kept text of `name` (see Resolve); nothing when the text does not read.
    static std::optional<TimePoint> Read(std::string_view name, std::string_view text);

    // The same for a moment whose text is itself a preference, under `key`.
    static void Store(const std::string& key, TimePoint moment);
    // Nothing when the preference is empty or does not read.
    static std::optional<TimePoint> Load(const std::string& key);

    // The seconds, when the text shows them in some zone from UTC-12 to UTC+14
    // (zones are whole quarter hours apart); otherwise the text was written
    // without them and is read in the device's zone.
    static std::optional<TimePoint> Resolve(std::string_view text, std::optional<std::int64_t> utcSeconds);
};

}  // namespace platform
