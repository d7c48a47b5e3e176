/*
 * Keeps the two on/off values and pushes each one to the sound player as a volume of 0 or 1.
 * LoadAudioState has to run before the first click: a click stores both values, so clicking sound
 * earlier would write the default music value of 1 over a stored 0.
 */
#include "screens/AudioManager.h"

#include <string>

#include "engine/Debug.h"
#include "platform/PlayerPrefs.h"
#include "platform/SoundPlayer.h"

using platform::PlayerPrefs;

int AudioManager::sound = 1;
int AudioManager::music = 1;

void AudioManager::LoadAudioState() {
    sound = PlayerPrefs::GetInt(SoundKey, 1);
    music = PlayerPrefs::GetInt(MusicKey, 1);
    platform::SoundPlayer::Get().SetSoundVolume(static_cast<float>(sound));
    platform::SoundPlayer::Get().SetMusicVolume(static_cast<float>(music));
}

// Any value other than 1 becomes 1.
void AudioManager::SoundClick() {
    sound = sound == 1 ? 0 : 1;
    engine::Debug::Log("sound setted to " + std::to_string(sound));
    platform::SoundPlayer::Get().SetSoundVolume(static_cast<float>(sound));
    Save();
}

void AudioManager::MusicClick() {
    music = music == 1 ? 0 : 1;
    engine::Debug::Log("music setted to " + std::to_string(music));
    platform::SoundPlayer::Get().SetMusicVolume(static_cast<float>(music));
    Save();
}

void AudioManager::Save() {
    PlayerPrefs::SetInt(SoundKey, sound);
    PlayerPrefs::SetInt(MusicKey, music);
}
