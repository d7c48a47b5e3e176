// The game as a program over its data folder, as an unlucky player runs it:
// two copies on one folder, a folder it may not write to.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "database/FileSerializer.h"
#include "database/ProgressContainer.h"
#include "platform/DataFolderLock.h"
#include "support/ChildProcess.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string Game = std::string(QUENBY_BUILD_DIR) + "/quenby";
const std::string SaveTool = std::string(QUENBY_BUILD_DIR) + "/quenby-save";

// A command's standard output and error together, and its exit status.
struct Ran {
    int status = -2;
    std::string printed;
};

Ran Shell(const std::string& command, double seconds = 60) {
    testsupport::ChildProcess child({"/bin/sh", "-c", command + " 2>&1"});
    Ran ran;
    while (auto line = child.ReadLine(seconds)) ran.printed += *line + "\n";
    ran.status = child.Wait(seconds).value_or(-2);
    return ran;
}

std::set<std::string> Everything(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        names.insert(e.path().lexically_relative(folder).string() + " " + std::to_string(fs::last_write_time(e.path()).time_since_epoch().count()));
    return names;
}

TEST(SaveRun, ASecondCopyOnTheSameFolderRefusesToStartAndAKilledOneNeverBlocks) {
    testsupport::TempDir dir;
    const fs::path data = dir / "data";
    ASSERT_EQ(Shell(Game + " --headless --data-dir '" + data.string() + "'").status, 0);

    // The first copy plays on (a long headless run) and holds the folder.
    testsupport::ChildProcess first({Game, "--headless", "--frames", "100000000", "--data-dir", data.string()});
    bool held = false;
    for (int i = 0; i < 500 && !held; ++i) {
        held = platform::DataFolderLock::IsHeld(data);
        if (!held) std::this_thread::sleep_for(10ms);
    }
    ASSERT_TRUE(held);
    // Past its start, when it has written what a start writes: nothing changes for a second and a half
    // (a slow machine, or one under a sanitizer, takes longer than a fast one).
    auto before = Everything(data);
    for (int still = 0, i = 0; still < 15 && i < 300; ++i) {
        std::this_thread::sleep_for(100ms);
        auto now = Everything(data);
        still = now == before ? still + 1 : 0;
        before = std::move(now);
    }

    const Ran second = Shell(Game + " --headless --data-dir '" + data.string() + "'");
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.printed.find("the game is already running on the data folder " + fs::weakly_canonical(data).string()),
              std::string::npos)
        << second.printed;
    EXPECT_EQ(Everything(data), before) << "the second copy read or wrote nothing";
    EXPECT_NE(Shell(SaveTool + " check '" + data.string() + "'").printed.find("a game is running on this folder now"), std::string::npos);

    first.Signal(SIGKILL);
    first.Wait();
    EXPECT_FALSE(platform::DataFolderLock::IsHeld(data)) << "the kernel let the lock go";
    const Ran third = Shell(Game + " --headless --data-dir '" + data.string() + "'");
    EXPECT_EQ(third.status, 0) << third.printed;
    EXPECT_EQ(Shell(SaveTool + " check '" + data.string() + "'").printed.find("a game is running"), std::string::npos);
}

