#include "platform/PictureCache.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/Debug.h"

namespace platform {

namespace {

// "QPIC", a format number, the key, the pictures (name, width, height, RGBA),
// then the CRC-32 of all that. Numbers are 32-bit little-endian.
constexpr std::uint8_t Magic[4] = {'Q', 'P', 'I', 'C'};
constexpr std::uint32_t Format = 1;
constexpr std::uint32_t MaxSide = 8192;
constexpr std::uint32_t MaxText = 4096;
// Far above the pictures of the largest screen; a bigger file is no cache of ours.
constexpr std::uint64_t MaxFileBytes = std::uint64_t{256} << 20;

// Least significant byte first, whatever the machine's own order: 0x01020304 goes out as 04 03 02
// 01.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void PutText(std::vector<std::uint8_t>& out, const std::string& s) {
    PutU32(out, static_cast<std::uint32_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
}

std::uint32_t Crc(const std::uint8_t* data, std::size_t size) {
    uLong crc = crc32(0L, Z_NULL, 0);
    while (size > 0) {  // zlib takes the length as a 32-bit number
        uInt chunk = static_cast<uInt>(std::min<std::size_t>(size, 1u << 30));
        crc = crc32(crc, data, chunk);
        data += chunk;
        size -= chunk;
    }
    return static_cast<std::uint32_t>(crc);
}

// Reads forward through the bytes; every read past the end fails.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : _p(data), _end(data + size) {}
    bool U32(std::uint32_t& v) {
        if (_end - _p < 4) return false;
        v = std::uint32_t(_p[0]) | (std::uint32_t(_p[1]) << 8) | (std::uint32_t(_p[2]) << 16) | (std::uint32_t(_p[3]) << 24);
        _p += 4;
        return true;
    }
    bool Text(std::string& s) {
        std::uint32_t n = 0;
        // The length is checked against the bytes left before anything is copied, so a wrong
        // length fails instead of reading on.
        if (!U32(n) || n > MaxText || static_cast<std::size_t>(_end - _p) < n) return false;
        s.assign(reinterpret_cast<const char*>(_p), n);
        _p += n;
        return true;
    }
    bool Skip(std::size_t n, const std::uint8_t*& start) {
        if (static_cast<std::size_t>(_end - _p) < n) return false;
        start = _p;
        _p += n;
        return true;
    }
    bool AtEnd() const { return _p == _end; }

private:
    const std::uint8_t* _p;
    const std::uint8_t* _end;
};

}  // namespace

PictureCache::PictureCache(std::filesystem::path file, std::string key) : _file(std::move(file)), _key(std::move(key)) {
    if (!_file.empty()) Read();
}

PictureCache::~PictureCache() { Unmap(); }

void PictureCache::Unmap() {
    if (_map) ::munmap(const_cast<std::uint8_t*>(_map), _mapSize);
    _map = nullptr;
    _mapSize = 0;
}

void PictureCache::Read() {
    auto ignore = [&](const std::string& why) {
        engine::Debug::LogWarning("Picture cache " + _file.string() + " " + why + "; the pictures are drawn again");
        _pictures.clear();
        Unmap();
    };
    int fd = ::open(_file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno != ENOENT) ignore(std::string("cannot be opened: ") + std::strerror(errno));
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ignore("is not a file");
    }
    if (static_cast<std::uint64_t>(st.st_size) > MaxFileBytes) {
        ::close(fd);
        return ignore("is larger than " + std::to_string(MaxFileBytes) + " bytes");
    }
    _mapSize = static_cast<std::size_t>(st.st_size);
    void* m = _mapSize > 0 ? ::mmap(nullptr, _mapSize, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0) : MAP_FAILED;
    ::close(fd);
    if (m == MAP_FAILED) {
        _mapSize = 0;
        return ignore("cannot be read");
    }
    _map = static_cast<const std::uint8_t*>(m);
    const std::uint8_t* b = _map;
    if (_mapSize < sizeof Magic + 8 || std::memcmp(b, Magic, sizeof Magic) != 0) return ignore("is not a picture cache");
    const std::size_t body = _mapSize - 4;
    Reader crc(b + body, 4);
    std::uint32_t stored = 0;
    crc.U32(stored);
    if (stored != Crc(b, body)) return ignore("is damaged");

    Reader r(b + sizeof Magic, body - sizeof Magic);
    std::uint32_t format = 0, count = 0;
    std::string key;
    if (!r.U32(format) || format != Format || !r.Text(key)) return ignore("is of another format");
    if (key != _key) {  // made by other drawing code: quietly drawn again and replaced
        Unmap();
        return;
    }
    if (!r.U32(count)) return ignore("is cut short");
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string name;
        Picture p;
        std::uint32_t w = 0, h = 0;
        if (!r.Text(name) || !r.U32(w) || !r.U32(h) || w == 0 || h == 0 || w > MaxSide || h > MaxSide ||
            !r.Skip(static_cast<std::size_t>(w) * h * 4, p.kept))
            return ignore("has a broken picture");
        p.width = static_cast<int>(w);
        p.height = static_cast<int>(h);
        _pictures[name] = std::move(p);
    }
    if (!r.AtEnd()) return ignore("has bytes after its pictures");
    _loaded = true;
}

