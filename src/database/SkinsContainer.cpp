#include "database/SkinsContainer.h"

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

void SkinsContainer::CheckSkinType(Reward::Prize type) {
    if (type != Reward::Prize::Rope && type != Reward::Prize::Point) {
        throw std::invalid_argument(engine::Format("Cant create skin record for type {0}", Reward::ToString(type)));
    }
}

SkinsContainer::SkinRecord::SkinRecord(Reward::Prize type, std::optional<std::string> id) : id(std::move(id)), _type(type) {
    CheckSkinType(type);
}

SkinsContainer::SkinRecord SkinsContainer::SkinRecord::Stored(Reward::Prize type, std::optional<std::string> id) {
    SkinRecord r;
    r._type = type;
    r.id = std::move(id);
    return r;
}

std::vector<SkinsContainer::SkinRecord> SkinsContainer::GetOpenedSkins(Reward::Prize type) const {
    CheckSkinType(type);
    std::vector<SkinRecord> opened;
    for (const SkinRecord& s : skins)
        if (s.Type() == type) opened.push_back(s);
    return opened;
}

void SkinsContainer::OpenSkin(Reward::Prize type, int id) {
    SkinRecord record(type, std::to_string(id));
    for (const SkinRecord& s : skins) {
        if (s == record) {
            engine::Debug::LogError(engine::Format("Skin with type {0} and id {1} ALREADY OPENED", Reward::ToString(type), id));
            break;
        }
    }
    skins.push_back(std::move(record));
    Save();
}

bool SkinsContainer::IsOpened(Reward::Prize type, const std::string& id) const {
    for (const SkinRecord& s : skins)
        if (s.Type() == type && s.id == id) return true;
    return false;
}

void SkinsContainer::Merge(std::vector<SkinRecord> given) {
    skins.clear();
    skins = std::move(given);
}

void SkinsContainer::Migrate() { Migrate(UserData::InstanceData()); }

void SkinsContainer::Migrate(const SOUserData& data) {
    skins.clear();
    skins = DatabaseMigrator::MigrateSkins(data);
}

const std::string& SkinsContainer::FullClassName() const { return Nrbf::GameSchema::SkinsContainer; }

std::string SkinsContainer::ToJson() const {
    std::string out = "{\"skins\":[";
    for (std::size_t i = 0; i < skins.size(); ++i) {
        if (i) out += ',';
        out += "{\"id\":";
        JsonText::AppendString(out, skins[i].id);
        out += ",\"Type\":";
        JsonText::AppendInt(out, static_cast<std::int32_t>(skins[i].Type()));
        out += '}';
    }
    out += "]}";
    return out;
}

std::optional<SkinsContainer> SkinsContainer::FromJson(std::string_view json) {
    nlohmann::json object;
    std::vector<const nlohmann::json*> elements;
    if (!JsonText::ObjectList(json, "skins", elements, object)) return std::nullopt;
    SkinsContainer c;
    for (const nlohmann::json* e : elements) {
        std::optional<std::string> id;
        std::int32_t type = 0;
        if (!JsonText::Read(*e, "id", id) || !JsonText::Read(*e, "Type", type)) return std::nullopt;
        c.skins.push_back(SkinRecord::Stored(static_cast<Reward::Prize>(type), std::move(id)));
    }
    return c;
}

bool SkinsContainer::TrySave() { return SaveData(ToData()); }

SkinsContainer SkinsContainer::Load() const {
    auto data = LoadData<Nrbf::SkinsContainerData>();
    return data ? FromData(*data) : SkinsContainer();
}

Nrbf::SkinsContainerData SkinsContainer::ToData() const {
    Nrbf::SkinsContainerData data;
    for (const SkinRecord& s : skins) data.skins.push_back({static_cast<std::int32_t>(s.Type()), s.id});
    return data;
}

SkinsContainer SkinsContainer::FromData(const Nrbf::SkinsContainerData& data) {
    SkinsContainer c;
    for (const auto& s : data.skins) c.skins.push_back(SkinRecord::Stored(static_cast<Reward::Prize>(s._type), s.id));
    return c;
}

}  // namespace Scripts::Database::Containers
