#pragma once
// Bounded little-endian reads over a byte span. Every read checks what is left
// first; running short throws StreamFault with the offset of the read.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <string>

#include "base/Result.h"

namespace Scripts::Database::Nrbf {

class StreamFault : public std::exception {
public:
    explicit StreamFault(::Error error) : _error(std::move(error)) {}
    const ::Error& Error() const { return _error; }
    const char* what() const noexcept override { return _error.reason.c_str(); }

private:
    ::Error _error;
};

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    std::size_t Offset() const { return _pos; }
    std::size_t Remaining() const { return _bytes.size() - _pos; }

    // `what` names the field in the message when the stream runs short.
    std::uint8_t U8(const char* what) {
        Need(1, what);
        return _bytes[_pos++];
    }
    std::uint16_t U16(const char* what) {
        Need(2, what);
        const auto v = static_cast<std::uint16_t>(_bytes[_pos] | (_bytes[_pos + 1] << 8));
        _pos += 2;
        return v;
    }
    std::uint32_t U32(const char* what) {
        Need(4, what);
        const std::uint8_t* b = _bytes.data() + _pos;
        _pos += 4;
        return std::uint32_t{b[0]} | (std::uint32_t{b[1]} << 8) | (std::uint32_t{b[2]} << 16) | (std::uint32_t{b[3]} << 24);
    }
    std::int32_t I32(const char* what) { return static_cast<std::int32_t>(U32(what)); }
    std::uint64_t U64(const char* what) {
        const std::uint64_t low = U32(what);
        return low | (std::uint64_t{U32(what)} << 32);
    }
    std::string LengthPrefixedString(const char* what);  // 7-bit length, then UTF-8 bytes
    char32_t Utf8Char(const char* what);                   // one UTF-16 unit written as UTF-8

    [[noreturn]] static void Fail(std::size_t offset, std::string reason);

private:
    void Need(std::size_t n, const char* what) const {
        if (Remaining() < n) RunsShort(n, what);
    }
    [[noreturn]] void RunsShort(std::size_t n, const char* what) const;

    std::span<const std::uint8_t> _bytes;
    std::size_t _pos = 0;
};

}  // namespace Scripts::Database::Nrbf
