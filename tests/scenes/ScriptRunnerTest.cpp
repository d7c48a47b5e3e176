// The scripted player: what its grammar refuses, and its steps against the
// real main scene, the ones that hold and the ones that fail, with the line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/script/Script.h"
#include "app/script/ScriptRunner.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "platform/Localization.h"
#include "platform/PlayerPrefs.h"
#include "screens/UIWindow.h"
#include "support/ChildProcess.h"
#include "scenesupport/MainScene.h"
#include "support/TestPaths.h"

namespace {

// The main scene on the headless engine, a returning player's, and a runner for a script.
struct Scripted : testsupport::OwnDataFolder, testsupport::MainScene {
    // The data folder is the first base class, so it is already made when its path is passed to
    // MainScene. Swapping the two bases would read the path of an object not yet built.
    Scripted() : MainScene(data.path(), {.returningPlayer = true}) {}
    // Runs the script to its end or its first failure: "" or "LINE: why".
    std::string Run(const std::string& text) { return MainScene::Run(text, 3000); }
};

}  // namespace

TEST(Script, LinesThatAreNoStepAreRefusedWithTheirNumber) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"frames 2\njump 3", "2: unknown step 'jump'"},
        {"# a comment\n\n  tap 10\n", "3: tap needs X Y in canvas units, like 'tap 540 960'"},
        {"tap 1 2 3", "1: tap needs X Y in canvas units, like 'tap 540 960'"},
        {"wait soon", "1: wait needs a number of seconds, like 'wait 1.5'"},
        {"wait -1", "1: wait needs a number of seconds, like 'wait 1.5'"},
        {"frames 0", "1: frames needs a whole number of at least 1"},
        {"press", "1: press needs the end of a button's path, like 'press Menu/Play'"},
        {"shot picture.jpg", "1: shot needs a file name ending in .png"},
        {"expect-window Garden", nullptr},
        {"open-window Garden", nullptr},
        {"expect-text", "1: expect-text needs the text to look for"},
        {"back now", "1: back takes nothing after it"},
        {"quit 0", "1: quit takes nothing after it"},
        {"solve 0", "1: solve takes nothing, or how many of the solution's moves to play, like 'solve 2'"},
        {"solve 2 3", "1: solve takes nothing, or how many of the solution's moves to play, like 'solve 2'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto script = app::Script::Parse(c.text);
        ASSERT_FALSE(script);
        if (c.error) EXPECT_EQ(script.Reason(), c.error);
        else EXPECT_EQ(script.Reason().rfind("1: " + std::string(c.text).substr(0, std::string(c.text).find(' ')) +
                                             " needs a window type, one of Settings, Shop,", 0),
                       0u)
            << script.Reason();
    }
    auto good = app::Script::Parse("tap 540 960\npress Menu/Play\nback\nwait 0.5\nframes 3\nshot a b.png\n"
                                   "expect-window ShopBundle\nexpect-window 0\nexpect-no-window\nexpect-text Pack 1  x\nquit\nsolve 2\n");
    ASSERT_TRUE(good) << good.Reason();
    ASSERT_EQ(good->steps.size(), 12u);
    EXPECT_EQ(good->steps[5].text, "a b.png");
    EXPECT_EQ(good->steps[6].windowType, 13);
    EXPECT_EQ(good->steps[9].text, "Pack 1  x");
    EXPECT_EQ(good->steps[10].line, 11);
    EXPECT_EQ(good->steps[11].moves, 2);
}

TEST(ScriptRunner, PlaysTheMenuIntoALevelAndBackPrintingEachStep) {
    Scripted s;
    // A press names only the end of a button's path, so Play finds Menu/BottomBar/Play. The waits
    // give the bar and the windows time to come in before the next press.
    EXPECT_EQ(s.Run("expect-text Play\n"
                    "wait 1.5\n"
                    "press Play\n"
                    "wait 0.5\n"
                    "expect-window PackSelector\n"
                    "press Pack1\n"
                    "wait 0.5\n"
                    "press Level1\n"
                    "wait 1\n"
                    "expect-text Level 1\n"
                    "expect-no-window\n"
                    "press ToMenu\n"
                    "frames 2\n"
                    "expect-text Play\n"),
              "");
    // The first two lines are 20 and 12 characters long with their line ends, 32 together.
    EXPECT_EQ(s.printed.str().substr(0, 32), "1: expect-text Play\n2: wait 1.5\n");
    // The line break in front makes sure the printed number is 12 as a whole and not the end of a
    // longer one.
    EXPECT_NE(s.printed.str().find("\n12: press ToMenu\n13: frames 2\n14: expect-text Play\n"), std::string::npos) << s.printed.str();
}

