#pragma once
// The legacy user-data record: everything the older game versions kept in one
// record with integer pack numbers. Today it holds the built-in starting
// values of a new installation, is the source of the one-time migration, and
// is one of the two forms a cloud copy may have.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/StoredRecord.h"
#include "base/Result.h"

class PackData {
public:
    bool isOpened = false;
    std::int32_t packId = 0;  // legacy pack number
    std::int32_t totalLevels = 0;
    std::int32_t currentLevel = 0;  // levels completed in the pack
    bool operator==(const PackData&) const = default;
};

class CakeData {
public:
    std::int32_t id = 0;
    std::int32_t partsAmount = 0;
    std::int32_t openedAmount = 0;
    bool operator==(const CakeData&) const = default;
};

class SkinData {
public:
    std::int32_t id = 0;
    bool isOpened = false;
    bool operator==(const SkinData&) const = default;
};

class SOUserData {
public:
    std::int32_t _candieAmount = 0;
    std::int32_t _cakeAmount = 0;
    std::int32_t _hintAmount = 0;
    // Texts may be null when a JSON copy says so.
    std::optional<std::string> timeFurnaceNext = std::string();
    std::optional<std::string> timeLootboxNext = std::string();
    std::vector<PackData> packProgress;
    std::vector<CakeData> cakesProgress;
    std::vector<SkinData> pointSkins;
    std::vector<SkinData> ropeSkins;

    std::int32_t CandieAmount() const { return _candieAmount; }
    std::int32_t CakeAmount() const { return _cakeAmount; }
    std::int32_t HintAmount() const { return _hintAmount; }

    // What a new installation starts with: 100 candies, no cake pieces, 3
    // hints, both timers empty, the first pack open with nothing completed,
    // rope and peg skin 0, and the eight cakes with none of their pieces.
    static SOUserData StartingValues();

    // The record's JSON form, compact, members in field order.
    std::string ToJson() const;
    // Overwrites the members the JSON object has and leaves the others; a
    // member of the wrong kind is left as it was too, and unknown members are
    // ignored. Text that is not a JSON object changes nothing and gives the reason.
    Status OverwriteFromJson(std::string_view json);
    // Whether the JSON object has any member of the record (a cloud copy in
    // the legacy form does; the current form has none).
    static bool LooksLikeRecord(std::string_view json);

    bool operator==(const SOUserData&) const = default;
};

template <>
struct Scripts::Database::StoredRecord<PackData> {
    static constexpr auto description =
        Describe("PackData", Field("isOpened", &PackData::isOpened), Field("packId", &PackData::packId),
                 Field("totalLevels", &PackData::totalLevels), Field("currentLevel", &PackData::currentLevel));
};

template <>
struct Scripts::Database::StoredRecord<CakeData> {
    static constexpr auto description = Describe("CakeData", Field("id", &CakeData::id), Field("partsAmount", &CakeData::partsAmount),
                                                 Field("openedAmount", &CakeData::openedAmount));
};

template <>
struct Scripts::Database::StoredRecord<SkinData> {
    static constexpr auto description = Describe("SkinData", Field("id", &SkinData::id), Field("isOpened", &SkinData::isOpened));
};

template <>
struct Scripts::Database::StoredRecord<SOUserData> {
    using R = SOUserData;
    static constexpr auto description =
        Describe("SOUserData", Field("_candieAmount", &R::_candieAmount), Field("_cakeAmount", &R::_cakeAmount),
                 Field("_hintAmount", &R::_hintAmount), Field("timeFurnaceNext", &R::timeFurnaceNext),
                 Field("timeLootboxNext", &R::timeLootboxNext), Field("packProgress", &R::packProgress),
                 Field("cakesProgress", &R::cakesProgress), Field("pointSkins", &R::pointSkins), Field("ropeSkins", &R::ropeSkins));
};
