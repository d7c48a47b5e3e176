// The skin window's tiles and tabs: what a press raises and stores for each
// kind, owned or not, how the marks move, and the tabs' looks and pages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "database/LocalDatabase.h"
#include "database/SkinsContainer.h"
#include "economy/EconomyWorld.h"
#include "economy/Skin.h"
#include "economy/SkinSystem.h"
#include "economy/WSkinSelector.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "frame/Events.h"
#include "platform/PlayerPrefs.h"

namespace {

using engine::GameObject;

// Makes a tile with its button and its four views wired, so T needs the fields that Skin gives
// both kinds. The look itself and the lockedPressed handler are left to the caller.
template <typename T>
T* Tile(GameObject* page, int id) {
    GameObject* go = GameObject::Create("Tile" + std::to_string(id), &page->transform());
    auto* skin = go->AddComponent<T>();
    skin->id = id;
    skin->activator = go->AddComponent<engine::Button>();
    skin->display = GameObject::Create("Preview", &go->transform())->AddComponent<engine::Image>();
    skin->disabledDisplay = GameObject::Create("Locked", &go->transform());
    skin->checkIcon = GameObject::Create("Check", &go->transform());
    skin->lockIcon = GameObject::Create("Lock", &go->transform());
    return skin;
}

// Makes a tab button with one object for each state. The objects' active flags are set by hand to
// agree with selected, so exactly one shows from the start, and the states list pairs true and
// false with the object to show.
TabButton Looks(GameObject* root, const std::string& name, bool selected) {
    GameObject* button = GameObject::Create(name, &root->transform());
    TabButton tab;
    tab.button = button->AddComponent<engine::Button>();
    GameObject* on = GameObject::Create("Selected", &button->transform());
    GameObject* off = GameObject::Create("Idle", &button->transform());
    on->SetActive(selected);
    off->SetActive(!selected);
    tab.states = {TabButton::TabButtonState{true, on}, TabButton::TabButtonState{false, off}};
    return tab;
}

// The window with four rope tiles and four peg tiles; the player owns skins 0 and 2 of each kind.
struct SkinWorld {
    econtest::EconomyWorld world;
    engine::Handle<WSkinSelector> window;
    std::vector<engine::Handle<RopeSkin>> ropes;
    std::vector<engine::Handle<PointSkin>> pegs;
    // One material and one sprite serve all the tiles of a kind, so the tests compare the pointer
    // to check the look and the id to tell which tile was pressed.
    engine::MaterialPtr ropeMaterial = std::make_shared<engine::Material>();
    engine::SpritePtr pegSprite = std::make_shared<engine::Sprite>();
    int toLootbox = 0;  // presses of tiles not owned

    SkinWorld() {
        world.build = [this] { Build(); };
        world.Start();
        for (const char* e : {events::DissableAllRopeSkinCheck::name, events::DissableAllPointSkinCheck::name})
            world.Events().Listen(e);
        for (Reward::Prize kind : {Reward::Prize::Rope, Reward::Prize::Point})
            for (int id : {0, 2}) world.Local().SkinsContainer().OpenSkin(kind, id);
        window->gameObject()->SetActive(true);
        world.Frames(1);
    }
    void Build() {
        ropes.clear();
        pegs.clear();
        GameObject::Create("SkinSystem")->AddComponent<SkinSystem>();
        GameObject* root = GameObject::Create("Skins");
        window = root->AddComponent<WSkinSelector>();
        window->ropeTab.tab.button = Looks(root, "Ropes", true);
        window->pointTab.tab.button = Looks(root, "Pegs", false);
        GameObject* ropePage = GameObject::Create("RopePage", &root->transform());
        GameObject* pegPage = GameObject::Create("PegPage", &root->transform());
        window->ropeTab.tab.container = ropePage;
        window->pointTab.tab.container = pegPage;
        for (int id = 0; id < 4; ++id) {
            ropes.emplace_back(Tile<RopeSkin>(ropePage, id));
            ropes.back()->lockedPressed.Connect(engine::Signal<>::Handler::Anonymous([this] { ++toLootbox; }));
            ropes.back()->ropeMaterial = ropeMaterial;
            window->ropeTab.skins.push_back(ropes.back());
            pegs.emplace_back(Tile<PointSkin>(pegPage, id));
            pegs.back()->lockedPressed.Connect(engine::Signal<>::Handler::Anonymous([this] { ++toLootbox; }));
            pegs.back()->pointSprite = pegSprite;
            window->pointTab.skins.push_back(pegs.back());
        }
        pegPage->SetActive(false);
        root->SetActive(false);
    }
    Skin& Of(Reward::Prize kind, int id) {
        if (kind == Reward::Prize::Rope) return *ropes[static_cast<std::size_t>(id)];
        return *pegs[static_cast<std::size_t>(id)];
    }
    std::vector<int> Checked(Reward::Prize kind) {
        std::vector<int> out;
        for (int id = 0; id < 4; ++id)
            if (Of(kind, id).checkIcon->activeSelf()) out.push_back(id);
        return out;
    }
};

}  // namespace

