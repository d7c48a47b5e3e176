#pragma once
// Sound files in the plain RIFF/WAVE form: 16-bit PCM, one or two channels.
// The game keeps the sounds it makes in them, so a player or a developer can
// listen to them with anything.
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "base/Result.h"

namespace platform {

struct WavData {
    std::vector<float> samples;  // interleaved, -1..1
    int sampleRate = 0;
    int channels = 0;
};

class WavFile {
public:
    // The bytes of a file holding the samples (clamped to -1..1, rounded to 16 bits).
    static std::vector<std::uint8_t> Encode(std::span<const float> samples, int sampleRate, int channels);
    // Only what Encode writes is read: 16-bit PCM, one or two channels; anything else is refused with why.
    static Result<WavData> Decode(std::span<const std::uint8_t> bytes);

    // Replaces the file whole (through a temporary file and a rename).
    static Status Write(const std::filesystem::path& file, std::span<const float> samples, int sampleRate, int channels);
    static Result<WavData> Read(const std::filesystem::path& file);
};

}  // namespace platform
