/*
 * Converts text byte by byte for the cloud payload: JSON quoting, ASCII bytes, UTF-8 repair, and a
 * strict 32-bit number read. The text conversions share one UTF-8 decoder, which judges the
 * character at a position and tells how many bytes it takes; the caller copies, escapes or
 * replaces those bytes and moves on by that length. Nothing is kept between calls.
 */
#include "database/JsonText.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace Scripts::Database {

namespace {

// One decoded character, or a malformed byte (codepoint < 0).
struct Decoded {
    long codepoint;
    // At least 1 even for a malformed byte, so the loops that advance by it come to an end.
    std::size_t length;
};

// Reads s[0] at once, so n must be at least 1. The lead byte gives the length and the top bits,
// and each following byte adds six more: E2 82 AC starts at 2, becomes 0x82, then 0x20AC.
Decoded DecodeOne(const unsigned char* s, std::size_t n) {
    const unsigned char c = s[0];
    if (c < 0x80) return {c, 1};
    std::size_t len = 0;
    long cp = 0;
    long minimum = 0;
    if ((c & 0xE0) == 0xC0) { len = 2; cp = c & 0x1F; minimum = 0x80; }
    else if ((c & 0xF0) == 0xE0) { len = 3; cp = c & 0x0F; minimum = 0x800; }
    else if ((c & 0xF8) == 0xF0) { len = 4; cp = c & 0x07; minimum = 0x10000; }
    else return {-1, 1};
    if (n < len) return {-1, 1};
    for (std::size_t i = 1; i < len; ++i) {
        // A bad follower condemns just the lead byte: the length is 1, and decoding resumes at the
        // follower, which may itself start a good character.
        if ((s[i] & 0xC0) != 0x80) return {-1, 1};
        cp = (cp << 6) | (s[i] & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are malformed.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {-1, 1};
    return {cp, len};
}

// cp must not be negative, or it would take the one-byte branch. U+FFFD takes the three-byte one
// and gives EF BF BD.
void AppendUtf8(std::string& out, long cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Four digits hold values up to 0xFFFF; 0x1F is written as 001f after the prefix.
void AppendUnicodeEscape(std::string& out, unsigned value) {
    static const char* digits = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += digits[(value >> shift) & 0xF];
}

}  // namespace

void JsonText::AppendString(std::string& out, const std::optional<std::string>& text) {
    if (!text) {
        out += "null";
        return;
    }
    // The explicit view picks the other overload; a plain std::string converts to both parameter
    // types, and the call would be ambiguous.
    AppendString(out, std::string_view(*text));
}

void JsonText::AppendString(std::string& out, std::string_view text) {
    out += '"';
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = s[i];
        if (c >= 0x80) {
            Decoded d = DecodeOne(s + i, text.size() - i);
            if (d.codepoint == 0x85 || d.codepoint == 0x2028 || d.codepoint == 0x2029) {
                AppendUnicodeEscape(out, static_cast<unsigned>(d.codepoint));
            } else {
                out.append(text.substr(i, d.length));
            }
            i += d.length;
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\f': out += "\\f"; break;
            case '\r': out += "\\r"; break;
            default:
                if (c < 0x20) AppendUnicodeEscape(out, c);
                else out += static_cast<char>(c);
        }
        ++i;
    }
    out += '"';
}

std::vector<std::uint8_t> JsonText::ToAscii(std::string_view utf8) {
    std::vector<std::uint8_t> out;
    out.reserve(utf8.size());
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    std::size_t i = 0;
    while (i < utf8.size()) {
        if (s[i] < 0x80) {
            out.push_back(s[i++]);
            continue;
        }
        Decoded d = DecodeOne(s + i, utf8.size() - i);
        out.push_back('?');
        if (d.codepoint >= 0x10000) out.push_back('?');  // a surrogate pair in UTF-16
        i += d.length;
    }
    return out;
}

std::string JsonText::FromUtf8(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        Decoded d = DecodeOne(bytes.data() + i, bytes.size() - i);
        if (d.codepoint < 0) AppendUtf8(out, 0xFFFD);
        else out.append(reinterpret_cast<const char*>(bytes.data() + i), d.length);
        i += d.length;
    }
    return out;
}

std::optional<std::int32_t> JsonText::Int32(const nlohmann::json& value) {
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    // The unsigned test comes first because is_number_integer is true for unsigned values too.
    // Read as int64, 18446744073709551615 would turn into -1 and pass the range check; here it is
    // compared unsigned and refused, as is 2147483648. A number stored as floating point, even
    // 3.0, gives nothing.
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(hi)) return static_cast<std::int32_t>(v);
    } else if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if (v >= lo && v <= hi) return static_cast<std::int32_t>(v);
    }
    return std::nullopt;
}

}  // namespace Scripts::Database
