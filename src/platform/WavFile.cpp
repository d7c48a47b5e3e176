/*
 * Converts float samples to and from 16-bit PCM WAV bytes. Encode lays down a fixed 44-byte header
 * and then the samples, little-endian through Put16 and Put32. Decode walks the chunks in order
 * and returns at the first data chunk, so the format chunk has to come before it. Write and Read
 * wrap these two with file access and put the file's path in front of an error.
 */
#include "platform/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/Files.h"

namespace platform {

namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xff));
}

// No bounds check here: the caller must know that four bytes remain from `at`. Each byte is
// widened before its shift, because a promoted int has no room for a set top bit moved up by 24.
// The bytes 44 AC 00 00 (hex) give 44100.
std::uint32_t Get32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t Get16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

bool Tag(std::span<const std::uint8_t> b, std::size_t at, const char* tag) { return std::memcmp(b.data() + at, tag, 4) == 0; }

// Larger than any sound of the game (ten minutes of stereo).
constexpr std::size_t MaxFileBytes = std::size_t{110} << 20;

}  // namespace

std::vector<std::uint8_t> WavFile::Encode(std::span<const float> samples, int sampleRate, int channels) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size counts what follows this field: 36 more header bytes and the samples.
    Put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    Put32(out, static_cast<std::uint32_t>(sampleRate * channels * 2));
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, dataBytes);
    for (float v : samples) {
        // Scaling by 32767 keeps the range symmetric: -1 becomes -32767, and 0.5 (16383.5) rounds
        // to 16384.
        long s = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(s)));
    }
    return out;
}

Result<WavData> WavFile::Decode(std::span<const std::uint8_t> b) {
    using R = Result<WavData>;
    if (b.size() < 12 || !Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return R::Fail("not a RIFF/WAVE file");
    WavData wav;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = Get32(b, at + 4);
        const std::size_t body = at + 8;
        // Compared by subtraction, since body + size could wrap where size_t has 32 bits. The loop
        // condition has already put body within the file, so the difference cannot go below zero.
        if (size > b.size() - body) return R::Fail("a chunk runs past the end of the file");
        if (Tag(b, at, "fmt ")) {
            if (size < 16) return R::Fail("the format chunk is too short");
            if (Get16(b, body) != 1 || Get16(b, body + 14) != 16) return R::Fail("only 16-bit PCM is read");
            wav.channels = Get16(b, body + 2);
            wav.sampleRate = static_cast<int>(Get32(b, body + 4));
            if (wav.channels < 1 || wav.channels > 2) return R::Fail("only one or two channels are read");
            if (wav.sampleRate < 8000 || wav.sampleRate > 192000) return R::Fail("the sample rate is out of range");
            haveFormat = true;
        } else if (Tag(b, at, "data")) {
            if (!haveFormat) return R::Fail("the samples come before their format");
            // haveFormat means the channel count was checked, so the divisor is 2 or 4 and never
            // zero. A data chunk of size 0 passes and gives a result without samples.
            if (size % static_cast<std::uint32_t>(2 * wav.channels) != 0) return R::Fail("the samples end in the middle of a frame");
            wav.samples.resize(size / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i)
                wav.samples[i] = static_cast<float>(static_cast<std::int16_t>(Get16(b, body + 2 * i))) / 32767.0f;
            return wav;
        }
        // A chunk of odd length is followed by one padding byte: with 5 bytes of body starting at
        // 20, the next header is at 26.
        at = body + size + (size & 1);
    }
    return R::Fail(haveFormat ? "no samples" : "no format chunk");
}

Status WavFile::Write(const std::filesystem::path& file, std::span<const float> samples, int sampleRate, int channels) {
    std::vector<std::uint8_t> bytes = Encode(samples, sampleRate, channels);
    FileStatus written = WriteFileAtomic(file, bytes);
    if (!written) return Status::Fail(file.string() + ": " + written.error);
    return Ok{};
}

Result<WavData> WavFile::Read(const std::filesystem::path& file) {
    FileBytes bytes = ReadFile(file, MaxFileBytes);
    if (!bytes) return Result<WavData>::Fail(file.string() + ": " + bytes.error);
    auto wav = Decode(bytes.bytes);
    if (!wav) return Result<WavData>::Fail(file.string() + ": " + wav.Reason());
    return wav;
}

}  // namespace platform