// The player's account may not write to the data folder (the game runs in a
// user namespace as nobody, where the folder's permissions hold even for
// the tests' root): it still reads what is stored, plays on, says plainly
// that nothing is saved, and its last line says what was lost.
TEST(SaveRun, AReadOnlyFolderIsToldAndStillReadsItsPreferences) {
    if (Shell("unshare -U true").status != 0) GTEST_SKIP() << "no user namespaces here";
    testsupport::TempDir dir;
    const fs::path data = dir / "data";
    // A first start (level 1 of a new player starts by itself), then the folder is locked down.
    ASSERT_EQ(Shell(Game + " --headless --frames 200 --data-dir '" + data.string() + "'").status, 0);
    ASSERT_EQ(Shell("chmod -R a+rX,a-w '" + data.string() + "' && chmod a+rx '" + dir.path().string() + "'").status, 0);
    const auto before = Everything(data);
    const fs::path script = dir / "steps.txt";
    std::ofstream(script) << "wait 3\n"
                             "expect-text Your game could not be saved. You can keep playing; the game tries again each time it saves.\n"
                             "press InfoModal/Card/Buttons/Ok\nwait 1\n"
                             // Its stored first launch was read: the menu, not level 1 again.
                             "expect-text Play\nquit\n";
    ASSERT_EQ(Shell("chmod a+r '" + script.string() + "'").status, 0);
    const Ran run = Shell("unshare -U " + Game + " --headless --script '" + script.string() + "' --data-dir '" + data.string() + "'");
    EXPECT_EQ(run.status, 0) << run.printed;
    EXPECT_NE(run.printed.find("Quenby: Not saved when the game ended: "), std::string::npos) << run.printed;
    EXPECT_EQ(Everything(data), before);
    ASSERT_EQ(Shell("chmod -R u+w '" + data.string() + "'").status, 0);
}

// A signed-in player whose folder of containers is deleted: the next start
// says so, and the cloud copy (this device's own) brings the level back
// before anything is sent up over it.
TEST(SaveRun, ADeletedDatabaseFolderComesBackFromTheCloudCopy) {
    // The sign-in asks for the network: a real local time server is it.
    testsupport::ChildProcess server({std::string(QUENBY_BUILD_DIR) + "/quenby-timeserver", "--port", "0", "--quiet"});
    const auto listening = server.ReadLine();
    ASSERT_TRUE(listening && listening->starts_with("listening on "));
    const std::string network = listening->substr(std::string("listening on ").size());
    testsupport::TempDir dir;
    const fs::path data = dir / "data";
    auto play = [&](const std::string& options, const std::string& steps) {
        const fs::path script = dir / "steps.txt";
        std::ofstream(script) << steps;
        return Shell(Game + " --headless " + options + " --set timeServer=" + network + " --script '" + script.string() + "' --data-dir '" +
                     data.string() + "'");
    };
    const Ran first = play("--level 1:5", "wait 2\nopen-window Settings\nwait 1\npress SignIn/Button\nwait 1\n"
                                          "press DialogModal/Card/Buttons/Ok\nwait 2\nback\nwait 4\nsolve\nwait 3\nquit\n");
    ASSERT_EQ(first.status, 0) << first.printed;
    const fs::path progress = data / ".databases" / "_Scripts.Database.Containers.ProgressContainer.bytes";
    auto played = Scripts::Database::FileSerializer::ReadFromBinaryFile<Scripts::Database::Containers::ProgressContainer>(progress);
    ASSERT_TRUE(played && played.Get() && played.Get()->GetByID("1"));
    ASSERT_EQ(played.Get()->GetByID("1")->completed, 1);
    ASSERT_TRUE(fs::exists(data / "cloud")) << "signed in: the cloud copy was written";

    fs::remove_all(data / ".databases");
    const Ran second = play("", "wait 4\nexpect-text Your saved game's folder was missing or could not be used, so your game starts over. "
                                "It comes back from your cloud save when the game next reaches it.\n"
                                "press InfoModal/Card/Buttons/Ok\nwait 1\n"
                                "expect-text What could not be read was restored from your cloud save.\nquit\n");
    EXPECT_EQ(second.status, 0) << second.printed;
    auto back = Scripts::Database::FileSerializer::ReadFromBinaryFile<Scripts::Database::Containers::ProgressContainer>(progress);
    ASSERT_TRUE(back && back.Get());
    ASSERT_NE(back.Get()->GetByID("1"), nullptr);
    EXPECT_EQ(back.Get()->GetByID("1")->completed, 1) << "the completed level came back";
}

