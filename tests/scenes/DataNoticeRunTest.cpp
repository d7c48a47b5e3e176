// The game as a program over a saved game whose progress file is damaged: the
// player is told once, in the info modal over the main scene and in their
// language, and OK closes it; the next start, with nothing damaged, tells
// nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/TestPaths.h"

namespace {

const std::string Game = std::string(QUENBY_BUILD_DIR) + "/quenby";

// Plays `steps` in the game over `data`; "" when every step held, else what it printed.
std::string Play(const std::filesystem::path& dir, const std::filesystem::path& data, const std::string& language,
                 const std::string& steps) {
    const auto script = dir / "steps.txt";
    std::ofstream(script) << steps;
    testsupport::ChildProcess game(
        {Game, "--headless", "--script", script.string(), "--data-dir", data.string(), "--set", "language=" + language});
    std::string printed;
    while (auto line = game.ReadLine(60)) printed += *line + "\n";
    return game.Wait(60) == 0 ? "" : printed;
}

TEST(DataNoticeRun, ADamagedProgressFileIsToldOnceInTheInfoModalInThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* told;
    } cases[] = {
        {"English", "Your level progress could not be read and starts over. The files that could not be read were kept."},
        {"German", "Dein Levelfortschritt: konnte nicht gelesen werden und beginnt von vorn. Die unlesbaren Dateien wurden aufbewahrt."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        testsupport::TempDir dir;
        const auto data = dir / "data";
        ASSERT_EQ(Play(dir.path(), data, c.language, "wait 2\nquit\n"), "");
        const auto progress = data / ".databases" / "_Scripts.Database.Containers.ProgressContainer.bytes";
        ASSERT_TRUE(std::filesystem::exists(progress));
        std::ofstream(progress, std::ios::binary | std::ios::trunc) << "not a saved game";

        EXPECT_EQ(Play(dir.path(), data, c.language,
                       std::string("wait 3\nexpect-text ") + c.told + "\npress InfoModal/Card/Buttons/Ok\nwait 1\nexpect-no-window\nquit\n"),
                  "");
        // Started over and saved again: nothing to tell.
        EXPECT_EQ(Play(dir.path(), data, c.language, "wait 3\nexpect-no-window\nquit\n"), "");
    }
}

}  // namespace
