#pragma once
// The bookkeeping every sound player shares: plays by id, the two global
// volumes, and the checks on registered samples.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/ISoundPlayer.h"

namespace platform {

class SoundPlays {
public:
    struct Play {
        std::string clip;
        SoundChannel channel = SoundChannel::Sound;
        float volume = 1.0f;  // the play's own, before the global one
        bool loop = false;
        int voice = -1;       // the mixer's channel, where there is one
    };

    ISoundPlayer::PlayId Add(Play play);
    Play* Find(ISoundPlayer::PlayId id);
    const Play* Find(ISoundPlayer::PlayId id) const;
    void Remove(ISoundPlayer::PlayId id) { _plays.erase(id); }
    void Clear() { _plays.clear(); }
    // Forgets the plays of a clip; gives back their mixer channels.
    std::vector<int> RemoveClip(const std::string& clip);
    std::map<ISoundPlayer::PlayId, Play>& All() { return _plays; }
    const std::map<ISoundPlayer::PlayId, Play>& All() const { return _plays; }

    float Global(SoundChannel channel) const { return channel == SoundChannel::Music ? _music : _sound; }
    void SetGlobal(SoundChannel channel, float volume);
    // What the listener hears: own volume times the channel's.
    float Effective(const Play& play) const { return play.volume * Global(play.channel); }

    static float Clamp(float volume);
    // Logs why samples cannot make a clip.
    static bool CheckSamples(const std::string& name, std::size_t count, int sampleRate, int channels);
    // Logs a missing clip the first time it is asked for.
    void ReportMissing(const std::string& clip);

private:
    std::map<ISoundPlayer::PlayId, Play> _plays;
    ISoundPlayer::PlayId _nextId = 1;
    float _music = 1.0f;
    float _sound = 1.0f;
    std::set<std::string> _reported;
};

}  // namespace platform
