#pragma once
// The sound player on SDL2_mixer. Without a usable audio device it runs
// silently (saying so once in the log) and keeps the same bookkeeping, so
// the game behaves the same with or without sound.
#include <map>
#include <memory>
#include <vector>

#include "platform/ISoundPlayer.h"
#include "platform/SoundPlays.h"

struct Mix_Chunk;

namespace platform::sdl {

class SdlSoundPlayer : public ISoundPlayer {
public:
    // Only one may exist at a time: the mixer is global.
    SdlSoundPlayer();
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    bool RegisterClip(const std::string& name, std::span<const float> samples, int sampleRate, int channels) override;
    bool RegisterClipFile(const std::string& name, const std::filesystem::path& file) override;
    bool HasClip(const std::string& name) const override;
    PlayId PlayOneShot(const std::string& clip, float volume = 1.0f) override;
    PlayId PlayLoop(const std::string& clip, SoundChannel channel = SoundChannel::Music, float volume = 1.0f) override;
    bool IsPlaying(PlayId id) const override;
    std::string ClipOf(PlayId id) const override;
    void SetVolume(PlayId id, float volume) override;
    void Stop(PlayId id) override;
    void StopAll() override;
    void SetMusicVolume(float volume) override;
    float MusicVolume() const override { return _plays.Global(SoundChannel::Music); }
    void SetSoundVolume(float volume) override;
    float SoundVolume() const override { return _plays.Global(SoundChannel::Sound); }

    // True when nothing can be heard: no device, or a driver without output.
    bool IsSilent() const { return _silent; }
    // Whether the mixer is running (false when there is no device at all).
    bool HasMixer() const { return _mixerOpen; }

private:
    struct Clip {
        Mix_Chunk* chunk = nullptr;
        std::vector<std::uint8_t> pcm;  // the chunk's samples when we converted them
    };

    PlayId Start(const std::string& clip, SoundChannel channel, float volume, bool loop);
    void ApplyVolume(PlayId id, const SoundPlays::Play& play);
    void Replace(const std::string& name, Clip clip);
    void Halt(int voice);
    void ForgetFinished();

    bool _audioInit = false;
    bool _mixerOpen = false;
    bool _silent = true;
    int _frequency = 0;
    std::uint16_t _format = 0;
    int _channels = 0;
    std::map<std::string, Clip> _clips;
    SoundPlays _plays;
    std::vector<PlayId> _voiceOwner;  // which play each mixer channel serves
};

}  // namespace platform::sdl
