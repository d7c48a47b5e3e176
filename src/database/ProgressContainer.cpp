#include "database/ProgressContainer.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "database/DatabaseMigrator.h"
#include "database/JsonText.h"
#include "database/UserData.h"
#include "database/nrbf/ContainerData.h"
#include "database/nrbf/GameSchema.h"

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
    records.emplace_back(id, true, 0, isBonus);
    Save();
}

const ProgressContainer::ProgressRecord* ProgressContainer::GetByID(const std::string& id) const {
    const ProgressRecord* found = nullptr;
    for (const ProgressRecord& r : records) {
        if (r.packID != id) continue;
        if (found) throw std::logic_error(kMoreThanOne);
        found = &r;
    }
    return found;
}

ProgressContainer::ProgressRecord* ProgressContainer::GetByID(const std::string& id) {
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
}

void ProgressContainer::Migrate() { Migrate(UserData::InstanceData()); }

void ProgressContainer::Migrate(const SOUserData& data) {
    records.clear();
    records = DatabaseMigrator::MigrateProgressRecords(data);
}

const std::string& ProgressContainer::FullClassName() const { return Nrbf::GameSchema::ProgressContainer; }

std::string ProgressContainer::ToJson() const {
    std::string out = "{\"Records\":[";
    for (std::size_t i = 0; i < records.size(); ++i) {
        const ProgressRecord& r = records[i];
        if (i) out += ',';
        out += "{\"packID\":";
        JsonText::AppendString(out, r.packID);
        out += ",\"isBonus\":";
        JsonText::AppendBool(out, r.isBonus);
        out += ",\"isOpened\":";
        JsonText::AppendBool(out, r.isOpened);
        out += ",\"completed\":";
        JsonText::AppendInt(out, r.completed);
        out += '}';
    }
    out += "]}";
    return out;
}

std::optional<ProgressContainer> ProgressContainer::FromJson(std::string_view json) {
    nlohmann::json object;
    std::vector<const nlohmann::json*> elements;
    if (!JsonText::ObjectList(json, "Records", elements, object)) return std::nullopt;
    ProgressContainer c;
    for (const nlohmann::json* e : elements) {
        ProgressRecord r;
        if (!JsonText::Read(*e, "packID", r.packID) || !JsonText::Read(*e, "isBonus", r.isBonus) ||
            !JsonText::Read(*e, "isOpened", r.isOpened) || !JsonText::Read(*e, "completed", r.completed)) {
            return std::nullopt;
        }
        c.records.push_back(std::move(r));
    }
    return c;
}

bool ProgressContainer::TrySave() { return SaveData(ToData()); }

ProgressContainer ProgressContainer::Load() const {
    auto data = LoadData<Nrbf::ProgressContainerData>();
    return data ? FromData(*data) : ProgressContainer();
}

Nrbf::ProgressContainerData ProgressContainer::ToData() const {
    Nrbf::ProgressContainerData data;
    for (const ProgressRecord& r : records) data.records.push_back({r.packID, r.isBonus, r.isOpened, r.completed});
    return data;
}

ProgressContainer ProgressContainer::FromData(const Nrbf::ProgressContainerData& data) {
    ProgressContainer c;
    for (const auto& r : data.records) c.records.emplace_back(r.packID, r.isOpened, r.completed, r.isBonus);
    return c;
}

}  // namespace Scripts::Database::Containers
