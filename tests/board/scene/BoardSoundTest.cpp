// What the board sounds like: the sound layer bound to the real board's hooks,
// heard by a recording sound player while a level is played through.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/Events.h"
#include "scenesupport/BoardHarness.h"
#include "scenesupport/SoundRecorder.h"
#include "screens/AudioActions.h"

using testsupport::BoardHarness;
using Strings = std::vector<std::string>;

TEST(BoardSounds, EachMoveLetGoUndoHintAndTheSolvedLevelPlayItsSound) {
    testsupport::SoundRecorder sound;
    BoardHarness h;
    testsupport::BuildSoundLayer();
    const auto level = testsupport::FourMoveLevel();
    const auto& s = level.solution;
    h.WriteLevel("t", 1, level);
    h.Start("t", 1);

    struct Step {
        const char* what;
        std::function<void()> act;
        Strings sounds;
    };
    const Step steps[] = {
        {"a rope placed on a peg", [&] { ASSERT_TRUE(h.Drop(s[0].first, s[0].second)); }, {"DotPlaced"}},
        {"a rope let go between pegs",
         [&] {
             h.Hold(Rope({1, 1}, {2, 0}), {3.5f, 3.5f});
             h.Release({3.5f, 3.5f});
             h.Settle();
         },
         {"BandBounce"}},
        {"a move undone", [&] { ASSERT_TRUE(h.trace->DoBackStep(true)); }, {"BandBounce"}},
        {"a hint", [&] { h.hints->StartHint([] {}); }, {"HintBell"}},
        {"the moves the hint shows", [&] {
             for (int i = 0; i < 3; ++i) ASSERT_TRUE(h.Drop(s[i].first, s[i].second));
         }, {"DotPlaced", "DotPlaced", "DotPlaced"}},
        // The last move solves it: its sound now, the level's half a second later.
        {"the solving move",
         [&] {
             h.Hold(s[3].first, s[3].second);
             h.Release(s[3].second);
             ASSERT_EQ(h.spy->Count(events::LevelCompleted::name), 1);
         },
         {"DotPlaced"}},
        {"0.4 s later", [&] { h.engine.RunSeconds(0.4f); }, {}},
        {"0.6 s later", [&] { h.engine.RunSeconds(0.2f); }, {"LevelCompleted"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        sound.Clear();
        step.act();
        EXPECT_EQ(sound.OneShots(), step.sounds);
    }
}
