#include "puzzle/MapJson.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "puzzle/BoardRules.h"

namespace MapJson {

namespace {

Result<PointList> ReadPoints(const nlohmann::json& list, const std::string& name) {
    if (!list.is_array()) return Error("\"" + name + "\" is not a list");
    PointList points;
    points.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& p = list[i];
        const std::string where = "\"" + name + "\"[" + std::to_string(i) + "]";
        if (!p.is_array() || p.size() != 2) return Error(where + " is not an [x, y] pair");
        int coords[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            const nlohmann::json& c = p[static_cast<std::size_t>(k)];
            // The JSON type is tested, not the value, so 2.0 is refused although it is whole.
            if (!c.is_number_integer()) return Error(where + " has a coordinate that is not an integer");
            // Read wide and range-checked before narrowing; 4294967297 forced into a 32-bit int
            // could otherwise pass as 1.
            const auto v = c.get<long long>();
            if (v < 0 || v >= BoardRules::FieldSize) {
                return Error(where + " lies off the field (coordinates run from 0 to " +
                             std::to_string(BoardRules::FieldSize - 1) + ")");
            }
            coords[k] = static_cast<int>(v);
        }
        points.emplace_back(static_cast<float>(coords[0]), static_cast<float>(coords[1]));
    }
    return points;
}

}  // namespace

Result<NamedLists> Parse(std::string_view text, const std::vector<std::string>& names) {
    // The last argument turns exceptions off, so bad text comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return Error("not valid JSON");
    if (!doc.is_object()) return Error("not a JSON object");
    NamedLists lists;
    for (const std::string& name : names) {
        // Keys that were not asked for are ignored, and the result follows the order of names,
        // which lets callers pick lists by index.
        auto it = doc.find(name);
        if (it == doc.end()) return Error("missing list \"" + name + "\"");
        auto points = ReadPoints(*it, name);
        if (!points) return points.Error();
        lists.emplace_back(name, std::move(*points));
    }
    return lists;
}

std::string Write(const NamedLists& lists) {
    // The ordered type keeps keys as inserted; the plain json type would sort them by name.
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    for (const auto& [name, points] : lists) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const Vec2& p : points) {
            // The casts make 3.0f print as 3, which ReadPoints needs, and drop any fraction.
            list.push_back({static_cast<int>(p.x), static_cast<int>(p.y)});
        }
        doc[name] = std::move(list);
    }
    return doc.dump() + "\n";
}

Result<std::string> ReadFile(const std::filesystem::path& path) {
    // Opened without waiting (a FIFO), and only a regular file of a map's size is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return Error(errno == ENOENT ? "no map file at " + path.string() : "cannot open " + path.string() + ": " + std::strerror(errno));
    struct stat st {};
    std::string refused;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) refused = "no map file at " + path.string() + " (it is no regular file)";
    else if (static_cast<std::uint64_t>(st.st_size) > kMaxMapFileBytes)
        refused = "cannot read " + path.string() + ": it is larger than " + std::to_string(kMaxMapFileBytes) + " bytes, no map is";
    std::string text;
    char buffer[65536];
    while (refused.empty()) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            refused = "cannot read " + path.string() + ": " + std::strerror(errno);
            break;
        }
        if (text.size() + static_cast<std::size_t>(n) > kMaxMapFileBytes) refused = "cannot read " + path.string() + ": it grew too large";
        else text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (!refused.empty()) return Error(refused);
    return text;
}

Status WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return Error("cannot create " + path.parent_path().string() + ": " + ec.message());
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing first brings errors of buffered data into the test below. The enclosing block
        // then closes the file before the rename, which Windows may refuse for an open file.
        out.flush();
        if (!out) return Error("cannot write " + temp.string());
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        // The message is built before the cleanup, because remove overwrites ec.
        Error failed("cannot rename " + temp.string() + " to " + path.string() + ": " + ec.message());
        std::filesystem::remove(temp, ec);
        return failed;
    }
    return Ok{};
}

}  // namespace MapJson
