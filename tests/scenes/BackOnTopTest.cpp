// The Back key in the main scene closes the window the player sees on top,
// whichever was registered first: settings over the lootbox, the rating offer
// over a level's completed window.
#include <gtest/gtest.h>

#include <string>

#include "scenesupport/MenuHarness.h"

TEST(BackOnTop, ClosesTheWindowOnTopAndLeavesTheOneUnderIt) {
    struct Case {
        const char* what;
        int completed;        // levels of pack "1" done before
        std::string opening;  // steps that leave two windows open
        const char* top;
        const char* under;
        const char* then;  // what a second Back leaves: the one under it gone
    } cases[] = {
        {"settings over the lootbox", 0, "open-window Lootbox\nwait 0.5\nopen-window Settings\nwait 0.5\n", "Settings", "Lootbox",
         "expect-no-window"},
        // Level 24's completion asks for a rating a second after its window opens.
        {"the rating offer over a completed level", 23,
         "press Play\nwait 0.5\npress Pack1\nwait 0.5\npress Level24\nwait 2\nsolve\nwait 1.6\n", "RateUsOffer", "Rewarded",
         "expect-window LevelSelector"},  // the completed window's Back leads to the level list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With this seed the hint offer's draw misses, so no third window comes.
        testsupport::MenuHarness h("3");
        if (c.completed) h.Progress("1", c.completed);
        ASSERT_EQ(h.Run("wait 1.5\n" + c.opening + "expect-window " + c.top + "\nexpect-window " + c.under + "\n"), "") << h.printed.str();
        EXPECT_EQ(h.Run("back\nwait 0.3\nexpect-window " + std::string(c.under) + "\n"), "");
        EXPECT_EQ(h.Run("back\nwait 0.5\n" + std::string(c.then) + "\n"), "") << "the second Back goes on from the one under it";
    }
}
