/*
 * Stands in for a sound player without producing sound: it keeps registered clips in _clips,
 * running plays in _plays, and a log of play, stop and volume calls in _requests. PlayOneShot and
 * PlayLoop both go through Start, and the other calls look plays up by the id it returned. Nothing
 * here times a one-shot out, so it counts as playing until it is stopped, cleared or ended by
 * FinishOneShots.
 */
#include "platform/NullSoundPlayer.h"

#include <system_error>

#include "engine/Debug.h"

namespace platform {

bool NullSoundPlayer::RegisterClip(const std::string& name, std::span<const float> samples, int sampleRate,
                                   int channels) {
    if (!SoundPlays::CheckSamples(name, samples.size(), sampleRate, channels)) return false;
    _plays.RemoveClip(name);
    // Stores the length per channel: 88200 samples in 2 channels become 44100. The division comes
    // only after CheckSamples has accepted the values.
    _clips[name] = Clip{samples.size() / static_cast<std::size_t>(channels), sampleRate, channels, {}};
    return true;
}

bool NullSoundPlayer::RegisterClipFile(const std::string& name, const std::filesystem::path& file) {
    // With the error code, a path that cannot be examined gives false instead of an exception.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        engine::Debug::LogError("Sound: clip \"" + name + "\" not registered: no file " + file.string());
        return false;
    }
    _plays.RemoveClip(name);
    // The file is not opened, so its length, rate and channel count stay zero and just the path is
    // kept.
    _clips[name] = Clip{0, 0, 0, file};
    return true;
}

bool NullSoundPlayer::HasClip(const std::string& name) const { return _clips.count(name) != 0; }

NullSoundPlayer::PlayId NullSoundPlayer::Start(const std::string& clip, SoundChannel channel, float volume,
                                               bool loop) {
    SoundPlays::Play play{clip, channel, SoundPlays::Clamp(volume), loop};
    PlayId id = None;
    if (HasClip(clip)) id = _plays.Add(play);
    else _plays.ReportMissing(clip);
    // Logged even when the clip is missing, then with the id None, so PlayedClips lists what was
    // asked for and not just what started. The volume logged is the one from Effective, while
    // SetVolume logs the clamped value it was given.
    _requests.push_back({loop ? Request::Kind::Loop : Request::Kind::OneShot, clip, id, channel,
                         _plays.Effective(play)});
    return id;
}

NullSoundPlayer::PlayId NullSoundPlayer::PlayOneShot(const std::string& clip, float volume) {
    return Start(clip, SoundChannel::Sound, volume, false);
}

NullSoundPlayer::PlayId NullSoundPlayer::PlayLoop(const std::string& clip, SoundChannel channel, float volume) {
    return Start(clip, channel, volume, true);
}

bool NullSoundPlayer::IsPlaying(PlayId id) const { return _plays.Find(id) != nullptr; }

std::string NullSoundPlayer::ClipOf(PlayId id) const {
    const auto* play = _plays.Find(id);
    return play ? play->clip : std::string();
}

void NullSoundPlayer::SetVolume(PlayId id, float volume) {
    auto* play = _plays.Find(id);
    if (play) play->volume = SoundPlays::Clamp(volume);
    // An unknown id is logged too, with an empty clip name and the Sound channel.
    _requests.push_back({Request::Kind::SetVolume, play ? play->clip : std::string(), id,
                         play ? play->channel : SoundChannel::Sound, SoundPlays::Clamp(volume)});
}

void NullSoundPlayer::Stop(PlayId id) {
    // Logged before the removal, because ClipOf can no longer find the name afterwards.
    _requests.push_back({Request::Kind::Stop, ClipOf(id), id});
    _plays.Remove(id);
}

void NullSoundPlayer::StopAll() {
    _requests.push_back({Request::Kind::StopAll, {}, None});
    _plays.Clear();
}

void NullSoundPlayer::SetMusicVolume(float volume) {
    _plays.SetGlobal(SoundChannel::Music, volume);
    // Read back after SetGlobal, so the log holds the volume in force and not the raw argument.
    _requests.push_back({Request::Kind::MusicVolume, {}, None, SoundChannel::Music, MusicVolume()});
}

void NullSoundPlayer::SetSoundVolume(float volume) {
    _plays.SetGlobal(SoundChannel::Sound, volume);
    _requests.push_back({Request::Kind::SoundVolume, {}, None, SoundChannel::Sound, SoundVolume()});
}

std::vector<std::string> NullSoundPlayer::PlayedClips() const {
    std::vector<std::string> clips;
    for (const auto& r : _requests)
        if (r.kind == Request::Kind::OneShot || r.kind == Request::Kind::Loop) clips.push_back(r.clip);
    return clips;
}

const NullSoundPlayer::Clip* NullSoundPlayer::FindClip(const std::string& name) const {
    auto it = _clips.find(name);
    return it == _clips.end() ? nullptr : &it->second;
}

float NullSoundPlayer::HeardVolume(PlayId id) const {
    const auto* play = _plays.Find(id);
    return play ? _plays.Effective(*play) : 0.0f;
}

std::vector<NullSoundPlayer::PlayId> NullSoundPlayer::Playing() const {
    std::vector<PlayId> ids;
    for (const auto& [id, play] : _plays.All()) ids.push_back(id);
    return ids;
}

void NullSoundPlayer::FinishOneShots() {
    // Loops stay. erase returns the following entry, which keeps the walk valid while it removes.
    for (auto it = _plays.All().begin(); it != _plays.All().end();)
        it = it->second.loop ? std::next(it) : _plays.All().erase(it);
}

}  // namespace platform
