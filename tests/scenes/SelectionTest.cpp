// Choosing what to play on the real main scene: where the pack tabs and the
// level grid open scrolled to, the level buttons' states and gifts, buying a
// bonus pack with cake pieces, and the bonus shortcut.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "database/LocalDatabase.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/Debug.h"
#include "engine/Find.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "frame/Events.h"
#include "scenesupport/BoardHarness.h"
#include "scenesupport/MenuHarness.h"
#include "scenesupport/Shown.h"
#include "scenesupport/SoundRecorder.h"
#include "platform/LocalizedText.h"
#include "screens/InfoModal.h"
#include "screens/LevelBtn.h"
#include "screens/PackPanel.h"
#include "screens/UIModal.h"
#include "screens/UIWindow.h"
#include "screens/WLevelSelector.h"
#include "screens/WPackSelector.h"
#include "screens/WindowFolder.h"
#include "shared/Bank.h"
#include "shared/Variables.h"

using testsupport::ShownText;
using testsupport::Wallet;

using testsupport::MenuHarness;
using Type = UIWindow::WindowType;

namespace {

// Looks the window up afresh on each call, because every case builds its own scene and a reference
// kept from an earlier one would point at destroyed objects. The window has to be registered,
// since the result is used without a check.
WPackSelector& Packs() { return *UIWindow::Instance()->FindWindowByType(Type::PackSelector)->GetComponent<WPackSelector>(); }
WLevelSelector& Levels() { return *UIWindow::Instance()->FindWindowByType(Type::LevelSelector)->GetComponent<WLevelSelector>(); }

// An id that no panel has throws, which fails the test with that id in the message. A reference
// has no null to return.
PackPanel& Panel(const std::string& id) {
    for (auto& p : Packs().packs)
        if (p->id == id) return *p;
    throw std::out_of_range(id);
}

// Once the bar has slid in, as a player first sees it.
constexpr const char* Settle = "wait 1.2\n";

}  // namespace

TEST(Selection, EachTabOpensScrolledToItsFirstUnfinishedOpenPack) {
    struct Case {
        const char* pack;  // open, everything before it complete
        int completed;
        const char* open;  // how the list is opened
        bool bonusTab;
        // The list moves in steps of a tenth, the 15 packs less the 5 that fit in the view. Pack 6
        // has five before it: 1 - (5 / 10 - 0.005) = 0.505. Pack 12 would come out below 0 and
        // stops at the bottom.
        float position;    // the list's vertical position: 1 top, 0 bottom
    } cases[] = {
        {"1", 0, "press Play", false, 1},
        {"4", 7, "press Play", false, 1},          // the fourth pack is still in the first view
        {"5", 3, "press Play", false, 0.605f},     // 1 - (4 / (15 - 5) - 0.005)
        {"6", 0, "press Play", false, 0.505f},
        {"12", 9, "press Play", false, 0},         // past the list's end: the bottom
        {"15", 1, "press Play", false, 0},
        {"b2", 1, "press Bonus", true, 1},
        {"b6", 0, "press Bonus", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pack);
        MenuHarness h;
        // The progress is set before the list is opened, because opening is what picks the tab's
        // scroll position.
        h.Progress(c.pack, c.completed);
        ASSERT_EQ(h.Run(std::string(Settle) + c.open + "\nwait 0.5\nexpect-window PackSelector"), "");
        WindowFolder& open = c.bonusTab ? *Packs().folders.bonusFolder : *Packs().folders.baseFolder;
        // Both folders are checked, so a tab that opens without closing the other one fails too.
        WindowFolder& other = c.bonusTab ? *Packs().folders.baseFolder : *Packs().folders.bonusFolder;
        EXPECT_EQ(open.state(), WindowFolder::FolderState::Opened);
        EXPECT_EQ(other.state(), WindowFolder::FolderState::Closed);
        EXPECT_TRUE(open.content->activeSelf());
        EXPECT_FALSE(other.content->activeSelf());
        // The tolerance is finer than the 0.005 the list is shifted by, so leaving that shift out
        // would be noticed.
        EXPECT_NEAR(open.ScrollPosition(), c.position, 1e-3f);
    }
}