TEST(SkinTiles, ShownTilesReadOwnershipAndTheSkinInUse) {
    SkinWorld w;
    for (Reward::Prize kind : {Reward::Prize::Rope, Reward::Prize::Point}) {
        // The peg page starts hidden, so its tiles are brought up to date only once the tab is
        // opened.
        if (kind == Reward::Prize::Point) w.window->ClickPoints();
        for (int id = 0; id < 4; ++id) {
            SCOPED_TRACE(Reward::ToString(kind) + " " + std::to_string(id));
            // Must agree with the ids granted in SkinWorld's constructor.
            const bool owned = id == 0 || id == 2;
            Skin& tile = w.Of(kind, id);
            EXPECT_EQ(tile.lockIcon->activeSelf(), !owned);
            EXPECT_EQ(tile.disabledDisplay->activeSelf(), !owned);
            // The preview is switched through its image component, not by hiding its object as the
            // lock and the cover are.
            EXPECT_EQ(tile.display->enabled(), owned);
        }
        EXPECT_EQ(w.Checked(kind), std::vector<int>{0}) << "a fresh install uses skin 0";
    }
}

TEST(SkinTiles, APressChoosesAnOwnedSkinOfItsKindOnlyAndALockedOneLeadsAway) {
    struct Case {
        Reward::Prize kind;
        int id;
        bool owned;
    } cases[] = {
        {Reward::Prize::Rope, 2, true},
        {Reward::Prize::Point, 2, true},
        {Reward::Prize::Rope, 3, false},
        {Reward::Prize::Point, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Reward::ToString(c.kind) + " " + std::to_string(c.id));
        SkinWorld w;
        const bool rope = c.kind == Reward::Prize::Rope;
        const Reward::Prize other = rope ? Reward::Prize::Point : Reward::Prize::Rope;
        if (!rope) w.window->ClickPoints();
        w.Of(c.kind, c.id).activator->Click();

        const auto& events = w.world.Events();
        const std::string set = rope ? events::SetRopeSkin::name : events::SetPointSkin::name;
        const std::string clear = rope ? events::DissableAllRopeSkinCheck::name : events::DissableAllPointSkinCheck::name;
        const char* key = rope ? "SelectedRopeId" : "SelectedPointId";
        const char* otherKey = rope ? "SelectedPointId" : "SelectedRopeId";
        EXPECT_EQ(events.Count(events::SetRopeSkin::name) + events.Count(events::SetPointSkin::name), c.owned ? 1 : 0);
        EXPECT_EQ(events.Count(clear), c.owned ? 1 : 0);
        EXPECT_EQ(w.toLootbox, c.owned ? 0 : 1);
        EXPECT_EQ(platform::PlayerPrefs::GetInt(key, 0), c.owned ? c.id : 0);
        EXPECT_EQ(platform::PlayerPrefs::GetInt(otherKey, 0), 0);
        EXPECT_EQ(w.Checked(c.kind), std::vector<int>{c.owned ? c.id : 0});
        // The other kind's tiles, shown, still mark its skin 0.
        if (rope) w.window->ClickPoints();
        else w.window->ClickQuenby();
        EXPECT_EQ(w.Checked(other), std::vector<int>{0});
        if (c.owned) {
            const MessageParams& args = events.Last(set);
            ASSERT_EQ(args.size(), 2u);
            if (rope) EXPECT_EQ(Arg<engine::MaterialPtr>(args, 0), w.ropeMaterial);
            else EXPECT_EQ(Arg<engine::SpritePtr>(args, 0), w.pegSprite);
            EXPECT_EQ(Arg<std::int32_t>(args, 1), c.id);
        }
    }
}

TEST(SkinTiles, AChosenSkinIsMarkedWhenTheWindowOpensAgain) {
    SkinWorld w;
    w.Of(Reward::Prize::Rope, 2).activator->Click();
    w.window->gameObject()->SetActive(false);
    // The restart rebuilds the window and its tiles, so the mark can only come from what was
    // stored. The handles in w already point to the new ones afterwards.
    w.world.Restart();
    w.window->gameObject()->SetActive(true);
    w.world.Frames(1);
    // Exactly {2}: the mark that skin 0 has on a fresh install must be gone.
    EXPECT_EQ(w.Checked(Reward::Prize::Rope), std::vector<int>{2});
}

TEST(SkinTiles, TabsShowOnePageAndStayOnAPressedTwice) {
    SkinWorld w;
    // Checks both pages and both buttons together, since each pair must be opposite: exactly one
    // page is visible and its tab is the selected one.
    auto shows = [&](bool ropes) {
        EXPECT_EQ(w.window->ropeTab.tab.container->activeSelf(), ropes);
        EXPECT_EQ(w.window->pointTab.tab.container->activeSelf(), !ropes);
        EXPECT_EQ(w.window->ropeTab.tab.button.CurrentState(), ropes);
        EXPECT_EQ(w.window->pointTab.tab.button.CurrentState(), !ropes);
    };
    shows(true);
    // The tab's own button is clicked rather than ClickPoints called, so the wiring between them
    // is covered as well.
    w.window->pointTab.tab.button.button->Click();
    shows(false);
    // A second press on the open tab must not toggle it back or hide its page.
    w.window->pointTab.tab.button.button->Click();
    shows(false);
    w.window->ropeTab.tab.button.button->Click();
    shows(true);
    w.window->ropeTab.tab.button.button->Click();
    shows(true);
}
