#pragma once
// The skins the player has opened.
#include <optional>
#include <string>
#include <vector>

#include "database/LocalDataContainer.h"
#include "database/StoredEnums.h"
#include "database/StoredRecord.h"
#include "shared/Reward.h"

class SOUserData;

namespace Scripts::Database::Containers {

class SkinsContainer : public StoredContainer<SkinsContainer> {
public:
    class SkinRecord {
    public:
        // A rope skin without an id, as a file's record starts before it is read.
        SkinRecord() = default;
        // Only rope and peg skins have records; another type is a fault.
        SkinRecord(Reward::Prize type, std::optional<std::string> id);

        Reward::Prize Type() const { return _type; }
        std::optional<std::string> id;  // the skin's index as decimal text
        bool operator==(const SkinRecord&) const = default;

    private:
        friend struct StoredRecord<SkinRecord>;
        Reward::Prize _type = Reward::Prize::Rope;
    };

    std::vector<SkinRecord> skins;

    // A copy of the records of that type, in stored order.
    std::vector<SkinRecord> GetOpenedSkins(Reward::Prize type) const;
    // Appends the record and saves; one already stored is logged as an error and appended again.
    void OpenSkin(Reward::Prize type, int id);
    bool IsOpened(Reward::Prize type, const std::string& id) const;

    void Merge(std::vector<SkinRecord> skins);
    void Migrate();
    void Migrate(const SOUserData& data);

    // The fault every operation raises for a type other than Rope or Point.
    static void CheckSkinType(Reward::Prize type);
};

}  // namespace Scripts::Database::Containers

template <>
struct Scripts::Database::StoredRecord<Scripts::Database::Containers::SkinsContainer::SkinRecord> {
    using R = Containers::SkinsContainer::SkinRecord;
    static constexpr auto description = Describe("_Scripts.Database.Containers.SkinsContainer+SkinRecord",
                                                 Property("_type", &R::_type, "Type"), Field("id", &R::id));
};

template <>
struct Scripts::Database::StoredRecord<Scripts::Database::Containers::SkinsContainer> {
    using C = Containers::SkinsContainer;
    static constexpr auto description = Describe("_Scripts.Database.Containers.SkinsContainer", Field("skins", &C::skins));
};
