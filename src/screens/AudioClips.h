#pragma once
// The game's sounds, made in code: the clicks and pops of the interface, the
// rope's twang, the hint's bell, the rewards' chimes, the level fanfare and
// the pack-end jingle, the background tune and the furnace's two loops. Each
// clip has a name the sound player knows it by and a loudness it is mixed to,
// so that they sit together at one volume.
#include <string>
#include <vector>

#include "platform/Synth.h"
#include "screens/SoundType.h"

class AudioClips {
public:
    static constexpr const char* Ambient = "Ambient";
    static constexpr const char* FurnaceWorking = "FurnaceWorking";
    static constexpr const char* FurnaceNotWorking = "FurnaceNotWorking";

    struct Clip {
        std::string name;
        bool loop = false;
        double loudnessDb = 0;  // the loudest 400 ms, as platform::synth::Measure reads it
    };
    // Every clip, the event sounds first (in SoundType order).
    static const std::vector<Clip>& All();
    static const Clip* Find(const std::string& name);
    static std::string NameOf(SoundType type) { return ToString(type); }

    // The clip's samples (stereo at synth::SampleRate); empty for a name that is no clip.
    static platform::synth::Buffer Render(const std::string& name);

    // Changes whenever the code that makes the sounds changes (a kept copy is stale then).
    static std::string CacheKey();
};
