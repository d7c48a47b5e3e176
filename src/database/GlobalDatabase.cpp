/*
 * Answers progression questions by joining fixed tables of packs, cakes and skins, built once on
 * first use, with the progress and skin records of the local database. The two sides are matched
 * by ID text. The object holds only a handle to that database, which must be set before a query
 * needs it, or Local() throws. IncreaseCurrent is the one method here that changes progress and
 * saves it.
 */
#include "database/GlobalDatabase.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "database/LocalDatabase.h"
#include "engine/Debug.h"
#include "engine/Format.h"

namespace Scripts::Database {

using Tools::Services::ServiceLocator;

void GlobalDatabase::Register() { ServiceLocator::Register<GlobalDatabase>(this); }

void GlobalDatabase::Awake() { Register(); }

Database::LocalDatabase* GlobalDatabase::LocalDatabase() const { return _localDatabase.get(); }

void GlobalDatabase::SetLocalDatabase(Database::LocalDatabase* database) { _localDatabase = database; }

// Regular packs "1" to "15" have 40 levels and each names its successor, with "-" ending the chain
// at "15"; bonus packs "b1" to "b8" have 8 levels and no successor. Keep the order:
// GetMinimumOpened counts positions in it and GetMaxLevel walks it backwards.
const std::vector<GlobalDatabase::GlobalPackRecord>& GlobalDatabase::PacksData() {
    static const std::vector<GlobalPackRecord> packs = [] {
        std::vector<GlobalPackRecord> p;
        for (int i = 1; i <= 15; ++i)
            p.emplace_back(std::to_string(i), false, 40, i < 15 ? std::to_string(i + 1) : std::string("-"));
        for (int i = 1; i <= 8; ++i) p.emplace_back("b" + std::to_string(i), true, 8, "-");
        return p;
    }();
    return packs;
}

const std::vector<std::pair<std::string, int>>& GlobalDatabase::CakeDataList() {
    static const std::vector<std::pair<std::string, int>> cakes = [] {
        std::vector<std::pair<std::string, int>> c;
        // Pack numbers start at 1 and cake indexes at 0, so "b1" gets cake 0 and "b8" gets cake 7.
        for (int i = 0; i < 8; ++i) c.emplace_back("b" + std::to_string(i + 1), i);
        return c;
    }();
    return cakes;
}

const std::vector<std::pair<Reward::Prize, std::string>>& GlobalDatabase::AllSkins() {
    static const std::vector<std::pair<Reward::Prize, std::string>> skins = [] {
        std::vector<std::pair<Reward::Prize, std::string>> s;
        for (int i = 0; i < 12; ++i) s.emplace_back(Reward::Prize::Rope, std::to_string(i));
        for (int i = 0; i < 15; ++i) s.emplace_back(Reward::Prize::Point, std::to_string(i));
        return s;
    }();
    return skins;
}

// The pointer leads into the static table, which never changes once built, so callers may keep it.
const GlobalDatabase::GlobalPackRecord* GlobalDatabase::FindPackRecord(const std::string& id) {
    for (const auto& p : PacksData())
        if (p.PackID == id) return &p;
    return nullptr;
}

const GlobalDatabase::GlobalPackRecord& GlobalDatabase::GetPackRecordById(const std::string& id) {
    if (const GlobalPackRecord* p = FindPackRecord(id)) return *p;
    throw std::invalid_argument("Pack with id not exist in global database");
}

Database::LocalDatabase& GlobalDatabase::Local() const {
    Database::LocalDatabase* local = _localDatabase.get();
    if (!local) throw std::logic_error("GlobalDatabase has no LocalDatabase; reach it through a DatabaseBridge");
    return *local;
}

bool GlobalDatabase::IsValidSkinType(Reward::Prize type) {
    Containers::SkinsContainer::CheckSkinType(type);
    return true;
}

std::vector<std::string> GlobalDatabase::GetClosedSkins(Reward::Prize type) const {
    // Called for its check alone: the result is ignored, and an unsupported type fails here.
    IsValidSkinType(type);
    std::vector<std::string> closed;
    for (const auto& [kind, id] : AllSkins())
        if (kind == type) closed.push_back(id);
    // Opened skins are struck from the full list, so the rest keeps catalog order. An opened id
    // that is not in the list, or that comes up twice, changes nothing.
    for (const auto& opened : Local().SkinsContainer().GetOpenedSkins(type)) {
        auto it = std::find(closed.begin(), closed.end(), opened.id);
        if (it != closed.end()) closed.erase(it);
    }
    return closed;
}

int GlobalDatabase::GetMinimumOpened(PackType type) const {
    const bool bonus = type == PackType::Bonus;
    const auto& records = Local().ProgressContainer().Records();
    int position = 0;
    for (const GlobalPackRecord& pack : PacksData()) {
        if (pack.IsBonus != bonus) continue;
        auto it = std::find_if(records.begin(), records.end(), [&](const auto& r) { return r.packID == pack.PackID; });
        if (it != records.end() && it->isOpened && it->completed != pack.TotalLevels) {
            engine::Debug::Log(engine::Format("Minimum is {0}", position));
            return position;
        }
        // Closed and finished packs of the requested kind count too. With pack "1" at 40 of 40 and
        // pack "2" open at 12, the result is 1. A result of 0 can mean the first pack or no match.
        ++position;
    }
    return 0;
}

void GlobalDatabase::IncreaseCurrent(const std::string& packID, int level, int amount) {
    Database::LocalDatabase& local = Local();
    auto* record = local.ProgressContainer().GetByID(packID);
    if (!record) return;
    const GlobalPackRecord* pack = FindPackRecord(packID);
    if (!pack) {
        engine::Debug::LogWarning("Pack " + packID + " is not in the catalog; its progress stays as it is");
        return;
    }
    // The completed count is also the 0-based index of the next level. With 5 completed, level 4
    // is a replay and returns without saving, while level 5 goes on.
    if (level < record->completed) {
        engine::Debug::Log("Already completed level");
        return;
    }
    // A pack already at its full count gains nothing, but the save below still runs.
    if (record->completed < pack->TotalLevels) record->completed += amount;
    local.Save();
}

LevelData GlobalDatabase::GetMaxLevel() const {
    const auto& records = Local().ProgressContainer().Records();
    const auto& packs = PacksData();
    for (auto pack = packs.rbegin(); pack != packs.rend(); ++pack) {
        if (pack->IsBonus) continue;
        auto it = std::find_if(records.begin(), records.end(), [&](const auto& r) { return r.packID == pack->PackID; });
        // Having a record is enough here; whether the pack is opened is not checked.
        if (it != records.end()) return LevelData{pack->PackID, it->completed};
    }
    return LevelData{"1", 0};
}

bool GlobalDatabase::IsPackCompleted(const std::string& id) const {
    const auto* record = Local().ProgressContainer().GetByID(id);
    if (!record) return false;
    const GlobalPackRecord* pack = FindPackRecord(id);
    return pack && record->completed >= pack->TotalLevels;
}

bool GlobalDatabase::IsAllLevelsCompleted(const std::string& packID) const {
    const auto& records = Local().ProgressContainer().Records();
    auto it = std::find_if(records.begin(), records.end(), [&](const auto& r) { return r.packID == packID; });
    if (it == records.end()) return false;
    const GlobalPackRecord* pack = FindPackRecord(packID);
    return pack && it->completed >= pack->TotalLevels;
}

bool GlobalDatabase::IsAllPacksCompleted() const {
    const auto& records = Local().ProgressContainer().Records();
    // Counted per catalog pack: records of packs the catalog lacks (or a
    // second record of one pack) must not stand in for a missing pack.
    std::set<std::string> known;
    for (const auto& r : records)
        if (r.packID && FindPackRecord(*r.packID)) known.insert(*r.packID);
    // All 23 catalog packs, bonus packs included, need a record before any counts are compared.
    if (known.size() < PacksData().size()) return false;
    for (const auto& r : records) {
        const GlobalPackRecord* pack = r.packID ? FindPackRecord(*r.packID) : nullptr;
        if (!pack) continue;
        // This runs per record, so if a pack has two records, both must reach the full count.
        if (r.completed < pack->TotalLevels) {
            engine::Debug::Log(engine::Format("pack {0} is NOT completed {1}:{2}", *r.packID, r.completed, pack->TotalLevels));
            return false;
        }
    }
    return true;
}

}  // namespace Scripts::Database
