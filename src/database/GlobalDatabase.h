#pragma once
// The built-in catalog of the game's content: the level packs in the order of
// play, with their level counts and the pack each one opens.
#include <string>
#include <vector>

#include "engine/Component.h"

namespace Scripts::Database {

class GlobalDatabase : public engine::Component {
public:
    class GlobalPackRecord {
    public:
        GlobalPackRecord(std::string packID, bool isBonus, int totalLevelCount, std::string nextID)
            : PackID(std::move(packID)), IsBonus(isBonus), TotalLevels(totalLevelCount), NextPackID(std::move(nextID)) {}
        std::string PackID;
        bool IsBonus;
        int TotalLevels;
        std::string NextPackID;  // "-" when none opens after this one
        bool IsNextExist() const { return NextPackID != "-"; }
    };

    static const std::vector<GlobalPackRecord>& PacksData();
    // A pack id that is not in the catalog is a programming fault.
    static const GlobalPackRecord& GetPackRecordById(const std::string& id);
};

}  // namespace Scripts::Database
