/*
 * Plays named clips through SDL_mixer and keeps working, silently, when no audio device can be
 * opened. Registering stores a clip in the device's own format; Start then picks a free mixer
 * channel, records the play in _plays and notes its id in _voiceOwner. That owner entry decides
 * whether an id still controls its channel, because channels are reused after a sound ends.
 * Finished plays are cleared at the next Start, not when they end.
 */
#include "platform/sdl/SdlSoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/Debug.h"

namespace platform::sdl {

namespace {

// SDL_mixer keeps one device and one set of channels for the whole process, so two players would
// halt each other's sounds.
std::atomic<bool> g_exists{false};
// Both the number of mixer channels and the size of _voiceOwner. With 32 sounds running, the next
// one is refused.
constexpr int Voices = 32;

// On a Linux desktop with no sound server and no sound card, SDL's last try,
// ALSA, fills standard error with the library's complaints; asking nothing is
// the same silence without them. A driver named in SDL_AUDIODRIVER is always tried.
bool MayHaveSoundOutput() {
#if defined(__linux__) && !defined(__ANDROID__)
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
    // The overloads that take an error code do not throw when a path is missing or unreadable.
    std::error_code ec;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        const std::filesystem::path dir(runtime);
        // The sockets on which PulseAudio and PipeWire usually listen.
        if (std::filesystem::exists(dir / "pulse" / "native", ec) || std::filesystem::exists(dir / "pipewire-0", ec)) return true;
    }
    // A missing folder gives an empty loop. ALSA names its stream devices with this prefix, such
    // as pcmC0D0p.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", ec))
        if (entry.path().filename().string().rfind("pcm", 0) == 0) return true;
    return false;
#else
    return true;
#endif
}

// Scales to the mixer's range, which ends at 128: 0.5 becomes 64.
int MixerVolume(float volume) { return static_cast<int>(std::lround(SoundPlays::Clamp(volume) * MIX_MAX_VOLUME)); }

}  // namespace

// Only a second player is an error. Any failure of the audio leaves a usable silent object, and
// the two flags record how far the set-up came so that the destructor undoes just that.
SdlSoundPlayer::SdlSoundPlayer() {
    // Sets the flag and reads the old value in one step, so two threads cannot both pass. When
    // this throws, the destructor does not run and the flag stays with the first player.
    if (g_exists.exchange(true)) throw std::logic_error("SdlSoundPlayer: only one can exist at a time");
    if (!MayHaveSoundOutput()) {
        engine::Debug::LogWarning("Sound: no sound server or sound card; playing silently");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Debug::LogWarning(std::string("Sound: no audio device (") + SDL_GetError() + "); playing silently");
        return;
    }
    _audioInit = true;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        engine::Debug::LogWarning(std::string("Sound: no audio device (") + Mix_GetError() + "); playing silently");
        return;
    }
    _mixerOpen = true;
    // The device may have settled on other values than those asked for; RegisterClip converts to
    // what is read here.
    Mix_QuerySpec(&_frequency, &_format, &_channels);
    Mix_AllocateChannels(Voices);
    _voiceOwner.assign(Voices, None);
    const char* driver = SDL_GetCurrentAudioDriver();
    std::string name = driver ? driver : "";
    // These drivers open normally, so the mixer still runs and plays end in their own time.
    _silent = name == "dummy" || name == "disk";
    if (_silent) engine::Debug::LogWarning("Sound: audio driver \"" + name + "\" has no output; playing silently");
}

