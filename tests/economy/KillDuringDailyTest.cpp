// The game killed while it saves a solved daily puzzle: at every rename and
// every flush of the save, in turn, a child process solving today's puzzle
// dies (SIGKILL from the file device). The next start must find the day
// booked and paid, or neither; solving it again then pays exactly what is
// missing, so the day is paid once whatever the kill cut.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "database/FreshLevelsStore.h"
#include "database/SaveCommit.h"
#include "database/UserDataContainer.h"
#include "economy/DailyRules.h"
#include "economy/EconomyWorld.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "frame/EventManager.h"
#include "platform/Application.h"
#include "platform/DeviceClock.h"
#include "support/ChildProcess.h"
#include "support/FaultyFileDevice.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;
using Scripts::Database::FreshLevelsStore;
using Scripts::Database::SaveCommit;
using Scripts::Database::Containers::UserDataContainer;

namespace {

const LevelGen::CalendarDate kToday = *LevelGen::CalendarDate::Make(2026, 12, 22);

// What a start finds in the folder: a change cut short finished or dropped, then the files read.
struct Found {
    int candies = 0;
    bool booked = false;
};

Found StartIn(const fs::path& data, FreshLevelsStore& store, UserDataContainer& wallet) {
    platform::Application::SetPersistentDataPath(data);
    SaveCommit::Reset();
    SaveCommit::Recover(data);
    wallet = UserDataContainer().Load();
    store.Load();
    return {wallet.GetCurrencyValue(Bank::Currency::Candies), DailyRules(store, wallet).StatusOf(kToday) == DailyRules::Status::Solved};
}

// Solves today's puzzle in the folder; with killAt > 0 the process dies at
// that rename or flush. Reports how many there were.
[[noreturn]] void SolveToday(const fs::path& data, int killAt, int report) {
    platform::ManualClock clock(econtest::LocalMoment(12, 0, 0));
    FreshLevelsStore store(data / Scripts::Database::FreshLevelsFile::FileName);
    UserDataContainer wallet;
    StartIn(data, store, wallet);
    DailyRules rules(store, wallet);
    int calls = -1;
    {
        testsupport::FaultyFileDevice::Scope device;
        if (killAt > 0) device->KillAt(killAt);
        auto solve = rules.Solved(kToday);
        if (solve && solve->kind == DailyRules::Solve::Kind::Paid) calls = device->calls;
    }
    (void)!::write(report, &calls, sizeof calls);
    ::_exit(0);
}

TEST(KillDuringDaily, EveryRenameAndFlushOfASolvedDayKeepsTheDayAndItsRewardTogether) {
    testsupport::TempDir dir;
    // The wallet announces its amounts on the bus; the child has them too.
    engine::Engine engine;
    engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
    platform::ManualClock clock(econtest::LocalMoment(12, 0, 0));
    const fs::path start = dir / "start";
    fs::create_directories(start);
    {
        platform::Application::SetPersistentDataPath(start);
        UserDataContainer wallet;
        wallet.currencyItems = {{Bank::Currency::Candies, 100}};
        wallet.Save();
        // Yesterday solved, so both files are there and have a previous copy to keep.
        FreshLevelsStore store(start / Scripts::Database::FreshLevelsFile::FileName);
        store.Record().solvedOnTheDay = {kToday.DayNumber() - 1};
        store.Record().lastPlayed = kToday.DayNumber() - 1;
        ASSERT_TRUE(store.Save());
    }
    const int before = 100;
    const int paid = before + DailyRules::Reward().candie;

    int kills = 0, whole = 0, none = 0;
    for (int killAt = 1;; ++killAt) {
        SCOPED_TRACE("killed at call " + std::to_string(killAt));
        const fs::path data = dir / ("run" + std::to_string(killAt));
        fs::copy(start, data, fs::copy_options::recursive);
        const auto run = testsupport::RunForked([&](int report) { SolveToday(data, killAt, report); });
        const bool killed = run.killed;
        ASSERT_TRUE(killed || run.reported.value_or(0) > 0) << "the day was not solved";

        FreshLevelsStore store(data / Scripts::Database::FreshLevelsFile::FileName);
        UserDataContainer wallet;
        const Found found = StartIn(data, store, wallet);
        EXPECT_EQ(store.Found(), Scripts::Database::LoadState::Good);
        EXPECT_FALSE(fs::exists(SaveCommit::JournalPath(data))) << "the start finished or dropped it";
        EXPECT_EQ(found.candies, found.booked ? paid : before) << "booked and paid go together";
        if (found.booked) ++whole;
        else ++none;
        // Solving it again pays only what the kill left unpaid.
        DailyRules rules(store, wallet);
        auto again = rules.Solved(kToday);
        ASSERT_TRUE(again) << again.Reason();
        EXPECT_EQ(again->kind, found.booked ? DailyRules::Solve::Kind::AlreadySolved : DailyRules::Solve::Kind::Paid);
        EXPECT_EQ(StartIn(data, store, wallet).candies, paid);
        fs::remove_all(data);
        if (!killed) break;
        ++kills;
        ASSERT_LT(killAt, 200) << "the kills never stop";
    }
    platform::Application::SetPersistentDataPath({});
    std::printf("KillDuringDaily: %d kills, %d starts with the day paid, %d without\n", kills, whole, none);
    EXPECT_GT(whole, 0);
    EXPECT_GT(none, 0);
}

}  // namespace
