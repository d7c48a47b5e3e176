// The board draws the rope and peg skins the player chose, from the start and
// the moment the choice changes.
#include <gtest/gtest.h>

#include "board/Point.h"
#include "board/RopeField.h"
#include "economy/RewardsSprites.h"
#include "economy/SkinSystem.h"
#include "engine/LineRenderer.h"
#include "engine/SpriteRenderer.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "platform/PlayerPrefs.h"
#include "scenesupport/BoardHarness.h"
#include "shared/Variables.h"

using testsupport::BoardHarness;

namespace {
void ExpectEveryRope(const BoardHarness& h, const engine::MaterialPtr& material, const char* when) {
    auto ropes = h.RopeObjects();
    ASSERT_FALSE(ropes.empty()) << when;
    for (const engine::LineRenderer* line : ropes) EXPECT_EQ(line->material, material) << when;
}
}  // namespace

TEST(BoardSkin, TheStoredSkinsAreOnTheBoardFromTheStart) {
    BoardHarness h;
    platform::PlayerPrefs::SetInt("SelectedRopeId", 5);
    platform::PlayerPrefs::SetInt("SelectedPointId", 6);
    h.WriteLevel("t", 1, testsupport::FourMoveLevel());
    h.Start("t", 1);
    RewardsSprites* sprites = RewardsSprites::Instance();
    engine::MaterialPtr five = sprites->GetRopeSkin(5);
    ASSERT_NE(five, nullptr);
    EXPECT_NE(five, sprites->GetRopeSkin(0));
    ExpectEveryRope(h, five, "at the start");
    engine::SpritePtr six = sprites->GetPointSkin(6);
    ASSERT_NE(six, nullptr);
    ASSERT_FALSE(h.Blocked().empty());
    for (Vec2 at : h.Blocked())
        EXPECT_EQ(h.field->FindPointByCoor(static_cast<int>(at.x), static_cast<int>(at.y))->spriteRenderer()->sprite, six);
}

TEST(BoardSkin, AChosenRopeSkinChangesEveryRopeAtOnceAndTheHalvesOfLaterMoves) {
    BoardHarness h;
    const auto level = testsupport::FourMoveLevel();
    h.WriteLevel("t", 1, level);
    h.Start("t", 1);
    ASSERT_TRUE(h.Drop(level.solution[0].first, level.solution[0].second));
    h.Settle();
    RewardsSprites* sprites = RewardsSprites::Instance();
    ExpectEveryRope(h, sprites->GetRopeSkin(0), "before the choice");

    engine::MaterialPtr eleven = sprites->GetRopeSkin(11);
    events::Publish(events::SetRopeSkin{eleven, 11});
    ExpectEveryRope(h, eleven, "in the same frame as the choice");
    EXPECT_EQ(platform::PlayerPrefs::GetInt("SelectedRopeId", 0), 11);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("SelectedPointId", 0), 0) << "the peg skin stays";

    ASSERT_TRUE(h.Drop(level.solution[1].first, level.solution[1].second));
    h.Settle();
    ExpectEveryRope(h, eleven, "after the next move");
    // Undone steps bring back ropes in the chosen skin too.
    h.trace->DoBackStep(true);
    h.Settle();
    ExpectEveryRope(h, eleven, "after an undo");
}
