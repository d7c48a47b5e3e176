#include "database/SaveArchive.h"

#include <zlib.h>

#include <chrono>
#include <stdexcept>
#include <ctime>
#include <nlohmann/json.hpp>
#include <system_error>

#include "database/CakesContainer.h"
#include "database/FileSerializer.h"
#include "database/LocalDataContainer.h"
#include "database/LootboxFiles.h"
#include "database/ProgressContainer.h"
#include "database/SaveCommit.h"
#include "database/SkinsContainer.h"
#include "database/UserDataContainer.h"
#include "platform/Files.h"
#include "platform/PlayerPrefs.h"

namespace Scripts::Database {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* Base64Letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string ToBase64(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t n = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= bytes[i + 2];
        out += Base64Letters[(n >> 18) & 63];
        out += Base64Letters[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? Base64Letters[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? Base64Letters[n & 63] : '=';
    }
    return out;
}

// Strict: whole groups of four, padding only at the end.
Result<std::vector<std::uint8_t>> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return Error("its length is not a multiple of four");
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const int pad = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
        if (pad == 1 && text[i + 2] == '=') return Error("misplaced padding");
        std::uint32_t n = 0;
        for (int k = 0; k < 4; ++k) {
            int v = k >= 4 - pad ? 0 : value(text[i + k]);
            if (v < 0) return Error("a letter that is not base64");
            n = n << 6 | static_cast<std::uint32_t>(v);
        }
        out.push_back(static_cast<std::uint8_t>(n >> 16));
        if (pad < 2) out.push_back(static_cast<std::uint8_t>(n >> 8));
        if (pad < 1) out.push_back(static_cast<std::uint8_t>(n));
    }
    return out;
}

std::uint32_t Crc(const std::vector<std::uint8_t>& bytes) {
    return static_cast<std::uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())));
}

template <typename C>
std::string ContainerPlace() {
    return ".databases/" + C().FullClassName() + LocalDataContainer::DatabaseExtension();
}

// Reads one file of the save as the game reads its own: the save fails when
// it does not read.
template <typename T>
Status ReadsAs(const fs::path& file) {
    Result<std::optional<T>> read = FileSerializer::ReadFromBinaryFile<T>(file);
    if (!read) return Error(read.Reason());
    if (!*read) return Error("it is missing");
    return Ok{};
}

// The progress a save holds, from its files.
SaveArchive::Summary Describe(const fs::path& folder) {
    SaveArchive::Summary s;
    if (auto p = FileSerializer::ReadFromBinaryFile<Containers::ProgressContainer>(folder / ContainerPlace<Containers::ProgressContainer>());
        p && *p)
        s.completedLevels = (*p)->GetCompletedLevelAmount();
    if (auto u = FileSerializer::ReadFromBinaryFile<Containers::UserDataContainer>(folder / ContainerPlace<Containers::UserDataContainer>());
        u && *u) {
        s.candies = (*u)->GetCurrencyValue(Bank::Currency::Candies);
        s.hints = (*u)->GetCurrencyValue(Bank::Currency::Hint);
    }
    return s;
}

// The lootbox files sit next to the database folder ("/rewardspack.bin").
const std::string PackPlace = "rewardspack.bin";
const std::string ClaimedPlace = "rewards.bin";

}  // namespace

const std::vector<std::string>& SaveArchive::Containers() {
    static const std::vector<std::string> places{
        ContainerPlace<Containers::ProgressContainer>(), ContainerPlace<Containers::UserDataContainer>(),
        ContainerPlace<Containers::SkinsContainer>(), ContainerPlace<Containers::CakesContainer>()};
    return places;
}

const std::vector<std::string>& SaveArchive::Lootbox() {
    static const std::vector<std::string> places{PackPlace, ClaimedPlace};
    return places;
}

bool SaveArchive::StaysOnDevice(const std::string& key) {
    // The cloud account and its recovery, and what names this install.
    return key == "isUserLogged" || key == "RecoverFromCloud" || key == "deviceID";
}

