// The lootbox: the drop table and pack rules, the boxes' statuses and prices
// through a pack, the files the game writes, and the renewal by its timer.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <set>

#include "database/FileSerializer.h"
#include "database/GlobalDatabase.h"
#include "database/LocalDatabase.h"
#include "database/LootboxFiles.h"
#include "economy/EconomyWorld.h"
#include "economy/InternetReward.h"
#include "economy/LootboxScene.h"
#include "economy/LootboxStorage.h"
#include "economy/RewardExtention.h"
#include "economy/Rewards.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Random.h"
#include "frame/Events.h"
#include "platform/Files.h"
#include "platform/PlayerPrefs.h"
#include "support/TestPaths.h"

namespace {

using namespace std::chrono_literals;
using Prize = Reward::Prize;
using Status = Lootbox::BoxStatus;
using Scripts::LootBox::Rewards;

std::vector<std::uint8_t> Bytes(const std::filesystem::path& path) { return platform::ReadFile(path).bytes; }
std::vector<std::uint8_t> Fixture(const std::string& name) {
    return Bytes(testsupport::FixturesDir() / "nrbf" / "lootbox" / name);
}

// Holds one player's world across restarts. The build callback refills the same scene object, so
// tests reach the current boxes through scene after a Restart, while ads and its count of shows
// carry on. The callbacks capture this, so the object must stay where it was made.
struct LootboxWorld {
    econtest::EconomyWorld world;
    econtest::TestAds ads;
    econtest::LootboxScene scene;
    // Runs at the end of each build, when scene.control is already there; a test sets it before
    // Start.
    std::function<void()> extra;

