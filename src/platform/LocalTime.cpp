#include "platform/LocalTime.h"

#include <cstdio>
#include <ctime>
#include <vector>

namespace platform {

namespace {

using std::chrono::seconds;

// The years a nanosecond system_clock time point holds, with a margin.
constexpr int FirstYear = 1678;
constexpr int LastYear = 2261;

struct Token {
    char letter = 0;  // 0: literal text
    int count = 0;
    std::string literal;
};

// Splits a pattern into runs of one field letter and the literal text between them. Quoted text is
// literal, an unclosed quote running to the end, and a backslash makes the next character literal.
// "dd.MM.yyyy" becomes d with count 2, ".", M with count 2, ".", y with count 4.
std::vector<Token> Tokenize(const std::string& pattern) {
    std::vector<Token> out;
    auto literal = [&](const std::string& text) {
        // Neighbouring literal pieces join into one token; a new one starts only at the beginning
        // or after a field.
        if (out.empty() || out.back().letter) out.push_back({});
        out.back().literal += text;
    };
    for (std::size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        if (c == '\'') {
            std::size_t end = pattern.find('\'', i + 1);
            if (end == std::string::npos) end = pattern.size();
            literal(pattern.substr(i + 1, end - i - 1));
            i = end + 1;
        } else if (c == '\\' && i + 1 < pattern.size()) {
            literal(pattern.substr(i + 1, 1));
            i += 2;
        } else if (std::string_view("dMyHhmst").find(c) != std::string_view::npos) {
            std::size_t j = i;
            while (j < pattern.size() && pattern[j] == c) ++j;
            out.push_back({c, static_cast<int>(j - i), {}});
            i = j;
        } else {
            literal(std::string(1, c));
            ++i;
        }
    }
    return out;
}

// The width is a minimum: 7 at width 2 gives "07", while 2026 at width 1 stays "2026".
std::string Number(int value, int width) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, value);
    return buf;
}

bool ValidDate(int y, int m, int d) {
    using namespace std::chrono;
    return year_month_day{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}}.ok();
}

// Counts from Sunday as 0, like tm_wday and the order of the culture's day names. The date must be
// valid, so Parse calls ValidDate first.
int Weekday(int y, int m, int d) {
    using namespace std::chrono;
    return static_cast<int>(
        weekday{sys_days{year_month_day{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}}}}
            .c_encoding());
}

// Reads 1 or 2 digits (`exact` 2: exactly two; 4 for years: exactly four).
bool ReadDigits(std::string_view text, std::size_t& at, int minDigits, int maxDigits, int& out) {
    // Stops at maxDigits even if more digits follow: "123" read as 1 to 2 digits gives 12 and
    // leaves the "3" for the next token to refuse.
    int n = 0, value = 0;
    while (n < maxDigits && at < text.size() && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++n;
    }
    out = value;
    return n >= minDigits;
}

// The longest of the names that the text goes on with.
bool ReadName(std::string_view text, std::size_t& at, const std::string* names, int count, int& out) {
    int best = -1;
    std::size_t bestLength = 0;
    for (int i = 0; i < count; ++i) {
        const std::string& n = names[i];
        // Compares case and all. Empty names are passed over, and where one name begins another
        // the longer wins, so no tail is left unread.
        if (!n.empty() && n.size() > bestLength && text.substr(at, n.size()) == n) {
            best = i;
            bestLength = n.size();
        }
    }
    if (best < 0) return false;
    out = best;
    at += bestLength;
    return true;
}

}  // namespace

LocalTime::Fields LocalTime::ToLocal(TimePoint moment) {
    // Rounds down, not towards zero: half a second before the epoch belongs to second -1, not to
    // second 0.
    std::time_t t = Clock::to_time_t(std::chrono::floor<seconds>(moment));
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_wday};
}

std::optional<LocalTime::TimePoint> LocalTime::FromLocal(int year, int month, int day, int hour, int minute,
                                                          int second) {
    if (year < FirstYear || year > LastYear || month < 1 || month > 12 || !ValidDate(year, month, day)) return {};
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return {};
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;  // the zone's rules say whether summer time applies
    // A marker for failure. mktime fills in 0 to 6 on success, whereas its return value of -1
    // could also be the real moment one second before the epoch.
    tm.tm_wday = -1;
    std::time_t t = std::mktime(&tm);
    if (tm.tm_wday < 0) return {};  // mktime could not
    return Clock::from_time_t(t);
}

