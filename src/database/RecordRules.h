#pragma once
// What stored records may hold, whoever wrote them.
//
// Duplicates: a pack, currency, timer or cake with two records (a foreign
// cloud copy, a legacy save, a flipped byte) is merged as it is read: of two
// progress records the one with more completed levels stays, of the others
// the first. Skins may repeat (opening an owned skin adds a record by design).
// Completed levels of a pack the game lacks (older versions had such packs)
// are not taken from a cloud copy or a legacy save.
//
// Values the game never produces (more completed levels than a pack has, a
// count or amount below 0 or over a billion) make a cloud copy or a legacy
// save refused, with the reason.
#include <optional>
#include <string>
#include <vector>

class SOUserData;

namespace Scripts::Database {

class LocalDatabaseCloudContainer;
namespace Containers {
class CakesContainer;
class ProgressContainer;
class SkinsContainer;
class UserDataContainer;
}  // namespace Containers

class RecordRules {
public:
    static constexpr int kMostAmount = 1'000'000'000;

    // Merges the duplicates in place; one line per merge (empty when none).
    static std::vector<std::string> MergeDuplicates(Containers::ProgressContainer& progress);
    // What comes from elsewhere (a cloud copy, a legacy save) takes no levels
    // of packs the game lacks; one line per record left out.
    static std::vector<std::string> LeaveOutUnknownPacks(Containers::ProgressContainer& progress);
    static std::vector<std::string> MergeDuplicates(Containers::UserDataContainer& user);
    static std::vector<std::string> MergeDuplicates(Containers::CakesContainer& cakes);
    static std::vector<std::string> MergeDuplicates(Containers::SkinsContainer&) { return {}; }

    // Why the records cannot be taken; nothing when they can.
    static std::optional<std::string> Impossible(const Containers::ProgressContainer& progress);
    static std::optional<std::string> Impossible(const Containers::UserDataContainer& user);
    static std::optional<std::string> Impossible(const Containers::CakesContainer& cakes);
    static std::optional<std::string> Impossible(const LocalDatabaseCloudContainer& cloud);
    static std::optional<std::string> Impossible(const SOUserData& legacy);
};

}  // namespace Scripts::Database
