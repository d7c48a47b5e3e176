#include "platform/StoredMoment.h"

#include <charconv>

#include "platform/PlayerPrefs.h"

namespace platform {

namespace {

using namespace std::chrono;

std::optional<std::int64_t> Seconds(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

}  // namespace

std::string StoredMoment::UtcKey(std::string_view name) { return std::string(name) + "Utc"; }

std::string StoredMoment::Write(std::string_view name, TimePoint moment) {
    // The text drops the part of a second; so do the seconds, or they would never agree.
    const std::int64_t utc = floor<seconds>(moment).time_since_epoch().count();
    if (PlayerPrefs::IsInstalled()) PlayerPrefs::SetString(UtcKey(name), std::to_string(utc));
    return LocalTime::ToStoredText(moment);
}

std::optional<StoredMoment::TimePoint> StoredMoment::Read(std::string_view name, std::string_view text) {
    std::optional<std::int64_t> utc;
    if (PlayerPrefs::IsInstalled()) utc = Seconds(PlayerPrefs::GetString(UtcKey(name), ""));
    return Resolve(text, utc);
}

void StoredMoment::Store(const std::string& key, TimePoint moment) { PlayerPrefs::SetString(key, Write(key, moment)); }

std::optional<StoredMoment::TimePoint> StoredMoment::Load(const std::string& key) {
    const std::string text = PlayerPrefs::GetString(key, "");
    if (text.empty()) return std::nullopt;
    return Read(key, text);
}

std::optional<StoredMoment::TimePoint> StoredMoment::Resolve(std::string_view text, std::optional<std::int64_t> utcSeconds) {
    auto fields = LocalTime::FieldsOfStoredText(text);
    if (!fields) return std::nullopt;
    if (utcSeconds) {
        // Compared before subtracting: a damaged value may be any number.
        const std::int64_t shown = floor<seconds>(LocalTime::AsUtc(*fields)).time_since_epoch().count();
        const std::int64_t earliest = shown - 14 * 3600, latest = shown + 12 * 3600;
        if (*utcSeconds >= earliest && *utcSeconds <= latest && (shown - *utcSeconds) % (15 * 60) == 0)
            return TimePoint{seconds{*utcSeconds}};
    }
    return LocalTime::FromStoredText(text);
}

}  // namespace platform