Result<std::string> SaveArchive::Write(const fs::path& dataFolder, platform::IPreferences& preferences) {
    json files = json::object();
    auto add = [&](const std::string& place, bool required) -> Status {
        platform::FileBytes f = platform::ReadFile(dataFolder / place, platform::kMaxDataFileBytes);
        if (!f) {
            if (!required && f.fault == platform::FileBytes::Fault::Missing) return Ok{};
            return Error(place + ": " + (f.error.empty() ? "it cannot be read" : f.error));
        }
        files[place] = {{"crc32", Crc(f.bytes)}, {"bytes", ToBase64(f.bytes)}};
        return Ok{};
    };
    for (const std::string& place : Containers())
        if (Status s = add(place, true); !s) return Error("the save cannot be written: " + s.Reason());
    for (const std::string& place : Lootbox())
        if (Status s = add(place, false); !s) return Error("the save cannot be written: " + s.Reason());
    json prefs = json::object();
    for (const auto& [key, value] : preferences.Entries()) {
        if (StaysOnDevice(key)) continue;
        if (const int* i = std::get_if<int>(&value)) prefs[key] = {{"int", *i}};
        else if (const float* f = std::get_if<float>(&value)) prefs[key] = {{"float", *f}};
        else prefs[key] = {{"text", std::get<std::string>(value)}};
    }
    json save = {{"format", Format}, {"version", Version}, {"files", files}, {"preferences", prefs}};
    return save.dump(1);
}

Result<SaveArchive::Contents> SaveArchive::Read(std::string_view text, const fs::path& scratch) {
    json save = json::parse(text.begin(), text.end(), nullptr, false);
    if (save.is_discarded() || !save.is_object()) return Error("it is not a Quenby save (not JSON)");
    if (!save.contains("format") || save["format"] != Format) return Error("it is not a Quenby save");
    if (!save.contains("version") || !save["version"].is_number_integer() || save["version"] != Version)
        return Error("it is a save of another version of the game");
    if (!save.contains("files") || !save["files"].is_object()) return Error("it holds no files");
    Contents contents;
    for (const auto& [place, entry] : save["files"].items()) {
        bool known = false;
        for (const auto& list : {Containers(), Lootbox()})
            for (const std::string& p : list) known = known || p == place;
        if (!known) return Error("it holds a file the game does not keep (" + place + ")");
        if (!entry.is_object() || !entry.contains("bytes") || !entry["bytes"].is_string() || !entry.contains("crc32") ||
            !entry["crc32"].is_number_unsigned())
            return Error(place + " is not written as the game writes it");
        auto bytes = FromBase64(entry["bytes"].get<std::string>());
        if (!bytes) return Error(place + " is damaged: " + bytes.Reason());
        if (Crc(*bytes) != entry["crc32"].get<std::uint32_t>()) return Error(place + " is damaged: its checksum does not match");
        contents.files[place] = std::move(*bytes);
    }
    for (const std::string& place : Containers())
        if (!contents.files.count(place)) return Error("it lacks " + place);
    if (save.contains("preferences")) {
        if (!save["preferences"].is_object()) return Error("its preferences are not written as the game writes them");
        for (const auto& [key, entry] : save["preferences"].items()) {
            if (key.empty() || StaysOnDevice(key) || !entry.is_object() || entry.size() != 1)
                return Error("the preference '" + key + "' is not one the game keeps");
            if (entry.contains("int") && entry["int"].is_number_integer())
                contents.preferences[key] = entry["int"].get<int>();
            else if (entry.contains("float") && entry["float"].is_number())
                contents.preferences[key] = entry["float"].get<float>();
            else if (entry.contains("text") && entry["text"].is_string())
                contents.preferences[key] = entry["text"].get<std::string>();
            else
                return Error("the preference '" + key + "' is not one the game keeps");
        }
    }

    // Every file read back as a start reads it, from a folder of its own.
    std::error_code ec;
    fs::remove_all(scratch, ec);
    struct Gone {
        fs::path folder;
        ~Gone() {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        }
    } gone{scratch};
    for (const auto& [place, bytes] : contents.files) {
        fs::create_directories((scratch / place).parent_path(), ec);
        if (platform::FileStatus w = platform::WriteFileAtomic(scratch / place, bytes); !w)
            return Error("the save cannot be checked: " + w.error);
    }
    const std::vector<std::pair<std::string, Status>> checks{
        {Containers()[0], ReadsAs<Containers::ProgressContainer>(scratch / Containers()[0])},
        {Containers()[1], ReadsAs<Containers::UserDataContainer>(scratch / Containers()[1])},
        {Containers()[2], ReadsAs<Containers::SkinsContainer>(scratch / Containers()[2])},
        {Containers()[3], ReadsAs<Containers::CakesContainer>(scratch / Containers()[3])},
        {PackPlace, contents.files.count(PackPlace) ? ReadsAs<RewardPackFile>(scratch / PackPlace) : Status(Ok{})},
        {ClaimedPlace, contents.files.count(ClaimedPlace) ? ReadsAs<RewardListFile>(scratch / ClaimedPlace) : Status(Ok{})},
    };
    for (const auto& [place, read] : checks)
        if (!read) return Error(place + " is damaged: " + read.Reason());
    contents.summary = Describe(scratch);
    return contents;
}

