// The sound layer on the real window layer, heard by a recording sound
// player: the furnace's loops, the pack end's silence, the buttons' clicks,
// the music coming back once the sounds are made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "scenesupport/SoundRecorder.h"
#include "scenesupport/WindowHarness.h"
#include "screens/AudioActions.h"
#include "platform/PlayerPrefs.h"
#include "screens/AudioClips.h"
#include "screens/AudioManager.h"
#include "screens/DialogModal.h"
#include "screens/InfoModal.h"
#include "screens/SoundBank.h"
#include "screens/UIModal.h"
#include "shared/Variables.h"

using testsupport::SoundRecorder;
using testsupport::WindowHarness;
using Strings = std::vector<std::string>;

namespace {
void Furnace(const std::string& state) { events::Publish(events::FurnaceState{state}); }
}  // namespace

TEST(SoundLayer, TheFurnaceStatesStartSwitchAndStopItsLoop) {
    SoundRecorder sound;
    WindowHarness h;
    auto* furnace = h.AddWindow(UIWindow::WindowType::Furnace, "Furnace");
    testsupport::BuildSoundLayer();
    h.Frame();
    struct Step {
        const char* state;
        bool windowOpen;
        Strings loops;  // besides the music
        int newPlays;   // loops started by this step
    };
    const Step steps[] = {
        {"working", false, {}, 0},  // the window is not open: nothing
        {"working", true, {AudioClips::FurnaceWorking}, 1},  // the first state seen with it open starts the loop
        {"working", true, {AudioClips::FurnaceWorking}, 0},
        {"notworking", true, {AudioClips::FurnaceNotWorking}, 1},
        {"closed", true, {}, 0},
        {"notworking", true, {AudioClips::FurnaceNotWorking}, 1},
        {"closed", false, {}, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.state) + (s.windowOpen ? " (open)" : " (shut)"));
        furnace->gameObject()->SetActive(s.windowOpen);
        sound.Clear();
        Furnace(s.state);
        Strings loops;
        for (const std::string& clip : sound.Loops())
            if (clip != AudioClips::Ambient) loops.push_back(clip);
        EXPECT_EQ(loops, s.loops);
        int plays = 0;
        for (const auto& r : sound.player().Requests()) plays += r.kind == platform::NullSoundPlayer::Request::Kind::Loop;
        EXPECT_EQ(plays, s.newPlays);
    }
}

TEST(SoundLayer, APackEndPlaysOverSilencedMusicUntilTheLevelWindowCloses) {
    // The level window's hooks, as long-lived as the real ones: they outlive the layer.
    engine::Signal<> lastPackLevelEnd, windowClosed;
    SoundRecorder sound;
    WindowHarness h;
    AudioActions* audio = testsupport::BuildSoundLayer();
    audio->hooks.push_back({&lastPackLevelEnd, &AudioActions::OnLastPackLevelEnd});
    audio->hooks.push_back({&windowClosed, &AudioActions::OnLevelWindowClosed});
    audio->SetEnabled(false);
    audio->SetEnabled(true);
    h.Frame();
    struct Case {
        float musicBefore;  // the music switch's volume
        int packEnds;       // before the window closes
    };
    for (const Case& c : {Case{1, 1}, Case{1, 2}, Case{0, 1}}) {
        SCOPED_TRACE(std::to_string(c.musicBefore) + " with " + std::to_string(c.packEnds) + " pack ends");
        sound.player().SetMusicVolume(c.musicBefore);
        sound.Clear();
        for (int i = 0; i < c.packEnds; ++i) lastPackLevelEnd();
        EXPECT_EQ(sound.OneShots(), Strings(static_cast<std::size_t>(c.packEnds), "PackEnd"));
        EXPECT_EQ(sound.player().MusicVolume(), 0.0f);
        windowClosed();
        EXPECT_EQ(sound.player().MusicVolume(), c.musicBefore);
        // A window closing with nothing silenced changes nothing.
        sound.player().SetMusicVolume(0.5f);
        windowClosed();
        EXPECT_EQ(sound.player().MusicVolume(), 0.5f);
    }
}

