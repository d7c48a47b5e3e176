// Grab and drop on the real board: what is accepted, refused and cancelled,
// the splits a placement causes, and snapping.
#include <gtest/gtest.h>

#include "app/script/PointerDriver.h"
#include "board/LineViews.h"
#include "board/Point.h"
#include "board/RopeCross.h"
#include "board/TraceStep.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "frame/Events.h"
#include "platform/PlayerPrefs.h"
#include "platform/Vibrator.h"
#include "scenesupport/BoardHarness.h"
#include "screens/UIWindow.h"
#include "shared/Variables.h"

using testsupport::BoardHarness;
using testsupport::TestLevel;

namespace {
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
            EXPECT_EQ(h.spy->Count(events::AddStep::name), 0);
        }
    }
}

TEST(BoardPlacement, NoGrabWhileAWindowIsOpenOrRopeInputIsBlocked) {
    BoardHarness h;
    h.WriteLevel("t", 1, TestLevel{{Rope({0, 0}, {2, 0})}, kUnreachable, {}});
    h.Start("t", 1);
    engine::GameObject* window = engine::GameObject::Create("SomeWindow");
    UIWindow::Instance()->windows.push_back({UIWindow::WindowType::Shop, window});
    EXPECT_FALSE(h.Drop(Rope({0, 0}, {2, 0}), {1, 1}));
    EXPECT_FALSE(h.RopeGrabbed());
    window->SetActive(false);
    Variables::isBlockRopeInput = true;
    EXPECT_FALSE(h.Drop(Rope({0, 0}, {2, 0}), {1, 1}));
    Variables::isBlockRopeInput = false;
    EXPECT_TRUE(h.Drop(Rope({0, 0}, {2, 0}), {1, 1}));
}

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
    ASSERT_EQ(h.spy->Count(events::AddStep::name), 2);
    ASSERT_EQ(h.spy->Count(events::NewDotPlaced::name), 1);
    std::string id = Arg<std::string>(h.spy->Last(events::NewDotPlaced::name)->args, 0);
    int splitEntries = 0;
    for (const auto& heard : h.spy->heard) {
        if (heard.name != events::AddStep::name) continue;
        const auto step = events::AddStep::From(heard.args).step;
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
    platform::Vibrator::ResetCount();
    h.spy->Clear();
    h.Move({1.44f, 1});
    h.Move({1.44f, 1});
    ASSERT_EQ(h.spy->Count(events::SetDelimeterInput::name), 1) << "snaps once, then stays";
    EXPECT_TRUE(Arg<bool>(h.spy->Last(events::SetDelimeterInput::name)->args, 1));
    EXPECT_EQ(Arg<Vec3>(h.spy->Last(events::SetDelimeterInput::name)->args, 0), Vec3(1, 1, 0));
    EXPECT_EQ(platform::Vibrator::RequestCount(), 1);

    h.spy->Clear();
    for (int i = 0; i < 3; ++i) h.Move({1.46f, 1});
    EXPECT_EQ(h.spy->Count(events::SetDelimeterInput::name), 3) << "away from the peg: on every frame";
    EXPECT_FALSE(Arg<bool>(h.spy->Last(events::SetDelimeterInput::name)->args, 1));

    // No vibration when the switch is off.
    platform::PlayerPrefs::SetFloat("Haptic", 0);
    h.Move({1.2f, 1});
    EXPECT_EQ(platform::Vibrator::RequestCount(), 1);
    h.Release({1.2f, 1});
}

TEST(BoardPlacement, ASnapFollowsAQuickDragIntoTheNextPegsCircle) {
    BoardHarness h;
    h.WriteLevel("t", 1, TestLevel{{Rope({0, 0}, {4, 0})}, kUnreachable, {}});
    h.Start("t", 1);
    h.Hold(Rope({0, 0}, {4, 0}), {2.1f, 0.3f});  // snapped to (2,0)
    h.spy->Clear();
    h.Move({2.1f, 0.75f});                        // straight into (2,1)'s circle
    ASSERT_EQ(h.spy->Count(events::SetDelimeterInput::name), 1);
    EXPECT_EQ(Arg<Vec3>(h.spy->Last(events::SetDelimeterInput::name)->args, 0), Vec3(2, 1, 0));
    h.Move({2.1f, 0.75f});
    EXPECT_TRUE(h.HasRope(Rope({0, 0}, {2, 1})));  // the halves meet where the snap is
    h.Release({2.1f, 0.75f});
    h.Settle();
    EXPECT_EQ(h.Moves(), 1u);
    EXPECT_TRUE(h.HasRope(Rope({2, 1}, {4, 0})));
}

namespace {
bool IsRed(const engine::LineRenderer& rope) {
    auto* cross = rope.gameObject()->GetComponent<RopeCross>();
    bool crossed = cross && cross->IsCrossed();
    bool marker = cross && cross->localCross() && cross->localCross()->activeSelf();
    EXPECT_EQ(crossed, marker) << "the cross marker shows exactly while the rope is marked";
    return crossed;
}
}  // namespace