// What can stand where the game or a tool reads a file: nothing waits on a
// FIFO, nothing endless or huge is read, and a refusal says why.
TEST(SaveRun, NoOddFileBlocksOrFloodsTheGameOrItsTools) {
    const std::string Notifier = std::string(QUENBY_BUILD_DIR) + "/quenby-notifier";
    struct Case {
        const char* what;
        std::string make;     // shell commands in the data folder's parent, with $D the data folder
        std::string command;  // with $D
        int status;
        const char* says;  // a part of what it prints, if anything
    } cases[] = {
        {"a FIFO at settings.ini", "mkfifo \"$D/settings.ini\"", Game + " --headless --data-dir \"$D\"", 2, "it is a FIFO"},
        {"a FIFO at the art cache", "mkdir -p \"$D/cache\" && mkfifo \"$D/cache/board-art.bin\" \"$D/cache/startup-art.bin\"",
         Game + " --headless --data-dir \"$D\"", 0, nullptr},
        {"a 3 GB art cache", "mkdir -p \"$D/cache\" && truncate -s 3G \"$D/cache/board-art.bin\"", Game + " --headless --data-dir \"$D\"", 0,
         nullptr},
        {"a FIFO at the sound cache", "mkdir -p \"$D/cache/sounds\" && mkfifo \"$D/cache/sounds/key.txt\"", Game + " --headless --data-dir \"$D\"",
         0, nullptr},
        {"a FIFO at analytics.jsonl", "mkfifo \"$D/analytics.jsonl\"", Game + " --headless --data-dir \"$D\"", 0, nullptr},
        {"a FIFO at ads.log", "mkfifo \"$D/ads.log\"", Game + " --headless --data-dir \"$D\"", 0, nullptr},
        {"a FIFO as the script", "mkfifo \"$D.script\"", Game + " --headless --script \"$D.script\" --data-dir \"$D\"", 1, "it is a FIFO"},
        {"/dev/zero as the script", "", Game + " --headless --script /dev/zero --data-dir \"$D\"", 1, "it is a device"},
        {"a 120 MB level map", "mkdir -p \"$D.maps/1\" && truncate -s 120M \"$D.maps/1/map1.json\"",
         Game + " --headless --level 1:1 --set \"maps=$D.maps\" --data-dir \"$D\"", 3, "cannot be loaded"},
        {"a 2 GB store for the notifier", "truncate -s 2G \"$D/notifications.json\"",
         Notifier + " --store \"$D/notifications.json\" --foreground --poll 0.05", 1, "it is larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir dir;
        const std::string d = (dir / "data").string();
        ASSERT_EQ(Shell("D='" + d + "'; mkdir -p \"$D\"" + (c.make.empty() ? "" : " && " + c.make)).status, 0);
        const auto started = std::chrono::steady_clock::now();
        const Ran ran = Shell("D='" + d + "'; timeout 30 " + c.command, 40);
        EXPECT_LT(std::chrono::steady_clock::now() - started, 20s) << "it waited";
        EXPECT_EQ(ran.status, c.status) << ran.printed;
        if (c.says) EXPECT_NE(ran.printed.find(c.says), std::string::npos) << ran.printed;
    }
}

TEST(SaveRun, ValuesAStartCannotUseAreRefusedWithWhatItTakes) {
    const std::pair<const char*, const char*> cases[] = {
        {"--data-dir ''", "--data-dir needs a folder"},
        {"--set adLength=nan", "--set adLength takes a number of seconds from 0 to 600, not 'nan'"},
        {"--set adLoadDelay=-1", "--set adLoadDelay takes a number of seconds from 0 to 3600, not '-1'"},
        {"--set connectivityInterval=0", "--set connectivityInterval takes a number of seconds from 0.5 to 3600, not '0'"},
        {"--set highContrast=maybe", "--set highContrast takes true or false (on/off, yes/no, 1/0), not 'maybe'"},
    };
    for (const auto& [arguments, says] : cases) {
        SCOPED_TRACE(arguments);
        const Ran ran = Shell(Game + " --headless " + arguments);
        EXPECT_EQ(ran.status, 2);
        EXPECT_NE(ran.printed.find(says), std::string::npos) << ran.printed;
    }
}

}  // namespace
