// The game as a desktop program: without a display it says so and ends; in a
// window, a close (SDL turns SIGTERM into the same quit as the window's close
// button) ends it with status 0 and its data saved.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/Config.h"
#include "platform/SqlitePreferences.h"
#include "support/ChildProcess.h"
#include "support/TestPaths.h"

namespace {

const std::string Game = std::string(QUENBY_BUILD_DIR) + "/quenby";

// The game with its standard error joined to its output.
std::vector<std::string> Joined(std::vector<std::string> command) {
    std::vector<std::string> argv = {"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>&1"};
    argv.insert(argv.end(), command.begin(), command.end());
    return argv;
}

}  // namespace

TEST(DesktopRun, WithoutADisplayTheGameSaysSoInOneLineAndEnds) {
    if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "this machine has a video device";
    testsupport::TempDir dir;
    testsupport::ChildProcess game(
        Joined({"/usr/bin/env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", Game, "--data-dir",
                (dir / "data").string()}));
    ASSERT_TRUE(game.started());
    std::vector<std::string> lines;
    while (auto line = game.ReadLine(30)) lines.push_back(*line);
    EXPECT_EQ(game.Wait(30), 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("quenby: no display to open a window on", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("--headless"), std::string::npos);
}

TEST(DesktopRun, ClosingTheWindowEndsTheGameWithItsDataSaved) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display";
    testsupport::TempDir dir;
    // The script stands in for a player who reached the first level and keeps playing.
    std::ofstream(dir / "steps.txt") << "wait 2.5\nexpect-text Level 1\nframes 100000\n";
    // The window drawn in software: Mesa's GL keeps allocations a leak check cannot tell from the
    // game's; and libdbus keeps one of its own (the suppressions say so under the sanitizers).
    testsupport::ChildProcess game({Game, "--window", "270x480", "--data-dir", (dir / "data").string(), "--script",
                                    (dir / "steps.txt").string()},
                                   {"SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0",
                                    "LSAN_OPTIONS=suppressions=" + (testsupport::SourceDir() / "tests/scenes/desktop-leaks.supp").string()});
    ASSERT_TRUE(game.started());
    bool playing = false;
    while (auto line = game.ReadLine(60))
        if (*line == "3: frames 100000") {
            playing = true;
            break;
        }
    ASSERT_TRUE(playing) << "the game never reached its first level";
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(30), 0);

    // The player's files and the stored preferences are there for the next start.
    for (const char* container : {"ProgressContainer", "UserDataContainer", "SkinsContainer", "CakesContainer"})
        EXPECT_TRUE(std::filesystem::exists(dir / "data" / ".databases" /
                                            ("_Scripts.Database.Containers." + std::string(container) + ".bytes")))
            << container;
    platform::SqlitePreferences prefs(dir / "data" / "prefs.sqlite");
    EXPECT_EQ(prefs.GetInt(Config::FirstLaunchKey, 0), 1);
}