// Channels stop before their chunks are freed, and the chunks go before the mixer closes. Without
// a mixer no chunk was ever made. The flag is cleared last, so a new player cannot start during
// the clean-up.
SdlSoundPlayer::~SdlSoundPlayer() {
    if (_mixerOpen) {
        Mix_HaltChannel(-1);
        for (auto& [name, clip] : _clips) Mix_FreeChunk(clip.chunk);
        Mix_CloseAudio();
    }
    if (_audioInit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_exists = false;
}

void SdlSoundPlayer::Halt(int voice) {
    // Plays made without a mixer have no channel, hence the test for a negative voice.
    if (_mixerOpen && voice >= 0) {
        Mix_HaltChannel(voice);
        _voiceOwner[static_cast<std::size_t>(voice)] = None;
    }
}

// Stops the plays of the old clip first, because the mixer would otherwise go on reading samples
// that are about to be freed.
void SdlSoundPlayer::Replace(const std::string& name, Clip clip) {
    for (int voice : _plays.RemoveClip(name)) Halt(voice);
    auto it = _clips.find(name);
    if (it != _clips.end()) {
        if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
        _clips.erase(it);
    }
    // The chunk points into the clip's own samples, so the clip must be moved: a copy would hold
    // them at another address.
    _clips.emplace(name, std::move(clip));
}

bool SdlSoundPlayer::RegisterClip(const std::string& name, std::span<const float> samples, int sampleRate,
                                  int channels) {
    // Checked even without a mixer, so bad samples are refused on a silent machine too.
    if (!SoundPlays::CheckSamples(name, samples.size(), sampleRate, channels)) return false;
    Clip clip;
    if (_mixerOpen) {
        SDL_AudioCVT cvt;
        // A negative result is an error; 0 means the samples already fit the device.
        if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(channels), sampleRate, _format,
                              static_cast<Uint8>(_channels), _frequency) < 0) {
            engine::Debug::LogError("Sound: clip \"" + name + "\" not registered: " + SDL_GetError());
            return false;
        }
        cvt.len = static_cast<int>(samples.size_bytes());
        // The conversion works in place and may grow on the way: 4000 bytes with a len_mult of 2
        // need a buffer of 8000.
        clip.pcm.resize(static_cast<std::size_t>(cvt.len) * static_cast<std::size_t>(cvt.len_mult));
        std::memcpy(clip.pcm.data(), samples.data(), samples.size_bytes());
        cvt.buf = clip.pcm.data();
        if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
            engine::Debug::LogError("Sound: clip \"" + name + "\" not registered: " + SDL_GetError());
            return false;
        }
        // Cut to the real length, or the rest of the work buffer would be heard. This must precede
        // taking the pointer for the chunk.
        clip.pcm.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
        // The chunk borrows the converted samples, which the clip keeps.
        clip.chunk = Mix_QuickLoad_RAW(clip.pcm.data(), static_cast<Uint32>(clip.pcm.size()));
        if (!clip.chunk) {
            engine::Debug::LogError("Sound: clip \"" + name + "\" not registered: " + Mix_GetError());
            return false;
        }
    }
    // Comes last, so a failed registration leaves an older clip of that name untouched.
    Replace(name, std::move(clip));
    return true;
}

// The mixer loads the file and owns its samples, so pcm stays empty. Without a mixer only the
// file's presence is checked, not its content.
bool SdlSoundPlayer::RegisterClipFile(const std::string& name, const std::filesystem::path& file) {
    Clip clip;
    if (_mixerOpen) {
        clip.chunk = Mix_LoadWAV(file.c_str());
        if (!clip.chunk) {
            engine::Debug::LogError("Sound: clip \"" + name + "\" not registered: " + Mix_GetError());
            return false;
        }
    } else {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            engine::Debug::LogError("Sound: clip \"" + name + "\" not registered: no file " + file.string());
            return false;
        }
    }
    Replace(name, std::move(clip));
    return true;
}

bool SdlSoundPlayer::HasClip(const std::string& name) const { return _clips.count(name) != 0; }

// Drops plays that have ended and frees their channels. Erasing returns the next iterator, so the
// loop advances only for plays that are kept.
void SdlSoundPlayer::ForgetFinished() {
    for (auto it = _plays.All().begin(); it != _plays.All().end();) {
        if (IsPlaying(it->first)) {
            ++it;
            continue;
        }
        // The channel is released only if this play still owns it.
        if (it->second.voice >= 0 && _voiceOwner[static_cast<std::size_t>(it->second.voice)] == it->first)
            _voiceOwner[static_cast<std::size_t>(it->second.voice)] = None;
        it = _plays.All().erase(it);
    }
}

