#include "database/FreshLevelsFile.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <initializer_list>

#include <nlohmann/json.hpp>

#include "platform/Application.h"
#include "puzzle/FreshLevels.h"

namespace Scripts::Database {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

constexpr const char* kDifficulties[] = {"easy", "medium", "hard"};

std::string DayText(std::int64_t day) { return LevelGen::CalendarDate::FromDayNumber(day).ToString(); }

std::string Hex64(std::uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

Json Days(const std::vector<std::int64_t>& days) {
    Json list = Json::array();
    for (std::int64_t d : days) list.push_back(DayText(d));
    return list;
}

Json Fingerprints(const std::vector<std::uint64_t>& values) {
    Json list = Json::array();
    for (std::uint64_t v : values) list.push_back(Hex64(v));
    return list;
}

// Reading: each step fails with the member at fault.
struct Fault {
    std::string why;
};

// Text from the file as a message shows it: a damaged file may hold any length of it.
std::string Shortened(const std::string& text) { return text.size() <= 40 ? text : text.substr(0, 40) + "..."; }
std::string Quoted(const std::string& name) { return "\"" + Shortened(name) + "\""; }

const Json& Object(const Json& j, const char* what, std::initializer_list<const char*> members) {
    if (!j.is_object()) throw Fault{std::string(what) + " is not an object"};
    for (auto member = j.begin(); member != j.end(); ++member) {
        const std::string& key = member.key();
        if (std::find_if(members.begin(), members.end(), [&](const char* m) { return key == m; }) == members.end())
            throw Fault{std::string(what) + " has a member this version does not know: " + Quoted(key)};
    }
    for (const char* m : members)
        if (!j.contains(m)) throw Fault{std::string(what) + " lacks \"" + m + "\""};
    return j;
}

std::int64_t Day(const Json& j, const std::string& what) {
    if (!j.is_string()) throw Fault{what + " is not a date"};
    auto date = LevelGen::CalendarDate::Parse(j.get_ref<const std::string&>());
    if (!date) throw Fault{what + ": " + date.Reason()};
    return date->DayNumber();
}

std::optional<std::int64_t> OptionalDay(const Json& j, const std::string& what) {
    if (j.is_null()) return std::nullopt;
    return Day(j, what);
}

std::uint64_t Hex(const Json& j, const std::string& what) {
    const std::string* text = j.is_string() ? &j.get_ref<const std::string&>() : nullptr;
    const bool digits = text && text->size() == 16 && std::all_of(text->begin(), text->end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
    if (!digits) throw Fault{what + " is not 16 hexadecimal digits"};
    std::uint64_t v = 0;
    std::from_chars(text->data(), text->data() + text->size(), v, 16);
    return v;
}

std::vector<std::int64_t> DayList(const Json& j, const std::string& what) {
    if (!j.is_array()) throw Fault{what + " is not a list"};
    std::vector<std::int64_t> days;
    days.reserve(j.size());
    for (const Json& item : j) {
        const std::int64_t day = Day(item, what + "[" + std::to_string(days.size()) + "]");
        if (!days.empty() && day <= days.back()) throw Fault{what + " is not in order of the days, each once: " + DayText(day)};
        days.push_back(day);
    }
    return days;
}

std::vector<std::uint64_t> FingerprintList(const Json& j, const std::string& what) {
    if (!j.is_array()) throw Fault{what + " is not a list"};
    std::vector<std::uint64_t> values;
    values.reserve(j.size());
    for (const Json& item : j) values.push_back(Hex(item, what + "[" + std::to_string(values.size()) + "]"));
    std::vector<std::uint64_t> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    // A run never gives one figure twice.
    if (auto twice = std::adjacent_find(sorted.begin(), sorted.end()); twice != sorted.end())
        throw Fault{what + " holds a level twice: " + Hex64(*twice)};
    return values;
}

}  // namespace

fs::path FreshLevelsFile::Path() { return fs::path(platform::Application::persistentDataPath()) / FileName; }

std::string FreshLevelsFile::ToText(const FreshLevelsRecord& r) {
    Json daily;
    daily["lastPlayed"] = r.lastPlayed ? Json(DayText(*r.lastPlayed)) : Json(nullptr);
    daily["solved"] = Days(r.solvedOnTheDay);
    daily["solvedLate"] = Days(r.solvedLate);
    Json endless;
    endless["seed"] = r.endlessSeed ? Json(Hex64(*r.endlessSeed)) : Json(nullptr);
    for (std::size_t d = 0; d < r.endlessSolved.size(); ++d) endless[kDifficulties[d]] = Fingerprints(r.endlessSolved[d]);
    Json file;
    file["format"] = Format;
    file["version"] = Version;
    file["daily"] = std::move(daily);
    file["endless"] = std::move(endless);
    return file.dump(1) + "\n";
}

Result<FreshLevelsRecord> FreshLevelsFile::FromText(std::string_view text) {
    const Json file = Json::parse(text.begin(), text.end(), nullptr, false);
    if (file.is_discarded()) return Error("the file is not JSON text");
    try {
        // What kind of file and which version first: a later version may hold other members.
        if (!file.is_object()) throw Fault{"the file is not an object"};
        if (!file.contains("format") || file["format"] != Format) throw Fault{std::string("the file is no \"") + Format + "\" file"};
        const Json version = file.contains("version") ? file["version"] : Json();
        if (!version.is_number_integer() || version.get<std::int64_t>() != Version)
            throw Fault{"the file is of version " + Shortened(version.dump()) + ", this game reads version " + std::to_string(Version)};
        Object(file, "the file", {"format", "version", "daily", "endless"});

        FreshLevelsRecord r;
        const Json& daily = Object(file["daily"], "\"daily\"", {"lastPlayed", "solved", "solvedLate"});
        r.lastPlayed = OptionalDay(daily["lastPlayed"], "\"lastPlayed\"");
        r.solvedOnTheDay = DayList(daily["solved"], "\"solved\"");
        r.solvedLate = DayList(daily["solvedLate"], "\"solvedLate\"");
        for (std::int64_t day : r.solvedLate) {
            if (std::binary_search(r.solvedOnTheDay.begin(), r.solvedOnTheDay.end(), day))
                throw Fault{"a day is solved both on the day and late: " + DayText(day)};
        }
        // A puzzle solved on its day was opened on that day.
        if (!r.solvedOnTheDay.empty() && (!r.lastPlayed || *r.lastPlayed < r.solvedOnTheDay.back()))
            throw Fault{"\"lastPlayed\" lies before the last day solved"};

        const Json& endless = Object(file["endless"], "\"endless\"", {"seed", "easy", "medium", "hard"});
        if (!endless["seed"].is_null()) r.endlessSeed = Hex(endless["seed"], "\"seed\"");
        for (std::size_t d = 0; d < r.endlessSolved.size(); ++d) {
            const std::string name = std::string("\"") + kDifficulties[d] + "\"";
            r.endlessSolved[d] = FingerprintList(endless[kDifficulties[d]], name);
            if (!r.endlessSolved[d].empty() && !r.endlessSeed) throw Fault{name + " holds levels of a run without a seed"};
        }
        return r;
    } catch (const Fault& fault) {
        return Error(fault.why);
    }
}

std::string FreshLevelsFile::Check(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return "the file is empty";
    auto record = FromText({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    return record ? std::string() : record.Reason();
}

FreshLevelsFile::Loaded FreshLevelsFile::Load(const fs::path& path, bool repair) {
    CheckedFile::Loaded file = CheckedFile::Load(path, &Check, repair);
    Loaded loaded;
    loaded.state = file.state;
    loaded.problems = std::move(file.problems);
    loaded.setAside = std::move(file.setAside);
    if (file.state == LoadState::Good || file.state == LoadState::Recovered) {
        if (auto record = FromText({reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()})) loaded.record = std::move(*record);
    }
    return loaded;
}

platform::FileStatus FreshLevelsFile::Save(const fs::path& path, const FreshLevelsRecord& record) {
    const std::string text = ToText(record);
    return CheckedFile::Save(path, std::vector<std::uint8_t>(text.begin(), text.end()), &Check);
}

}  // namespace Scripts::Database
