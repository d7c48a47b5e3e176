#include "database/CakesContainer.h"

#include <stdexcept>

#include "database/DatabaseMigrator.h"
#include "database/UserData.h"
#include "database/RecordRules.h"
#include "engine/Debug.h"
#include "engine/Format.h"

namespace Scripts::Database::Containers {

CakesContainer::CakeRecord* CakesContainer::Find(const std::string& id) {
    for (CakeRecord& c : cakeRecords)
        if (c.id == id) return &c;
    return nullptr;
}

bool CakesContainer::IsFullyOpenedCake(const std::string& id) const {
    // An unknown cake counts as not fully opened. The test is "at least", so 5 opened of 4 still
    // passes.
    for (const CakeRecord& c : cakeRecords)
        if (c.id == id) return c.openedLayers >= c.totalLayers;
    return false;
}

CakesContainer::CakeRecord& CakesContainer::GetCake(const std::string& id) {
    if (CakeRecord* c = Find(id)) return *c;
    engine::Debug::Log(engine::Format("Cake records count {0}", static_cast<long long>(cakeRecords.size())));
    std::string ids;
    // A record without an id never matches a search and adds nothing to this list.
    for (const CakeRecord& c : cakeRecords) ids += c.id.value_or(std::string());
    engine::Debug::Log("Cakes " + ids);
    throw std::out_of_range("Cant find cake record with id " + id);
}

void CakesContainer::AddCakeLayer(const std::string& id) {
    CakeRecord* c = Find(id);
    if (!c) throw std::out_of_range("No cake record with id " + id);
    // Adding as unsigned avoids signed overflow: 2147483647 wraps to -2147483648.
    c->openedLayers = static_cast<std::int32_t>(static_cast<std::uint32_t>(c->openedLayers) + 1u);
    Save();
}

void CakesContainer::CreateCake(const std::string& id, std::int32_t totalLayers, std::int32_t defaultOpenedLayers) {
    if (Find(id)) throw std::invalid_argument("Cake with id " + id + " already exist");
    // Growing the vector may move the records, so a reference from GetCake must not be kept across
    // this call.
    cakeRecords.emplace_back(id, totalLayers, defaultOpenedLayers);
}

void CakesContainer::Merge(std::vector<CakeRecord> given) {
    cakeRecords.clear();
    cakeRecords = std::move(given);
    Tidy(*this);
}

void CakesContainer::Migrate() { Migrate(UserData::InstanceData()); }

void CakesContainer::Migrate(const SOUserData& data) {
    cakeRecords.clear();
    cakeRecords = DatabaseMigrator::MigrateCakes(data);
    Tidy(*this);
}

}  // namespace Scripts::Database::Containers
