/*
 * Holds the part of the writer that needs no templates: length-prefixed text, the stream header,
 * the records for the library, strings, nulls and references, and the queue loop that calls back
 * into the templated code. All of it appends to one buffer and draws ids from one counter, so the
 * order of calls is the order of the stream.
 */
#include "database/nrbf/RecordWriter.h"

#include <stdexcept>

namespace Scripts::Database::Nrbf {

namespace {
// Past this many strings a search in turn costs more than a map.
constexpr std::size_t kShortStringList = 24;
}  // namespace

RecordWriter::RecordWriter() : _out(2048) {}

// The length goes first in groups of seven bits, lowest group first, with the top bit set while
// more follow: 300 gives AC 02. A length below 2^31 takes at most five such bytes, hence the 5 in
// Ensure. An empty string still writes one zero byte.
void RecordWriter::Text(std::string_view s) {
    if (s.size() > 0x7FFFFFFFu) throw std::length_error("RecordWriter: a string longer than 2^31-1 bytes");
    std::uint32_t n = static_cast<std::uint32_t>(s.size());
    Ensure(5 + s.size());
    do {
        const std::uint8_t b = n & 0x7F;
        n >>= 7;
        _out[_size++] = n ? (b | 0x80) : b;
    } while (n);
    if (!s.empty()) std::memcpy(_out.data() + _size, s.data(), s.size());
    _size += s.size();
}

void RecordWriter::Header() {
    U8(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
    I32(1);  // the root is the first object
    I32(-1);
    I32(1);
    I32(0);
}

std::int32_t RecordWriter::Library() {
    if (_library) return _library;
    _library = NextId();
    U8(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
    I32(_library);
    Text(kGameLibrary);
    return _library;
}

std::int32_t RecordWriter::ClassId(const void* key) const {
    for (const ClassEntry& c : _classes)
        if (c.key == key) return c.id;
    return 0;
}

// The map stays empty until the list holds 24 strings; the 25th distinct one moves them all over,
// and lookups use the map from then on. A repeat takes no id.
void RecordWriter::StringRecord(std::string_view s) {
    std::int32_t known = 0;
    if (_manyStrings.empty()) {
        for (const StringEntry& e : _strings) {
            if (e.text == s) {
                known = e.id;
                break;
            }
        }
    } else if (auto it = _manyStrings.find(s); it != _manyStrings.end()) {
        known = it->second;
    }
    if (known) {
        Reference(known);
        return;
    }
    const std::int32_t id = NextId();
    if (_manyStrings.empty() && _strings.size() < kShortStringList) {
        _strings.push_back({s, id});
    } else {
        if (_manyStrings.empty()) {
            for (const StringEntry& e : _strings) _manyStrings.emplace(e.text, e.id);
        }
        _manyStrings.emplace(s, id);
    }
    U8(static_cast<std::uint8_t>(RecordType::BinaryObjectString));
    I32(id);
    Text(s);
}

void RecordWriter::NullRun(std::int64_t n) {
    if (n == 0) return;
    if (n == 1) {
        U8(static_cast<std::uint8_t>(RecordType::ObjectNull));
    } else if (n < 256) {
        U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256));
        U8(static_cast<std::uint8_t>(n));
    } else {
        U8(static_cast<std::uint8_t>(RecordType::ObjectNullMultiple));
        I32(static_cast<std::int32_t>(n));
    }
}

void RecordWriter::Reference(std::int32_t id) {
    U8(static_cast<std::uint8_t>(RecordType::MemberReference));
    I32(id);
}

void RecordWriter::Drain() {
    // The queue grows while it is walked, so it is walked by index.
    while (_head < _queue.size()) {
        // Copied out, because the call may queue more objects and so move the vector's storage.
        const Pending p = _queue[_head++];
        p.write(*this, p.object, p.id);
    }
}

std::vector<std::uint8_t> RecordWriter::Take() {
    // Cuts off the room that Ensure added beyond the bytes written.
    _out.resize(_size);
    return std::move(_out);
}

}  // namespace Scripts::Database::Nrbf
