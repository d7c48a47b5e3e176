#pragma once
// The sound player the game talks to. Clips are registered by name (from
// samples the game synthesizes, or from a file) and played by name; every play
// gets an id to ask about or stop it. Two global volumes: music for looping
// music, sound for one-shot and looping effects. A play's own volume is
// multiplied by its global one.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace platform {

enum class SoundChannel { Music, Sound };

class ISoundPlayer {
public:
    using PlayId = std::uint32_t;
    static constexpr PlayId None = 0;  // what a play that could not start returns

    virtual ~ISoundPlayer() = default;

    // Interleaved samples in -1..1, one or two channels. A clip of the same name
    // is replaced (its plays stop). False, with a log line, for unusable data.
    virtual bool RegisterClip(const std::string& name, std::span<const float> samples, int sampleRate,
                              int channels) = 0;
    virtual bool RegisterClipFile(const std::string& name, const std::filesystem::path& file) = 0;
    virtual bool HasClip(const std::string& name) const = 0;

    // Once, at the sound volume.
    virtual PlayId PlayOneShot(const std::string& clip, float volume = 1.0f) = 0;
    // Until stopped, at the volume of the given channel.
    virtual PlayId PlayLoop(const std::string& clip, SoundChannel channel = SoundChannel::Music,
                            float volume = 1.0f) = 0;

    virtual bool IsPlaying(PlayId id) const = 0;
    // The clip of a play that is still playing; empty otherwise.
    virtual std::string ClipOf(PlayId id) const = 0;
    virtual void SetVolume(PlayId id, float volume) = 0;
    virtual void Stop(PlayId id) = 0;
    virtual void StopAll() = 0;

    // 0..1; values outside are clamped. Applies at once to what is playing.
    virtual void SetMusicVolume(float volume) = 0;
    virtual float MusicVolume() const = 0;
    virtual void SetSoundVolume(float volume) = 0;
    virtual float SoundVolume() const = 0;
};

}  // namespace platform
