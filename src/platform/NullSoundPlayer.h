#pragma once
// A sound player that plays nothing and records what it was asked, for tests
// of the game's sound rules. Plays last until stopped, or until the test says
// they finished (Finish, FinishOneShots).
#include <map>
#include <vector>

#include "platform/ISoundPlayer.h"
#include "platform/SoundPlays.h"

namespace platform {

class NullSoundPlayer : public ISoundPlayer {
public:
    struct Request {
        enum class Kind { OneShot, Loop, Stop, StopAll, SetVolume, MusicVolume, SoundVolume };
        Kind kind;
        std::string clip;  // OneShot, Loop, Stop (when the play was known)
        PlayId id = None;  // what was returned or addressed
        SoundChannel channel = SoundChannel::Sound;
        float volume = 0;  // as heard at that moment (play requests), or as set
    };
    struct Clip {
        std::size_t frames = 0;
        int sampleRate = 0;
        int channels = 0;
        std::filesystem::path file;
    };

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

    const std::vector<Request>& Requests() const { return _requests; }
    void ClearRequests() { _requests.clear(); }
    // Clips asked to play (one-shots and loops), in order, missing ones included.
    std::vector<std::string> PlayedClips() const;
    const Clip* FindClip(const std::string& name) const;
    // The volume a play would be heard at now; 0 when it is not playing.
    float HeardVolume(PlayId id) const;
    std::vector<PlayId> Playing() const;

    void Finish(PlayId id) { _plays.Remove(id); }
    void FinishOneShots();

private:
    PlayId Start(const std::string& clip, SoundChannel channel, float volume, bool loop);

    std::map<std::string, Clip> _clips;
    SoundPlays _plays;
    std::vector<Request> _requests;
};

}  // namespace platform