TEST(SoundLayer, ModalsAndWindowButtonsClickOnceAndOnlyWhileItIsEnabled) {
    SoundRecorder sound;
    WindowHarness h;
    auto* window = h.AddWindow(UIWindow::WindowType::Shop, "Shop");
    AudioActions* audio = testsupport::BuildSoundLayer();
    h.Frame();
    auto* single = engine::GameObject::Create("Single")->AddComponent<engine::Button>();
    audio->AssignSoundToButton(single, SoundType::ButtonClick);
    audio->AssignSoundToButton(single, SoundType::ButtonClick);

    sound.Clear();
    DialogModal& dialog = *UIModal::Instance()->dialogModal;
    dialog.OpenModal(nullptr, nullptr, "modals_exit");
    dialog.okButton->Click();
    dialog.OpenModal(nullptr, nullptr, "modals_exit");
    dialog.noButton->Click();
    InfoModal& info = *UIModal::Instance()->infoModal;
    info.OpenModal(nullptr, "modals_noInet");
    info.okButton->Click();
    EXPECT_EQ(sound.OneShots(), Strings(3, "ButtonClick"));

    // The shop's opening has its own sound; its close button clicks.
    sound.Clear();
    h.layer.windows->OpenWindow(UIWindow::WindowType::Shop, true);
    h.Seconds(0.2f);
    window->closeButton->Click();
    single->Click();
    EXPECT_EQ(sound.OneShots(), (Strings{"ShopEntered", "ButtonClick", "ButtonClick"}));

    audio->SetEnabled(false);
    sound.Clear();
    single->Click();
    dialog.OpenModal(nullptr, nullptr, "modals_exit");
    dialog.okButton->Click();
    EXPECT_TRUE(sound.OneShots().empty());
    audio->SetEnabled(true);
    single->Click();
    EXPECT_EQ(sound.OneShots(), Strings{"ButtonClick"});
}

TEST(SoundLayer, TheMusicStartsOnceItsClipIsMade) {
    SoundRecorder sound;
    WindowHarness h;
    // No music yet (the sounds are still being made): nothing plays, also a second later.
    AudioActions* audio = testsupport::BuildSoundLayer();
    audio->ambient = "NotMadeYet";
    h.Seconds(1.5f);
    EXPECT_TRUE(sound.Loops().empty());
    audio->ambient = AudioClips::Ambient;
    SoundBank::Ready();
    EXPECT_EQ(sound.Loops(), Strings{AudioClips::Ambient});
    // Ready again while it plays: still one.
    SoundBank::Ready();
    EXPECT_EQ(sound.Loops(), Strings{AudioClips::Ambient});
}

TEST(AudioManager, TheOlderSwitchesFlipStoreAndApply) {
    SoundRecorder sound;
    WindowHarness h;
    AudioManager::LoadAudioState();
    EXPECT_EQ(sound.player().SoundVolume(), 1.0f);
    EXPECT_EQ(sound.player().MusicVolume(), 1.0f);
    AudioManager::MusicClick();
    EXPECT_EQ(sound.player().MusicVolume(), 0.0f);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("music", -1), 0);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("sound", -1), 1);
    AudioManager::SoundClick();
    AudioManager::SoundClick();
    AudioManager::SoundClick();
    EXPECT_EQ(sound.player().SoundVolume(), 0.0f);
    // What was stored is what the next start applies.
    sound.player().SetSoundVolume(1);
    sound.player().SetMusicVolume(1);
    AudioManager::LoadAudioState();
    EXPECT_EQ(sound.player().SoundVolume(), 0.0f);
    EXPECT_EQ(sound.player().MusicVolume(), 0.0f);
}
