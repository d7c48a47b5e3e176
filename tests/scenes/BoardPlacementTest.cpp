// Grab and drop on the real board: what is accepted, refused and cancelled,
// the splits a placement causes, and snapping.
#include <gtest/gtest.h>

#include "board/Point.h"
#include "board/TraceStep.h"
#include "engine/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Vibrator.h"
#include "scenesupport/BoardHarness.h"
#include "screens/UIWindow.h"
#include "shared/Variables.h"

using testsupport::BoardHarness;
using testsupport::TestLevel;

namespace {
// Plays small hand-written levels with the pointer and checks what the board makes of each grab,
// drag and drop. A test writes a level, starts it, then calls Drop for a whole move or uses Hold,
// Move and Release to look at the frames between. Results are read from the field's ropes, from
// the events the spy recorded, and from width, material and colliders. Tests that count events
// during a drag clear the spy after Hold, to leave out the grab's own events.
const std::vector<Rope> kUnreachable{Rope({4, 4}, {4, 3})};

struct DropCase {
    const char* name;
    std::vector<Rope> start;
    Rope grab;
    Vec2 to;        // where the pointer is let go
    bool accepted;
};
}  // namespace

TEST(BoardPlacement, DropsAcceptedRefusedAndCancelled) {
    // Dropping at (0,2) gives the half (0,0)-(0,2), which shares the stretch from y 1 to 2 with
    // (0,1)-(0,3). Dropping at (2,2) gives (0,0)-(2,2), which meets (1,2)-(3,0) at (1.5,1.5). In
    // the accepted row with (1,1)-(3,3), one half lies on the same line but ends where that rope
    // begins. A pointer 0.47 away is inside the peg's collider yet too far to snap, so being over
    // a peg is not enough.
    const DropCase cases[] = {
        {"free peg", {Rope({0, 0}, {2, 0})}, Rope({0, 0}, {2, 0}), {1, 1}, true},
        {"a half duplicates a rope", {Rope({0, 0}, {2, 0}), Rope({1, 1}, {0, 0})}, Rope({0, 0}, {2, 0}), {1, 1}, false},
        {"a half overlaps a rope along a stretch", {Rope({0, 0}, {2, 0}), Rope({0, 1}, {0, 3})}, Rope({0, 0}, {2, 0}), {0, 2}, false},
        {"a half crosses a rope", {Rope({0, 0}, {4, 0}), Rope({1, 2}, {3, 0})}, Rope({0, 0}, {4, 0}), {2, 2}, false},
        {"touching only at a shared peg", {Rope({0, 0}, {2, 0}), Rope({1, 1}, {3, 3})}, Rope({0, 0}, {2, 0}), {1, 1}, true},
        {"onto its own end peg", {Rope({0, 0}, {2, 0})}, Rope({0, 0}, {2, 0}), {0, 0}, false},
        {"0.47 away from the peg, still over it", {Rope({0, 0}, {2, 0})}, Rope({0, 0}, {2, 0}), {1.47f, 1}, false},
        {"outside the board", {Rope({0, 0}, {2, 0})}, Rope({0, 0}, {2, 0}), {7, 2}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardHarness h;
        h.WriteLevel("t", 1, TestLevel{c.start, kUnreachable, {}});
        h.Start("t", 1);
        auto before = h.FieldRopes();
        bool placed = h.Drop(c.grab, c.to);
        EXPECT_EQ(placed, c.accepted);
        if (c.accepted) {
            EXPECT_FALSE(h.HasRope(c.grab));
            EXPECT_TRUE(h.HasRope(Rope(c.grab.start, c.to)));
            EXPECT_TRUE(h.HasRope(Rope(c.to, c.grab.end)));
        } else {
            // The rope is back as it was, drawn again, and the halves are gone.
            EXPECT_EQ(h.FieldRopes().size(), before.size());
            EXPECT_TRUE(h.HasRope(c.grab));
            for (const auto& r : h.field->ropes) EXPECT_FLOAT_EQ(r->width, 0.2f);
            EXPECT_EQ(h.spy->Count("AddStep"), 0);
        }
    }
}

// The two blocks are tried one at a time, then the same drop is made with both lifted. That last
// success shows that the refusals came from the blocks and not from the move.
TEST(BoardPlacement, NoGrabWhileAWindowIsOpenOrRopeInputIsBlocked) {
    BoardHarness h;
    h.WriteLevel("t", 1, TestLevel{{Rope({0, 0}, {2, 0})}, kUnreachable, {}});
    h.Start("t", 1);
    engine::GameObject* window = engine::GameObject::Create("SomeWindow");
    UIWindow::Instance()->windows.push_back({UIWindow::WindowType::Shop, window});
    EXPECT_FALSE(h.Drop(Rope({0, 0}, {2, 0}), {1, 1}));
    EXPECT_FALSE(h.field->movementData.IsRopePressed());
    window->SetActive(false);
    Variables::isBlockRopeInput = true;
    EXPECT_FALSE(h.Drop(Rope({0, 0}, {2, 0}), {1, 1}));
    Variables::isBlockRopeInput = false;
    EXPECT_TRUE(h.Drop(Rope({0, 0}, {2, 0}), {1, 1}));
}

// The long rope passes over (1,1), (2,1) and (3,1). In level 1 the drop makes (2,1) the only one
// of these where another rope ends, and the long rope splits there. Level 2 adds a rope ending on
// (3,1), so the same drop leaves two such pegs inside the long rope and it stays whole.
TEST(BoardPlacement, ARopeOverOneBlockedPegSplitsUnderTheSameOperationAndOverTwoItDoesNot) {
    BoardHarness h;
    // The long rope runs under the drop peg (2,1); the short one ends on (3,1).
    h.WriteLevel("t", 1, TestLevel{{Rope({0, 1}, {4, 1}), Rope({1, 3}, {3, 3})}, kUnreachable, {}});
    h.WriteLevel("t", 2, TestLevel{{Rope({0, 1}, {4, 1}), Rope({1, 3}, {3, 3}), Rope({3, 1}, {3, 2})}, kUnreachable, {}});

    h.Start("t", 1);
    ASSERT_TRUE(h.Drop(Rope({1, 3}, {3, 3}), {2, 1}));
    EXPECT_TRUE(h.HasRope(Rope({0, 1}, {2, 1})));
    EXPECT_TRUE(h.HasRope(Rope({2, 1}, {4, 1})));
    EXPECT_FALSE(h.HasRope(Rope({0, 1}, {4, 1})));
    // One step is for the dropped rope and one for the long rope it splits. Only one peg was
    // placed, so both must carry the id that NewDotPlaced announced.
    ASSERT_EQ(h.spy->Count("AddStep"), 2);
    ASSERT_EQ(h.spy->Count("NewDotPlaced"), 1);
    std::string id = Arg<std::string>(h.spy->Last("NewDotPlaced")->args, 0);
    // The split is found by its parent, so the order of the two steps does not matter. The count
    // then proves that the check on its children has really run.
    int splitEntries = 0;
    for (const auto& heard : h.spy->heard) {
        if (heard.name != "AddStep") continue;
        const auto& step = Arg<std::shared_ptr<TraceStep>>(heard.args, 0);
        EXPECT_EQ(step->operationId, id);
        if (step->parent == Rope({0, 1}, {4, 1})) {
            ++splitEntries;
            EXPECT_EQ(step->children, (std::vector<Rope>{Rope({0, 1}, {2, 1}), Rope({2, 1}, {4, 1})}));
        }
    }
    EXPECT_EQ(splitEntries, 1);

    h.Start("t", 2);
    ASSERT_TRUE(h.Drop(Rope({1, 3}, {3, 3}), {2, 1}));
    EXPECT_TRUE(h.HasRope(Rope({0, 1}, {4, 1})));  // (2,1) and (3,1) lie inside it
}

TEST(BoardPlacement, SnappingToTheHoveredPeg) {
    BoardHarness h;
    h.WriteLevel("t", 1, TestLevel{{Rope({0, 0}, {2, 0})}, kUnreachable, {}});
    h.Start("t", 1);
    platform::PlayerPrefs::SetFloat("Haptic", 1);
    // Over peg (1,1) (its collider reaches 0.48) but 0.46 away: not close enough.
    h.Hold(Rope({0, 0}, {2, 0}), {1.46f, 1});
    // Both counts start after the grab, so only the moves below are measured. At x 1.44 the
    // pointer is 0.44 from the peg and snaps; at 0.46 it did not, so the limit lies between.
    platform::Vibrator::ResetCount();
    h.spy->Clear();
    h.Move({1.44f, 1});
    h.Move({1.44f, 1});
    ASSERT_EQ(h.spy->Count("SetDelimeterInput"), 1) << "snaps once, then stays";
    EXPECT_TRUE(Arg<bool>(h.spy->Last("SetDelimeterInput")->args, 1));
    EXPECT_EQ(Arg<Vec3>(h.spy->Last("SetDelimeterInput")->args, 0), Vec3(1, 1, 0));
    EXPECT_EQ(platform::Vibrator::RequestCount(), 1);

    h.spy->Clear();
    for (int i = 0; i < 3; ++i) h.Move({1.46f, 1});
    EXPECT_EQ(h.spy->Count("SetDelimeterInput"), 3) << "away from the peg: on every frame";
    EXPECT_FALSE(Arg<bool>(h.spy->Last("SetDelimeterInput")->args, 1));

    // No vibration when the switch is off.
    platform::PlayerPrefs::SetFloat("Haptic", 0);
    // At 0.2 from the peg this is well within snapping range. The vibrator's count has not been
    // reset since the first snap, so staying at 1 means this snap asked for nothing.
    h.Move({1.2f, 1});
    EXPECT_EQ(platform::Vibrator::RequestCount(), 1);
    h.Release({1.2f, 1});
}

TEST(BoardPlacement, ASnapFollowsAQuickDragIntoTheNextPegsCircle) {
    BoardHarness h;
    h.WriteLevel("t", 1, TestLevel{{Rope({0, 0}, {4, 0})}, kUnreachable, {}});
    h.Start("t", 1);
    // The pointer is about 0.32 from (2,0) here and, after the move, about 0.27 from (2,1). The
    // single event means the snap passes from peg to peg with no unsnapped report between them.
    h.Hold(Rope({0, 0}, {4, 0}), {2.1f, 0.3f});  // snapped to (2,0)
    h.spy->Clear();
    h.Move({2.1f, 0.75f});                        // straight into (2,1)'s circle
    ASSERT_EQ(h.spy->Count("SetDelimeterInput"), 1);
    EXPECT_EQ(Arg<Vec3>(h.spy->Last("SetDelimeterInput")->args, 0), Vec3(2, 1, 0));
    h.Move({2.1f, 0.75f});
    EXPECT_TRUE(h.HasRope(Rope({0, 0}, {2, 1})));  // the halves meet where the snap is
    h.Release({2.1f, 0.75f});
    h.Settle();
    EXPECT_EQ(h.field->steps.size(), 1u);
    EXPECT_TRUE(h.HasRope(Rope({2, 1}, {4, 0})));
}
