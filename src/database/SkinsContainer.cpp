/*
 * Keeps opened skins as records of a type and an id in text form, and answers queries by scanning
 * them in stored order. OpenSkin saves after appending, while Merge and Migrate replace the list
 * and do not call Save themselves.
 */
#include "database/SkinsContainer.h"

#include <stdexcept>

#include "database/DatabaseMigrator.h"
#include "database/UserData.h"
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

std::vector<SkinsContainer::SkinRecord> SkinsContainer::GetOpenedSkins(Reward::Prize type) const {
    // Checked first so that a wrong type throws instead of giving an empty list.
    CheckSkinType(type);
    std::vector<SkinRecord> opened;
    for (const SkinRecord& s : skins)
        if (s.Type() == type) opened.push_back(s);
    return opened;
}

void SkinsContainer::OpenSkin(Reward::Prize type, int id) {
    // Building the record first validates the type, so a wrong one throws before the list changes
    // or anything is saved.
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
    // Ids compare as text, so "07" does not match a stored "7".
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

}  // namespace Scripts::Database::Containers
