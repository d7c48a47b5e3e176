#pragma once
// The one text form stored moments are kept in: the "de-DE" general form
// "dd.MM.yyyy HH:mm:ss" in local time, the same whatever the device's language,
// so a next-reward moment survives a change of language.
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

    static std::string ToNormalizeString(TimePoint moment);

    // The stored moment of a timed reward. A text that does not read is
    // replaced, in the container, by now (logged as a warning), and now is
    // returned: the reward becomes ready at once instead of never.
    static TimePoint ToDateTime(std::string_view text, Scripts::Database::TimeRewardType type,
                                Scripts::Database::Containers::UserDataContainer& database);

    // A stored moment; a text not in the stored form is tried in the device's
    // own form (older builds wrote that). Nothing when neither reads.
    static std::optional<TimePoint> ToDateTime(std::string_view text);
};