TEST(BoardPlacement, MarksFollowTheSnapAndAPlacedRopeIsNeverRed) {
    BoardHarness h;
    h.WriteLevel("t", 1, TestLevel{{Rope({0, 0}, {2, 0}), Rope({1, 1}, {0, 0})}, kUnreachable, {}});
    h.Start("t", 1);
    const auto red = h.field->ropes.front()->gameObject()->GetComponent<RopeCross>()->materialSwapper.redRopeMaterial;
    // Snapped to (1,1) half 1 would duplicate the other rope; at (1,2) both halves are fine.
    const Vec2 dup{1, 1.3f}, free{1.5f, 1.5f}, legal{1, 1.75f};
    h.Hold(Rope({0, 0}, {2, 0}), dup);
    ASSERT_GE(h.field->ropes.size(), 2u);
    engine::Handle<engine::LineRenderer> half1 = h.field->ropes[h.field->ropes.size() - 2];
    engine::Handle<engine::LineRenderer> half2 = h.field->ropes.back();
    auto marks = [&] { return std::make_pair(IsRed(*half1), IsRed(*half2)); };
    EXPECT_EQ(marks(), std::make_pair(true, false));
    EXPECT_EQ(half1->material, red);

    h.Move(free);  // between pegs: no snap, no marks
    h.Move(free);
    EXPECT_EQ(marks(), std::make_pair(false, false));
    h.Move(dup);   // snaps here, and the first snapped frame marks at once
    h.Move(dup);
    EXPECT_EQ(marks(), std::make_pair(true, false));
    h.Move(legal);  // straight into the next peg's circle: the mark goes with the old snap
    for (int frame = 0; frame < 3; ++frame) {
        h.Move(legal);
        EXPECT_EQ(marks(), std::make_pair(false, false)) << "frame " << frame;
    }
    EXPECT_NE(half1->material, red);

    h.Move(dup);
    h.Move(dup);
    ASSERT_EQ(marks(), std::make_pair(true, false));
    h.Move(legal);  // and let go before a snapped frame at (1,2)
    h.Release(legal);
    h.Settle();
    ASSERT_EQ(h.Moves(), 1u);
    ASSERT_TRUE(h.HasRope(Rope({0, 0}, {1, 2})));
    ASSERT_TRUE(h.HasRope(Rope({1, 2}, {2, 0})));
    for (const auto& r : h.field->ropes) {
        EXPECT_FALSE(IsRed(*r)) << Extention::ToRope(*r).ToString();
        EXPECT_NE(r->material, red) << Extention::ToRope(*r).ToString();
    }
}

TEST(BoardPlacement, BlockLinesExceptLeavesOneRopeGrabbableButNotWhileItWobbles) {
    BoardHarness h;
    h.WriteLevel("t", 1, TestLevel{{Rope({0, 0}, {2, 0}), Rope({0, 2}, {2, 2})}, kUnreachable, {}});
    h.Start("t", 1);
    auto colliderOn = [&](const Rope& r) {
        for (auto* line : h.RopeObjects())
            if (Extention::ToRope(*line) == r) return line->gameObject()->GetComponent<engine::PolygonCollider2D>()->enabled();
        ADD_FAILURE() << "no rope " << r.ToString();
        return false;
    };
    // A refused drop (onto its own end peg): the rope springs back and wobbles.
    h.Hold(Rope({0, 0}, {2, 0}), {0, 0});
    h.Release({0, 0});
    ASSERT_TRUE(h.field->ropeScriptAnimator->IsAnimating());
    h.field->BlockLinesExcept({0, 0}, {2, 0});
    EXPECT_FALSE(colliderOn(Rope({0, 0}, {2, 0}))) << "a wobbling rope is not grabbable";
    EXPECT_FALSE(colliderOn(Rope({0, 2}, {2, 2})));
    h.Settle();
    EXPECT_TRUE(colliderOn(Rope({0, 0}, {2, 0})));
    // Once it lies still, the kept rope is switched on and only the others off.
    h.field->BlockLinesExcept({0, 2}, {2, 2});
    EXPECT_TRUE(colliderOn(Rope({0, 2}, {2, 2})));
    EXPECT_FALSE(colliderOn(Rope({0, 0}, {2, 0})));
    Vec2 press;
    EXPECT_FALSE(app::FindPressPoint(Rope({0, 0}, {2, 0}), press));
    EXPECT_TRUE(app::FindPressPoint(Rope({0, 2}, {2, 2}), press));
}

TEST(BoardPlacement, DraggingPastTheBoardsBorderLetsTheRopeGoAtOnce) {
    BoardHarness h;
    h.WriteLevel("t", 1, TestLevel{{Rope({0, 0}, {2, 0})}, kUnreachable, {}});
    h.Start("t", 1);
    // The border is 0.95 beyond the outer pegs on every side.
    const std::pair<Vec2, Vec2> sides[] = {{{4.9f, 2}, {5.0f, 2}},
                                           {{-0.9f, 2}, {-1.0f, 2}},
                                           {{2, 4.9f}, {2, 5.0f}},
                                           {{2, -0.9f}, {2, -1.0f}}};
    for (const auto& [inside, outside] : sides) {
        SCOPED_TRACE(outside.ToString());
        h.Hold(Rope({0, 0}, {2, 0}), inside);
        EXPECT_TRUE(h.RopeGrabbed());
        h.Move(outside);  // the pointer stays down
        EXPECT_FALSE(h.RopeGrabbed());
        EXPECT_FALSE(h.field->movementData.IsMovingWithRopes());
        EXPECT_EQ(h.FieldRopes(), (std::vector<Rope>{Rope({0, 0}, {2, 0})}));
        EXPECT_FLOAT_EQ(h.field->ropes.front()->width, 0.2f);
        h.Release(outside);
        h.Settle();
        EXPECT_EQ(h.spy->Count(events::AddStep::name), 0);
    }
}
