#pragma once
// The packs the player has opened and how many of their levels are done.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/LocalDataContainer.h"

class SOUserData;

namespace Scripts::Database::Nrbf {
struct ProgressContainerData;
}

namespace Scripts::Database::Containers {

class ProgressContainer : public LocalDataContainer, public ILocalSave<ProgressContainer> {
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

    const std::string& FullClassName() const override;
    std::string ToJson() const override;
    // A cloud text; nothing when it is not this container's JSON form.
    static std::optional<ProgressContainer> FromJson(std::string_view json);

    void Save() override { TrySave(); }
    bool TrySave() override;
    ProgressContainer Load() const override;

    Nrbf::ProgressContainerData ToData() const;
    static ProgressContainer FromData(const Nrbf::ProgressContainerData& data);

private:
    std::vector<ProgressRecord> records;
};

}  // namespace Scripts::Database::Containers
