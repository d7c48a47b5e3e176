#include "database/ProgressContainer.h"

#include <stdexcept>

#include "database/DatabaseMigrator.h"
#include "database/UserData.h"
#include "database/RecordRules.h"

namespace Scripts::Database::Containers {

namespace {
// The single-element rule of the lookup, in the runtime's words.
const char* kMoreThanOne = "Sequence contains more than one matching element";
}  // namespace

void ProgressContainer::OpenPack(const std::string& id, bool isBonus) {
    if (ProgressRecord* record = GetByID(id)) {
        record->isOpened = true;
        return;
    }
    // Growing the list can move the records, so pointers from an earlier GetByID call may dangle
    // after this.
    records.emplace_back(id, true, 0, isBonus);
    Save();
}

const ProgressContainer::ProgressRecord* ProgressContainer::GetByID(const std::string& id) const {
    const ProgressRecord* found = nullptr;
    for (const ProgressRecord& r : records) {
        // A record with an absent packID differs from every string, so it is never found.
        if (r.packID != id) continue;
        if (found) throw std::logic_error(kMoreThanOne);
        found = &r;
    }
    return found;
}

ProgressContainer::ProgressRecord* ProgressContainer::GetByID(const std::string& id) {
    // as_const selects the const overload; without it this function would call itself endlessly.
    return const_cast<ProgressRecord*>(std::as_const(*this).GetByID(id));
}

std::int64_t ProgressContainer::GetCompletedLevelAmount() const {
    std::int64_t sum = 0;
    for (const ProgressRecord& r : records) sum += r.completed;
    return sum;
}

void ProgressContainer::Merge(std::vector<ProgressRecord> given) {
    records.clear();
    records = std::move(given);
    Tidy(*this);
}

void ProgressContainer::Migrate() { Migrate(UserData::InstanceData()); }

void ProgressContainer::Migrate(const SOUserData& data) {
    records.clear();
    records = DatabaseMigrator::MigrateProgressRecords(data);
    Tidy(*this);
}

}  // namespace Scripts::Database::Containers
