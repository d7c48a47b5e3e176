#pragma once
// The text forms the cloud payload needs byte for byte: strings quoted and
// escaped as the payload has them (only quotes, backslashes, control
// characters and U+0085/U+2028/U+2029 escaped, other characters as they are),
// the payload's ASCII bytes with "?" for every UTF-16 unit of a character
// ASCII lacks, and UTF-8 decoding that replaces bad bytes.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Scripts::Database {

class JsonText {
public:
    // Appends the quoted string, or null when absent.
    static void AppendString(std::string& out, const std::optional<std::string>& text);
    static void AppendString(std::string& out, std::string_view text);
    static void AppendBool(std::string& out, bool value) { out += value ? "true" : "false"; }
    static void AppendInt(std::string& out, std::int64_t value) { out += std::to_string(value); }

    // UTF-8 text to ASCII bytes: a character outside ASCII becomes "?", one
    // per UTF-16 unit (so "??" for one beyond the basic plane); a malformed
    // byte counts as one replaced character.
    static std::vector<std::uint8_t> ToAscii(std::string_view utf8);
    // Bytes read as UTF-8: malformed sequences become U+FFFD, so any bytes give valid text.
    static std::string FromUtf8(std::span<const std::uint8_t> bytes);

    // A JSON number that is a whole 32-bit value, or nothing.
    static std::optional<std::int32_t> Int32(const nlohmann::json& value);
};

}  // namespace Scripts::Database
