#pragma once
// Fixture access and a byte assembler for hand-made remoting streams.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace nrbftest {

std::vector<std::uint8_t> LoadFixture(const std::string& relativePath);  // under tests/fixtures/nrbf
const nlohmann::json& Manifest();

// Appends stream pieces little-endian; Str writes a 7-bit length prefix.
class Bytes {
public:
    Bytes& U8(std::uint8_t v);
    Bytes& Raw(std::initializer_list<std::uint8_t> v);
    Bytes& I32(std::int32_t v);
    Bytes& Str(std::string_view s);
    Bytes& Header(std::int32_t rootId = 1);
    Bytes& Library(std::int32_t id, std::string_view name = "Lib");
    Bytes& End();

    std::size_t Size() const { return _bytes.size(); }
    const std::vector<std::uint8_t>& Get() const { return _bytes; }

private:
    std::vector<std::uint8_t> _bytes;
};

}  // namespace nrbftest
