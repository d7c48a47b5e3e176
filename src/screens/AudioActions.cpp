#include "screens/AudioActions.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scheduler.h"
#include "frame/EventManager.h"
#include "platform/SoundPlayer.h"
#include "screens/DialogModal.h"
#include "screens/InfoModal.h"
#include "screens/SoundBank.h"
#include "screens/UIWindow.h"
#include "shared/Variables.h"

namespace {
platform::ISoundPlayer& Player() { return platform::SoundPlayer::Get(); }
}  // namespace

std::vector<AudioActions::SoundEntity> AudioActions::DefaultSounds() {
    std::vector<SoundEntity> all;
    // The casts need the SoundType values to run from 0 to SoundTypeCount - 1 without gaps.
    for (int i = 0; i < SoundTypeCount; ++i) all.push_back({static_cast<SoundType>(i), AudioClips::NameOf(static_cast<SoundType>(i))});
    return all;
}

void AudioActions::OnEnable() {
    Player().SetMusicVolume(WSettings::GetVolume(WSettings::TogglesType::Music));
    Player().SetSoundVolume(WSettings::GetVolume(WSettings::TogglesType::Sound));
    _subscriptions.Connect(WSettings::VolumeChanged, this, &AudioActions::OnVolumeChanged);
    for (const auto* list : {&closeButtons, &packButtons, &levelButtons})
        for (const auto& button : *list) ConnectButton(button, SoundType::ButtonClick);
    for (const ButtonSoundPack& pack : buttonPacks)
        for (const auto& button : pack.buttons) ConnectButton(button, SoundType::ButtonClick);
    for (const auto& [button, type] : _assigned) ConnectButton(button, type);
    _subscriptions.Connect(InfoModal::onOkClick, this, &AudioActions::PlayButtonClick);
    _subscriptions.Connect(DialogModal::onOkClick, this, &AudioActions::PlayButtonClick);
    _subscriptions.Connect(DialogModal::onNoClick, this, &AudioActions::PlayButtonClick);
    for (const HookBinding& binding : hooks)
        if (binding.hook && binding.handler) _subscriptions.Connect(*binding.hook, this, binding.handler);
    _subscriptions.Listen<events::FurnaceState>(this, &AudioActions::OnFurnaceState);
    _subscriptions.Listen<events::OpenedWindow>(this, &AudioActions::OnOpenedWindow);
    _subscriptions.Connect(SoundBank::Ready, this, &AudioActions::OnClipsReady);
}

void AudioActions::OnDisable() {
    _subscriptions.StopAll();
    // Button links are not part of _subscriptions, so each is undone with the handler stored for
    // it. A button destroyed meanwhile gives null and is passed over.
    for (ButtonSound& b : _buttonSounds)
        if (engine::Button* button = b.button.get()) button->onClick.Disconnect(b.handler);
    // Left filled, this list would make ConnectButton take the buttons for connected on the next
    // enable and leave them silent.
    _buttonSounds.clear();
}

void AudioActions::Start() {
    PlayAmbient();
    // A single second try, made only if the loop is not running by then. The handle lets the
    // callback find out that this object is gone.
    engine::Engine::Current().scheduler().AfterSeconds(AmbientRetryDelay, [self = engine::Handle<AudioActions>(this)] {
        AudioActions* audio = self.get();
        if (audio && !Player().IsPlaying(audio->_ambiendID)) audio->PlayAmbient();
    }, this);
}

// ---- buttons ---------------------------------------------------------------------------

void AudioActions::ConnectButton(const engine::Handle<engine::Button>& handle, SoundType type) {
    engine::Button* button = handle.get();
    if (!button) return;
    // A button listed twice still clicks once.
    for (const ButtonSound& b : _buttonSounds)
        if (b.button.get() == button) return;
    engine::Handle<AudioActions> self(this);
    auto handler = engine::Signal<>::Handler::Owned(this, [self, type] {
        if (AudioActions* audio = self.get()) audio->Play(type);
    });
    // The same handler object goes into the list below, since OnDisable needs it to disconnect.
    button->onClick.Connect(handler);
    _buttonSounds.push_back({handle, handler});
}

// The first sound given to a button stays; later calls for it are ignored. While this component is
// inactive the button is only remembered, and OnEnable links it.
void AudioActions::AssignSoundToButton(engine::Button* button, SoundType type) {
    if (!button) return;
    for (const auto& [b, t] : _assigned)
        if (b.get() == button) return;
    _assigned.emplace_back(engine::Handle<engine::Button>(button), type);
    if (isActiveAndEnabled()) ConnectButton(_assigned.back().first, type);
}

// ---- sounds and music ------------------------------------------------------------------

