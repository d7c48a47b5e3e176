// Every thing the game names has its picture, each its own, and the board's
// first skins are the board's pictures.
#include <gtest/gtest.h>

#include <set>

#include "app/ArtPaths.h"
#include "board/BoardArt.h"
#include "database/GlobalDatabase.h"
#include "economy/CakeArt.h"
#include "economy/FurnaceArt.h"
#include "economy/LootboxArt.h"
#include "economy/RewardArt.h"
#include "economy/RewardsSprites.h"
#include "economy/SkinArt.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/Application.h"
#include "platform/SpriteResources.h"
#include "support/TestPaths.h"
#include "screens/MenuArt.h"
#include "screens/PackArt.h"

namespace {

// Pictures the player must tell apart are not the same pixels.
void ExpectAllDifferent(const std::vector<engine::TexturePtr>& textures, const std::string& what) {
    // The key is the whole pixel buffer, so two textures with equal pixels collide even under
    // different names. Width and height are not part of it. The ASSERT leaves this helper alone: a
    // null texture ends the comparison, but the calling test goes on.
    std::set<std::vector<std::uint8_t>> seen;
    for (const auto& t : textures) {
        ASSERT_NE(t, nullptr) << what;
        EXPECT_FALSE(t->pixels().empty()) << what << " " << t->name();
        EXPECT_TRUE(seen.insert(t->pixels()).second) << what << ": " << t->name() << " looks like another";
    }
}

// The families keep their pictures under the data folder: a test's own, never the player's.
struct ArtCatalog : ::testing::Test {
    testsupport::TempDir data;
    // The path is static and outlives the fixture, so it is set before each test body and emptied
    // in TearDown, while the temporary folder still exists.
    void SetUp() override { platform::Application::SetPersistentDataPath(data.path()); }
    void TearDown() override { platform::Application::SetPersistentDataPath({}); }
};

}  // namespace

// Walks the database's list of skins and asks RewardsSprites for each picture, so the database,
// the art and the lookup between them must agree on kinds and numbers.
TEST_F(ArtCatalog, EverySkinOfTheCatalogHasItsPicturesThroughRewardsSprites) {
    engine::Engine engine;
    auto* sprites = engine::GameObject::Create("RewardsSprites")->AddComponent<RewardsSprites>();
    sprites->items = SkinArt::Get().Catalog();
    std::vector<engine::TexturePtr> ropes, pegs, previews, locked;
    for (const auto& [kind, id] : Scripts::Database::GlobalDatabase::AllSkins()) {
        // Ids are text in the database but numbers in the art; an id that does not start with a
        // number makes stoi throw and fails the test.
        const int n = std::stoi(id);
        SCOPED_TRACE(Reward::ToString(kind) + " " + id);
        engine::SpritePtr preview = sprites->GetVisualItemSprite(kind, n);
        ASSERT_NE(preview, nullptr);
        previews.push_back(preview->texture);
        // Pushed in the same pass as the preview, so index i means the same skin in both lists
        // when they are compared below.
        locked.push_back(SkinArt::Get().Locked(kind, n)->texture);
        // Any kind other than Rope is taken for a peg, so a new kind of skin in the database needs
        // its own branch here.
        if (kind == Reward::Prize::Rope) {
            ASSERT_NE(sprites->GetRopeSkin(n), nullptr);
            ropes.push_back(sprites->GetRopeSkin(n)->texture);
        } else {
            ASSERT_NE(sprites->GetPointSkin(n), nullptr);
            pegs.push_back(sprites->GetPointSkin(n)->texture);
            // On the board every peg is as big as the first.
            EXPECT_NEAR(sprites->GetPointSkin(n)->WorldSize().x, 0.6f, 1e-4f);
        }
    }
    // The counts catch a skin that the art has and the database does not list, which the loop
    // above could not notice.
    EXPECT_EQ(ropes.size(), static_cast<std::size_t>(SkinArt::RopeCount));
    EXPECT_EQ(pegs.size(), static_cast<std::size_t>(SkinArt::PegCount));
    ExpectAllDifferent(ropes, "rope skins");
    ExpectAllDifferent(pegs, "peg skins");
    ExpectAllDifferent(previews, "previews");
    for (std::size_t i = 0; i < previews.size(); ++i)
        EXPECT_NE(previews[i]->pixels(), locked[i]->pixels()) << "a locked look differs from its preview";
    // Numbers start at 0, so RopeCount is the first one past the end. Out of range gives null
    // rather than the nearest skin.
    EXPECT_EQ(SkinArt::Get().Rope(SkinArt::RopeCount), nullptr);
    EXPECT_EQ(SkinArt::Get().Peg(-1), nullptr);
}

