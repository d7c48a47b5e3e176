// A kept moment: its text as the game has always written it, and beside it the
// same moment in seconds since 1970 UTC, which decide when the text can show
// them in some zone; otherwise the text is read in the device's zone.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>

#include "platform/MemoryPreferences.h"
#include "platform/PlayerPrefs.h"
#include "platform/StoredMoment.h"
#include "support/TimeZone.h"

using platform::LocalTime;
using platform::PlayerPrefs;
using platform::StoredMoment;
using namespace std::chrono;

namespace {

LocalTime::TimePoint Utc(int y, int mo, int d, int h, int mi, int s = 0) {
    return sys_days{year{y} / mo / d} + hours{h} + minutes{mi} + seconds{s};
}
std::int64_t SecondsOf(LocalTime::TimePoint t) { return duration_cast<seconds>(t.time_since_epoch()).count(); }

}  // namespace

TEST(StoredMoment, TheSecondsDecideWhereTheTextCanShowThemInSomeZone) {
    testsupport::TimeZone zone(testsupport::Berlin);
    const auto noon = Utc(2026, 12, 22, 12, 0);
    struct Case {
        const char* name;
        const char* text;
        std::optional<std::int64_t> utc;
        std::optional<LocalTime::TimePoint> expected;  // none: the text read in Berlin
    };
    const Case cases[] = {
        // The autumn night's two 02:15s: the seconds tell which one was meant.
        {"the first 02:15", "25.10.2026 02:15:00", SecondsOf(Utc(2026, 10, 25, 0, 15)), Utc(2026, 10, 25, 0, 15)},
        {"the second 02:15", "25.10.2026 02:15:00", SecondsOf(Utc(2026, 10, 25, 1, 15)), Utc(2026, 10, 25, 1, 15)},
        {"written in Tokyo", "22.12.2026 21:00:00", SecondsOf(noon), noon},
        {"written at UTC+14", "23.12.2026 02:00:00", SecondsOf(noon), noon},
        {"written at UTC-12", "22.12.2026 00:00:00", SecondsOf(noon), noon},
        {"written in Kathmandu", "22.12.2026 17:45:00", SecondsOf(noon), noon},
        // Seconds that no zone's clock could show with the text: it was written without them.
        {"past UTC+14", "23.12.2026 02:15:00", SecondsOf(noon), std::nullopt},
        {"past UTC-12", "21.12.2026 23:45:00", SecondsOf(noon), std::nullopt},
        {"off the quarter hour", "22.12.2026 13:07:00", SecondsOf(noon), std::nullopt},
        {"a second off", "22.12.2026 13:00:01", SecondsOf(noon), std::nullopt},
        {"no seconds", "22.12.2026 13:00:00", std::nullopt, std::nullopt},
        {"damaged seconds", "22.12.2026 13:00:00", std::numeric_limits<std::int64_t>::min(), std::nullopt},
        {"damaged seconds, high", "22.12.2026 13:00:00", std::numeric_limits<std::int64_t>::max(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StoredMoment::Resolve(c.text, c.utc), c.expected ? c.expected : LocalTime::FromStoredText(c.text));
    }
    EXPECT_EQ(StoredMoment::Resolve("not a date", SecondsOf(noon)), std::nullopt);
}

TEST(StoredMoment, AMomentWrittenInOneZoneIsTheSameMomentReadInAnother) {
    testsupport::TimeZone zone(testsupport::Berlin);
    PlayerPrefs::Install(std::make_unique<platform::MemoryPreferences>());
    const auto moment = Utc(2026, 10, 25, 0, 15) + milliseconds(750);  // 02:15 CEST, the first of two

    const std::string text = StoredMoment::Write("NextFurnace", moment);
    EXPECT_EQ(text, "25.10.2026 02:15:00") << "the text is written as it always was";
    EXPECT_EQ(PlayerPrefs::GetString("NextFurnaceUtc"), std::to_string(SecondsOf(Utc(2026, 10, 25, 0, 15))));
    for (const char* there : {testsupport::Berlin, testsupport::Tokyo, testsupport::NewYork, "UTC0"}) {
        SCOPED_TRACE(there);
        zone.Set(there);
        EXPECT_EQ(StoredMoment::Read("NextFurnace", text), Utc(2026, 10, 25, 0, 15));
    }

    // A moment kept in the preferences themselves; then its text written over
    // by something that knows nothing of the seconds (a peer, the cloud copy).
    zone.Set(testsupport::Berlin);
    StoredMoment::Store("BakeStarted", moment);
    EXPECT_EQ(PlayerPrefs::GetString("BakeStarted"), "25.10.2026 02:15:00");
    zone.Set(testsupport::Tokyo);
    EXPECT_EQ(StoredMoment::Load("BakeStarted"), Utc(2026, 10, 25, 0, 15));
    PlayerPrefs::SetString("BakeStarted", "26.10.2026 09:00:00");
    EXPECT_EQ(StoredMoment::Load("BakeStarted"), LocalTime::FromStoredText("26.10.2026 09:00:00"));
    EXPECT_EQ(LocalTime::FromStoredText("26.10.2026 09:00:00"), Utc(2026, 10, 26, 0, 0));
    PlayerPrefs::SetString("BakeStarted", "");
    EXPECT_EQ(StoredMoment::Load("BakeStarted"), std::nullopt);
    PlayerPrefs::Uninstall();
}
