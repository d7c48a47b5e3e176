#pragma once
// The packs the player has opened and how many of their levels are done.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "database/LocalDataContainer.h"
#include "database/StoredRecord.h"

class SOUserData;

namespace Scripts::Database::Containers {

class ProgressContainer : public StoredContainer<ProgressContainer> {
public:
    class ProgressRecord {
    public:
        ProgressRecord() = default;
        ProgressRecord(std::optional<std::string> packID, bool isOpened, std::int32_t completed, bool isBonus)
            : packID(std::move(packID)), isBonus(isBonus), isOpened(isOpened), completed(completed) {}

        std::optional<std::string> packID;  // absent for a legacy pack number without a pack id
        bool isBonus = false;
        bool isOpened = false;
        std::int32_t completed = 0;  // levels done so far; also the index of the next level to play
        bool operator==(const ProgressRecord&) const = default;
    };

    std::vector<ProgressRecord>& Records() { return records; }
    const std::vector<ProgressRecord>& Records() const { return records; }

    // Appends an open record (and saves) when the pack has none; otherwise only opens it.
    void OpenPack(const std::string& id, bool isBonus);
    // The one record of the pack, or null. Two records of one pack are a fault.
    ProgressRecord* GetByID(const std::string& id);
    const ProgressRecord* GetByID(const std::string& id) const;
    std::int64_t GetCompletedLevelAmount() const;

    void Merge(std::vector<ProgressRecord> records);
    // Rebuilds the records from the legacy record of the loader (UserData::Instance()).
    void Migrate();
    void Migrate(const SOUserData& data);

private:
    friend struct StoredRecord<ProgressContainer>;
    std::vector<ProgressRecord> records;
};

}  // namespace Scripts::Database::Containers

template <>
struct Scripts::Database::StoredRecord<Scripts::Database::Containers::ProgressContainer::ProgressRecord> {
    using R = Containers::ProgressContainer::ProgressRecord;
    static constexpr auto description = Describe("_Scripts.Database.Containers.ProgressContainer+ProgressRecord",
                                                 Field("packID", &R::packID), Field("isBonus", &R::isBonus),
                                                 Field("isOpened", &R::isOpened), Field("completed", &R::completed));
};

template <>
struct Scripts::Database::StoredRecord<Scripts::Database::Containers::ProgressContainer> {
    using C = Containers::ProgressContainer;
    static constexpr auto description =
        Describe("_Scripts.Database.Containers.ProgressContainer", Property("records", &C::records, "Records"));
};
