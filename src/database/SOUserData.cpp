/*
 * Builds the starting record and leaves its JSON reading and writing to RecordJson, which walks
 * the record's member description. LooksLikeRecord tests names against that same description.
 */
#include "database/SOUserData.h"

#include <nlohmann/json.hpp>

#include "database/RecordJson.h"

using Scripts::Database::RecordJson;
using Scripts::Database::StoredRecord;

SOUserData SOUserData::StartingValues() {
    SOUserData d;
    d._candieAmount = 100;
    d._cakeAmount = 0;
    d._hintAmount = 3;
    d.packProgress = {PackData{true, 0, 40, 0}};
    const std::int32_t layers[] = {4, 4, 5, 5, 6, 6, 7, 8};
    // Cake i takes layers[i] pieces, so cake 0 has 4 and cake 7 has 8; the loop bound must match
    // the array's length.
    for (std::int32_t i = 0; i < 8; ++i) d.cakesProgress.push_back(CakeData{i, layers[i], 0});
    d.pointSkins = {SkinData{0, true}};
    d.ropeSkins = {SkinData{0, true}};
    return d;
}

std::string SOUserData::ToJson() const { return RecordJson::Write(*this); }

Status SOUserData::OverwriteFromJson(std::string_view text) { return RecordJson::Read(text, *this, RecordJson::Mode::Lenient); }

bool SOUserData::LooksLikeRecord(std::string_view text) {
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (object.is_discarded() || !object.is_object()) return false;
    // One matching name is enough, whatever kind of value it holds.
    return std::apply([&](const auto&... m) { return (object.contains(m.jsonName) || ...); },
                      StoredRecord<SOUserData>::description.members);
}
