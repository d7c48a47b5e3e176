#pragma once
// The sound layer: game events to sounds, the background music and the
// furnace's loops, at the volumes the settings switches keep.
//
// What it hears is bound by the scene (the builder fills `hooks` with the
// board's, the economy's and the level flow's hooks and the handler each one
// calls), the modals' buttons, the buttons in its lists, "FurnaceState" and
// the settings window's volume changes; all of it only while it is enabled.
#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/Signal.h"
#include "frame/Events.h"
#include "frame/SubscriptionList.h"
#include "platform/ISoundPlayer.h"
#include "screens/AudioClips.h"
#include "screens/SoundType.h"
#include "screens/WSettings.h"
#include "shared/MonoSingleton.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class AudioActions : public MonoSingleton<AudioActions> {
public:
    struct SoundEntity {
        SoundType type;
        std::string entity;  // the clip's name in the sound player
    };
    struct ButtonSoundPack {
        std::string name;
        std::vector<engine::Handle<engine::Button>> buttons;
    };
    // A hook of another part of the game and the handler it calls here.
    struct HookBinding {
        engine::Signal<>* hook;
        void (AudioActions::*handler)();
    };

    static constexpr float LevelCompletedDelay = 0.5f;
    static constexpr float AmbientRetryDelay = 1.0f;

    std::string ambient = AudioClips::Ambient;
    std::vector<SoundEntity> sounds = DefaultSounds();
    std::vector<engine::Handle<engine::Button>> closeButtons;
    std::vector<engine::Handle<engine::Button>> packButtons;
    std::vector<engine::Handle<engine::Button>> levelButtons;
    std::vector<ButtonSoundPack> buttonPacks;
    std::vector<HookBinding> hooks;
    std::string furnaceWorking = AudioClips::FurnaceWorking;
    std::string furnaceNotWorking = AudioClips::FurnaceNotWorking;
    // The furnace window's root; when unset the window manager's furnace window is asked.
    engine::Handle<engine::GameObject> furnaceWindow;

    platform::ISoundPlayer::PlayId _ambiendID = platform::ISoundPlayer::None;
    float musicVolumeOnStartMute = -1;  // -1: nothing saved
    platform::ISoundPlayer::PlayId furnaceId = platform::ISoundPlayer::None;

    // One entry per sound type, each the clip of its name.
    static std::vector<SoundEntity> DefaultSounds();

    // Gives a button a sound of its own, once however often it is asked.
    void AssignSoundToButton(engine::Button* button, SoundType type);
    void Play(SoundType type);
    void PlayAmbient();
    void UpdateVolume(WSettings::TogglesType type, float value);
    // The pack-end sound plays alone: the music is silenced (its volume saved)
    // until the level-completed window closes.
    void MuteSoundForLastLevel();
    void UnMuteSoundAfterLastLevel();
    void ShopEntered();

    // What the hooks call.
    void PlayButtonClick() { Play(SoundType::ButtonClick); }
    void PlayBandBounce() { Play(SoundType::BandBounce); }
    void PlayDotPlaced() { Play(SoundType::DotPlaced); }
    void PlayHintBell() { Play(SoundType::HintBell); }
    void PlayRewardTaken() { Play(SoundType::RewardTaken); }
    void PlayCakePartAdded() { Play(SoundType::CakePartAdded); }
    void PlayCakeLastPartAdded() { Play(SoundType::CakeLastPartAdded); }
    // The level is solved: its sound half a second later.
    void PlayLevelCompletedLater();
    // The last level of a pack: the pack-end sound over silenced music.
    void OnLastPackLevelEnd();
    void OnLevelWindowClosed() { UnMuteSoundAfterLastLevel(); }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    struct ButtonSound {
        engine::Handle<engine::Button> button;
        engine::Signal<>::Handler handler;
    };
    void ConnectButton(const engine::Handle<engine::Button>& button, SoundType type);
    void OnVolumeChanged(WSettings::TogglesType type, float value);
    void OnFurnaceState(const events::FurnaceState& e);
    void OnOpenedWindow(const events::OpenedWindow& e);
    void OnClipsReady();
    bool IsFurnaceOpen() const;
    void PlayFurnace(const std::string& clip);

    SubscriptionList _subscriptions;
    std::vector<ButtonSound> _buttonSounds;
    std::vector<std::pair<engine::Handle<engine::Button>, SoundType>> _assigned;
};
