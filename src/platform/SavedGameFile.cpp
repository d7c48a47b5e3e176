/*
 * Writes and reads the byte layout of one saved game. Encode appends the fields in a fixed order,
 * and Decode walks the same order with a running offset, checking that enough bytes remain before
 * it reads and giving nothing at the first mismatch.
 */
#include "platform/SavedGameFile.h"

#include <cstring>

namespace platform {

namespace {

constexpr std::uint8_t kMagic[4] = {'Q', 'S', 'G', '1'};

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // Low byte first whatever the machine's own order: 258 (0x102) becomes 02 01 00 00.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutI64(std::vector<std::uint8_t>& out, std::int64_t v) {
    auto u = static_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> SavedGameFile::Encode() const {
    std::vector<std::uint8_t> out(kMagic, kMagic + 4);
    PutI64(out, modifiedMs);
    PutU32(out, static_cast<std::uint32_t>(description.size()));
    out.insert(out.end(), description.begin(), description.end());
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::optional<SavedGameFile> SavedGameFile::Decode(std::span<const std::uint8_t> in) {
    std::size_t at = 0;
    // Compares with what is left instead of adding n to at, so a huge length from the file cannot
    // overflow the sum.
    auto take = [&](std::size_t n) { return in.size() - at >= n; };
    // Does no check of its own, so take(4) has to succeed before each call.
    auto u32 = [&] {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(in[at + static_cast<std::size_t>(i)]) << (8 * i);
        at += 4;
        return v;
    };
    // With an empty description and no data, the shortest accepted input is 4 + 8 + 4 + 4 = 20
    // bytes.
    if (!take(4) || std::memcmp(in.data(), kMagic, 4) != 0) return std::nullopt;
    at = 4;
    if (!take(8)) return std::nullopt;
    std::uint64_t ms = 0;
    for (int i = 0; i < 8; ++i) ms |= static_cast<std::uint64_t>(in[at + static_cast<std::size_t>(i)]) << (8 * i);
    at += 8;
    SavedGameFile s;
    s.modifiedMs = static_cast<std::int64_t>(ms);
    if (!take(4)) return std::nullopt;
    const std::uint32_t descLength = u32();
    if (!take(descLength)) return std::nullopt;
    s.description.assign(reinterpret_cast<const char*>(in.data() + at), descLength);
    at += descLength;
    if (!take(4)) return std::nullopt;
    const std::uint32_t dataLength = u32();
    if (in.size() - at != dataLength) return std::nullopt;
    s.data.assign(in.begin() + static_cast<std::ptrdiff_t>(at), in.end());
    return s;
}

}  // namespace platform
