// The sound table as the game wires it when it starts: the main scene played
// through the scripted player, heard by a recording sound player at the
// platform's seam. Nothing here binds a hook or a button by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/CakesContainer.h"
#include "database/LocalDatabase.h"
#include "database/UserDataContainer.h"
#include "scenesupport/MenuHarness.h"
#include "scenesupport/Shown.h"
#include "scenesupport/SoundRecorder.h"
#include "shared/Bank.h"

using testsupport::SetWallet;

using Strings = std::vector<std::string>;

namespace {

// The recorder is installed before the scene is built, as main installs the game's player.
// With its seed the hint offer's draw misses, so no offer comes between the steps.
struct Heard : testsupport::SoundRecorder, testsupport::MenuHarness {
    Heard() : MenuHarness("3") {}
    struct Row {
        const char* what;
        std::string steps;
        Strings sounds;  // the one-shots asked for, in order
    };
    void Play(const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.what);
            Clear();
            ASSERT_EQ(Run(row.steps), "") << printed.str();
            // The last level's fireworks crackle on their own timer: they are the spawner's, not the table's.
            Strings heard = OneShots();
            std::erase(heard, std::string("fireworks"));
            EXPECT_EQ(heard, row.sounds);
        }
    }
};

const std::string Click = "ButtonClick";

}  // namespace

TEST(GameSounds, MenuWindowsAndModalsClickAndTheShopSaysItsOwnSound) {
    Heard h;
    h.Play({
        {"a bar button of the menu", "wait 1.5\npress BottomBar/Settings\nwait 0.5\n", {Click}},
        {"a switch inside a window", "press Settings/Card/Vibration\nwait 0.3\n", {Click}},
        {"a window's close button", "press Settings/Card/Close\nwait 0.3\n", {Click}},
        {"the dialog's No", "back\nframes 2\npress DialogModal/Card/Buttons/No\nframes 2\n", {Click}},
        {"the shop opened from the menu", "press BottomBar/Shop\nwait 0.5\n", {Click, "ShopEntered"}},
        {"a button of a window opened over another", "press Shop/Card/Close\nwait 0.5\npress CandieOffer/Card/Close\nwait 0.3\n",
         {Click, Click}},
        {"the lootbox's free box and the prize it shows", "press BottomBar/Lootbox\nwait 0.5\npress Box0\nwait 1.5\n",
         {Click, Click, "RewardTaken"}},
    });
}

TEST(GameSounds, ALevelsMovesUndoRestartHintAndItsEndSoundAsTheTableSays) {
    Heard h;
    SetWallet(Bank::Currency::Hint, 3);
    h.Play({
        {"a level chosen from the lists", "wait 1.5\npress Play\nwait 0.5\npress Pack1\nwait 0.5\npress Level1\nwait 2\n",
         {Click, Click, Click}},
        {"a restart with nothing to undo", "press Restart\nwait 0.5\n", {Click}},
        {"a rope placed on a peg", "solve 1\n", {"DotPlaced"}},
        {"the move undone", "press Undo\nwait 0.5\n", {Click, "BandBounce"}},
        {"a restart after a move", "solve 1\npress Restart\nwait 2\n", {"DotPlaced", Click, "BandBounce"}},
        {"a hint", "press Hint\nwait 0.2\n", {Click, "HintBell"}},
        {"the solution's moves", "solve\nwait 0.4\n", {"DotPlaced", "DotPlaced"}},
        {"half a second after the solving move", "wait 0.2\n", {"LevelCompleted"}},
    });
}

TEST(GameSounds, APacksLastLevelPlaysItsEndOverSilencedMusicUntilTheWindowCloses) {
    Heard h;
    h.Progress("1", 39);
    ASSERT_EQ(h.Run("wait 1.5\npress Play\nwait 0.5\npress Pack1\nwait 0.5\npress Level40\nwait 2\n"), "") << h.printed.str();
    EXPECT_EQ(h.player().MusicVolume(), 1.0f);
    h.Play({
        // Level 40 asks for a rating as its ropes land: the player closes the offer first.
        {"the last level solved", "solve\nwait 0.6\n", {Click, "DotPlaced", "DotPlaced", "DotPlaced", "LevelCompleted"}},
        {"0.7 s after its window opened", "wait 0.2\n", {"PackEnd"}},
    });
    EXPECT_EQ(h.player().MusicVolume(), 0.0f);
    // Every fifth level brings a hint as a gift, over the window; the music waits for the level's window.
    h.Play({{"the gift claimed", "wait 1\npress HintRewardSimple/Card/Claim\nwait 1.5\n", {Click}}});
    EXPECT_EQ(h.player().MusicVolume(), 0.0f);
    h.Play({{"the window left for the pack list", "press Next\nwait 1.5\nexpect-window PackSelector\n", {Click}}});
    EXPECT_EQ(h.player().MusicVolume(), 1.0f);
}

TEST(GameSounds, EachCakeLayerSoundsAndTheLastOneHasASoundOfItsOwn) {
    Heard h;
    const int layers = h.Local().CakesContainer().GetCake("0").totalLayers;
    ASSERT_GT(layers, 1);
    h.SetCakes(layers);
    ASSERT_EQ(h.Run("wait 1.5\npress Menu/Cakes\nwait 0.5\n"), "") << h.printed.str();
    for (int k = 1; k <= layers; ++k)
        h.Play({{k < layers ? "a layer" : "the last layer", "press MainButton\nwait 1.1\n",
                 {Click, k < layers ? "CakePartAdded" : "CakeLastPartAdded"}}});
}