TEST(Selection, TheLevelGridShowsThePacksProgressAndScrollsToTheRowToPlay) {
    struct Case {
        const char* pack;
        int completed;
        float position;
    } cases[] = {
        {"1", 0, 1},
        {"1", 12, 0.4f},   // row 3 of a 40-level pack: 1 - 3 * (1 / (40 / 4 - 5))
        {"1", 19, 0.2f},
        {"1", 20, 0},      // row 5 and on: the bottom
        {"1", 40, 1},      // all done: the top
        {"b1", 7, -1},     // a bonus pack's grid is not scrolled: it fits whole, from the top
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pack) + " at " + std::to_string(c.completed));
        MenuHarness h;
        h.Progress(c.pack, c.completed);
        const std::string tab = c.pack[0] == 'b' ? "press Bonus\n" : "press Play\n";
        ASSERT_EQ(h.Run(std::string(Settle) + tab + "wait 0.5\npress Pack" + c.pack + "\nwait 0.5\nexpect-window LevelSelector"), "");
        WLevelSelector& grid = Levels();
        if (c.position >= 0) {
            EXPECT_NEAR(grid.scrollRect->verticalNormalizedPosition(), c.position, 1e-3f);
        } else {
            EXPECT_NEAR(grid.btnContainer->CanvasRect().yMax(), grid.scrollRect->viewport->CanvasRect().yMax(), 0.5f);
        }
        const int total = c.pack[0] == 'b' ? 8 : 40;
        int shown = 0;
        for (auto& b : grid.buttons) {
            if (!b->gameObject()->activeSelf()) continue;
            ++shown;
            const int i = b->index;
            const auto want = i < c.completed ? LevelButtonStatusState::Completed
                              : i == c.completed ? LevelButtonStatusState::Current
                                                 : LevelButtonStatusState::Closed;
            EXPECT_EQ(b->status, want) << "level " << i + 1;
            EXPECT_EQ(b->clickZone->interactable, want != LevelButtonStatusState::Closed) << "level " << i + 1;
            EXPECT_EQ(ShownText("Slot" + std::to_string(i + 1) + "/Level" + std::to_string(i + 1) + "/Number"), std::to_string(i + 1));
            // Gifts wait on every fifth level still to win in a regular pack.
            const bool gift = c.pack[0] != 'b' && want != LevelButtonStatusState::Completed && (i + 1) % 5 == 0;
            EXPECT_EQ(b->giftBoxMarker->activeSelf(), gift) << "level " << i + 1;
        }
        EXPECT_EQ(shown, total);
    }
}

TEST(Selection, APackOrLevelOnlyOpensWhenItIsOpenAndALevelStartsThroughStartGame) {
    MenuHarness h;
    h.Progress("2", 3);
    testsupport::EventSpy* spy = engine::GameObject::Create("Spy")->AddComponent<testsupport::EventSpy>();
    spy->Listen(events::StartGame::name);
    EXPECT_EQ(h.Run(std::string(Settle) + "press Play\nwait 0.5\npress Pack3"), "4: UIWindow/Windows/PackSelector/Card/Lists/RegularPacks/Panels/Pack3 cannot be pressed now");
    EXPECT_EQ(h.Run("press Pack2\nwait 0.5\nexpect-window LevelSelector\nexpect-text 3 of 40 done\npress Level5"),
              "5: UIWindow/Windows/LevelSelector/Card/Grid/View/Levels/Slot5/Level5 cannot be pressed now");
    EXPECT_EQ(h.Run("press Level4\nframes 1\nexpect-no-window"), "");
    ASSERT_EQ(spy->Count(events::StartGame::name), 1);
    const auto& args = spy->Last(events::StartGame::name)->args;
    EXPECT_EQ(Arg<std::string>(args, 0), "2");
    EXPECT_EQ(Arg<std::int32_t>(args, 1), 3);
    EXPECT_TRUE(Arg<bool>(args, 2));
}