void AudioActions::Play(SoundType type) {
    const SoundEntity* found = nullptr;
    int matches = 0;
    for (const SoundEntity& s : sounds) {
        if (s.type != type) continue;
        found = &s;
        ++matches;
    }
    // No entry, or two that disagree: nothing is played.
    if (matches != 1) return;
    Player().PlayOneShot(found->entity);
}

// Starts a loop without testing for a running one, and only the newest id is kept. The volume,
// clip and retry handlers therefore check IsPlaying first.
void AudioActions::PlayAmbient() {
    // Not made yet (a first start): the bank's Ready starts it.
    if (!Player().HasClip(ambient)) return;
    _ambiendID = Player().PlayLoop(ambient, platform::SoundChannel::Music);
}

// Only music needs work here, because the ambient loop is already running when the setting
// changes. If it is not running, the change also serves as an occasion to start it.
void AudioActions::UpdateVolume(WSettings::TogglesType type, float value) {
    if (type != WSettings::TogglesType::Music) return;
    Player().SetVolume(_ambiendID, value);
    if (!Player().IsPlaying(_ambiendID)) PlayAmbient();
}

void AudioActions::OnVolumeChanged(WSettings::TogglesType type, float value) { UpdateVolume(type, value); }

void AudioActions::OnClipsReady() {
    if (!Player().IsPlaying(_ambiendID)) PlayAmbient();
}

// The sound is looked up when the delay ends, not now, so a change to sounds in between counts.
void AudioActions::PlayLevelCompletedLater() {
    engine::Handle<AudioActions> self(this);
    engine::Engine::Current().scheduler().AfterSeconds(LevelCompletedDelay, [self] {
        if (AudioActions* audio = self.get()) audio->Play(SoundType::LevelCompleted);
    }, this);
}

// Only the music volume is lowered; the sound volume is left as it is.
void AudioActions::OnLastPackLevelEnd() {
    Play(SoundType::PackEnd);
    MuteSoundForLastLevel();
}

void AudioActions::MuteSoundForLastLevel() {
    // A second mute before the window closes keeps the volume saved first, not the silence.
    if (musicVolumeOnStartMute < 0) musicVolumeOnStartMute = Player().MusicVolume();
    Player().SetMusicVolume(0);
}

// A negative value means not muted, so a saved volume of 0 still counts as saved. From 0.6, two
// mutes keep 0.6, the first unmute restores it and resets the mark to -1, and a further unmute
// changes nothing.
void AudioActions::UnMuteSoundAfterLastLevel() {
    if (musicVolumeOnStartMute >= 0) Player().SetMusicVolume(musicVolumeOnStartMute);
    musicVolumeOnStartMute = -1;
}

void AudioActions::ShopEntered() { Play(SoundType::ShopEntered); }

// The scene's binding of the shop: its window opening.
void AudioActions::OnOpenedWindow(const events::OpenedWindow& e) {
    if (e.window.value == static_cast<int>(UIWindow::WindowType::Shop)) ShopEntered();
}

// ---- the furnace ---------------------------------------------------------------------------

bool AudioActions::IsFurnaceOpen() const {
    // When furnaceWindow is set it alone decides, and the window list is not consulted.
    if (engine::GameObject* root = furnaceWindow.get()) return root->activeInHierarchy();
    UIWindow* windows = UIWindow::Instance();
    if (!windows) return false;
    // The last entry of the type, as the manager finds windows, without its complaint when there is none.
    for (auto it = windows->windows.rbegin(); it != windows->windows.rend(); ++it)
        if (it->type == UIWindow::WindowType::Furnace) return it->entity && it->entity->activeInHierarchy();
    return false;
}

// A repeated state with the same clip lets the loop run on instead of starting it over.
void AudioActions::PlayFurnace(const std::string& clip) {
    const bool playing = furnaceId != platform::ISoundPlayer::None && Player().IsPlaying(furnaceId);
    if (playing && Player().ClipOf(furnaceId) == clip) return;
    // The old loop is stopped before furnaceId is overwritten, as its id would be lost afterwards
    // and nothing here could stop it.
    Player().Stop(furnaceId);
    furnaceId = Player().PlayLoop(clip, platform::SoundChannel::Sound);
}

void AudioActions::OnFurnaceState(const events::FurnaceState& e) {
    const std::string& state = e.state;
    engine::Debug::Log("FURNACE OPENED WITH " + state);
    if (state == "closed") {
        Player().Stop(furnaceId);
        furnaceId = platform::ISoundPlayer::None;
        return;
    }
    if (!IsFurnaceOpen()) return;
    if (state == "working") PlayFurnace(furnaceWorking);
    else if (state == "notworking") PlayFurnace(furnaceNotWorking);
}
