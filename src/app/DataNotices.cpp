#include "app/DataNotices.h"

#include <cstdio>
#include <deque>
#include <string>

#include "database/PlayerDataNotice.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Scheduler.h"
#include "platform/Localization.h"
#include "screens/InfoModal.h"
#include "screens/UIModal.h"

namespace app {

namespace {

using Scripts::Database::PlayerDataNotice;

std::deque<PlayerDataNotice::Sentences>& Waiting() {
    static std::deque<PlayerDataNotice::Sentences> waiting;
    return waiting;
}

// The next notice, when the modal is free; its OK brings the one after.
void ShowNext() {
    UIModal* modals = UIModal::Instance();
    InfoModal* info = modals ? modals->infoModal.get() : nullptr;
    if (!info || info->IsOpened() || Waiting().empty()) return;
    const std::string words = PlayerDataNotice::Words(Waiting().front(), platform::Localization::Instance().CurrentLanguage());
    Waiting().pop_front();
    // The OK runs while the modal still closes: the next notice follows a moment later.
    info->OpenModalText([] { engine::Engine::Current().scheduler().AfterSeconds(0.3f, [] { ShowNext(); }); }, words);
}

// Waits a moment after the scene starts, so the modal's picture behind it is the screen.
class DataNoticeShower : public engine::Component {
protected:
    void Start() override { StartRoutine(ShowSoon()); }

private:
    engine::Routine ShowSoon() {
        co_await engine::Wait(1.5f);
        ShowNext();
    }
};

}  // namespace

void InstallDataNotices() {
    PlayerDataNotice::SetShow([](const PlayerDataNotice::Sentences& notice) {
        std::fprintf(stderr, "Quenby: %s\n", PlayerDataNotice::Words(notice, "English").c_str());
        Waiting().push_back(notice);
        ShowNext();
    });
}

void ShowDataNoticesInScene() { engine::GameObject::Create("DataNotices")->AddComponent<DataNoticeShower>(); }

}  // namespace app
