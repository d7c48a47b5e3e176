#pragma once
// The cake collection: how many pieces each cake has and how many are opened.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/LocalDataContainer.h"

class SOUserData;

namespace Scripts::Database::Nrbf {
struct CakesContainerData;
}

namespace Scripts::Database::Containers {

class CakesContainer : public LocalDataContainer, public ILocalSave<CakesContainer> {
public:
    class CakeRecord {
    public:
        CakeRecord() = default;
        CakeRecord(std::optional<std::string> id, std::int32_t totalLayers, std::int32_t openedLayers)
            : id(std::move(id)), totalLayers(totalLayers), openedLayers(openedLayers) {}
        std::optional<std::string> id;  // the cake's index as decimal text
        std::int32_t totalLayers = 0;
        std::int32_t openedLayers = 0;  // may pass totalLayers
        bool operator==(const CakeRecord&) const = default;
    };

    std::vector<CakeRecord> cakeRecords;

    bool IsFullyOpenedCake(const std::string& id) const;
    // The first record of the cake; none is a fault.
    CakeRecord& GetCake(const std::string& id);
    // One more opened piece, saved; an unknown cake is a fault.
    void AddCakeLayer(const std::string& id);
    // Appends a record without saving; an existing id is a fault.
    void CreateCake(const std::string& id, std::int32_t totalLayers, std::int32_t defaultOpenedLayers);

    void Merge(std::vector<CakeRecord> cakeRecords);
    void Migrate();
    void Migrate(const SOUserData& data);

    const std::string& FullClassName() const override;
    std::string ToJson() const override;
    static std::optional<CakesContainer> FromJson(std::string_view json);

    void Save() override { TrySave(); }
    bool TrySave() override;
    CakesContainer Load() const override;

    Nrbf::CakesContainerData ToData() const;
    static CakesContainer FromData(const Nrbf::CakesContainerData& data);

private:
    CakeRecord* Find(const std::string& id);
};

}  // namespace Scripts::Database::Containers