TEST(ScriptRunner, StepsThatCannotBeDoneOrExpectationsThatFailStopWithTheirLine) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"frames 1\npress Nowhere", "2: no button shown has a path ending in Nowhere"},
        {"press Undo", "1: no button shown has a path ending in Undo"},  // the game screen is hidden
        {"solve", "1: no level is being played"},
        {"press lay", "1: no button shown has a path ending in lay"},    // whole names only
        {"expect-text Pause", "1: no text shown reads \"Pause\""},
        {"expect-window Settings", "1: expected window Settings open, but none is"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // A new scene for each script, so a press that did work in one case cannot change what the
        // next one finds.
        Scripted s;
        EXPECT_EQ(s.Run(c.script), c.error);
    }
    // A window that is open is found, and then expecting none fails.
    Scripted s;
    auto* windows = UIWindow::Instance();
    ASSERT_NE(windows, nullptr);
    engine::GameObject* settings = engine::GameObject::Create("WSettings");
    // The window is put straight into the list of windows, with no opening involved. Being listed
    // and active is enough for the runner to find it open.
    windows->windows.push_back({UIWindow::WindowType::Settings, settings});
    s.engine.RequestFrame();
    EXPECT_EQ(s.Run("expect-window Settings\nexpect-window 0\nexpect-no-window"), "3: expected no window, but open: Settings");
    // Two buttons that end alike are one too many.
    engine::GameObject* extra = engine::GameObject::Create("Extra", &engine::FindObject("Menu")->transform());
    engine::GameObject* twin = engine::GameObject::Create("Play", &extra->transform());
    twin->AddComponent<engine::RectTransform>();
    twin->AddComponent<engine::Button>();
    s.engine.RequestFrame();
    EXPECT_EQ(s.Run("press Play"), "1: 2 buttons have a path ending in Play: Menu/BottomBar/Play, Menu/Extra/Play");
    // With the twin gone Play means one button again. Otherwise the script below would stop at the
    // two matches and never reach the check for a cover.
    engine::Destroy(extra);
    // A button under something else that takes the tap is not pressed through it.
    engine::GameObject* play = engine::FindObject("Menu/BottomBar/Play");
    ASSERT_NE(play, nullptr);
    // Cover is a child of the button, while Sheet is made last under Menu and stretches over all
    // of it. The message must name Sheet, the one that lies over the button from outside.
    engine::GameObject* cover = engine::GameObject::Create("Cover", &play->transform());
    cover->AddComponent<engine::RectTransform>()->Stretch();
    cover->AddComponent<engine::Image>();
    engine::GameObject* over = engine::GameObject::Create("Sheet", &engine::FindObject("Menu")->transform());
    over->AddComponent<engine::RectTransform>()->Stretch();
    over->AddComponent<engine::Image>();
    s.engine.RequestFrame();
    // (once the bar has slid in)
    EXPECT_EQ(s.Run("wait 1.5\npress Play"), "2: Menu/BottomBar/Play is covered by Menu/Sheet");
}

TEST(ScriptRunner, TheGameRunsAScriptHeadlessAndEndsWithStatusOneAtAFailingLine) {
    testsupport::TempDir dir;
    auto write = [&](const char* name, const char* text) {
        // The stream is a temporary that closes at the end of this statement, so the script is
        // fully written before the game is started to read it.
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    };
    const std::string game = std::string(QUENBY_BUILD_DIR) + "/quenby";
    struct Case {
        const char* text;
        int status;
        const char* lastPrinted;
    } cases[] = {
        {"wait 1.2\nexpect-text Play\nshot SHOT\nquit\n", 0, "4: quit"},
        {"wait 1.2\nexpect-window Shop\nexpect-text Play\n", 1, "2: expect-window Shop"},
        // The Back key's order from a level to the end: the menu, the exit dialog, No, again, Yes.
        {"wait 2.5\nexpect-text Level 1\nback\nwait 0.5\nexpect-text Play\nback\nwait 0.5\n"
         "expect-text Leave the game?\nback\nwait 0.5\nexpect-no-window\nexpect-text Play\nback\nwait 0.5\n"
         "press DialogModal/Card/Buttons/Ok\nwait 1\nexpect-text never shown\n",
         0, "15: press DialogModal/Card/Buttons/Ok"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        // The path is the same in each case and the folder lasts for the whole test. The last case
        // takes no picture and finds the one from the first, so the order of the cases matters.
        const std::string shot = (dir / "shot.png").string();
        // Only the first script has the word SHOT; the others are left as they are.
        if (auto at = text.find("SHOT"); at != std::string::npos) text.replace(at, 4, shot);
        std::string file = write("steps.txt", text.c_str());
        testsupport::TempDir data;  // each run a first launch
        testsupport::ChildProcess run({game, "--headless", "--script", file, "--data-dir", data.path().string()});
        ASSERT_TRUE(run.started());
        // Reading on until the output ends leaves the last printed line here, and only then is the
        // exit status asked for. A game that hangs runs into the 60-second limits.
        std::string last;
        while (auto line = run.ReadLine(60)) last = *line;
        EXPECT_EQ(run.Wait(60), c.status);
        EXPECT_EQ(last, c.lastPrinted);
        if (c.status == 0) {
            EXPECT_TRUE(std::filesystem::exists(shot));
        }
    }
}
