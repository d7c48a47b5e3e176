// Offline as a player meets it in the main scene: every advert button (the
// shop's hints, the x5, the offers' Watch) shows as unavailable with a line
// saying why, the shop's notice comes once and no candy offer follows it, and
// all of it comes back when the network does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/MainInstaller.h"
#include "engine/Find.h"
#include "platform/Localization.h"
#include "platform/ScriptedConnectivityChecker.h"
#include "scenesupport/MenuHarness.h"
#include "scenesupport/Shown.h"
#include "platform/LocalizedText.h"
#include "screens/AdvertOffline.h"
#include "screens/InfoModal.h"
#include "screens/UIModal.h"
#include "database/LocalDatabase.h"
#include "database/UserDataContainer.h"
#include "shared/Bank.h"

using testsupport::SetWallet;

using platform::ConnectivityStatus;

namespace {

struct Offline : testsupport::MenuHarness {
    std::shared_ptr<platform::ScriptedConnectivityChecker> checker;
    const std::string line = platform::Localization::Instance().Get(AdvertOffline::LineKey);

    Offline() : MenuHarness("3") {
        auto* installer = engine::FindObjectOfType<app::MainInstaller>(true);
        checker = std::dynamic_pointer_cast<platform::ScriptedConnectivityChecker>(installer->connectivityChecker);
        EXPECT_NE(checker, nullptr);
        checker->network = ConnectivityStatus::NotConnected;
        checker->AnswerCheck();
    }
};

}  // namespace

TEST(Offline, TheShopSaysSoOnceShowsItsHintsUnavailableAndIsLeftWithoutAnOffer) {
    Offline h;
    ASSERT_EQ(h.Run("wait 1.5\npress BottomBar/Shop\nwait 0.6\n"), "") << h.printed.str();
    InfoModal& notice = *UIModal::Instance()->infoModal;
    ASSERT_TRUE(notice.gameObject()->activeSelf());
    EXPECT_EQ(notice.tmpLocalization->Key(), "modals_noInet");
    ASSERT_EQ(h.Run("press InfoModal/Card/Buttons/Ok\nframes 2\nexpect-window Shop\nexpect-text " + h.line + "\n"), "") << h.printed.str();
    EXPECT_NE(h.Run("press Shop/Card/Watch\n").find("cannot be pressed now"), std::string::npos);
    EXPECT_EQ(h.Run("press Shop/Card/Close\nwait 0.5\nexpect-no-window\n"), "") << "one notice, one shop, and no third window";

    // The network comes back while the shop is open: its advert is there again, and the offer follows the shop.
    ASSERT_EQ(h.Run("press BottomBar/Shop\nwait 0.6\npress InfoModal/Card/Buttons/Ok\nframes 2\n"), "");
    h.checker->periodic = true;
    h.checker->ChangeNetwork(ConnectivityStatus::Connected);
    EXPECT_NE(h.Run("frames 2\nexpect-text " + h.line + "\n"), "") << "the line went";
    EXPECT_EQ(h.Run("press Shop/Card/Close\nwait 0.5\nexpect-window CandieOffer\n"), "");
}

TEST(Offline, TheLevelsX5AndTheOffersWatchAreUnavailableWithALine) {
    Offline h;
    h.Progress("1", 4);
    // Level 5's first completion pays 25 candies with the x5 beside them, and gives a hint.
    ASSERT_EQ(h.Run("wait 1.5\npress Play\nwait 0.5\npress Pack1\nwait 1\npress Level5\nwait 2\nsolve\nwait 1.3\n"
                    "press HintRewardSimple/Card/Claim\nwait 1.6\nexpect-window Rewarded\nexpect-text " + h.line + "\n"),
              "")
        << h.printed.str();
    EXPECT_NE(h.Run("press AdSector\n").find("cannot be pressed now"), std::string::npos);
    auto* x5 = engine::FindObject("UIWindow/Windows/Completed/Card/AdSector");
    ASSERT_NE(x5, nullptr);
    EXPECT_FALSE(x5->transform().Find("Amount")->gameObject()->activeSelf()) << "no amount promised that cannot come";
    // The oven with too few candies offers a video for candies: unavailable too.
    ASSERT_EQ(h.Run("press Completed/Card/Buttons/Back\nwait 1\nback\nwait 0.5\n"), "") << h.printed.str();
    SetWallet(Bank::Currency::Candies, 10);
    ASSERT_EQ(h.Run("press BottomBar/Furnace\nwait 0.6\npress MainButton\nwait 0.5\nexpect-window CandieOffer\nexpect-text " + h.line + "\n"), "")
        << h.printed.str();
    EXPECT_NE(h.Run("press CandieOffer/Card/Watch\n").find("cannot be pressed now"), std::string::npos);
}
