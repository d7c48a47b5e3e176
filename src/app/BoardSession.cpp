/*
 * Runs the board one level at a time. A start message is taken through reset, loading, hints,
 * field and figure in that order, and a failed step ends the start. A completion message shows the
 * banner, waits, and sends the next start message, which comes back here like one from outside.
 * Levels are zero-based throughout, so the texts shown add one.
 */
#include "app/BoardSession.h"

#include "board/HintSystem.h"
#include "board/RopeField.h"
#include "board/TemplateView.h"
#include "database/GlobalDatabase.h"
#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/TweenShortcuts.h"
#include "shared/Variables.h"

namespace app {

void BoardSession::OnLevelCompleted(MessageParams& args) {
    StartRoutine(ShowAndGoOn(Arg<std::string>(args, 0), Arg<int>(args, 1)));
}

// _error keeps its text after a later good start, since StartGame clears only _failed; read it
// together with the flag.
void BoardSession::Fail(std::string why) {
    _failed = true;
    _error = std::move(why);
    engine::Debug::LogError(_error);
}

// In a pack of 20 levels, level 19 gives 20 >= 20 and ends the pack. A pack without a record gets
// the ordinary banner but no next level.
engine::Routine BoardSession::ShowAndGoOn(std::string pack, int level) {
    const auto* record = Scripts::Database::GlobalDatabase::FindPackRecord(pack);
    bool packDone = record && level + 1 >= record->TotalLevels;
    if (bannerText) bannerText->text = packDone ? "Pack complete! \xF0\x9F\x8E\x89" : "Sweet! \xF0\x9F\x8D\xAC";
    if (banner) {
        banner->SetActive(true);
        banner->transform().SetLocalScale({0.6f, 0.6f, 1});
        engine::Tweens::Scale(banner->transform(), 1.0f, 0.35f).SetEase(engine::Ease::OutBack);
    }
    // After a pack's last level the board and the banner stay.
    if (packDone) co_return;
    co_await engine::Wait(advanceDelay);
    if (banner) banner->SetActive(false);
    if (!advanceAfterCompletion || !record) co_return;
    EventManager::TriggerEvent(Variables::E_StartGame, MessageParams{pack, level + 1, true});
}

void BoardSession::StartGame(MessageParams& args) {
    if (banner) banner->SetActive(false);
    // Drops a pending advance; otherwise a level started during the banner's wait would be
    // replaced by the next one when the wait ends.
    StopAllRoutines();
    EventManager::TriggerEvent(Variables::E_BoardReset);
    _failed = false;
    const std::string pack = Arg<std::string>(args, 0);
    if (!templateView->StartGame(args)) {
        Fail(engine::Format("Level {0} of pack \"{1}\" cannot be loaded", templateView->SelectedLevel() + 1, pack));
        return;
    }
    // A level is started only with its solution (the hints need it).
    if (!hints->Init()) {
        Fail(engine::Format("Level {0} of pack \"{1}\" has no usable solution map", templateView->SelectedLevel() + 1, pack));
        EventManager::TriggerEvent(Variables::E_BoardReset);  // nothing of it stays on the board
        return;
    }
    field->Init();
    templateView->SpawnTemplate();
    if (title)
        title->text = engine::Format("Pack {0}  \xC2\xB7  Level {1}", templateView->mapNumbers.packID,
                                     templateView->mapNumbers.level + 1);
}

void BoardSession::OnEnable() {
    _subscriptions.Listen(Variables::E_StartGame, this, &BoardSession::StartGame);
    _subscriptions.Listen(Variables::E_LevelCompleted, this, &BoardSession::OnLevelCompleted);
}

void BoardSession::OnDisable() { _subscriptions.StopAll(); }

}  // namespace app
