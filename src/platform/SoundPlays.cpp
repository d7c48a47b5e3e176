/*
 * Keeps plays in a map by id, with the two channel volumes apart from each play's own, so a global
 * change leaves the plays as they are. Callers add a play, look it up by the id they got back and
 * remove it when done; no sound is started or stopped here.
 */
#include "platform/SoundPlays.h"

#include <cmath>

#include "engine/Debug.h"

namespace platform {

ISoundPlayer::PlayId SoundPlays::Add(Play play) {
    ISoundPlayer::PlayId id = _nextId++;
    // Steps over None when the counter reaches it, so that value is not handed out as an id.
    if (_nextId == ISoundPlayer::None) _nextId = 1;
    _plays[id] = std::move(play);
    return id;
}

SoundPlays::Play* SoundPlays::Find(ISoundPlayer::PlayId id) {
    auto it = _plays.find(id);
    return it == _plays.end() ? nullptr : &it->second;
}

const SoundPlays::Play* SoundPlays::Find(ISoundPlayer::PlayId id) const {
    auto it = _plays.find(id);
    return it == _plays.end() ? nullptr : &it->second;
}

std::vector<int> SoundPlays::RemoveClip(const std::string& clip) {
    std::vector<int> voices;
    for (auto it = _plays.begin(); it != _plays.end();) {
        if (it->second.clip != clip) {
            ++it;
            continue;
        }
        // Read before the erase destroys the play. A play without a mixer channel adds its -1 to
        // the list.
        voices.push_back(it->second.voice);
        it = _plays.erase(it);
    }
    return voices;
}

void SoundPlays::SetGlobal(SoundChannel channel, float volume) {
    (channel == SoundChannel::Music ? _music : _sound) = Clamp(volume);
}

float SoundPlays::Clamp(float volume) {
    // NaN fails both comparisons below and would pass through unclamped, so it becomes silence.
    if (std::isnan(volume)) return 0.0f;
    return volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
}

bool SoundPlays::CheckSamples(const std::string& name, std::size_t count, int sampleRate, int channels) {
    const char* problem = nullptr;
    // The channel count is checked first because the last test divides by it. In stereo, 5 samples
    // leave half a frame and are refused.
    if (channels != 1 && channels != 2) problem = "only one or two channels";
    else if (sampleRate < 1000 || sampleRate > 192000) problem = "the sample rate is out of range";
    else if (count == 0) problem = "no samples";
    else if (count % static_cast<std::size_t>(channels) != 0) problem = "the samples do not fill the last frame";
    if (!problem) return true;
    engine::Debug::LogError("Sound: clip \"" + name + "\" not registered: " + problem);
    return false;
}

void SoundPlays::ReportMissing(const std::string& clip) {
    if (_reported.insert(clip).second) engine::Debug::LogWarning("Sound: no clip named \"" + clip + "\"");
}

}  // namespace platform
