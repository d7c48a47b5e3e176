#include "database/CakesContainer.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "database/DatabaseMigrator.h"
#include "database/JsonText.h"
#include "database/UserData.h"
#include "database/nrbf/ContainerData.h"
#include "database/nrbf/GameSchema.h"
#include "engine/Debug.h"
#include "engine/Format.h"

namespace Scripts::Database::Containers {

CakesContainer::CakeRecord* CakesContainer::Find(const std::string& id) {
    for (CakeRecord& c : cakeRecords)
        if (c.id == id) return &c;
    return nullptr;
}

bool CakesContainer::IsFullyOpenedCake(const std::string& id) const {
    for (const CakeRecord& c : cakeRecords)
        if (c.id == id) return c.openedLayers >= c.totalLayers;
    return false;
}

CakesContainer::CakeRecord& CakesContainer::GetCake(const std::string& id) {
    if (CakeRecord* c = Find(id)) return *c;
    engine::Debug::Log(engine::Format("Cake records count {0}", static_cast<long long>(cakeRecords.size())));
    std::string ids;
    for (const CakeRecord& c : cakeRecords) ids += c.id.value_or(std::string());
    engine::Debug::Log("Cakes " + ids);
    throw std::out_of_range("Cant find cake record with id " + id);
}

void CakesContainer::AddCakeLayer(const std::string& id) {
    CakeRecord* c = Find(id);
    if (!c) throw std::out_of_range("No cake record with id " + id);
    c->openedLayers = static_cast<std::int32_t>(static_cast<std::uint32_t>(c->openedLayers) + 1u);
    Save();
}

void CakesContainer::CreateCake(const std::string& id, std::int32_t totalLayers, std::int32_t defaultOpenedLayers) {
    if (Find(id)) throw std::invalid_argument("Cake with id " + id + " already exist");
    cakeRecords.emplace_back(id, totalLayers, defaultOpenedLayers);
}

void CakesContainer::Merge(std::vector<CakeRecord> given) {
    cakeRecords.clear();
    cakeRecords = std::move(given);
}

void CakesContainer::Migrate() { Migrate(UserData::InstanceData()); }

void CakesContainer::Migrate(const SOUserData& data) {
    cakeRecords.clear();
    cakeRecords = DatabaseMigrator::MigrateCakes(data);
}

const std::string& CakesContainer::FullClassName() const { return Nrbf::GameSchema::CakesContainer; }

std::string CakesContainer::ToJson() const {
    std::string out = "{\"cakeRecords\":[";
    for (std::size_t i = 0; i < cakeRecords.size(); ++i) {
        const CakeRecord& c = cakeRecords[i];
        if (i) out += ',';
        out += "{\"id\":";
        JsonText::AppendString(out, c.id);
        out += ",\"totalLayers\":";
        JsonText::AppendInt(out, c.totalLayers);
        out += ",\"openedLayers\":";
        JsonText::AppendInt(out, c.openedLayers);
        out += '}';
    }
    out += "]}";
    return out;
}

std::optional<CakesContainer> CakesContainer::FromJson(std::string_view json) {
    nlohmann::json object;
    std::vector<const nlohmann::json*> elements;
    if (!JsonText::ObjectList(json, "cakeRecords", elements, object)) return std::nullopt;
    CakesContainer c;
    for (const nlohmann::json* e : elements) {
        CakeRecord r;
        if (!JsonText::Read(*e, "id", r.id) || !JsonText::Read(*e, "totalLayers", r.totalLayers) ||
            !JsonText::Read(*e, "openedLayers", r.openedLayers)) {
            return std::nullopt;
        }
        c.cakeRecords.push_back(std::move(r));
    }
    return c;
}

bool CakesContainer::TrySave() { return SaveData(ToData()); }

CakesContainer CakesContainer::Load() const {
    auto data = LoadData<Nrbf::CakesContainerData>();
    return data ? FromData(*data) : CakesContainer();
}

Nrbf::CakesContainerData CakesContainer::ToData() const {
    Nrbf::CakesContainerData data;
    for (const CakeRecord& c : cakeRecords) data.cakeRecords.push_back({c.id, c.totalLayers, c.openedLayers});
    return data;
}

CakesContainer CakesContainer::FromData(const Nrbf::CakesContainerData& data) {
    CakesContainer c;
    for (const auto& r : data.cakeRecords) c.cakeRecords.emplace_back(r.id, r.totalLayers, r.openedLayers);
    return c;
}

}  // namespace Scripts::Database::Containers
