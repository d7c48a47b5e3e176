#include "database/GlobalDatabase.h"

#include <stdexcept>

namespace Scripts::Database {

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

const GlobalDatabase::GlobalPackRecord& GlobalDatabase::GetPackRecordById(const std::string& id) {
    for (const auto& p : PacksData())
        if (p.PackID == id) return p;
    throw std::invalid_argument("Pack with id not exist in global database");
}

}  // namespace Scripts::Database
