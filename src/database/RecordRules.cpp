#include "database/RecordRules.h"

#include <algorithm>

#include "database/CakesContainer.h"
#include "database/GlobalDatabase.h"
#include "database/LocalDatabaseCloudContainer.h"
#include "database/MigrationRules.h"
#include "database/ProgressContainer.h"
#include "database/SOUserData.h"
#include "database/SkinsContainer.h"
#include "database/UserDataContainer.h"
#include "engine/Format.h"

namespace Scripts::Database {

using namespace Containers;

namespace {

// Keeps the first record of each key, folding later ones into it with `keep`
// (which says whether the later one replaces it).
template <typename R, typename Key, typename Keep, typename Say>
std::vector<std::string> Fold(std::vector<R>& records, Key key, Keep keep, Say say) {
    std::vector<std::string> merged;
    std::vector<R> kept;
    for (R& r : records) {
        auto same = std::find_if(kept.begin(), kept.end(), [&](const R& k) { return key(k) == key(r); });
        if (same == kept.end()) {
            kept.push_back(std::move(r));
            continue;
        }
        merged.push_back(say(*same, r));
        if (keep(*same, r)) *same = std::move(r);
    }
    records = std::move(kept);
    return merged;
}

std::optional<std::string> Amount(const char* what, long long amount) {
    if (amount < 0 || amount > RecordRules::kMostAmount)
        return engine::Format("{0} {1} is outside 0 to {2}", what, amount, static_cast<long long>(RecordRules::kMostAmount));
    return std::nullopt;
}

// Levels of a pack of the game: at most its count. (Levels of packs the game
// lacks are left out where the records are read, with the duplicates.)
std::optional<std::string> Levels(const std::optional<std::string>& packId, long long completed) {
    if (auto wrong = Amount("a completed count", completed)) return wrong;
    const GlobalDatabase::GlobalPackRecord* pack = packId ? GlobalDatabase::FindPackRecord(*packId) : nullptr;
    if (!pack) return std::nullopt;
    if (completed > pack->TotalLevels)
        return engine::Format("pack \"{0}\" has {1} completed levels of its {2}", *packId, completed, static_cast<long long>(pack->TotalLevels));
    return std::nullopt;
}

}  // namespace

std::vector<std::string> RecordRules::LeaveOutUnknownPacks(ProgressContainer& progress) {
    std::vector<std::string> lines;
    std::erase_if(progress.Records(), [&](const ProgressContainer::ProgressRecord& r) {
        if (r.completed <= 0 || (r.packID && GlobalDatabase::FindPackRecord(*r.packID))) return false;
        lines.push_back(engine::Format("pack \"{0}\" is no pack of the game; its {1} completed levels are not taken", r.packID.value_or(""),
                                       static_cast<long long>(r.completed)));
        return true;
    });
    return lines;
}

std::vector<std::string> RecordRules::MergeDuplicates(ProgressContainer& progress) {
    std::vector<std::string> lines;
    auto merged = Fold(
        progress.Records(), [](const ProgressContainer::ProgressRecord& r) { return r.packID; },
        [](const auto& first, const auto& later) { return later.completed > first.completed; },
        [](const auto& first, const auto& later) {
            return engine::Format("pack \"{0}\" had two progress records ({1} and {2} completed levels); the one with more stays",
                                  first.packID.value_or(""), static_cast<long long>(first.completed), static_cast<long long>(later.completed));
        });
    lines.insert(lines.end(), merged.begin(), merged.end());
    return lines;
}

std::vector<std::string> RecordRules::MergeDuplicates(UserDataContainer& user) {
    auto lines = Fold(
        user.currencyItems, [](const UserDataContainer::CurrencyItem& c) { return c.currency; },
        [](const auto&, const auto&) { return false; },
        [](const auto& first, const auto& later) {
            return engine::Format("currency {0} had two records ({1} and {2}); the first stays", static_cast<long long>(first.currency),
                                  static_cast<long long>(first.amount), static_cast<long long>(later.amount));
        });
    auto timers = Fold(
        user.timers, [](const UserDataContainer::Timer& t) { return t.type; }, [](const auto&, const auto&) { return false; },
        [](const auto& first, const auto&) {
            return engine::Format("timer {0} had two records; the first stays", static_cast<long long>(first.type));
        });
    lines.insert(lines.end(), timers.begin(), timers.end());
    return lines;
}

std::vector<std::string> RecordRules::MergeDuplicates(CakesContainer& cakes) {
    return Fold(
        cakes.cakeRecords, [](const CakesContainer::CakeRecord& c) { return c.id; }, [](const auto&, const auto&) { return false; },
        [](const auto& first, const auto&) { return "cake \"" + first.id.value_or("") + "\" had two records; the first stays"; });
}

std::optional<std::string> RecordRules::Impossible(const ProgressContainer& progress) {
    for (const auto& r : progress.Records())
        if (auto wrong = Levels(r.packID, r.completed)) return wrong;
    return std::nullopt;
}

std::optional<std::string> RecordRules::Impossible(const UserDataContainer& user) {
    // NONE counts what prizes without a currency left (skins); it is no amount of anything.
    for (const auto& c : user.currencyItems)
        if (c.currency != Bank::Currency::NONE)
            if (auto wrong = Amount("an amount of candies, cake pieces or hints", c.amount)) return wrong;
    return std::nullopt;
}

std::optional<std::string> RecordRules::Impossible(const CakesContainer& cakes) {
    for (const auto& c : cakes.cakeRecords) {
        if (auto wrong = Amount("a cake's layer count", c.totalLayers)) return wrong;
        if (auto wrong = Amount("a cake's opened layers", c.openedLayers)) return wrong;
    }
    return std::nullopt;
}

std::optional<std::string> RecordRules::Impossible(const LocalDatabaseCloudContainer& cloud) {
    if (auto p = cloud.GetContainerSafe<ProgressContainer>())
        if (auto wrong = Impossible(*p)) return wrong;
    if (auto u = cloud.GetContainerSafe<UserDataContainer>())
        if (auto wrong = Impossible(*u)) return wrong;
    if (auto c = cloud.GetContainerSafe<CakesContainer>())
        if (auto wrong = Impossible(*c)) return wrong;
    return std::nullopt;
}

std::optional<std::string> RecordRules::Impossible(const SOUserData& legacy) {
    if (auto wrong = Amount("the candies", legacy.CandieAmount())) return wrong;
    if (auto wrong = Amount("the cake pieces", legacy.CakeAmount())) return wrong;
    if (auto wrong = Amount("the hints", legacy.HintAmount())) return wrong;
    for (const PackData& p : legacy.packProgress)
        if (p.isOpened)
            if (auto wrong = Levels(MigrationRules::GetNewID(p.packId), p.currentLevel)) return wrong;
    return std::nullopt;
}

}  // namespace Scripts::Database
