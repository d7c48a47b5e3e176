#include "database/SOUserData.h"

#include <nlohmann/json.hpp>

#include "database/JsonText.h"

namespace {

using nlohmann::json;
using Scripts::Database::JsonText;

constexpr const char* kMembers[] = {"_candieAmount", "_cakeAmount", "_hintAmount",   "timeFurnaceNext", "timeLootboxNext",
                                    "packProgress",  "cakesProgress", "pointSkins", "ropeSkins"};

// Reads one list member; an absent list stays as it was.
template <typename Item, typename Fill>
bool ReadList(const json& object, const char* name, std::vector<Item>& field, Fill fill) {
    if (!object.contains(name)) return true;
    std::vector<const json*> elements;
    if (!JsonText::Objects(object, name, elements)) return false;
    std::vector<Item> items;
    for (const json* e : elements) {
        Item item;
        if (!fill(*e, item)) return false;
        items.push_back(item);
    }
    field = std::move(items);
    return true;
}

nlohmann::ordered_json Text(const std::optional<std::string>& text) {
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

}  // namespace

SOUserData SOUserData::StartingValues() {
    SOUserData d;
    d._candieAmount = 100;
    d._cakeAmount = 0;
    d._hintAmount = 3;
    d.packProgress = {PackData{true, 0, 40, 0}};
    const std::int32_t layers[] = {4, 4, 5, 5, 6, 6, 7, 8};
    for (std::int32_t i = 0; i < 8; ++i) d.cakesProgress.push_back(CakeData{i, layers[i], 0});
    d.pointSkins = {SkinData{0, true}};
    d.ropeSkins = {SkinData{0, true}};
    return d;
}

std::string SOUserData::ToJson() const {
    nlohmann::ordered_json out;
    out["_candieAmount"] = _candieAmount;
    out["_cakeAmount"] = _cakeAmount;
    out["_hintAmount"] = _hintAmount;
    out["timeFurnaceNext"] = Text(timeFurnaceNext);
    out["timeLootboxNext"] = Text(timeLootboxNext);
    auto& packs = out["packProgress"] = nlohmann::ordered_json::array();
    for (const PackData& p : packProgress) {
        packs.push_back({{"isOpened", p.isOpened}, {"packId", p.packId}, {"totalLevels", p.totalLevels}, {"currentLevel", p.currentLevel}});
    }
    auto& cakes = out["cakesProgress"] = nlohmann::ordered_json::array();
    for (const CakeData& c : cakesProgress) cakes.push_back({{"id", c.id}, {"partsAmount", c.partsAmount}, {"openedAmount", c.openedAmount}});
    auto skins = [](const std::vector<SkinData>& list) {
        auto a = nlohmann::ordered_json::array();
        for (const SkinData& s : list) a.push_back({{"id", s.id}, {"isOpened", s.isOpened}});
        return a;
    };
    out["pointSkins"] = skins(pointSkins);
    out["ropeSkins"] = skins(ropeSkins);
    return out.dump(-1, ' ', false, json::error_handler_t::replace);
}

bool SOUserData::OverwriteFromJson(std::string_view text, std::string& error) {
    json object = json::parse(text, nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
        error = "not a JSON object";
        return false;
    }
    SOUserData next = *this;
    auto skin = [](const json& e, SkinData& s) { return JsonText::Read(e, "id", s.id) && JsonText::Read(e, "isOpened", s.isOpened); };
    const bool ok =
        JsonText::Read(object, "_candieAmount", next._candieAmount) && JsonText::Read(object, "_cakeAmount", next._cakeAmount) &&
        JsonText::Read(object, "_hintAmount", next._hintAmount) && JsonText::Read(object, "timeFurnaceNext", next.timeFurnaceNext) &&
        JsonText::Read(object, "timeLootboxNext", next.timeLootboxNext) &&
        ReadList(object, "packProgress", next.packProgress,
                 [](const json& e, PackData& p) {
                     return JsonText::Read(e, "isOpened", p.isOpened) && JsonText::Read(e, "packId", p.packId) &&
                            JsonText::Read(e, "totalLevels", p.totalLevels) && JsonText::Read(e, "currentLevel", p.currentLevel);
                 }) &&
        ReadList(object, "cakesProgress", next.cakesProgress,
                 [](const json& e, CakeData& c) {
                     return JsonText::Read(e, "id", c.id) && JsonText::Read(e, "partsAmount", c.partsAmount) &&
                            JsonText::Read(e, "openedAmount", c.openedAmount);
                 }) &&
        ReadList(object, "pointSkins", next.pointSkins, skin) && ReadList(object, "ropeSkins", next.ropeSkins, skin);
    if (!ok) {
        error = "a member has the wrong kind of value";
        return false;
    }
    *this = std::move(next);
    return true;
}

bool SOUserData::LooksLikeRecord(std::string_view text) {
    json object = json::parse(text, nullptr, false);
    if (object.is_discarded() || !object.is_object()) return false;
    for (const char* name : kMembers)
        if (object.contains(name)) return true;
    return false;
}
