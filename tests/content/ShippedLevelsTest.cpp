// Every shipped level, played through the real rope field by the built-in
// player: the figure is complete after its last move, not before.
#include <gtest/gtest.h>

#include "app/script/AutoPlayer.h"
#include "database/GlobalDatabase.h"
#include "engine/GameObject.h"
#include "frame/Events.h"
#include "platform/PlayerPrefs.h"
#include "screens/WRateOffer.h"
#include "scenesupport/BoardHarness.h"
#include "shared/Variables.h"

using testsupport::BoardHarness;

namespace {

class ShippedPack : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedPack, EveryLevelIsSolvedByItsStoredSolution) {
    const std::string pack = GetParam();
    const auto& record = Scripts::Database::GlobalDatabase::GetPackRecordById(pack);
    BoardHarness h(true);
    // Levels follow each other at once here, with no completed window between:
    // a player who has rated the game gets no rating offer over the next board.
    platform::PlayerPrefs::SetInt(WRateOffer::_isRateClickPrefs, 1);
    auto* player = engine::GameObject::Create("player")->AddComponent<app::AutoPlayer>();
    player->field = h.field;
    player->hints = h.hints;
    player->templateView = h.templateView;
    player->continueToNextLevel = false;
    std::string failure;
    player->onFailure = [&](const std::string& why) {
        if (failure.empty()) failure = why;
    };
    for (int level = 0; level < record.TotalLevels; ++level) {
        SCOPED_TRACE("pack " + pack + " level " + std::to_string(level + 1));
        failure.clear();
        int before = player->completedLevels();
        Variables::selectedPackId = pack;
        events::Publish(events::StartGame{pack, level, true});
        ASSERT_FALSE(h.hints->data.starts.empty()) << "no solution map";
        for (int f = 0; f < 5000 && player->completedLevels() == before && failure.empty(); ++f) h.Frame();
        ASSERT_TRUE(failure.empty()) << failure;
        ASSERT_EQ(player->completedLevels(), before + 1) << "never completed";
        EXPECT_EQ(player->movesMade(), static_cast<int>(h.hints->data.MoveCount()));
    }
}

std::vector<std::string> AllPacks() {
    std::vector<std::string> ids;
    for (const auto& p : Scripts::Database::GlobalDatabase::PacksData()) ids.push_back(p.PackID);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(Packs, ShippedPack, ::testing::ValuesIn(AllPacks()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return "pack_" + info.param; });

}  // namespace
