#pragma once
// Moments as the device's clock and calendar show them, through the C
// library's localtime_r and mktime (the device's own time-zone rules), and the
// texts the game writes them in:
// - the stored form, the "de-DE" general pattern "dd.MM.yyyy HH:mm:ss", the
//   same on every device whatever its language; read strictly: exactly that
//   shape, a real date and time, nothing before or after;
// - the device culture's general form and long date, written and read on the
//   same device (Culture::Device());
// - spans as hh:mm:ss, mm:ss and dd.hh:mm:ss (each field is that part of the
//   span: hh is the hours within the day, mm the minutes within the hour; no sign);
// - today or tomorrow at a time of day.
// A local time that the clock skips (the hour lost to summer time) reads as the
// moment mktime makes of it, an hour later; one that comes twice takes mktime's pick.
// Moments are system_clock time points, so years 1678 to 2261.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Culture.h"
#include "platform/DeviceClock.h"

namespace platform {

class LocalTime {
public:
    using Clock = std::chrono::system_clock;
    using TimePoint = Clock::time_point;

    struct Fields {
        int year = 1970, month = 1, day = 1;  // month and day from 1
        int hour = 0, minute = 0, second = 0;
        int weekday = 4;  // 0 is Sunday
        bool operator==(const Fields&) const = default;
    };

    static TimePoint Now() { return DeviceClock::Now(); }
    static Fields ToLocal(TimePoint moment);
    // Nothing for fields that name no date or time, or a year out of range.
    static std::optional<TimePoint> FromLocal(int year, int month, int day, int hour, int minute, int second);

    static std::string Format(TimePoint moment, const std::string& pattern, const Culture& culture);
    static std::optional<TimePoint> Parse(std::string_view text, const std::string& pattern, const Culture& culture);
    static std::optional<Fields> ParseFields(std::string_view text, const std::string& pattern, const Culture& culture);

    static std::string ToStoredText(TimePoint moment);
    static std::optional<TimePoint> FromStoredText(std::string_view text);
    // The date and time a stored text shows, read as strictly, in no zone.
    static std::optional<Fields> FieldsOfStoredText(std::string_view text);
    // The moment those fields name on a clock at UTC (no zone rules involved).
    static TimePoint AsUtc(const Fields& fields);
    static std::string ToDeviceText(TimePoint moment);
    static std::optional<TimePoint> FromDeviceText(std::string_view text);
    static std::string ToLongDate(TimePoint moment);
    static std::optional<TimePoint> FromLongDate(std::string_view text);

    static TimePoint TodayAt(TimePoint now, int hour, int minute, int second);
    static TimePoint TomorrowAt(TimePoint now, int hour, int minute, int second);

    enum class Span { HoursMinutesSeconds, MinutesSeconds, DaysHoursMinutesSeconds };
    static std::string FormatSpan(std::chrono::seconds span, Span form);
    static std::optional<std::chrono::seconds> ParseSpan(std::string_view text, Span form);
};

}  // namespace platform