Status SaveArchive::Apply(const Contents& save, const fs::path& dataFolder) {
    std::error_code ec;
    fs::create_directories(dataFolder / ".databases", ec);
    try {
        // Every file and preference of the save goes in as one change, or none does.
        SaveCommit commit("a save imported");
        auto put = [&](const std::string& place, auto value) -> Status {
            if (platform::FileStatus w = FileSerializer::WriteToBinaryFile(dataFolder / place, value); !w)
                return Error(place + ": " + w.error);
            return Ok{};
        };
        // Read again here, so what is written is what the checks read.
        auto apply = [&](const std::string& place, auto tag) -> Status {
            using T = decltype(tag);
            const fs::path staged = dataFolder / (".import-" + fs::path(place).filename().string());
            if (platform::FileStatus w = platform::WriteFileAtomic(staged, save.files.at(place)); !w) return Error(place + ": " + w.error);
            Result<std::optional<T>> read = FileSerializer::ReadFromBinaryFile<T>(staged);
            fs::remove(staged, ec);
            if (!read || !*read) return Error(place + " does not read");
            return put(place, **read);
        };
        std::vector<Status> done{apply(Containers()[0], Containers::ProgressContainer{}), apply(Containers()[1], Containers::UserDataContainer{}),
                                 apply(Containers()[2], Containers::SkinsContainer{}), apply(Containers()[3], Containers::CakesContainer{})};
        if (save.files.count(PackPlace)) done.push_back(apply(PackPlace, RewardPackFile{}));
        if (save.files.count(ClaimedPlace)) done.push_back(apply(ClaimedPlace, RewardListFile{}));
        for (const Status& s : done)
            if (!s) throw std::runtime_error(s.Reason());  // leaves the commit unwritten
        // The progress shown is replaced, not mixed; the device's own values stay.
        for (const auto& [key, value] : platform::PlayerPrefs::Entries())
            if (!StaysOnDevice(key) && !save.preferences.count(key)) platform::PlayerPrefs::DeleteKey(key);
        for (const auto& [key, value] : save.preferences) {
            if (const int* i = std::get_if<int>(&value)) platform::PlayerPrefs::SetInt(key, *i);
            else if (const float* f = std::get_if<float>(&value)) platform::PlayerPrefs::SetFloat(key, *f);
            else platform::PlayerPrefs::SetString(key, std::get<std::string>(value));
        }
    } catch (const std::runtime_error& e) {
        return Error(std::string("the save was not put in place: ") + e.what());
    }
    if (SaveCommit::HasUnsaved()) {
        // Nothing of a half-kept import may go in with a later save of this run.
        const std::string why = SaveCommit::LastError();
        SaveCommit::Reset();
        return Error("the save was not put in place: " + why);
    }
    // The save's player never opened a box: neither has this one now.
    for (const std::string& place : {PackPlace, ClaimedPlace}) {
        if (save.files.count(place)) continue;
        fs::remove(dataFolder / place, ec);
        fs::remove(FileSerializer::PreviousCopyPath(dataFolder / place), ec);
    }
    platform::PlayerPrefs::Save();
    return Ok{};
}

std::string SaveArchive::FileName() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char day[16];
    std::strftime(day, sizeof day, "%Y-%m-%d", &local);
    return std::string("quenby-save-") + day + ".json";
}

}  // namespace Scripts::Database
