#include "screens/SaveTransfer.h"

#include <memory>

#include "database/LocalDatabase.h"
#include "database/ProgressContainer.h"
#include "database/SaveArchive.h"
#include "database/UserDataContainer.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Format.h"
#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/Localization.h"
#include "platform/PlayerPrefs.h"
#include "screens/DialogModal.h"
#include "screens/InfoModal.h"
#include "screens/UIModal.h"
#include "shared/ServiceLocator.h"

using Scripts::Database::SaveArchive;

namespace {

platform::IPreferences* Preferences() { return platform::PlayerPrefs::IsInstalled() ? &platform::PlayerPrefs::Current() : nullptr; }

std::string Words(const std::string& key) { return platform::Localization::Instance().Get(key); }

}  // namespace

void SaveTransfer::OnEnable() {
    if (auto* b = exportButton.get()) _subscriptions.Connect(b->onClick, this, &SaveTransfer::Export);
    if (auto* b = importButton.get()) _subscriptions.Connect(b->onClick, this, &SaveTransfer::Import);
}

void SaveTransfer::Tell(const std::string& words) {
    UIModal* modals = UIModal::Instance();
    if (InfoModal* info = modals ? modals->infoModal.get() : nullptr) info->OpenModalText([] {}, words);
    else engine::Debug::LogWarning(words);
}

void SaveTransfer::Export() {
    platform::IPreferences* prefs = Preferences();
    if (!prefs) return;
    Result<std::string> save = SaveArchive::Write(platform::Application::persistentDataPath(), *prefs);
    if (!save) {
        Tell(engine::Format(Words("save_exportFailed"), save.Reason()));
        return;
    }
    const std::string name = SaveArchive::FileName();
    platform::device::OfferFile(name, *save, [name](const Result<std::string>& folder) {
        if (!folder) Tell(engine::Format(Words("save_exportFailed"), folder.Reason()));
        else Tell(engine::Format(Words("save_exported"), name, folder->empty() ? Words("save_downloads") : *folder));
    });
}

void SaveTransfer::Import() {
    platform::device::PickFile([](const Result<platform::device::PickedFile>& picked) {
        if (!picked) {
            Tell(engine::Format(Words("save_importFailed"), picked.Reason()));
            return;
        }
        const std::string folder = platform::Application::persistentDataPath();
        auto save = std::make_shared<Result<SaveArchive::Contents>>(SaveArchive::Read(picked->text, folder + "/.import-check"));
        if (!*save) {
            Tell(engine::Format(Words("save_importFailed"), save->Reason()));
            return;
        }
        using Scripts::Database::LocalDatabase;
        using Scripts::Tools::Services::ServiceLocator;
        long long levels = 0;
        int candies = 0;
        if (ServiceLocator::IsRegistered<LocalDatabase>()) {
            LocalDatabase* db = ServiceLocator::Resolve<LocalDatabase>();
            levels = db->ProgressContainer().GetCompletedLevelAmount();
            candies = db->UserDataContainer().GetCurrencyValue(Bank::Currency::Candies);
        }
        const SaveArchive::Summary& theirs = (*save)->summary;
        UIModal* modals = UIModal::Instance();
        DialogModal* dialog = modals ? modals->dialogModal.get() : nullptr;
        if (!dialog) return;
        const std::string question = engine::Format(Words("save_importQuestion"), levels, candies, theirs.completedLevels, theirs.candies);
        dialog->OpenModalText(
            [save, folder] {
                if (!platform::PlayerPrefs::IsInstalled()) return;
                if (Status applied = SaveArchive::Apply(**save, folder); !applied) {
                    Tell(engine::Format(Words("save_importFailed"), applied.Reason()));
                    return;
                }
                platform::device::Restart();
            },
            [] {}, question);
    });
}
