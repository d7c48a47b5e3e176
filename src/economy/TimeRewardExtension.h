#pragma once
// The one text form stored moments are kept in: the "de-DE" general form
// "dd.MM.yyyy HH:mm:ss" in local time, the same whatever the device's language,
// so a next-reward moment survives a change of language. Beside each timed
// reward's text its seconds since 1970 UTC are kept (platform::StoredMoment),
// so a wait survives a change of zone or of summer time.
#include <optional>
#include <string>
#include <string_view>

#include "database/TimeRewardType.h"
#include "platform/LocalTime.h"

namespace Scripts::Database::Containers {
class UserDataContainer;
}

class TimeRewardExtension {
public:
    using TimePoint = platform::LocalTime::TimePoint;

    // How a timed reward's moment is read back. The end of a wait (a bake) is
    // the moment it was written as, whatever zone the device is in now; a time
    // of day (the lootbox's 08:00) is that time on the clock of the zone the
    // device is in now.
    enum class Reading { EndOfWait, TimeOfDay };

    static std::string ToNormalizeString(TimePoint moment);

    // The name the seconds beside a timed reward's moment are kept under.
    static std::string MomentName(Scripts::Database::TimeRewardType type);
    // Keeps `moment` as the next moment of `type`: the text in the container, the seconds beside it.
    static void SetNext(Scripts::Database::Containers::UserDataContainer& database, Scripts::Database::TimeRewardType type,
                        TimePoint moment);
    // The stored moment of a timed reward, without touching anything; nothing when it does not read.
    static std::optional<TimePoint> Read(std::string_view text, Scripts::Database::TimeRewardType type, Reading reading);

    // The stored moment of a timed reward. A text that does not read is
    // replaced, in the container, by now (logged as a warning), and now is
    // returned: the reward becomes ready at once instead of never.
    static TimePoint ToDateTime(std::string_view text, Scripts::Database::TimeRewardType type,
                                Scripts::Database::Containers::UserDataContainer& database,
                                Reading reading = Reading::EndOfWait);

    // A stored moment; a text not in the stored form is tried in the device's
    // own form (older builds wrote that). Nothing when neither reads.
    static std::optional<TimePoint> ToDateTime(std::string_view text);
};