std::string LocalTime::Format(TimePoint moment, const std::string& pattern, const Culture& culture) {
    Fields f = ToLocal(moment);
    std::string out;
    for (const Token& t : Tokenize(pattern)) {
        // The 12-hour clock has no zero: hours 0 and 12 both show 12, and 13 shows 1.
        int h12 = f.hour % 12 == 0 ? 12 : f.hour % 12;
        switch (t.letter) {
            case 0: out += t.literal; break;
            case 'd':
                out += t.count >= 3 ? culture.days[static_cast<std::size_t>(f.weekday)] : Number(f.day, t.count);
                break;
            case 'M':
                out += t.count >= 3 ? culture.months[static_cast<std::size_t>(f.month - 1)] : Number(f.month, t.count);
                break;
            case 'y': out += Number(f.year, t.count >= 3 ? 4 : t.count); break;
            case 'H': out += Number(f.hour, t.count); break;
            case 'h': out += Number(h12, t.count); break;
            case 'm': out += Number(f.minute, t.count); break;
            case 's': out += Number(f.second, t.count); break;
            case 't': out += f.hour < 12 ? culture.am : culture.pm; break;
            default: break;
        }
    }
    return out;
}

std::optional<LocalTime::Fields> LocalTime::ParseFields(std::string_view text, const std::string& pattern,
                                                        const Culture& culture) {
    int year = -1, month = -1, day = -1, hour = -1, hour12 = -1, minute = 0, second = 0, weekday = -1, pm = -1;
    std::size_t at = 0;
    for (const Token& t : Tokenize(pattern)) {
        bool ok = true;
        int two = t.count >= 2 ? 2 : 1;
        switch (t.letter) {
            case 0:
                ok = text.substr(at, t.literal.size()) == t.literal;
                at += t.literal.size();
                break;
            case 'd':
                ok = t.count >= 3 ? ReadName(text, at, culture.days.data(), 7, weekday) : ReadDigits(text, at, two, 2, day);
                break;
            case 'M':
                ok = t.count >= 3 ? ReadName(text, at, culture.months.data(), 12, month) : ReadDigits(text, at, two, 2, month);
                if (ok && t.count >= 3) month += 1;
                break;
            case 'y': ok = ReadDigits(text, at, 4, 4, year); break;
            case 'H': ok = ReadDigits(text, at, two, 2, hour); break;
            case 'h': ok = ReadDigits(text, at, two, 2, hour12); break;
            case 'm': ok = ReadDigits(text, at, two, 2, minute); break;
            case 's': ok = ReadDigits(text, at, two, 2, second); break;
            case 't': {
                const std::string names[2] = {culture.am, culture.pm};
                ok = ReadName(text, at, names, 2, pm);
                break;
            }
            default: break;
        }
        if (!ok || at > text.size()) return {};
    }
    if (at != text.size() || year < 0 || month < 0 || day < 0) return {};
    if (hour12 >= 0) {
        if (hour12 < 1 || hour12 > 12 || pm < 0) return {};
        hour = hour12 % 12 + (pm == 1 ? 12 : 0);
    }
    if (hour < 0) hour = 0;
    if (year < FirstYear || year > LastYear || month > 12 || !ValidDate(year, month, day)) return {};
    if (weekday >= 0 && weekday != Weekday(year, month, day)) return {};
    if (hour > 23 || minute > 59 || second > 59) return {};
    return Fields{year, month, day, hour, minute, second, Weekday(year, month, day)};
}

std::optional<LocalTime::TimePoint> LocalTime::Parse(std::string_view text, const std::string& pattern,
                                                     const Culture& culture) {
    auto f = ParseFields(text, pattern, culture);
    if (!f) return {};
    return FromLocal(f->year, f->month, f->day, f->hour, f->minute, f->second);
}

std::string LocalTime::ToStoredText(TimePoint moment) { return Format(moment, Culture::German().General(), Culture::German()); }

std::optional<LocalTime::TimePoint> LocalTime::FromStoredText(std::string_view text) {
    return Parse(text, Culture::German().General(), Culture::German());
}

std::optional<LocalTime::Fields> LocalTime::FieldsOfStoredText(std::string_view text) {
    return ParseFields(text, Culture::German().General(), Culture::German());
}

