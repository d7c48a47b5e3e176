/*
 * Draws lootbox packs and keeps them, with the claimed list, in two binary files, and the opened
 * count in the player preferences. A pack is asked for through GetRewardPack, which reads the file
 * first and draws only when that fails. Drawing takes the fixed template, swaps in a skin that is
 * still closed, shuffles and writes. No state is held in memory, so each call goes back to the
 * file or the preferences.
 */
#include "economy/LootboxStorage.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "database/FileSerializer.h"
#include "database/GlobalDatabase.h"
#include "database/LootboxFiles.h"
#include "economy/RewardExtention.h"
#include "economy/Rewards.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "platform/Application.h"
#include "platform/PlayerPrefs.h"

namespace {

using Scripts::Database::FileSerializer;
using Scripts::Database::RewardListFile;
using Scripts::Database::RewardPackFile;
using Prize = Reward::Prize;

// `ids` must not be empty, as the index is drawn from its size. The ids are decimal text: "12"
// gives 12, and text that does not start with a number leaves the 0 set here.
int PickId(const std::vector<std::string>& ids, engine::Random& random) {
    const std::string& text = ids[static_cast<std::size_t>(random.Range(0, static_cast<int>(ids.size())))];
    int id = 0;
    std::from_chars(text.data(), text.data() + text.size(), id);
    return id;
}

template <typename File>
std::optional<std::vector<Reward>> Read(const std::filesystem::path& path) {
    // A damaged file falls back on its previous copy, so an interrupted write loses no pack.
    auto loaded = FileSerializer::Load<File>(path, true);
    if (!loaded.value) return std::nullopt;
    return loaded.value->items;
}

template <typename File>
void Write(const std::filesystem::path& path, const std::vector<Reward>& rewards) {
    File file;
    file.items = rewards;
    // A failed write is logged and not reported to the caller, which is why GetRewardPack reads a
    // new pack back.
    if (auto status = FileSerializer::WriteToBinaryFile(path, file); !status)
        engine::Debug::LogError("Cannot write " + path.string() + ": " + status.error);
}

}  // namespace

// The file names begin with a slash, so they are appended as text; joining them as path parts
// would drop the data folder where a leading slash means an absolute path.
std::filesystem::path LootboxStorage::PackPath() { return platform::Application::persistentDataPath() + PackFile; }
std::filesystem::path LootboxStorage::ClaimedPath() { return platform::Application::persistentDataPath() + ClaimedFile; }

Reward LootboxStorage::GetRareReward(const Scripts::Database::GlobalDatabase& catalog, engine::Random& random) {
    const std::vector<std::string> points = catalog.GetClosedSkins(Prize::Point);
    const std::vector<std::string> ropes = catalog.GetClosedSkins(Prize::Rope);
    if (!points.empty() && !ropes.empty()) {
        // GetRandomSkin only decides the kind here; its amount is replaced by an id from that
        // kind's closed skins.
        Reward skin = Scripts::LootBox::Rewards::GetRandomSkin(random);
        skin.amount = PickId(skin.prize == Prize::Rope ? ropes : points, random);
        return skin;
    }
    if (!points.empty()) return Reward(Prize::Point, 0, PickId(points, random));
    if (!ropes.empty()) return Reward(Prize::Rope, 0, PickId(ropes, random));
    return Reward(Prize::Hint, 0, 5);
}

std::vector<Reward> LootboxStorage::GeneratePack(const Scripts::Database::GlobalDatabase& catalog, engine::Random& random) {
    std::vector<Reward> pack = Scripts::LootBox::Rewards::GetRewards();
    pack.back() = GetRareReward(catalog, random);
    // Shuffles by sorting on random keys: keys 0.7, 0.2, 0.5 for A, B, C give B, C, A. Only the
    // keys are compared, and equal keys keep the template's order.
    std::vector<std::pair<float, Reward>> keyed;
    for (const Reward& r : pack) keyed.emplace_back(random.Value(), r);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < pack.size(); ++i) pack[i] = keyed[i].second;
    Write<RewardPackFile>(PackPath(), pack);
    return pack;
}

std::vector<Reward> LootboxStorage::GetRewardPack(const Scripts::Database::GlobalDatabase& catalog, engine::Random& random) {
    if (auto pack = ReadPack()) return *pack;
    engine::Debug::Log("No file, need to generate new pack");
    GeneratePack(catalog, random);
    // Hands out what the file holds rather than the drawn list, so the boxes agree with later
    // ReadPack calls. If even this fails, the caller gets a full-length list of NONE and can still
    // index it by slot.
    if (auto pack = ReadPack()) return *pack;
    engine::Debug::LogError("The new lootbox pack does not read back");
    return std::vector<Reward>(Extention::totalLootboxAmount, Scripts::LootBox::Rewards::NONE);
}

std::optional<std::vector<Reward>> LootboxStorage::ReadPack() { return Read<RewardPackFile>(PackPath()); }

std::optional<std::vector<Reward>> LootboxStorage::ReadClaimed() { return Read<RewardListFile>(ClaimedPath()); }

void LootboxStorage::WriteClaimed(const std::vector<Reward>& claimed) { Write<RewardListFile>(ClaimedPath(), claimed); }

int LootboxStorage::GetOpened() { return platform::PlayerPrefs::GetInt(OpenedLootbox, defaultOpened); }

void LootboxStorage::SetOpened(int opened) { platform::PlayerPrefs::SetInt(OpenedLootbox, opened); }
