// A level begun again, after it was left or completed, starts clean: nothing
// to undo, and a hint shows the solution's first move, not one after the
// moves of the last visit.
#include <gtest/gtest.h>

#include <string>

#include "board/BoardFlags.h"
#include "puzzle/SolvedMap.h"
#include "scenesupport/MenuHarness.h"
#include "support/TestPaths.h"

TEST(LevelBegunAgain, StartsWithNothingToUndoAndTheHintFromTheFirstMove) {
    const std::string choose = "press Play\nwait 0.5\npress Pack1\nwait 1\npress Level3\nwait 2\n";
    struct Case {
        const char* what;
        std::string again;  // from the first visit to the level shown again
    } cases[] = {
        {"left for the menu with a move made and chosen again", "solve 1\npress ToMenu\nwait 0.5\n" + choose},
        {"completed and restarted from its window", "solve\nwait 1.5\npress Completed/Card/Buttons/Restart\nwait 2\n"},
        {"completed, left for the level list and chosen again",
         "solve\nwait 1.5\npress Completed/Card/Buttons/Back\nwait 1\npress Level3\nwait 2\n"},
    };
    auto solution = SolvedMap::Load(SolvedMap::PathFor(testsupport::AssetsDir() / "Maps", "1", 2));
    ASSERT_TRUE(solution) << solution.Reason();
    ASSERT_GE(solution->MoveCount(), 2u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::MenuHarness h("3");
        h.Progress("1", 2);  // level 3 is the next one, in the list's top row
        ASSERT_EQ(h.Run("wait 1.5\n" + choose + c.again + "expect-text Level 3\n"), "") << h.printed.str();
        EXPECT_NE(h.Run("press Undo\n").find("cannot be pressed now"), std::string::npos) << "nothing is there to undo";
        ASSERT_EQ(h.Run("press Hint\nwait 0.2\n"), "");
        EXPECT_TRUE(BoardFlags::isHintActive);
        EXPECT_EQ(BoardFlags::mustBePoint, solution->points[0]) << BoardFlags::mustBePoint.ToString();
    }
}
