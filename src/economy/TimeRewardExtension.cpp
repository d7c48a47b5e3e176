/*
 * Moments go to the stored text and back through platform::LocalTime. The two readers part ways
 * over a text that does not parse: the first repairs the container and always returns a moment,
 * the second tries another form and may return nothing.
 */
#include "economy/TimeRewardExtension.h"

#include "database/UserDataContainer.h"
#include "engine/Debug.h"

std::string TimeRewardExtension::ToNormalizeString(TimePoint moment) { return platform::LocalTime::ToStoredText(moment); }

TimeRewardExtension::TimePoint TimeRewardExtension::ToDateTime(std::string_view text, Scripts::Database::TimeRewardType type,
                                                               Scripts::Database::Containers::UserDataContainer& database) {
    if (auto moment = platform::LocalTime::FromStoredText(text)) return *moment;
    engine::Debug::LogWarning("Cant parse time using de-DE culture; Will replace saved pref by NOW");
    TimePoint now = platform::LocalTime::Now();
    // Without this write the unreadable text would stay stored, and each later read would give a
    // new, later now.
    database.SetNextTimer(type, ToNormalizeString(now));
    return now;
}

std::optional<TimeRewardExtension::TimePoint> TimeRewardExtension::ToDateTime(std::string_view text) {
    if (auto moment = platform::LocalTime::FromStoredText(text)) return moment;
    engine::Debug::Log("Cant parse time using de-DE culture");
    return platform::LocalTime::FromDeviceText(text);
}
