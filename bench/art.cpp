// What a screen pays the first time it shows its pictures, painted or read
// from its family's cache file: a screenful of each art family.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <random>

#include "economy/CakeArt.h"
#include "economy/FurnaceArt.h"
#include "economy/LootboxArt.h"
#include "economy/RewardArt.h"
#include "economy/SkinArt.h"
#include "engine/Debug.h"
#include "platform/PictureBook.h"
#include "screens/MenuArt.h"
#include "screens/PackArt.h"

namespace {

// Gives a path and creates nothing. The number is drawn anew on each call, so a caller has to keep
// the result to find its folder again.
std::filesystem::path Scratch() {
    return std::filesystem::temp_directory_path() / ("quenby-bench-" + std::to_string(std::random_device{}()));
}

// Every skin tile of the skin window, both kinds, owned and not.
void SkinScreen(const std::filesystem::path& dir) {
    // An empty dir must stay empty: joined with a name it would become the relative path
    // "board.bin", a file in the working directory, and Painted would no longer run without a
    // cache.
    SkinArt art(dir.empty() ? dir : dir / "board.bin", dir.empty() ? dir : dir / "tiles.bin");
    // The batches are made from the art's books. Declared after the art, they end before it does.
    platform::PictureBook::Batch a(art.boardBook()), b(art.tilesBook());
    for (int id = 0; id < SkinArt::RopeCount; ++id) art.Locked(Reward::Prize::Rope, id);
    for (int id = 0; id < SkinArt::PegCount; ++id) art.Locked(Reward::Prize::Point, id);
    art.Tile();
    art.TileSelected();
}

// The pack window: every candy, panel and state.
void PackScreen(const std::filesystem::path& dir) {
    PackArt art(dir.empty() ? dir : dir / "pack.bin");
    platform::PictureBook::Batch batch(art.book());
    // The cast relies on the icons being numbered from 0 without gaps.
    for (int i = 0; i < CandyIconCount; ++i) art.Candy(static_cast<CandyIcon>(i));
    for (BackColor c : {BackColor::Blue, BackColor::Green, BackColor::Red, BackColor::Pink}) art.Panel(c);
    for (PackStatus s : {PackStatus::Completed, PackStatus::Running, PackStatus::Closed}) art.Status(s);
}

// The logo, a chip for each of three currencies and the bar's buttons, all from one book and so
// one cache file.
void MenuScreen(const std::filesystem::path& dir) {
    MenuArt art(dir.empty() ? dir : dir / "menu.bin");
    platform::PictureBook::Batch batch(art.book());
    art.Logo();
    for (Bank::Currency c : {Bank::Currency::Candies, Bank::Currency::Cake, Bank::Currency::Hint}) art.CounterChip(c);
    // As with the candies, the buttons have to be numbered from 0 without gaps.
    for (int i = 0; i < MenuArt::BarButtonCount; ++i) art.Button(static_cast<MenuArt::BarButton>(i));
}

// The lootbox window: its boxes and the prizes they show.
void LootboxScreen(const std::filesystem::path& dir) {
    LootboxArt boxes(dir.empty() ? dir : dir / "lootbox.bin");
    RewardArt prizes(dir.empty() ? dir : dir / "reward.bin");
    // Boxes and prizes belong to two art families with a cache file each, so this screen needs two
    // batches.
    platform::PictureBook::Batch a(boxes.book()), b(prizes.book());
    for (auto box : {LootboxArt::Box::Closed, LootboxArt::Box::Opened, LootboxArt::Box::Rare}) boxes.BoxPicture(box);
    for (Reward::Prize p : {Reward::Prize::Candie, Reward::Prize::Cake, Reward::Prize::Hint}) prizes.Prize(p, RewardArt::Size::Window);
}

// Each cake is asked for once, at the layer count listed for it.
void CakeScreen(const std::filesystem::path& dir) {
    CakeArt art(dir.empty() ? dir : dir / "cake.bin");
    // Indexed by cake, so cake 0 gets 4 layers and cake 7 gets 8. If CakeCount grows, the new
    // entries are silently 0 until they are filled in here.
    const int layers[CakeArt::CakeCount] = {4, 4, 5, 5, 6, 6, 7, 8};
    for (int i = 0; i < CakeArt::CakeCount; ++i) art.Cake(i, layers[i]);
}

// The empty path leaves the art without a cache file. Each pass calls the screen afresh, and it
// builds its art objects again, so a pass pays for the painting anew.
void Painted(benchmark::State& state, const std::function<void(const std::filesystem::path&)>& screen) {
    for (auto _ : state) screen({});
}

// The folder lives for one call of this function. The same screen function runs for filling and
// for timing, so the pictures asked for are the ones already kept.
void FromCache(benchmark::State& state, const std::function<void(const std::filesystem::path&)>& screen) {
    engine::Debug::SetEnabled(false);
    auto dir = Scratch();
    std::filesystem::create_directories(dir);
    // Must come before the loop, or the first timed pass would pay for painting. The art objects
    // are locals of the screen, so they are gone when it returns and the timed passes open the
    // files with new ones.
    screen(dir);  // paints and keeps the pictures
    for (auto _ : state) screen(dir);
    // Stays outside the loop: the passes share the files.
    std::filesystem::remove_all(dir);
}

}  // namespace

// The macro hands the screen function to Painted after the state and names the run Painted/Skins.
// Each screen is registered in both forms, to be read as a pair.
BENCHMARK_CAPTURE(Painted, Skins, SkinScreen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FromCache, Skins, SkinScreen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Painted, Packs, PackScreen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FromCache, Packs, PackScreen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Painted, Menu, MenuScreen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FromCache, Menu, MenuScreen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Painted, Lootbox, LootboxScreen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FromCache, Lootbox, LootboxScreen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Painted, Cakes, CakeScreen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FromCache, Cakes, CakeScreen)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
