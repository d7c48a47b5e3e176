#include "economy/TimeRewardExtension.h"

#include "database/UserDataContainer.h"
#include "engine/Debug.h"
#include "platform/StoredMoment.h"

using platform::StoredMoment;

std::string TimeRewardExtension::ToNormalizeString(TimePoint moment) { return platform::LocalTime::ToStoredText(moment); }

std::string TimeRewardExtension::MomentName(Scripts::Database::TimeRewardType type) { return "Next" + Scripts::Database::ToString(type); }

void TimeRewardExtension::SetNext(Scripts::Database::Containers::UserDataContainer& database, Scripts::Database::TimeRewardType type,
                                  TimePoint moment) {
    database.SetNextTimer(type, StoredMoment::Write(MomentName(type), moment));
}

std::optional<TimeRewardExtension::TimePoint> TimeRewardExtension::Read(std::string_view text, Scripts::Database::TimeRewardType type,
                                                                        Reading reading) {
    if (reading == Reading::TimeOfDay) return platform::LocalTime::FromStoredText(text);
    return StoredMoment::Read(MomentName(type), text);
}

TimeRewardExtension::TimePoint TimeRewardExtension::ToDateTime(std::string_view text, Scripts::Database::TimeRewardType type,
                                                               Scripts::Database::Containers::UserDataContainer& database,
                                                               Reading reading) {
    if (auto moment = Read(text, type, reading)) return *moment;
    engine::Debug::LogWarning("Cant parse time using de-DE culture; Will replace saved pref by NOW");
    TimePoint now = platform::LocalTime::Now();
    SetNext(database, type, now);
    return now;
}

std::optional<TimeRewardExtension::TimePoint> TimeRewardExtension::ToDateTime(std::string_view text) {
    if (auto moment = platform::LocalTime::FromStoredText(text)) return moment;
    engine::Debug::Log("Cant parse time using de-DE culture");
    return platform::LocalTime::FromDeviceText(text);
}
