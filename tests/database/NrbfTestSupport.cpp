/*
 * Loads fixture files and assembles streams byte by byte for the reader tests. The assembler's
 * calls append to one buffer and return the same object, so a chain of calls spells out a stream
 * in order. Nothing is checked on the way, which lets tests write malformed records as easily as
 * valid ones.
 */
#include "database/NrbfTestSupport.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "support/TestPaths.h"

namespace nrbftest {

std::vector<std::uint8_t> LoadFixture(const std::string& relativePath) {
    const auto path = testsupport::FixturesDir() / "nrbf" / relativePath;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("missing fixture " + path.string());
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

const nlohmann::json& Manifest() {
    // Parsed on the first call and shared afterwards. If the file is missing the initializer
    // throws, and a later call tries again.
    static const nlohmann::json manifest = [] {
        std::ifstream in(testsupport::FixturesDir() / "nrbf" / "manifest.json");
        if (!in) throw std::runtime_error("missing manifest.json");
        return nlohmann::json::parse(in);
    }();
    return manifest;
}

Bytes& Bytes::U8(std::uint8_t v) {
    _bytes.push_back(v);
    return *this;
}

Bytes& Bytes::Raw(std::initializer_list<std::uint8_t> v) {
    _bytes.insert(_bytes.end(), v);
    return *this;
}

Bytes& Bytes::I32(std::int32_t v) {
    // Shifting the unsigned form keeps the byte order independent of the host: -2 becomes FE FF FF
    // FF.
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) _bytes.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
    return *this;
}

Bytes& Bytes::Str(std::string_view s) {
    auto n = static_cast<std::uint32_t>(s.size());
    // The low seven bits go first, with the high bit marking that more follow: 65536 becomes 80 80
    // 04. Testing at the end gives an empty string its single zero byte.
    do {
        std::uint8_t b = n & 0x7F;
        n >>= 7;
        _bytes.push_back(n ? (b | 0x80) : b);
    } while (n);
    _bytes.insert(_bytes.end(), s.begin(), s.end());
    return *this;
}

Bytes& Bytes::Header(std::int32_t rootId) { return U8(0).I32(rootId).I32(-1).I32(1).I32(0); }

Bytes& Bytes::Library(std::int32_t id, std::string_view name) { return U8(12).I32(id).Str(name); }

Bytes& Bytes::End() { return U8(11); }

}  // namespace nrbftest
