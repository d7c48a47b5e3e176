#pragma once
// The skins the player has opened.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/LocalDataContainer.h"
#include "shared/Reward.h"

class SOUserData;

namespace Scripts::Database::Nrbf {
struct SkinsContainerData;
}

namespace Scripts::Database::Containers {

class SkinsContainer : public LocalDataContainer, public ILocalSave<SkinsContainer> {
public:
    class SkinRecord {
    public:
        // Only rope and peg skins have records; another type is a fault.
        SkinRecord(Reward::Prize type, std::optional<std::string> id);
        // A record as a file holds it, whatever its type.
        static SkinRecord Stored(Reward::Prize type, std::optional<std::string> id);

        Reward::Prize Type() const { return _type; }
        std::optional<std::string> id;  // the skin's index as decimal text
        bool operator==(const SkinRecord&) const = default;

    private:
        SkinRecord() = default;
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

    const std::string& FullClassName() const override;
    std::string ToJson() const override;
    static std::optional<SkinsContainer> FromJson(std::string_view json);

    void Save() override { TrySave(); }
    bool TrySave() override;
    SkinsContainer Load() const override;

    Nrbf::SkinsContainerData ToData() const;
    static SkinsContainer FromData(const Nrbf::SkinsContainerData& data);
};

}  // namespace Scripts::Database::Containers
