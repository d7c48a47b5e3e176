#include "puzzle/MapJson.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "puzzle/BoardRules.h"

namespace MapJson {

namespace {

std::optional<PointList> ReadPoints(const nlohmann::json& list, const std::string& name, std::string& error) {
    if (!list.is_array()) {
        error = "\"" + name + "\" is not a list";
        return std::nullopt;
    }
    PointList points;
    points.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& p = list[i];
        const std::string where = "\"" + name + "\"[" + std::to_string(i) + "]";
        if (!p.is_array() || p.size() != 2) {
            error = where + " is not an [x, y] pair";
            return std::nullopt;
        }
        int coords[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            const nlohmann::json& c = p[static_cast<std::size_t>(k)];
            if (!c.is_number_integer()) {
                error = where + " has a coordinate that is not an integer";
                return std::nullopt;
            }
            const auto v = c.get<long long>();
            if (v < 0 || v >= BoardRules::FieldSize) {
                error = where + " lies off the field (coordinates run from 0 to " +
                        std::to_string(BoardRules::FieldSize - 1) + ")";
                return std::nullopt;
            }
            coords[k] = static_cast<int>(v);
        }
        points.emplace_back(static_cast<float>(coords[0]), static_cast<float>(coords[1]));
    }
    return points;
}

}  // namespace

std::optional<NamedLists> Parse(std::string_view text, const std::vector<std::string>& names, std::string& error) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    NamedLists lists;
    for (const std::string& name : names) {
        auto it = doc.find(name);
        if (it == doc.end()) {
            error = "missing list \"" + name + "\"";
            return std::nullopt;
        }
        auto points = ReadPoints(*it, name, error);
        if (!points) return std::nullopt;
        lists.emplace_back(name, std::move(*points));
    }
    return lists;
}

std::string Write(const NamedLists& lists) {
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    for (const auto& [name, points] : lists) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const Vec2& p : points) {
            list.push_back({static_cast<int>(p.x), static_cast<int>(p.y)});
        }
        doc[name] = std::move(list);
    }
    return doc.dump() + "\n";
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "no map file at " + path.string();
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    return text.str();
}

bool WriteFile(const std::filesystem::path& path, const std::string& text, std::string& error) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        error = "cannot create " + path.parent_path().string() + ": " + ec.message();
        return false;
    }
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            error = "cannot write " + temp.string();
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = "cannot rename " + temp.string() + " to " + path.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace MapJson
