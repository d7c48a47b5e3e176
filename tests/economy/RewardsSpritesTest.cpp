/*
 * Fills a catalogue with pictures that are either ready or painted on demand, then checks what the
 * look-ups return, how they fail and what a prize display gets. The fixture is built afresh for
 * each test: the engine, the catalogue component, then four entries added in SetUp. The paint
 * functions share one counter, which lets a test tell a kept picture from one painted again.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "economy/PrizeSprites.h"
#include "economy/RewardsSprites.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace {

std::string FailureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    // A call that throws nothing returns this text, so the comparison fails with a readable
    // message.
    return "no failure";
}

struct Catalog : ::testing::Test {
    // Declared before sprites because members are initialised in order, and creating a game object
    // needs the engine.
    engine::Engine engine;
    RewardsSprites* sprites = engine::GameObject::Create("RewardsSprites")->AddComponent<RewardsSprites>();
    int painted = 0;
    static engine::SpritePtr Picture(const char* name) {
        auto s = std::make_shared<engine::Sprite>();
        s->name = name;
        return s;
    }
    void SetUp() override {
        sprites->rewardSprites.push_back({Picture("candy"), Reward::Prize::Candie, nullptr});
        // No picture is given, only a function to paint one, so the first look-up has to run it.
        sprites->rewardSprites.push_back({nullptr, Reward::Prize::Hint, [this] {
                                              ++painted;
                                              return Picture("hint");
                                          }});
        RewardsSprites::VisualItemExtended rope;
        rope.id = 3;
        rope.type = Reward::Prize::Rope;
        rope.sprite = Picture("rope 3 preview");
        rope.ropeMaterial = engine::Material::Create("rope 3", nullptr);
        sprites->items.push_back(rope);
        // The peg shares id 3 with the rope, so a look-up that ignored the kind would return the
        // wrong entry.
        RewardsSprites::VisualItemExtended peg;
        peg.id = 3;
        peg.type = Reward::Prize::Point;
        peg.paintSprite = [this] {
            ++painted;
            return Picture("peg 3 preview");
        };
        // A peg has two pictures, the preview and the one for the board, each with its own
        // painter.
        peg.paintPointSprite = [this] {
            ++painted;
            return Picture("peg 3");
        };
        sprites->items.push_back(peg);
    }
};

}  // namespace

TEST_F(Catalog, EachLookUpFindsItsOwnEntryAndPaintsItOnce) {
    EXPECT_EQ(sprites->GetNormalRewardSprite(Reward::Prize::Candie)->name, "candy");
    EXPECT_EQ(sprites->GetNormalRewardSprite(Reward::Prize::Hint)->name, "hint");
    EXPECT_EQ(sprites->GetVisualItemSprite(Reward::Prize::Rope, 3)->name, "rope 3 preview");
    EXPECT_EQ(sprites->GetVisualItemSprite(Reward::Prize::Point, 3)->name, "peg 3 preview");
    EXPECT_EQ(sprites->GetRopeSkin(3)->name, "rope 3");
    EXPECT_EQ(sprites->GetPointSkin(3)->name, "peg 3") << "the board's picture, not the preview";
    sprites->GetNormalRewardSprite(Reward::Prize::Hint);
    sprites->GetPointSkin(3);
    // One painting each for the hint, the peg's preview and its board picture; the two repeated
    // look-ups add none.
    EXPECT_EQ(painted, 3);
    // An unknown id gives null here, whereas GetVisualItemSprite throws for one.
    EXPECT_EQ(sprites->GetRopeSkin(4), nullptr);
    EXPECT_EQ(sprites->GetPointSkin(0), nullptr);
    EXPECT_EQ(sprites->GetRopeSkin(-1), nullptr);
}

TEST_F(Catalog, MissingPicturesFailWithTheirTexts) {
    // The kind is judged before the id: Candie with id 3 fails as no skin, although items with id
    // 3 exist. Rope in turn is refused as a normal reward.
    const struct {
        std::function<void()> call;
        const char* text;
    } cases[] = {
        {[&] { sprites->GetNormalRewardSprite(Reward::Prize::Cake); }, "cant find normal reward sprite Cake"},
        {[&] { sprites->GetNormalRewardSprite(Reward::Prize::Rope); }, "cant find normal reward sprite Rope"},
        {[&] { sprites->GetVisualItemSprite(Reward::Prize::Candie, 3); }, "Cant return not skin type sprite"},
        {[&] { sprites->GetVisualItemSprite(Reward::Prize::None, 0); }, "Cant return not skin type sprite"},
        {[&] { sprites->GetVisualItemSprite(Reward::Prize::Rope, 7); }, "Cant find sprite for type Rope id 7"},
        {[&] { sprites->GetVisualItemSprite(Reward::Prize::Point, 4); }, "Cant find sprite for type Point id 4"},
    };
    for (const auto& c : cases) EXPECT_EQ(FailureOf(c.call), c.text);
}

TEST_F(Catalog, APrizeDisplayShowsASkinsPreviewOfEitherKind) {
    // The catalogue is not passed in, so Of has to find the one the fixture made. The last number
    // is the skin id.
    EXPECT_EQ(PrizeSprites::Of(Reward(Reward::Prize::Rope, 0, 3))->name, "rope 3 preview");
    EXPECT_EQ(PrizeSprites::Of(Reward(Reward::Prize::Point, 0, 3))->name, "peg 3 preview");
    EXPECT_EQ(PrizeSprites::Of(Reward(Reward::Prize::Point, 0, 9)), nullptr) << "a skin the catalog lacks shows nothing";
}
