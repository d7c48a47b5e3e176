#pragma once
// Bounded little-endian reads over a byte span. Every read checks what is left
// first; running short throws StreamFault with the offset of the read.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <string>

#include "shared/Result.h"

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
    std::uint8_t U8(const char* what);
    std::uint16_t U16(const char* what);
    std::uint32_t U32(const char* what);
    std::int32_t I32(const char* what);
    std::uint64_t U64(const char* what);
    std::string LengthPrefixedString(const char* what);  // 7-bit length, then UTF-8 bytes
    char32_t Utf8Char(const char* what);                   // one UTF-16 unit written as UTF-8

    [[noreturn]] static void Fail(std::size_t offset, std::string reason);

private:
    void Need(std::size_t n, const char* what) const;

    std::span<const std::uint8_t> _bytes;
    std::size_t _pos = 0;
};

}  // namespace Scripts::Database::Nrbf