SdlSoundPlayer::PlayId SdlSoundPlayer::Start(const std::string& clipName, SoundChannel channel, float volume,
                                             bool loop) {
    auto clip = _clips.find(clipName);
    if (clip == _clips.end()) {
        _plays.ReportMissing(clipName);
        return None;
    }
    // Must precede the search below, which skips any channel that still has an owner.
    ForgetFinished();
    SoundPlays::Play play{clipName, channel, SoundPlays::Clamp(volume), loop};
    if (!_mixerOpen) {
        // Nothing to hear; a loop still counts as playing until it is stopped.
        return loop ? _plays.Add(play) : None;
    }
    int voice = -1;
    // A channel is free when it has no owner and the mixer is not playing it.
    for (int v = 0; v < static_cast<int>(_voiceOwner.size()); ++v)
        if (_voiceOwner[static_cast<std::size_t>(v)] == None && !Mix_Playing(v)) {
            voice = v;
            break;
        }
    if (voice < 0) {
        engine::Debug::LogWarning("Sound: every channel is busy; \"" + clipName + "\" not played");
        return None;
    }
    play.voice = voice;
    // Set before playing, since the channel keeps the volume of its last sound and the start would
    // be heard at that level.
    Mix_Volume(voice, MixerVolume(_plays.Effective(play)));
    // -1 repeats until halted; 0 plays once. A failed start is not recorded, so the channel stays
    // free.
    if (Mix_PlayChannel(voice, clip->second.chunk, loop ? -1 : 0) < 0) {
        engine::Debug::LogError("Sound: cannot play \"" + clipName + "\": " + Mix_GetError());
        return None;
    }
    PlayId id = _plays.Add(play);
    _voiceOwner[static_cast<std::size_t>(voice)] = id;
    return id;
}

SdlSoundPlayer::PlayId SdlSoundPlayer::PlayOneShot(const std::string& clip, float volume) {
    return Start(clip, SoundChannel::Sound, volume, false);
}

SdlSoundPlayer::PlayId SdlSoundPlayer::PlayLoop(const std::string& clip, SoundChannel channel, float volume) {
    return Start(clip, channel, volume, true);
}

// Without a mixer only loops count as playing. Otherwise the id must still own its channel, as a
// later sound may be running there.
bool SdlSoundPlayer::IsPlaying(PlayId id) const {
    const auto* play = _plays.Find(id);
    if (!play) return false;
    if (!_mixerOpen) return play->loop;
    return _voiceOwner[static_cast<std::size_t>(play->voice)] == id && Mix_Playing(play->voice);
}

std::string SdlSoundPlayer::ClipOf(PlayId id) const {
    // Empty for an unknown or finished id.
    return IsPlaying(id) ? _plays.Find(id)->clip : std::string();
}

void SdlSoundPlayer::ApplyVolume(PlayId id, const SoundPlays::Play& play) {
    // A finished play's channel may already serve another one.
    if (_mixerOpen && play.voice >= 0 && _voiceOwner[static_cast<std::size_t>(play.voice)] == id)
        Mix_Volume(play.voice, MixerVolume(_plays.Effective(play)));
}

void SdlSoundPlayer::SetVolume(PlayId id, float volume) {
    if (!IsPlaying(id)) return;
    auto* play = _plays.Find(id);
    // Stored as well as applied, because later changes of the music or sound volume compute from
    // it.
    play->volume = SoundPlays::Clamp(volume);
    ApplyVolume(id, *play);
}

void SdlSoundPlayer::Stop(PlayId id) {
    const auto* play = _plays.Find(id);
    if (!play) return;
    // Halts only a play that still runs, so stopping an old id cannot cut off the sound now using
    // its channel. The record is removed either way.
    if (IsPlaying(id)) Halt(play->voice);
    _plays.Remove(id);
}

// Frees every channel and forgets all plays, silent loops included, so earlier ids no longer match
// anything.
void SdlSoundPlayer::StopAll() {
    if (_mixerOpen) {
        Mix_HaltChannel(-1);
        _voiceOwner.assign(_voiceOwner.size(), None);
    }
    _plays.Clear();
}

// The stored level also reaches music started later, through Effective in Start; the loop brings
// running plays up to date.
void SdlSoundPlayer::SetMusicVolume(float volume) {
    _plays.SetGlobal(SoundChannel::Music, volume);
    for (const auto& [id, play] : _plays.All())
        if (play.channel == SoundChannel::Music) ApplyVolume(id, play);
}

void SdlSoundPlayer::SetSoundVolume(float volume) {
    _plays.SetGlobal(SoundChannel::Sound, volume);
    for (const auto& [id, play] : _plays.All())
        if (play.channel == SoundChannel::Sound) ApplyVolume(id, play);
}

}  // namespace platform::sdl
