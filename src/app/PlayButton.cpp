/*
 * Finds the player's place by walking the pack catalog against the saved progress. The label and
 * the press each ask anew, so a press uses the progress of that moment, not what the label showed.
 */
#include "app/PlayButton.h"

#include <algorithm>

#include "database/GlobalDatabase.h"
#include "database/LocalDatabase.h"
#include "engine/Format.h"
#include "frame/EventManager.h"
#include "platform/Localization.h"
#include "shared/ServiceLocator.h"
#include "shared/Variables.h"

namespace app {

std::pair<std::string, int> PlayButton::NextLevel() {
    using Scripts::Database::GlobalDatabase;
    using Scripts::Database::LocalDatabase;
    using Scripts::Tools::Services::ServiceLocator;
    if (!ServiceLocator::IsRegistered<LocalDatabase>()) return {"1", 0};
    auto& progress = ServiceLocator::Resolve<LocalDatabase>()->ProgressContainer();
    std::pair<std::string, int> next{"1", 0};
    for (const auto& pack : GlobalDatabase::PacksData()) {
        if (pack.IsBonus) continue;
        const auto* record = progress.GetByID(pack.PackID);
        // Packs open in catalog order here: the first non-bonus pack not open ends the walk, and
        // the one before it stands.
        if (!record || !record->isOpened) break;
        // completed doubles as the next index: 7 done gives 7. A finished pack of 20 is held at
        // 19.
        next = {pack.PackID, std::min(record->completed, pack.TotalLevels - 1)};
        if (record->completed < pack.TotalLevels) break;
    }
    return next;
}

void PlayButton::OnEnable() {
    if (!levelLabel) return;
    auto [pack, level] = NextLevel();
    levelLabel->text = engine::Format(platform::Localization::Instance().Get("menu_level"), pack, level + 1);
}

void PlayButton::Play() {
    auto [pack, level] = NextLevel();
    Variables::selectedPackId = pack;
    EventManager::TriggerEvent(Variables::E_StartGame, MessageParams{pack, level, true});
}

}  // namespace app
