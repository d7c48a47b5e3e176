/*
 * Works out what a finished level pays and credits it. The one-argument constructor sets up the
 * rules and applies them to a level of the selected pack, while the other constructors take ready
 * amounts and leave the rules unapplied. Give then hands the amounts over as one bundle.
 */
#include "economy/LevelReward.h"

#include "database/DatabaseBridge.h"
#include "database/GlobalDatabase.h"
#include "database/LocalDatabase.h"
#include "database/UserDataContainer.h"
#include "economy/RewardExtention.h"
#include "engine/Debug.h"
#include "engine/Format.h"
#include "shared/Bundle.h"
#include "shared/Variables.h"

const LevelReward LevelReward::CompletedReward(-1, -1, -1, -1);

LevelReward::LevelReward(int level) : levelIndex(level) {
    MakeRules();
    GetRewardByRules(level);
}

LevelReward::LevelReward(int candie, int cake) : candie(candie), cake(cake), levelIndex(0) { MakeRules(); }

LevelReward::LevelReward(int candie, int cake, int hints, int level) : candie(candie), cake(cake), hints(hints), levelIndex(level) {
    MakeRules();
}

void LevelReward::MakeRules() {
    candieRules = {{5, 25}};
    cakeRules = {{20, 1}};
    hintRules.clear();
}

void LevelReward::GetRewardByRules(int level) {
    // The pack comes from Variables::selectedPackId, so that must be set before a reward is built
    // from a level. A pack whose record is not found is paid like an ordinary one.
    const auto* pack = Scripts::Database::GlobalDatabase::FindPackRecord(Variables::selectedPackId);
    if (pack && pack->IsBonus) {
        candie = BonusPackCandies;
        cake = 0;
        hints = 0;
        return;
    }
    candie = Extention::ApplyRule(candieRules, level);
    cake = Extention::ApplyRule(cakeRules, level);
    hints = Extention::ApplyRule(hintRules, level);
    engine::Debug::Log(ToString());
}

void LevelReward::Give() const {
    Scripts::Database::DatabaseBridge bridge;
    if (auto* local = bridge.LocalDatabase()) local->UserDataContainer().UseBundle(Bundle(cake, candie, hints));
}

std::string LevelReward::ToString() const { return engine::Format("Cake {0} candie {1} hints {2}", cake, candie, hints); }
