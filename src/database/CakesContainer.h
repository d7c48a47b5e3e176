#pragma once
// The cake collection: how many pieces each cake has and how many are opened.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "database/LocalDataContainer.h"
#include "database/StoredRecord.h"

class SOUserData;

namespace Scripts::Database::Containers {

class CakesContainer : public StoredContainer<CakesContainer> {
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

private:
    CakeRecord* Find(const std::string& id);
};

}  // namespace Scripts::Database::Containers

template <>
struct Scripts::Database::StoredRecord<Scripts::Database::Containers::CakesContainer::CakeRecord> {
    using R = Containers::CakesContainer::CakeRecord;
    static constexpr auto description = Describe("_Scripts.Database.Containers.CakesContainer+CakeRecord", Field("id", &R::id),
                                                 Field("totalLayers", &R::totalLayers), Field("openedLayers", &R::openedLayers));
};

template <>
struct Scripts::Database::StoredRecord<Scripts::Database::Containers::CakesContainer> {
    using C = Containers::CakesContainer;
    static constexpr auto description =
        Describe("_Scripts.Database.Containers.CakesContainer", Field("cakeRecords", &C::cakeRecords));
};
