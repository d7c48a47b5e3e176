// A real kill at any moment of a save leaves a file that reads: a child
// process saves in a loop and is killed (SIGKILL) at random moments, many
// times; after every kill the file and its previous copy must read.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "database/FileSerializer.h"
#include "database/UserDataContainer.h"
#include "platform/Application.h"
#include "shared/ServiceLocator.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;
using Scripts::Database::FileSerializer;
using Scripts::Database::Containers::UserDataContainer;
using Data = UserDataContainer;

namespace {

// The candies in a file, or -1 when it does not read.
int CandiesIn(const fs::path& file) {
    auto r = FileSerializer::ReadFromBinaryFile<Data>(file);
    return r && r.Get() ? r.Get()->currencyItems.at(0).amount : -1;
}

// Saves with growing candies until killed; says so on `ready` after the first save.
[[noreturn]] void SaveForever(int from, int ready) {
    UserDataContainer c;
    c.currencyItems.emplace_back(Bank::Currency::Candies, from);
    // A timer text that changes length, so the files differ in size too.
    c.timers.emplace_back(Scripts::Database::TimeRewardType::Lootbox, "");
    for (int i = from;; ++i) {
        c.currencyItems[0].amount = i;
        c.timers[0].nextRecord = std::string(static_cast<std::size_t>(i % 97), 'x');
        c.Save();
        if (i == from) {
            const char one = 1;
            (void)!::write(ready, &one, 1);
        }
    }
}

TEST(KillDuringSave, TheFileAlwaysReads) {
    testsupport::TempDir dir;
    Scripts::Tools::Services::ServiceLocator::Clear();
    platform::Application::SetPersistentDataPath(dir.path());
    const fs::path file = UserDataContainer().GetFilePath();
    {
        UserDataContainer first;
        first.currencyItems.emplace_back(Bank::Currency::Candies, 0);
        first.Save();
    }
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayUs(0, 4000);
    int last = 0;
    int temporaries = 0;  // left by kills between writing a temporary file and renaming it
    const int kills = 300;
    for (int k = 0; k < kills; ++k) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(last + 1, ready[1]);
        // The kill falls at a random moment of the saves that follow the first.
        char one = 0;
        ASSERT_EQ(::read(ready[0], &one, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        ::usleep(static_cast<useconds_t>(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const int now = CandiesIn(file);
        ASSERT_GT(now, last) << "after kill " << k << " the file does not read or went back";
        const fs::path previous = FileSerializer::PreviousCopyPath(file);
        if (fs::exists(previous)) {
            const int before = CandiesIn(previous);
            ASSERT_GE(before, 0) << "after kill " << k << " the previous copy does not read";
            ASSERT_LE(before, now);
        }
        for (const auto& e : fs::directory_iterator(file.parent_path()))
            if (e.path().filename().string().find(".tmp-") != std::string::npos) ++temporaries;
        auto loaded = FileSerializer::Load<Data>(file, true);
        ASSERT_EQ(loaded.state, FileSerializer::LoadState::Good) << "after kill " << k;
        last = now;
    }
    EXPECT_TRUE(FileSerializer::SetAsideCopies(file).empty());
    // Some kills landed inside the write itself. What they left is cleared by
    // the next load once it is old enough not to be a save in progress.
    EXPECT_GT(temporaries, 0);
    for (const auto& e : fs::directory_iterator(file.parent_path())) {
        if (e.path().filename().string().find(".tmp") != std::string::npos)
            fs::last_write_time(e.path(), fs::file_time_type::clock::now() - std::chrono::minutes(1));
    }
    (void)FileSerializer::Load<Data>(file, true);
    for (const auto& e : fs::directory_iterator(file.parent_path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    platform::Application::SetPersistentDataPath({});
}

}  // namespace
