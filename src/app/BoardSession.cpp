#include "app/BoardSession.h"

#include "board/HintSystem.h"
#include "board/RopeField.h"
#include "board/TemplateView.h"
#include "engine/Debug.h"
#include "engine/Format.h"
#include "shared/Variables.h"

namespace app {

void BoardSession::OnEnable() { EventManager::StartListening(Variables::E_StartGame, this, &BoardSession::StartGame); }

void BoardSession::OnDisable() { EventManager::StopListening(Variables::E_StartGame, this, &BoardSession::StartGame); }

void BoardSession::StartGame(MessageParams& args) {
    EventManager::TriggerEvent(Variables::E_BoardReset);
    _failed = !templateView->StartGame(args);
    if (_failed) {
        _error = engine::Format("Level {0} of pack \"{1}\" cannot be loaded", Arg<int>(args, 1) + 1, Arg<std::string>(args, 0));
        engine::Debug::LogError(_error);
        return;
    }
    field->Init();
    if (!hints->Init()) engine::Debug::LogError("No hints for this level: its solution map cannot be loaded");
    templateView->SpawnTemplate();
    if (title)
        title->text = engine::Format("Pack {0}  \xC2\xB7  Level {1}", templateView->mapNumbers.packID,
                                     templateView->mapNumbers.level + 1);
}

}  // namespace app