PictureCache::Rgba PictureCache::Get(const std::string& name, int width, int height, const std::function<Rgba()>& draw) {
    // Negative sides count as zero here, so they do not turn into huge unsigned numbers; the check
    // after drawing rejects them.
    const std::size_t size = static_cast<std::size_t>(std::max(0, width)) * static_cast<std::size_t>(std::max(0, height)) * 4;
    auto it = _pictures.find(name);
    // The same name at another size is a miss, and the new drawing then replaces the old entry.
    if (it != _pictures.end() && it->second.width == width && it->second.height == height)
        return it->second.kept ? Rgba(it->second.kept, it->second.kept + size) : it->second.drawn;
    Picture p{width, height, nullptr, draw()};
    ++_drawn;
    if (width <= 0 || height <= 0 || p.drawn.size() != size) {
        // Not a picture of that size: handed on as it is, never kept.
        engine::Debug::LogError("Picture cache: \"" + name + "\" was drawn at another size than asked for");
        return p.drawn;
    }
    Rgba result = p.drawn;
    _pictures[name] = std::move(p);
    return result;
}

bool PictureCache::Save() {
    if (_file.empty() || _drawn == 0) return true;
    std::vector<std::uint8_t> out(Magic, Magic + sizeof Magic);
    // An estimate that saves regrowing: 64 bytes for header, key and checksum, and 12 per picture
    // for name length, width and height. A longer key just makes the vector grow.
    std::size_t total = 64;
    auto pixels = [](const Picture& p) { return static_cast<std::size_t>(p.width) * p.height * 4; };
    for (const auto& [name, p] : _pictures) total += name.size() + 12 + pixels(p);
    out.reserve(total);
    PutU32(out, Format);
    PutText(out, _key);
    PutU32(out, static_cast<std::uint32_t>(_pictures.size()));
    for (const auto& [name, p] : _pictures) {
        PutText(out, name);
        PutU32(out, static_cast<std::uint32_t>(p.width));
        PutU32(out, static_cast<std::uint32_t>(p.height));
        // Pictures from the old file are written again, even those not asked for in this run, so a
        // save does not drop them.
        if (p.kept) out.insert(out.end(), p.kept, p.kept + pixels(p));
        else out.insert(out.end(), p.drawn.begin(), p.drawn.end());
    }
    PutU32(out, Crc(out.data(), out.size()));
    std::error_code ec;
    std::filesystem::create_directories(_file.parent_path(), ec);
    // Through a temporary file renamed over the old one, so a reader sees the old
    // file or the new one. Not flushed to disk: after a power cut a torn file fails
    // its checksum and is drawn again, and a first start does not wait for the disk.
    std::string temp = (_file.parent_path() / ("." + _file.filename().string() + ".tmp-XXXXXX")).string();
    // mkstemp replaces the X's in `temp` itself, so the rename and unlink below use the real name.
    // Sharing the target's folder keeps the rename within one file system.
    int fd = ::mkstemp(temp.data());
    bool ok = fd >= 0;
    std::string error = ok ? "" : std::strerror(errno);
    for (std::size_t done = 0; ok && done < out.size();) {
        ssize_t n = ::write(fd, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ok = false;
            error = std::strerror(errno);
        } else {
            done += static_cast<std::size_t>(n);
        }
    }
    if (fd >= 0 && ::close(fd) != 0 && ok) {
        ok = false;
        error = std::strerror(errno);
    }
    // The mapping of the old file stays valid after the file is replaced, so `kept` pointers go on
    // working.
    if (ok && ::rename(temp.c_str(), _file.c_str()) != 0) {
        ok = false;
        error = std::strerror(errno);
    }
    if (!ok) {
        if (fd >= 0) ::unlink(temp.c_str());
        engine::Debug::LogWarning("Picture cache: cannot write " + _file.string() + ": " + error);
        return false;
    }
    // A program stopped while writing leaves its temporary file: cleared once old,
    // so as not to take one another program is writing now.
    const std::string prefix = "." + _file.filename().string() + ".tmp-";
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(10);
    for (const auto& entry : std::filesystem::directory_iterator(_file.parent_path(), ec)) {
        std::error_code e;
        // On an error last_write_time gives the earliest time there is, which would pass as old;
        // `!e` keeps such a file from being removed.
        if (entry.path().filename().string().rfind(prefix, 0) == 0 && entry.last_write_time(e) < old && !e)
            std::filesystem::remove(entry.path(), e);
    }
    // Reset only after success, so a failed save is tried again by the next call.
    _drawn = 0;
    return true;
}

}  // namespace platform
