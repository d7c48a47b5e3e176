// Local date and time texts: the stored "de-DE" form written and read strictly,
// the device culture's forms, spans, and today or tomorrow at a time of day,
// in a zone with summer time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/LocalTime.h"
#include "support/TimeZone.h"

using platform::Culture;
using platform::LocalTime;
using namespace std::chrono;

namespace {

// Central European time with its summer time, as a rule (no zone files needed).
struct BerlinTime : ::testing::Test {
    testsupport::TimeZone zone{testsupport::Berlin};
    void TearDown() override { Culture::SetDevice(""); }
    static LocalTime::TimePoint At(int y, int mo, int d, int h, int mi, int s) {
        auto t = LocalTime::FromLocal(y, mo, d, h, mi, s);
        EXPECT_TRUE(t);
        return t.value_or(LocalTime::TimePoint{});
    }
    static LocalTime::TimePoint Utc(int y, int mo, int d, int h, int mi, int s) {
        return sys_days{year{y} / mo / d} + hours{h} + minutes{mi} + seconds{s};
    }
};

}  // namespace

TEST_F(BerlinTime, TheStoredFormRoundTripsThroughTheLocalClock) {
    struct Case {
        LocalTime::TimePoint utc;
        const char* text;
    };
    // The last case lies in the hour that occurs twice: 00:30 UTC is 02:30 in summer time, and
    // 01:30 UTC is 02:30 again in winter time.
    for (const Case& c : {Case{Utc(2026, 12, 31, 22, 59, 59), "31.12.2026 23:59:59"},  // winter: one hour ahead
                          Case{Utc(2026, 7, 1, 6, 5, 9), "01.07.2026 08:05:09"},      // summer: two
                          Case{Utc(2028, 2, 29, 11, 0, 0), "29.02.2028 12:00:00"},
                          Case{Utc(2026, 10, 25, 0, 30, 0), "25.10.2026 02:30:00"}}) {  // the first of two 02:30s
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LocalTime::ToStoredText(c.utc), c.text);
        auto back = LocalTime::FromStoredText(c.text);
        ASSERT_TRUE(back);
        // Texts are compared rather than moments, because a text such as 25.10.2026 02:30:00 fits
        // two moments and does not say which was meant.
        EXPECT_EQ(LocalTime::ToStoredText(*back), c.text);
    }
    // December is winter time, so 21:05:30 local is 20:05:30 UTC.
    EXPECT_EQ(LocalTime::FromStoredText("22.12.2026 21:05:30"), Utc(2026, 12, 22, 20, 5, 30));
    // A sub-second part of a server time is dropped in the text, not rounded.
    EXPECT_EQ(LocalTime::ToStoredText(Utc(2026, 12, 22, 20, 5, 30) + milliseconds(999)), "22.12.2026 21:05:30");
    // The hour the clock skips in spring reads as the moment an hour later.
    EXPECT_EQ(LocalTime::ToStoredText(*LocalTime::FromStoredText("29.03.2026 02:30:00")), "29.03.2026 03:30:00");
}