TEST(Selection, AClosedLevelTappedShakesAndSaysWhichLevelOpensItAClosedPackStaysSilent) {
    testsupport::SoundRecorder sound;
    MenuHarness h;
    h.Progress("2", 3);
    testsupport::EventSpy* spy = engine::GameObject::Create("Spy")->AddComponent<testsupport::EventSpy>();
    spy->Listen(events::StartGame::name);
    // A finger's tap on the middle of a button that takes no press (the script's press refuses it):
    // canvas units from the top-left, as the script's tap takes them.
    auto tapOn = [&](const std::string& path) {
        auto* rt = engine::FindObject(path)->GetComponent<engine::RectTransform>();
        const engine::Rect r = rt->CanvasRect();
        const Vec2 screen = rt->canvas()->CanvasToScreen({r.x + r.width / 2, r.y + r.height / 2});
        EXPECT_TRUE(h.engine.pointer().UiTargetAt(screen)->transform().IsChildOf(&rt->transform())) << path << " is covered";
        const float s = std::min(h.engine.screenWidth() / 1080.0f, h.engine.screenHeight() / 1920.0f);
        return "tap " + std::to_string(screen.x / s) + " " + std::to_string((h.engine.screenHeight() - screen.y) / s) + "\n";
    };
    ASSERT_EQ(h.Run(std::string(Settle) + "press Play\nwait 0.5\n"), "");
    sound.Clear();
    ASSERT_EQ(h.Run(tapOn("UIWindow/Windows/PackSelector/Card/Lists/RegularPacks/Panels/Pack3") + "frames 2\nexpect-window PackSelector\n"), "");
    EXPECT_TRUE(sound.OneShots().empty()) << "a closed pack panel stays silent";
    ASSERT_EQ(h.Run("press Pack2\nwait 1\nexpect-text 3 of 40 done\n"), "");
    const std::string face = "UIWindow/Windows/LevelSelector/Card/Grid/View/Levels/Slot6/Level6";
    auto* rt = engine::FindObject(face)->GetComponent<engine::RectTransform>();
    const Vec2 home = rt->anchoredPosition;
    sound.Clear();
    ASSERT_EQ(h.Run(tapOn(face) + "frames 3\nexpect-text Finish level 4 first!\nexpect-window LevelSelector\n"), "");
    EXPECT_GT(std::abs(rt->anchoredPosition.x - home.x), 1.0f) << "the closed level shakes";
    EXPECT_EQ(rt->anchoredPosition.y, home.y);
    EXPECT_TRUE(sound.OneShots().empty()) << "a refused tap makes no click";
    ASSERT_EQ(h.Run("wait 0.5\n"), "");
    EXPECT_EQ(rt->anchoredPosition, home) << "and comes to rest where it was";
    ASSERT_EQ(h.Run("wait 2.2\nexpect-text 3 of 40 done\n"), "") << "the line gives way to the progress again";
    EXPECT_EQ(spy->Count(events::StartGame::name), 0);
}

TEST(Selection, ABonusPackIsBoughtWithExactlyItsPriceAndOneCakeShortLeadsToTheFurnace) {
    struct Case {
        int cakes;
        bool furnace;  // a furnace window registered
    } cases[] = {{7, false}, {6, false}, {6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cakes) + (c.furnace ? " with the furnace" : " without the furnace"));
        MenuHarness h;
        h.SetCakes(c.cakes);
        if (c.furnace) h.Register(Type::Furnace, "Furnace");
        else h.Unregister(Type::Furnace);
        ASSERT_EQ(h.Run(std::string(Settle) + "press Bonus\nwait 0.5\npress Packb3/Buy\nwait 0.5"), "");
        auto& local = h.Local();
        const auto* record = local.ProgressContainer().GetByID("b3");
        PackPanel& panel = Panel("b3");
        if (c.cakes >= 7) {
            ASSERT_NE(record, nullptr);
            EXPECT_TRUE(record->isOpened);
            EXPECT_TRUE(record->isBonus);
            EXPECT_EQ(Wallet(Bank::Currency::Cake), 0);
            EXPECT_EQ(panel.status, PackStatus::Running);
            EXPECT_EQ(ShownText("Packb3/Title/Progress"), "0/8");
            EXPECT_FALSE(h.Shown("Packb3/Buy"));
            EXPECT_TRUE(h.IsOpen(Type::PackSelector));
            EXPECT_EQ(h.Run("press Packb3\nwait 0.5\nexpect-window LevelSelector\nexpect-text 0 of 8 done"), "");
            continue;
        }
        EXPECT_EQ(record, nullptr);
        EXPECT_EQ(Wallet(Bank::Currency::Cake), 6);
        EXPECT_EQ(panel.status, PackStatus::Closed);
        EXPECT_EQ(h.IsOpen(Type::Furnace), c.furnace);
        EXPECT_EQ(h.IsOpen(Type::PackSelector), !c.furnace);
        // Without a furnace yet, the player is told so rather than left with a dead button.
        InfoModal* modal = UIModal::Instance()->infoModal.get();
        EXPECT_EQ(modal->gameObject()->activeSelf(), !c.furnace);
        if (!c.furnace) {
            EXPECT_EQ(modal->tmpLocalization->Key(), "pack_furnaceSoon");
        }
    }
}