TEST_F(ArtCatalog, TheFirstSkinsAreTheBoardsOwnPictures) {
    const app::BoardArt& board = app::BoardArt::Get();
    SkinArt& skins = SkinArt::Get();
    EXPECT_EQ(skins.Rope(0)->texture->pixels(), board.ropeSkin0->texture->pixels());
    // Equal pixel buffers do not prove equal shapes: 2 by 8 and 4 by 4 pictures hold the same
    // number of pixels, so the width is compared too.
    EXPECT_EQ(skins.Rope(0)->texture->width(), board.ropeSkin0->texture->width());
    EXPECT_EQ(skins.Peg(0)->texture->pixels(), board.pegSkin0->texture->pixels());
    // The same pixels at another scale would give the peg a different size on the board.
    EXPECT_EQ(skins.Peg(0)->pixelsPerUnit, board.pegSkin0->pixelsPerUnit);
}

TEST_F(ArtCatalog, EveryCurrencyPrizeHasItsPictureAtBothSizes) {
    engine::Engine engine;
    auto* sprites = engine::GameObject::Create("RewardsSprites")->AddComponent<RewardsSprites>();
    sprites->rewardSprites = RewardArt::Get().Catalog();
    std::vector<engine::TexturePtr> window, counter;
    // None is in the list on purpose of the check: it must have a picture of its own as well,
    // different from the three currencies.
    for (Reward::Prize prize : {Reward::Prize::Candie, Reward::Prize::Cake, Reward::Prize::Hint, Reward::Prize::None}) {
        SCOPED_TRACE(Reward::ToString(prize));
        engine::SpritePtr shown = sprites->GetNormalRewardSprite(prize);
        ASSERT_NE(shown, nullptr);
        // Compares the sprite itself, not its pixels: the lookup must hand out the window size
        // from the catalog, not the counter size or a copy.
        EXPECT_EQ(shown, RewardArt::Get().Prize(prize, RewardArt::Size::Window));
        window.push_back(shown->texture);
        counter.push_back(RewardArt::Get().Prize(prize, RewardArt::Size::Counter)->texture);
        // Both lists were just extended for the same prize, so back() compares the two sizes of
        // one picture.
        EXPECT_LT(counter.back()->width(), window.back()->width());
    }
    ExpectAllDifferent(window, "prizes");
    ExpectAllDifferent(counter, "counter prizes");
    EXPECT_EQ(RewardArt::Get().Prize(Reward::Prize::Rope, RewardArt::Size::Window), nullptr) << "a skin shows its preview";
    ExpectAllDifferent({RewardArt::Get().NewBadge()->texture, RewardArt::Get().Rays()->texture}, "decorations");
}