LocalTime::TimePoint LocalTime::AsUtc(const Fields& f) {
    using namespace std::chrono;
    const sys_days date{year{f.year} / month{static_cast<unsigned>(f.month)} / day{static_cast<unsigned>(f.day)}};
    return TimePoint{date} + hours{f.hour} + minutes{f.minute} + seconds{f.second};
}

std::string LocalTime::ToDeviceText(TimePoint moment) {
    const Culture& c = Culture::Device();
    return Format(moment, c.General(), c);
}

std::optional<LocalTime::TimePoint> LocalTime::FromDeviceText(std::string_view text) {
    const Culture& c = Culture::Device();
    return Parse(text, c.General(), c);
}

std::string LocalTime::ToLongDate(TimePoint moment) {
    const Culture& c = Culture::Device();
    return Format(moment, c.longDate, c);
}

std::optional<LocalTime::TimePoint> LocalTime::FromLongDate(std::string_view text) {
    const Culture& c = Culture::Device();
    return Parse(text, c.longDate, c);
}

LocalTime::TimePoint LocalTime::TodayAt(TimePoint now, int hour, int minute, int second) {
    Fields f = ToLocal(now);
    // A time of day that FromLocal refuses, such as hour 24, gives `now` back.
    return FromLocal(f.year, f.month, f.day, hour, minute, second).value_or(now);
}

LocalTime::TimePoint LocalTime::TomorrowAt(TimePoint now, int hour, int minute, int second) {
    using namespace std::chrono;
    Fields f = ToLocal(now);
    // Steps the calendar date, not 24 hours, so the wanted time holds on days of 23 or 25 hours
    // too; 31 December leads to 1 January of the next year.
    year_month_day next{sys_days{year_month_day{year{f.year}, month{static_cast<unsigned>(f.month)},
                                                day{static_cast<unsigned>(f.day)}}} +
                        days{1}};
    return FromLocal(static_cast<int>(next.year()), static_cast<int>(static_cast<unsigned>(next.month())),
                     static_cast<int>(static_cast<unsigned>(next.day())), hour, minute, second)
        .value_or(now);
}

std::string LocalTime::FormatSpan(seconds span, Span form) {
    // The sign is dropped. 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds:
    // "02:03:04", "03:04" or "01.02:03:04" by form.
    long long total = span.count() < 0 ? -span.count() : span.count();
    int secs = static_cast<int>(total % 60), minutes = static_cast<int>(total / 60 % 60);
    int hours = static_cast<int>(total / 3600 % 24);
    long long days = total / 86400;
    switch (form) {
        case Span::HoursMinutesSeconds: return Number(hours, 2) + ":" + Number(minutes, 2) + ":" + Number(secs, 2);
        case Span::MinutesSeconds: return Number(minutes, 2) + ":" + Number(secs, 2);
        case Span::DaysHoursMinutesSeconds: {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%02lld", days);
            return std::string(buf) + "." + Number(hours, 2) + ":" + Number(minutes, 2) + ":" + Number(secs, 2);
        }
    }
    return {};
}

std::optional<seconds> LocalTime::ParseSpan(std::string_view text, Span form) {
    std::size_t at = 0;
    long long days = 0;
    int hours = 0, minutes = 0, secs = 0;
    // Steps past the character even when it is no colon, which is harmless because the callers
    // then give up.
    auto colon = [&] { return at < text.size() && text[at++] == ':'; };
    if (form == Span::DaysHoursMinutesSeconds) {
        std::size_t start = at;
        // At most nine digits, so the days times 86400 stay well within a long long; a tenth digit
        // fails the test for the dot.
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 9)
            days = days * 10 + (text[at++] - '0');
        if (at - start < 2 || at >= text.size() || text[at++] != '.') return {};
    }
    if (form != Span::MinutesSeconds) {
        if (!ReadDigits(text, at, 2, 2, hours) || hours > 23 || !colon()) return {};
    }
    if (!ReadDigits(text, at, 2, 2, minutes) || minutes > 59 || !colon()) return {};
    if (!ReadDigits(text, at, 2, 2, secs) || secs > 59 || at != text.size()) return {};
    // "01.02:03:04" gives 86400 + 7200 + 180 + 4 = 93784. Fields absent from the form stay 0.
    return seconds{days * 86400 + hours * 3600 + minutes * 60 + secs};
}

}  // namespace platform
