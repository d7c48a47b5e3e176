/*
 * Decodes the variable-length fields and turns each failure into a StreamFault. Both decoders
 * remember where the field began, so a malformed field is reported at its start, while running
 * short is reported at the byte that was missing.
 */
#include "database/nrbf/ByteReader.h"

namespace Scripts::Database::Nrbf {

void ByteReader::Fail(std::size_t offset, std::string reason) { throw StreamFault(::Error(offset, std::move(reason))); }

void ByteReader::RunsShort(std::size_t n, const char* what) const {
    Fail(_pos, std::string("stream ends inside ") + what + " (needs " + std::to_string(n) + " bytes, " +
                   std::to_string(Remaining()) + " left)");
}

std::string ByteReader::LengthPrefixedString(const char* what) {
    const std::size_t start = _pos;
    std::uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
        // Shifts 0 to 28 allow five bytes. Each gives seven bits, lowest first: 0xAC 0x02 is 44 +
        // 2 * 128 = 300.
        if (shift > 28) Fail(start, std::string("length of ") + what + " runs past five bytes");
        std::uint8_t b = U8(what);
        length |= std::uint64_t{b & 0x7Fu} << shift;
        if (!(b & 0x80)) break;
    }
    if (length > 0x7FFFFFFFu) Fail(start, std::string("length of ") + what + " is past 2^31-1");
    // Checked before the string is built, so a false length cannot cause a large allocation or a
    // read past the span.
    if (length > Remaining()) {
        Fail(start, std::string(what) + " of " + std::to_string(length) + " bytes runs past the end (" +
                        std::to_string(Remaining()) + " left)");
    }
    std::string text(reinterpret_cast<const char*>(_bytes.data() + _pos), static_cast<std::size_t>(length));
    _pos += static_cast<std::size_t>(length);
    return text;
}

char32_t ByteReader::Utf8Char(const char* what) {
    const std::size_t start = _pos;
    std::uint8_t lead = U8(what);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0Fu;
    } else {
        Fail(start, std::string(what) + " is not a UTF-8 character of one UTF-16 unit");
    }
    for (int i = 0; i < extra; ++i) {
        std::uint8_t b = U8(what);
        if ((b & 0xC0) != 0x80) Fail(start, std::string(what) + " is not valid UTF-8");
        cp = (cp << 6) | (b & 0x3Fu);
    }
    // Refuses overlong forms and surrogates: 0xC1 0x81 decodes to 0x41, below the two-byte minimum
    // 0x80.
    const char32_t least = extra == 1 ? 0x80 : 0x800;
    if (cp < least || (cp >= 0xD800 && cp <= 0xDFFF)) Fail(start, std::string(what) + " is not valid UTF-8");
    return cp;
}

}  // namespace Scripts::Database::Nrbf