TEST_F(BerlinTime, TheStoredFormIsReadStrictly) {
    // Every field has a fixed width and the date must exist: 2027 has no 29 February and April no
    // 31st. Hour 24, second 60, other separators and spaces at either end are refused too, and so
    // is the year 0001 although its text is well formed.
    for (const char* text : {"", "not a date \xC3\xA4\xC3\xB6\xC3\xBC \xE2\x82\xAC \xD0\x9F\xD1\x80\xD0\xB8",
                             "1.2.2026 03:04:05", "01.02.26 03:04:05", "01.02.2026 3:04:05", "29.02.2027 00:00:00",
                             "31.04.2026 00:00:00", "00.01.2026 00:00:00", "01.13.2026 00:00:00",
                             "31.12.2026 24:00:00", "31.12.2026 23:60:00", "31.12.2026 23:59:60", "31.12.2026 23:59",
                             "31.12.2026  23:59:59", " 31.12.2026 23:59:59", "31.12.2026 23:59:59 ",
                             "31.12.2026T23:59:59", "31/12/2026 23:59:59", "12/31/2026 11:59:59 PM",
                             "31.12.2026 23:59:59.5", "01.01.0001 00:00:00"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(LocalTime::FromStoredText(text));
    }
}

TEST_F(BerlinTime, DeviceCulturesWriteAndReadTheirOwnForms) {
    const auto moment = Utc(2026, 12, 24, 14, 4, 5);  // 15:04:05 in Berlin, a Thursday
    struct Case {
        const char* culture;
        const char* general;
        const char* longDate;
    };
    // A culture that is not built in, here uk-UA, gets the en-US forms. The French month is split
    // into two literals because a hex escape takes in all hex digits that follow, and the c and e
    // of "cembre" are hex digits.
    for (const Case& c : {Case{"en-US", "12/24/2026 3:04:05 PM", "Thursday, December 24, 2026"},
                          Case{"en-GB", "24/12/2026 15:04:05", "Thursday, 24 December 2026"},
                          Case{"de-DE", "24.12.2026 15:04:05", "Donnerstag, 24. Dezember 2026"},
                          Case{"ru", "24.12.2026 15:04:05",
                               "\xD1\x87\xD0\xB5\xD1\x82\xD0\xB2\xD0\xB5\xD1\x80\xD0\xB3, 24 "
                               "\xD0\xB4\xD0\xB5\xD0\xBA\xD0\xB0\xD0\xB1\xD1\x80\xD1\x8F 2026 \xD0\xB3."},
                          Case{"fr-FR", "24/12/2026 15:04:05", "jeudi 24 d\xC3\xA9" "cembre 2026"},
                          Case{"es-ES", "24/12/2026 15:04:05", "jueves, 24 de diciembre de 2026"},
                          Case{"uk-UA", "12/24/2026 3:04:05 PM", "Thursday, December 24, 2026"}}) {  // not built in
        SCOPED_TRACE(c.culture);
        Culture::SetDevice(c.culture);
        EXPECT_EQ(LocalTime::ToDeviceText(moment), c.general);
        EXPECT_EQ(LocalTime::FromDeviceText(c.general), moment);
        EXPECT_EQ(LocalTime::ToLongDate(moment), c.longDate);
        // A long date carries no time of day, so it reads back as local midnight of that day and
        // not as the moment itself.
        EXPECT_EQ(LocalTime::FromLongDate(c.longDate), LocalTime::TodayAt(moment, 0, 0, 0));
    }
    Culture::SetDevice("en-US");
    // 23:30 UTC on 5 January is 00:30 on the 6th in Berlin. The twelve-hour clock writes that hour
    // as 12 AM, and day and month have no leading zeros.
    EXPECT_EQ(LocalTime::ToDeviceText(Utc(2026, 1, 5, 23, 30, 0)), "1/6/2026 12:30:00 AM");
    // 12 PM is noon, not midnight: 12:30 local in winter is 11:30 UTC.
    EXPECT_EQ(LocalTime::FromDeviceText("1/6/2026 12:30:00 PM"), Utc(2026, 1, 6, 11, 30, 0));
    EXPECT_FALSE(LocalTime::FromDeviceText("1/6/2026 13:30:00 PM"));
    EXPECT_FALSE(LocalTime::FromLongDate("Friday, December 24, 2026"));  // the wrong day of the week
}

TEST(Spans, WrittenAndReadInTheirThreeForms) {
    using Span = LocalTime::Span;
    // One span, its form and its text. The readsBack flag is false where the text has lost
    // something, so parsing it could not return the original seconds.
    struct Case {
        long long seconds;
        Span form;
        const char* text;
        bool readsBack;
    };
    // 90000 seconds are 25 hours, and without a day field only the 1 hour past the full day is
    // written. 90061 is one day, one hour, one minute and one second, so the form with days keeps
    // all of it.
    for (const Case& c : {Case{299, Span::HoursMinutesSeconds, "00:04:59", true},
                          Case{0, Span::HoursMinutesSeconds, "00:00:00", true},
                          Case{86399, Span::HoursMinutesSeconds, "23:59:59", true},
                          Case{90000, Span::HoursMinutesSeconds, "01:00:00", false},  // the hours within the day
                          Case{3599, Span::MinutesSeconds, "59:59", true},
                          Case{3661, Span::MinutesSeconds, "01:01", false},           // hours are not shown
                          Case{-299, Span::HoursMinutesSeconds, "00:04:59", false},   // no sign
                          Case{90061, Span::DaysHoursMinutesSeconds, "01.01:01:01", true},
                          Case{100 * 86400LL, Span::DaysHoursMinutesSeconds, "100.00:00:00", true}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LocalTime::FormatSpan(seconds{c.seconds}, c.form), c.text);
        if (c.readsBack) {
            EXPECT_EQ(LocalTime::ParseSpan(c.text, c.form), seconds{c.seconds});
        }
    }
    // Parsing takes exactly the shape that formatting writes: hours up to 23, minutes and seconds
    // up to 59, two digits in each field. The day field has at least two digits as well and may
    // not be left out, so both "1.01:01:01" and "01:01:01" fail in the form with days.
    for (auto [text, form] : {std::pair{"24:00:00", Span::HoursMinutesSeconds}, {"0:04:59", Span::HoursMinutesSeconds},
                              {"00:60:00", Span::HoursMinutesSeconds}, {"00:04:59 ", Span::HoursMinutesSeconds},
                              {"04:59", Span::HoursMinutesSeconds}, {"60:00", Span::MinutesSeconds},
                              {"1.01:01:01", Span::DaysHoursMinutesSeconds}, {"01:01:01", Span::DaysHoursMinutesSeconds},
                              {"", Span::MinutesSeconds}}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(LocalTime::ParseSpan(text, form));
    }
}

TEST_F(BerlinTime, TodayAndTomorrowAtATimeOfDayFollowTheLocalCalendar) {
    auto morning = At(2026, 10, 24, 9, 30, 0);  // the day before the clocks go back
    EXPECT_EQ(LocalTime::TodayAt(morning, 8, 0, 0), At(2026, 10, 24, 8, 0, 0));
    // A time of day that has already passed stays in the past; TodayAt does not move on to the
    // next day.
    EXPECT_LT(LocalTime::TodayAt(morning, 8, 0, 0), morning);
    auto tomorrow = LocalTime::TomorrowAt(morning, 8, 0, 0);
    EXPECT_EQ(LocalTime::ToStoredText(tomorrow), "25.10.2026 08:00:00");
    // 08:00 is 06:00 UTC in summer time on the 24th and 07:00 UTC in winter time on the 25th.
    // Adding a fixed 24 hours would give 07:00 local.
    EXPECT_EQ(tomorrow - LocalTime::TodayAt(morning, 8, 0, 0), hours(25));  // that day is an hour longer
    // The day after 31 December carries over into the next month and year.
    EXPECT_EQ(LocalTime::ToStoredText(LocalTime::TomorrowAt(At(2026, 12, 31, 23, 0, 0), 8, 0, 0)),
              "01.01.2027 08:00:00");
}