    LootboxWorld() {
        world.build = [this] {
            // Clearing first drops the former run's handles, shown prizes and counters, so the
            // counts a test reads belong to the current run.
            scene = {};
            scene.Build(&ads);
            if (extra) extra();
        };
    }
    void Open() {
        scene.OpenWindow();
        world.Frames(1);
    }
    // A press and the second the opening takes.
    void Press(int box) {
        // One press is enough for a free box or a priced one that can be paid; an advert box stays
        // shut until ads.unit.Watch() is called as well.
        scene.boxes[static_cast<std::size_t>(box)].button->Click();
        world.Seconds(1.05f);
    }
    std::vector<Status> Statuses() const {
        std::vector<Status> out;
        for (const auto& b : scene.boxes) out.push_back(b.box->Status());
        return out;
    }
};

// Describes a pack opened from the left: Expect(4, Price) is four Claimed followed by five Price.
// It suits only tests that open boxes in order, and claimed must not exceed 9.
std::vector<Status> Expect(int claimed, Status rest) {
    std::vector<Status> out(9, rest);
    std::fill_n(out.begin(), claimed, Status::Claimed);
    return out;
}

TEST(LootboxRewards, TheDrawValuesPickTheTableEntries) {
    // The second number of each reward is its chance, and the chances laid end to end give the
    // ranges: hints take 0 to 24 and 25 to 44, cake 45 to 59 and 60 to 64, candies 65 to 89, ropes
    // 90 to 94, points 95 to 99. They add up to 100, so the value 100 falls past the last entry
    // and yields nothing.
    const struct {
        int value;
        std::optional<Reward> expected;
    } cases[] = {
        {0, Reward(Prize::Hint, 25, 1)},  {24, Reward(Prize::Hint, 25, 1)}, {25, Reward(Prize::Hint, 20, 2)},
        {44, Reward(Prize::Hint, 20, 2)}, {45, Reward(Prize::Cake, 15, 1)}, {60, Reward(Prize::Cake, 5, 2)},
        {65, Reward(Prize::Candie, 25, 20)}, {90, Reward(Prize::Rope, 5, 1)}, {94, Reward(Prize::Rope, 5, 1)},
        {95, Reward(Prize::Point, 5, 1)}, {99, Reward(Prize::Point, 5, 1)}, {100, std::nullopt},
    };
    for (const auto& c : cases) {
        auto got = Rewards::GetReward(c.value);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.value;
        if (!got) continue;
        // Only prize and amount are compared; the chance in a case just shows how wide its range
        // is.
        EXPECT_EQ(got->prize, c.expected->prize) << c.value;
        EXPECT_EQ(got->amount, c.expected->amount) << c.value;
    }
    // With two skins in the list the pick is Point 4, not the earlier Rope 3.
    EXPECT_EQ(Extention::GetRare({{Prize::Rope, 0, 3}, {Prize::Hint, 1, 1}, {Prize::Point, 0, 4}}).amount, 4);
    // Without a skin the answer is a fixed five hints, not the list's own single hint.
    const Reward none = Extention::GetRare({{Prize::Hint, 1, 1}});
    EXPECT_EQ(none.prize, Prize::Hint);
    EXPECT_EQ(none.amount, 5);
}

TEST(LootboxRewards, TheRareSlotIsASkinNotOwnedYetAndHintsOnceEveryOneIs) {
    const struct {
        const char* name;
        bool ownRopes, ownPoints;
        std::set<Prize> kinds;
    } cases[] = {
        {"both kinds closed", false, false, {Prize::Rope, Prize::Point}},
        {"only pegs closed", true, false, {Prize::Point}},
        {"only ropes closed", false, true, {Prize::Rope}},
        {"every skin owned", true, true, {Prize::Hint}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        econtest::EconomyWorld world;
        world.Start();
        auto& skins = world.Local().SkinsContainer();
        // One of each kind is owned whatever the case, so an owned id never comes up.
        skins.OpenSkin(Prize::Rope, 0);
        skins.OpenSkin(Prize::Point, 0);
        // Together with id 0 above, these loops own rope ids 0 to 11 and peg ids 0 to 14. That has
        // to cover whatever the draw can offer, or the last case could not expect hints alone.
        for (int id = 1; id < 12; ++id)
            if (c.ownRopes) skins.OpenSkin(Prize::Rope, id);
        for (int id = 1; id < 15; ++id)
            if (c.ownPoints) skins.OpenSkin(Prize::Point, id);
        std::set<Prize> kinds;
        // The fixed seed makes the 300 draws the same on each run, and that many leave room for
        // both kinds to turn up where both are possible.
        engine::Random random(11);
        for (int i = 0; i < 300; ++i) {
            const Reward rare = LootboxStorage::GetRareReward(world.Global(), random);
            kinds.insert(rare.prize);
            if (rare.IsRare()) {
                // For a rare prize the amount is a skin id, not a quantity, so it is what the
                // ownership check takes.
                EXPECT_FALSE(skins.IsOpened(rare.prize, std::to_string(rare.amount)));
            } else {
                EXPECT_EQ(rare.amount, 5);
            }
        }
        EXPECT_EQ(kinds, c.kinds);

        // A pack: the template's nine hints and four cake pieces, and the rare prize.
        const std::vector<Reward> pack = LootboxStorage::GeneratePack(world.Global(), random);
        std::map<Prize, int> total;
        // A skin counts as one here, because adding its amount would add up ids.
        for (const Reward& r : pack) total[r.prize] += r.IsRare() ? 1 : r.amount;
        EXPECT_EQ(pack.size(), 9u);
        EXPECT_EQ(total[Prize::Cake], 4);
        // The rare slot turns into five hints once both kinds are fully owned: 9 + 5 = 14.
        EXPECT_EQ(total[Prize::Hint], c.ownRopes && c.ownPoints ? 14 : 9);
        EXPECT_EQ(total[Prize::Candie], 0);
    }
}

TEST(Lootbox, StatusesAndPricesFollowTheOpeningsAndEveryPrizeIsCredited) {
    LootboxWorld w;
    w.world.Start();
    platform::PlayerPrefs::SetInt(Lootbox::DebugLootbox, 1);
    auto& user = w.world.User();
    user.SetCurrencyValue(Bank::Currency::Candies, 99);
    w.Open();

    // A fresh install draws a pack; every box is free.
    EXPECT_TRUE(std::filesystem::exists(LootboxStorage::PackPath()));
    EXPECT_EQ(w.Statuses(), Expect(0, Status::Free));
    for (int i = 0; i < 9; ++i) {
        const auto& b = w.scene.boxes[static_cast<std::size_t>(i)];
        EXPECT_EQ(w.scene.Label(i), Status::Free);
        EXPECT_TRUE(b.closed->activeSelf());
        EXPECT_EQ(b.debug->text, Reward::ToString(b.box->closedReward.prize) + " " + std::to_string(b.box->closedReward.amount));
    }

    w.Press(0);
    EXPECT_EQ(w.Statuses(), Expect(1, Status::Ad));
    EXPECT_EQ(w.world.Events().Count(events::FirstOpen::name), 1);
    EXPECT_EQ(w.scene.Label(0), Status::Claimed);
    EXPECT_FALSE(w.scene.boxes[0].closed->activeSelf());
    ASSERT_EQ(w.scene.shownPrizes.size(), 1u);

    // An advert closed early opens nothing; a box opening holds the others back.
    w.scene.boxes[1].button->Click();
    EXPECT_EQ(w.ads.unit.last, RewardedType::AD_BOX);
    w.ads.unit.Skip();
    w.world.Seconds(1.05f);
    EXPECT_EQ(w.scene.boxes[1].box->Status(), Status::Ad);
    w.scene.boxes[1].button->Click();
    w.ads.unit.Watch();
    w.scene.boxes[2].button->Click();
    EXPECT_EQ(w.ads.unit.shows, 2);
    w.world.Seconds(1.05f);
    for (int i : {2, 3}) {
        w.scene.boxes[static_cast<std::size_t>(i)].button->Click();
        w.ads.unit.Watch();
        w.world.Seconds(1.05f);
    }
    EXPECT_EQ(w.Statuses(), Expect(4, Status::Price));
    EXPECT_EQ(w.scene.Label(8), Status::Price);
    EXPECT_EQ(w.world.Events().Count(events::FirstOpen::name), 1);

    // 99 candies do not open a priced box; 100 do, and are spent.
    w.Press(4);
    EXPECT_EQ(w.scene.notEnough, 1);
    EXPECT_EQ(w.scene.boxes[4].box->Status(), Status::Price);
    EXPECT_EQ(user.GetCurrencyValue(Bank::Currency::Candies), 99);
    user.SetCurrencyValue(Bank::Currency::Candies, 100);
    w.Press(4);
    EXPECT_EQ(w.scene.boxes[4].box->Status(), Status::Claimed);
    EXPECT_EQ(user.GetCurrencyValue(Bank::Currency::Candies), 0);

    // The game closed and started again: the opened boxes show their prizes.
    std::vector<Reward> opened;
    for (int i = 0; i < 5; ++i) opened.push_back(w.scene.boxes[static_cast<std::size_t>(i)].box->GetReward());
    w.world.Restart();
    w.Open();
    EXPECT_EQ(w.Statuses(), Expect(5, Status::Price));
    for (int i = 0; i < 5; ++i) {
        const auto& b = w.scene.boxes[static_cast<std::size_t>(i)];
        EXPECT_EQ(b.box->GetReward().prize, opened[static_cast<std::size_t>(i)].prize);
        EXPECT_FALSE(b.closed->activeSelf());
        EXPECT_EQ(b.amount->text, opened[static_cast<std::size_t>(i)].IsRare() ? "new" : std::to_string(opened[static_cast<std::size_t>(i)].amount));
    }
    w.world.User().SetCurrencyValue(Bank::Currency::Candies, 400);
    for (int i = 5; i < 9; ++i) w.Press(i);

    // The whole pack is in the wallet and the skin records.
    const std::vector<Reward> pack = *LootboxStorage::ReadPack();
    const Reward rare = Extention::GetRare(pack);
    auto& wallet = w.world.User();
    EXPECT_EQ(wallet.GetCurrencyValue(Bank::Currency::Cake), 4);
    EXPECT_EQ(wallet.GetCurrencyValue(Bank::Currency::Hint), rare.IsRare() ? 9 : 14);
    EXPECT_EQ(wallet.GetCurrencyValue(Bank::Currency::Candies), 0);
    if (rare.IsRare()) {
        EXPECT_TRUE(w.world.Local().SkinsContainer().IsOpened(rare.prize, std::to_string(rare.amount)));
    }
    EXPECT_EQ(w.scene.shownPrizes.size(), 4u);  // this run's
}

TEST(Lootbox, TheFilesAreThoseTheFormatterWritesForTheSameValues) {
    LootboxWorld w;
    w.world.Start();
    // The stored pack must be in place before the window opens, or the window would draw its own.
    // copy_file fails when the target exists, so this also relies on Start having written no pack.
    std::filesystem::copy_file(testsupport::FixturesDir() / "nrbf" / "lootbox" / "rewardspack.bin", LootboxStorage::PackPath());
    w.Open();
    // The stored pack's peg skin 11 is the best reward.
    EXPECT_FALSE(w.scene.bestAmount->activeSelf());
    // A skin as best reward hides the amount object, yet the text under it is still set to the id.
    EXPECT_EQ(w.scene.bestAmountText->text, "11");

    // The presses have to be these two, box 1 free and box 3 by advert, to give the bytes of
    // rewards.bin. Between them they credit the peg skin 11 and one piece of cake.
    w.Press(1);
    w.scene.boxes[3].button->Click();
    w.ads.unit.Watch();
    w.world.Seconds(1.05f);
    EXPECT_EQ(Bytes(LootboxStorage::ClaimedPath()), Fixture("rewards.bin"));
    // Opening boxes is recorded in the claimed file alone; the pack file keeps its bytes.
    EXPECT_EQ(Bytes(LootboxStorage::PackPath()), Fixture("rewardspack.bin"));
    EXPECT_TRUE(w.world.Local().SkinsContainer().IsOpened(Prize::Point, "11"));
    EXPECT_EQ(w.world.User().GetCurrencyValue(Bank::Currency::Cake), 1);

    // What the game draws itself reads back through the same path.
    engine::Random random(3);
    // GeneratePack stores the pack as well as returning it, here in place of the copied one.
    const std::vector<Reward> drawn = LootboxStorage::GeneratePack(w.world.Global(), random);
    auto back = Scripts::Database::FileSerializer::ReadFromBinaryFile<Scripts::Database::RewardPackFile>(LootboxStorage::PackPath());
    // Both layers of the result must hold a value before items can be read, so a failure has to
    // end the test here.
    ASSERT_TRUE(back && back->has_value());
    ASSERT_EQ((*back)->items.size(), drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ((*back)->items[i].prize, drawn[i].prize);
        EXPECT_EQ((*back)->items[i].amount, drawn[i].amount);
        EXPECT_EQ((*back)->items[i].chance, drawn[i].chance);
    }
}

TEST(Lootbox, TheRenewalTimerReplacesAnOpenedPackEvenAfterTheGameWasClosed) {
    LootboxWorld w;
    engine::Handle<InternetReward> timer;
    // The timer is made inside the build because a restart needs a new one; the handle is captured
    // by reference and so follows the current run. BindTo needs scene.control, which exists by the
    // time extra runs.
    w.extra = [&] {
        timer = engine::GameObject::Create("LootboxTimer")->AddComponent<InternetReward>();
        timer->type = InternetReward::TimeRewardType::Lootbox;
        timer->isHandBtnApply = true;
        timer->hours = 1;
        w.scene.control->BindTo(*timer);
    };
    w.world.Start();
    w.Open();
    // Ready with nothing opened: the pack stays.
    const auto firstPack = Bytes(LootboxStorage::PackPath());
    EXPECT_EQ(timer->currentState, InternetReward::State::ready);
    EXPECT_EQ(Bytes(LootboxStorage::PackPath()), firstPack);

    w.Press(0);
    w.Press(1);  // an advert box: not opened without the advert
    // Opening box 0 is what moves the timer out of ready; from here its one hour counts.
    EXPECT_EQ(timer->currentState, InternetReward::State::timer);
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(platform::PlayerPrefs::GetInt(LootboxStorage::OpenedLootbox, -1), 1);

    // Closed for two hours, opened with the window up: the window closes, the pack is new, all boxes free.
    w.world.clock.Advance(2h);
    w.world.Restart();
    w.scene.OpenWindow();
    w.world.Frames(1);
    EXPECT_EQ(w.scene.closeRequests, 1);
    EXPECT_FALSE(w.scene.window->activeSelf());
    EXPECT_EQ(platform::PlayerPrefs::GetInt(LootboxStorage::OpenedLootbox, -1), 0);
    // This needs the two draws to differ, which is why Build seeds the control anew on each run.
    EXPECT_NE(Bytes(LootboxStorage::PackPath()), firstPack);
    auto claimed = LootboxStorage::ReadClaimed();
    ASSERT_TRUE(claimed);
    EXPECT_EQ(claimed->size(), 9u);
    // The renewal leaves a claimed file of nine None entries, one for each box, rather than no
    // file or an empty list.
    for (const Reward& r : *claimed) EXPECT_EQ(r.prize, Prize::None);
    // The renewal closed the window, so it has to be opened again before the boxes are read.
    w.Open();
    EXPECT_EQ(w.Statuses(), Expect(0, Status::Free));
    for (int i = 0; i < 9; ++i) EXPECT_EQ(w.scene.Label(i), Status::Free);
    EXPECT_TRUE(w.scene.boxes[0].closed->activeSelf());
}

// A box is paid, credited and saved (its slot, the count, the renewal timer
// of the first box) before its one-second opening begins: a quit at any
// moment of the opening loses neither price nor prize and gives neither twice.
TEST(Lootbox, AQuitDuringTheOpeningKeepsThePriceAndThePrizeTogether) {
    for (float quitAfter : {0.0f, 0.3f, 0.7f, 0.98f}) {
        SCOPED_TRACE("quit " + std::to_string(quitAfter) + " s into the opening");
        LootboxWorld w;
        w.world.Start();
        w.Open();
        for (int i = 0; i < 4; ++i) {  // the free box and three adverts
            w.scene.boxes[static_cast<std::size_t>(i)].button->Click();
            if (i > 0) w.ads.unit.Watch();
            w.world.Seconds(1.05f);
        }
        auto& user = w.world.User();
        user.SetCurrencyValue(Bank::Currency::Candies, 250);
        const Reward prize = w.scene.boxes[4].box->closedReward;
        const int candies = 150 + (prize.prize == Prize::Candie ? prize.amount : 0);
        const int hints = user.GetCurrencyValue(Bank::Currency::Hint) + (prize.prize == Prize::Hint ? prize.amount : 0);
        w.scene.boxes[4].button->Click();
        w.world.Seconds(quitAfter);
        EXPECT_TRUE(w.scene.boxes[4].box->IsOpening);
        w.world.Restart();

        EXPECT_EQ(w.world.User().GetCurrencyValue(Bank::Currency::Candies), candies);
        EXPECT_EQ(w.world.User().GetCurrencyValue(Bank::Currency::Hint), hints);
        EXPECT_EQ(platform::PlayerPrefs::GetInt(LootboxStorage::OpenedLootbox, -1), 5);
        auto claimed = LootboxStorage::ReadClaimed();
        ASSERT_TRUE(claimed);
        EXPECT_EQ((*claimed)[4].prize, prize.prize);
        EXPECT_EQ((*claimed)[4].amount, prize.amount);
        w.Open();
        EXPECT_EQ(w.Statuses(), Expect(5, Status::Price)) << "the box cannot be opened again";
    }
}

// The pack renews (08:00) while a box opens: what that box shows was saved in
// the old pack, and the new pack's box in its place stays closed and free.
TEST(Lootbox, ARenewalDuringAnOpeningNeitherSpendsNorCreditsTheNewPack) {
    LootboxWorld w;
    w.world.Start();
    w.Open();
    const Reward prize = w.scene.boxes[0].box->closedReward;
    auto& user = w.world.User();
    const int hints = user.GetCurrencyValue(Bank::Currency::Hint) + (prize.prize == Prize::Hint ? prize.amount : 0);
    const int cake = user.GetCurrencyValue(Bank::Currency::Cake) + (prize.prize == Prize::Cake ? prize.amount : 0);
    w.scene.boxes[0].button->Click();
    w.world.Seconds(0.4f);
    w.scene.control->BoxReset();
    w.world.Seconds(0.7f);
    EXPECT_EQ(user.GetCurrencyValue(Bank::Currency::Hint), hints) << "the old pack's prize, credited once";
    EXPECT_EQ(user.GetCurrencyValue(Bank::Currency::Cake), cake);
    EXPECT_EQ(platform::PlayerPrefs::GetInt(LootboxStorage::OpenedLootbox, -1), 0);
    auto claimed = LootboxStorage::ReadClaimed();
    ASSERT_TRUE(claimed);
    for (const Reward& r : *claimed) EXPECT_EQ(r.prize, Prize::None) << "no slot of the new pack is credited";
    w.Open();
    EXPECT_EQ(w.Statuses(), Expect(0, Status::Free)) << "the new pack's free box is still free";
}

TEST(Lootbox, AWonSkinIsEquippedThroughTheBus) {
    LootboxWorld w;
    w.world.Start();
    w.scene.control->UseSkin(Reward(Prize::Rope, 0, 3));
    w.scene.control->UseSkin(Reward(Prize::Point, 0, 4));
    w.scene.control->UseSkin(Reward(Prize::Hint, 0, 5));
    auto& events = w.world.Events();
    EXPECT_EQ(events.Count(events::SetRopeSkin::name), 1);
    EXPECT_EQ(events.Count(events::SetPointSkin::name), 1);
    EXPECT_EQ(Arg<std::int32_t>(events.Last(events::SetRopeSkin::name), 1), 3);
    EXPECT_EQ(Arg<std::int32_t>(events.Last(events::SetPointSkin::name), 1), 4);
    EXPECT_TRUE(std::holds_alternative<engine::MaterialPtr>(events.Last(events::SetRopeSkin::name)[0]));
    EXPECT_TRUE(std::holds_alternative<engine::SpritePtr>(events.Last(events::SetPointSkin::name)[0]));
}

}  // namespace