TEST_F(ArtCatalog, EveryPackLookHasItsPicture) {
    PackArt& art = PackArt::Get();
    std::vector<engine::TexturePtr> candies, panels, states, buttons;
    // The cast relies on the icons being numbered from 0 without gaps up to CandyIconCount - 1.
    for (int i = 0; i < CandyIconCount; ++i) candies.push_back(art.Candy(static_cast<CandyIcon>(i))->texture);
    for (BackColor c : {BackColor::Blue, BackColor::Green, BackColor::Red, BackColor::Pink}) {
        engine::SpritePtr panel = art.Panel(c);
        EXPECT_GT(panel->borderLeft, 0) << "panels stretch as nine slices";
        panels.push_back(panel->texture);
    }
    for (PackStatus s : {PackStatus::Completed, PackStatus::Running, PackStatus::Closed}) states.push_back(art.Status(s)->texture);
    for (auto s : {LevelButtonStatusState::Completed, LevelButtonStatusState::Current, LevelButtonStatusState::Closed})
        buttons.push_back(art.LevelButton(s)->texture);
    ExpectAllDifferent(candies, "candy icons");
    ExpectAllDifferent(panels, "panels");
    ExpectAllDifferent(states, "pack states");
    ExpectAllDifferent(buttons, "level buttons");
    // Both purchase looks share a group with the gift marker and the icon well, so the four must
    // differ from one another, not just the two buttons.
    ExpectAllDifferent({art.PurchaseButton(true)->texture, art.PurchaseButton(false)->texture, art.GiftMarker()->texture,
                        art.IconWell()->texture},
                       "purchase looks, gift, seat");
    // One past the last icon must give null, which keeps CandyIconCount in step with the art.
    EXPECT_EQ(art.Candy(static_cast<CandyIcon>(CandyIconCount)), nullptr);
    EXPECT_EQ(CandyIconName(CandyIcon::StrawberryMacaroon), "StrawberryMacaroon");
}

TEST_F(ArtCatalog, EveryMenuPictureIsThereAndTheCountersStretchBesideTheirIcon) {
    MenuArt& art = MenuArt::Get();
    std::vector<engine::TexturePtr> chips, buttons;
    for (Bank::Currency c : {Bank::Currency::Candies, Bank::Currency::Cake, Bank::Currency::Hint}) {
        engine::SpritePtr chip = art.CounterChip(c);
        ASSERT_NE(chip, nullptr);
        // Only the middle of the pill stretches: the icon stays whole.
        EXPECT_GT(chip->borderLeft, chip->borderRight);
        // Strictly less, so at least one column is left between the borders to stretch. With
        // borders of 40 and 10, a texture 50 wide would fail and one 51 wide would pass.
        EXPECT_LT(chip->borderLeft + chip->borderRight, chip->texture->width());
        chips.push_back(chip->texture);
    }
    // NONE is a valid value of the enum but has no counter, so callers must expect null for it.
    EXPECT_EQ(art.CounterChip(Bank::Currency::NONE), nullptr);
    for (int i = 0; i < MenuArt::BarButtonCount; ++i) buttons.push_back(art.Button(static_cast<MenuArt::BarButton>(i))->texture);
    ExpectAllDifferent(chips, "counter chips");
    ExpectAllDifferent(buttons, "bar buttons");
    ExpectAllDifferent({art.Logo()->texture, art.BarPlate()->texture}, "logo and plate");
}

TEST_F(ArtCatalog, EveryLootboxAndFurnaceStateHasItsPicture) {
    LootboxArt& boxes = LootboxArt::Get();
    FurnaceArt& furnace = FurnaceArt::Get();
    // The boxes and the furnace are two separate groups: sameness is caught within each, not
    // between them.
    ExpectAllDifferent({boxes.BoxPicture(LootboxArt::Box::Closed)->texture, boxes.BoxPicture(LootboxArt::Box::Opened)->texture,
                        boxes.BoxPicture(LootboxArt::Box::Rare)->texture, boxes.AdBadge()->texture},
                       "lootbox");
    ExpectAllDifferent({furnace.Furnace(FurnaceArt::State::Idle)->texture, furnace.Furnace(FurnaceArt::State::Baking)->texture,
                        furnace.Furnace(FurnaceArt::State::Done)->texture},
                       "furnace");
}