TEST(Selection, TheBonusShortcutGoesToTheFirstAffordablePackAndBouncesIt) {
    MenuHarness h;
    engine::GameObject* alert = engine::FindObject("Menu/Bonus/Alert");
    ASSERT_EQ(h.Run(Settle), "");
    // With no cakes set the alert may be missing or merely switched off; both are fine here. That
    // is why it is looked up again once there is something to buy.
    EXPECT_FALSE(alert && alert->activeSelf());
    h.SetCakes(4);
    h.Local().ProgressContainer().OpenPack("b1", true);  // b1 is open: b2 is the first to buy
    // The alert follows the cakes and the open packs a frame later, so it cannot be checked right
    // after they are set.
    h.Frames(1);
    alert = engine::FindObject("Menu/Bonus/Alert");
    ASSERT_NE(alert, nullptr);
    engine::Transform& b2 = Panel("b2").gameObject()->transform();
    float grown = 0;
    ASSERT_EQ(h.Run("press Menu/Bonus"), "");
    // The bounce is over quickly and its peak falls on no known frame, so the largest scale of 40
    // frames is kept. Afterwards the panel must be back at exactly 1.
    for (int i = 0; i < 40; ++i) {
        h.Frames(1);
        grown = std::max(grown, b2.localScale().x);
    }
    EXPECT_EQ(Packs().folders.bonusFolder->state(), WindowFolder::FolderState::Opened);
    EXPECT_GT(grown, 1.03f);
    EXPECT_FLOAT_EQ(b2.localScale().x, 1);

    // With nothing affordable it opens the bonus tab and bounces nothing.
    h.SetCakes(1);
    h.Frames(1);
    EXPECT_FALSE(alert->activeSelf());
    // The pack list is still open from the first part and has to be closed before the shortcut can
    // be pressed again.
    ASSERT_EQ(h.Run("press PackSelector/Card/Close\nwait 0.3\npress Menu/Bonus"), "");
    grown = 0;
    for (int i = 0; i < 40; ++i) {
        h.Frames(1);
        // All the packs are watched, not just b2. At rest each has scale 1, so a largest value of
        // exactly 1 means that none of them grew.
        for (auto& p : Packs().packs) grown = std::max(grown, p->gameObject()->transform().localScale().x);
    }
    EXPECT_TRUE(h.IsOpen(Type::PackSelector));
    EXPECT_FLOAT_EQ(grown, 1);
}

TEST(Selection, FromTheMenuThroughThePacksAndLevelsToLevelFiveItsRewardAndOn) {
    MenuHarness h;
    h.Progress("1", 4);
    const int candies = Wallet(Bank::Currency::Candies);
    EXPECT_EQ(h.Run(std::string(Settle) +
                    "press Play\nwait 0.5\nexpect-text 4/40\npress Pack1\nwait 0.5\nexpect-text 4 of 40 done\n"
                    "press Level5\nwait 1.6\nexpect-no-window\nexpect-text Level 5\n"
                    "solve\nwait 1.3\nexpect-window Rewarded\nexpect-text Level 5 complete!\nexpect-text 25\n"
                    "expect-window HintRewardSimple\npress HintRewardSimple/Card/Claim\nwait 1.5\n"
                    "press Next\nwait 1.5\nexpect-no-window\nexpect-text Level 6\n"),
              "")
        << h.printed.str();
    EXPECT_EQ(h.Local().ProgressContainer().GetByID("1")->completed, 5);
    EXPECT_EQ(Wallet(Bank::Currency::Candies), candies + 25);
    // Back in the menu, the lists show it.
    EXPECT_EQ(h.Run("wait 1\npress ToMenu\nwait 1\npress Play\nwait 0.5\nexpect-text 5/40\npress Pack1\nwait 0.5\nexpect-text 5 of 40 done"), "")
        << h.printed.str();
}
