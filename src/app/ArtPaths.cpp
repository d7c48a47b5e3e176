/*
 * Ties resource paths to small painter functions, so that a picture can be fetched by its path.
 * Entries builds the table of paths and painters anew on each call; Register hands the painters to
 * platform::SpriteResources and Paths keeps just the names, so the two cannot disagree. A painter
 * turns to its art family only when it runs, so building the table paints nothing. Painters
 * outlive the call that makes them and therefore capture what they need by value.
 */
#include "app/ArtPaths.h"

#include <functional>
#include <utility>

#include "economy/CakeArt.h"
#include "economy/FurnaceArt.h"
#include "economy/LootboxArt.h"
#include "economy/RewardArt.h"
#include "economy/SkinArt.h"
#include "platform/SpriteResources.h"
#include "screens/MenuArt.h"
#include "screens/PackArt.h"
#include "shared/Reward.h"

namespace app {

namespace {

using Painter = std::function<engine::SpritePtr()>;

std::vector<std::pair<std::string, Painter>> Entries() {
    std::vector<std::pair<std::string, Painter>> list;
    auto add = [&](std::string path, Painter p) { list.emplace_back(std::move(path), std::move(p)); };
    // Prizes as the standalone prize bag names them: "Candie", else the amount and the name.
    auto prize = [](Reward::Prize p) { return [p] { return RewardArt::Get().Prize(p, RewardArt::Size::Window); }; };
    add("UI/Prizes/Candie", prize(Reward::Prize::Candie));
    for (Reward::Prize p : {Reward::Prize::Cake, Reward::Prize::Hint, Reward::Prize::None}) add("UI/Prizes/" + Reward::ToString(p), prize(p));
    // The amount is in the path only. "1Hint" and "5Hint" share one painter, which never sees n,
    // so whoever shows the picture has to show the number. An amount outside this list, such as 4,
    // has no path.
    for (int n : {1, 2, 3, 5}) {
        add("UI/Prizes/" + std::to_string(n) + "Hint", prize(Reward::Prize::Hint));
        add("UI/Prizes/" + std::to_string(n) + "Cake", prize(Reward::Prize::Cake));
    }
    // A skin drawn without its id yet: the first of its kind stands for it.
    add("UI/Prizes/1Rope", [] { return SkinArt::Get().Preview(Reward::Prize::Rope, 0); });
    add("UI/Prizes/1Point", [] { return SkinArt::Get().Preview(Reward::Prize::Point, 0); });
    add("UI/Prizes/New", [] { return RewardArt::Get().NewBadge(); });
    add("UI/Prizes/Rays", [] { return RewardArt::Get().Rays(); });

    // Each id gives two paths, "UI/Skins/Rope/0" and "UI/Skins/Rope/0/Locked". The id is captured
    // by value, since the loop variable is gone by the time a painter runs.
    for (int id = 0; id < SkinArt::RopeCount; ++id) {
        add("UI/Skins/Rope/" + std::to_string(id), [id] { return SkinArt::Get().Preview(Reward::Prize::Rope, id); });
        add("UI/Skins/Rope/" + std::to_string(id) + "/Locked", [id] { return SkinArt::Get().Locked(Reward::Prize::Rope, id); });
    }
    for (int id = 0; id < SkinArt::PegCount; ++id) {
        add("UI/Skins/Point/" + std::to_string(id), [id] { return SkinArt::Get().Preview(Reward::Prize::Point, id); });
        add("UI/Skins/Point/" + std::to_string(id) + "/Locked", [id] { return SkinArt::Get().Locked(Reward::Prize::Point, id); });
    }
    add("UI/Skins/Tile", [] { return SkinArt::Get().Tile(); });
    add("UI/Skins/TileSelected", [] { return SkinArt::Get().TileSelected(); });
    add("UI/Skins/Check", [] { return SkinArt::Get().Check(); });
    add("UI/Skins/Lock", [] { return SkinArt::Get().Lock(); });

    // The cast needs the icons to be numbered from 0 to CandyIconCount - 1 without gaps. The
    // path's last part comes from CandyIconName, so renaming an icon there also changes its path.
    for (int i = 0; i < CandyIconCount; ++i) {
        auto icon = static_cast<CandyIcon>(i);
        add("UI/Packs/Candy/" + std::string(CandyIconName(icon)), [icon] { return PackArt::Get().Candy(icon); });
    }
    const std::pair<const char*, BackColor> colors[] = {{"Blue", BackColor::Blue}, {"Green", BackColor::Green}, {"Red", BackColor::Red},
                                                        {"Pink", BackColor::Pink}};
    // The capture "color = color" copies the value under its own name: C++17 does not let a lambda
    // capture a structured binding directly, and the colors array is gone when the painter runs.
    for (const auto& [name, color] : colors) add(std::string("UI/Packs/Panel/") + name, [color = color] { return PackArt::Get().Panel(color); });
    const std::pair<const char*, PackStatus> states[] = {
        {"Completed", PackStatus::Completed}, {"Running", PackStatus::Running}, {"Closed", PackStatus::Closed}};
    for (const auto& [name, s] : states) add(std::string("UI/Packs/Status/") + name, [s = s] { return PackArt::Get().Status(s); });
    const std::pair<const char*, LevelButtonStatusState> levels[] = {{"Completed", LevelButtonStatusState::Completed},
                                                                     {"Current", LevelButtonStatusState::Current},
                                                                     {"Closed", LevelButtonStatusState::Closed}};
    for (const auto& [name, s] : levels) add(std::string("UI/Levels/") + name, [s = s] { return PackArt::Get().LevelButton(s); });
    add("UI/Packs/Seat", [] { return PackArt::Get().IconWell(); });
    add("UI/Levels/Gift", [] { return PackArt::Get().GiftMarker(); });
    add("UI/Packs/Purchase", [] { return PackArt::Get().PurchaseButton(true); });
    add("UI/Packs/PurchaseDisabled", [] { return PackArt::Get().PurchaseButton(false); });

    add("UI/Menu/Logo", [] { return MenuArt::Get().Logo(); });
    add("UI/Menu/BarPlate", [] { return MenuArt::Get().BarPlate(); });
    for (Bank::Currency c : {Bank::Currency::Candies, Bank::Currency::Cake, Bank::Currency::Hint})
        add("UI/Menu/Counter/" + Bank::ToString(c), [c] { return MenuArt::Get().CounterChip(c); });
    // Entry i names the button whose enum value is i, so this order must follow
    // MenuArt::BarButton, and BarButtonCount must not exceed the eight names. A swapped pair would
    // still compile and register each picture under the other's path.
    const char* buttons[] = {"Play", "Shop", "Settings", "Skins", "Lootbox", "Furnace", "Cakes", "Bonus"};
    for (int i = 0; i < MenuArt::BarButtonCount; ++i) {
        auto b = static_cast<MenuArt::BarButton>(i);
        add(std::string("UI/Menu/Button/") + buttons[i], [b] { return MenuArt::Get().Button(b); });
    }

    add("UI/Lootbox/Closed", [] { return LootboxArt::Get().BoxPicture(LootboxArt::Box::Closed); });
    add("UI/Lootbox/Opened", [] { return LootboxArt::Get().BoxPicture(LootboxArt::Box::Opened); });
    add("UI/Lootbox/Rare", [] { return LootboxArt::Get().BoxPicture(LootboxArt::Box::Rare); });
    add("UI/Lootbox/Ad", [] { return LootboxArt::Get().AdBadge(); });
    add("UI/Furnace/Idle", [] { return FurnaceArt::Get().Furnace(FurnaceArt::State::Idle); });
    add("UI/Furnace/Baking", [] { return FurnaceArt::Get().Furnace(FurnaceArt::State::Baking); });
    add("UI/Furnace/Done", [] { return FurnaceArt::Get().Furnace(FurnaceArt::State::Done); });
    add("UI/Cakes/Complete", [] { return CakeArt::Get().CompleteBadge(); });
    add("UI/Cakes/Dot/Lit", [] { return CakeArt::Get().ProgressDot(true); });
    add("UI/Cakes/Dot/Unlit", [] { return CakeArt::Get().ProgressDot(false); });
    return list;
}

}  // namespace

void ArtPaths::Register() {
    // The table is a temporary that lives until the loop ends, so each painter can be moved out of
    // it instead of copied.
    for (auto& [path, painter] : Entries()) platform::SpriteResources::Register(path, std::move(painter));
}

// Builds the whole table and drops the painters unrun, so listing the paths paints nothing and
// does not need Register first.
std::vector<std::string> ArtPaths::Paths() {
    std::vector<std::string> paths;
    for (const auto& e : Entries()) paths.push_back(e.first);
    return paths;
}

}  // namespace app