// Tries each cake at its lowest and its full height. A layer's `at` is a rectangle in fractions of
// the cake's box, with y counted downward, so a higher layer has the smaller yMax.
TEST_F(ArtCatalog, EveryCakeIsBuiltOfItsLayersFromTheBottomUpInsideItsBox) {
    CakeArt& art = CakeArt::Get();
    std::vector<engine::TexturePtr> tops;
    for (int index = 0; index < CakeArt::CakeCount; ++index)
        for (int layers : {1, CakeArt::MaxLayers}) {
            SCOPED_TRACE("cake " + std::to_string(index) + " of " + std::to_string(layers));
            const CakeArt::CakePicture& cake = art.Cake(index, layers);
            // The asserts guard the loop below and the later call to back(): with a wrong number
            // of layers the test stops here instead of reading past the end.
            ASSERT_NE(cake.stand, nullptr);
            ASSERT_EQ(cake.layers.size(), static_cast<std::size_t>(layers));
            for (std::size_t k = 0; k < cake.layers.size(); ++k) {
                const engine::Rect at = cake.layers[k].at;
                EXPECT_GE(at.x, 0);
                EXPECT_GE(at.y, 0);
                // The small excess allows for float rounding when position and size are added up.
                EXPECT_LE(at.xMax(), 1.0001f);
                EXPECT_LE(at.yMax(), 1.0001f);
                // Drawn at the size it is placed at.
                EXPECT_NEAR(at.width * CakeArt::Width * 1.25f, cake.layers[k].sprite->texture->width(), 1.5f);
                if (k > 0) {
                    EXPECT_LT(at.yMax(), cake.layers[k - 1].at.yMax()) << "each layer sits above the one before";
                }
            }
            // Taken at full height alone, so the list holds one top layer for each cake.
            if (layers == CakeArt::MaxLayers) tops.push_back(cake.layers.back().sprite->texture);
        }
    ExpectAllDifferent(tops, "the cakes' top layers");
    // A cake past the end, or one of no layers, comes back as an empty picture. Cake returns a
    // reference, so callers recognise this by the null stand.
    EXPECT_EQ(art.Cake(CakeArt::CakeCount, 4).stand, nullptr);
    EXPECT_EQ(art.Cake(0, 0).stand, nullptr);
    // Compares addresses: the second call must return the stored picture, not an equal one built
    // anew.
    EXPECT_EQ(&art.Cake(3, 5), &art.Cake(3, 5)) << "built once";
    ExpectAllDifferent({art.CompleteBadge()->texture, art.ProgressDot(true)->texture, art.ProgressDot(false)->texture}, "cake marks");
}

TEST_F(ArtCatalog, EveryPicturePathLoadsAndThePrizeBagFindsEachPrizeItCanDraw) {
    // The registry is shared by the whole process. Clearing it first makes sure the paths below
    // load through this Register call, and clearing it at the end leaves nothing to later tests.
    platform::SpriteResources::Clear();
    app::ArtPaths::Register();
    std::set<std::string> paths;
    for (const std::string& path : app::ArtPaths::Paths()) {
        // insert reports false for a path already in the set, which is how a double entry is
        // found. The set then serves the prize lookups below.
        EXPECT_TRUE(paths.insert(path).second) << "named twice: " << path;
        EXPECT_NE(platform::SpriteResources::Load(path), nullptr) << path;
    }
    // The standalone prize bag names "UI/Prizes/Candie", else the amount and the prize's name.
    for (auto [prize, amount] : {std::pair{Reward::Prize::Hint, 1}, std::pair{Reward::Prize::Hint, 2}, std::pair{Reward::Prize::Cake, 1},
                                 std::pair{Reward::Prize::Cake, 2}, std::pair{Reward::Prize::Rope, 1}, std::pair{Reward::Prize::Point, 1}})
        EXPECT_TRUE(paths.count("UI/Prizes/" + std::to_string(amount) + Reward::ToString(prize))) << Reward::ToString(prize);
    EXPECT_TRUE(paths.count("UI/Prizes/Candie"));
    platform::SpriteResources::Clear();
}
