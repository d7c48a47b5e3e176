#include "app/DataNotices.h"

#include <cstdio>
#include <deque>
#include <string>

#include "database/PlayerDataNotice.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "screens/InfoModal.h"
#include "screens/UIModal.h"

namespace app {

namespace {

std::deque<std::string>& Waiting() {
    static std::deque<std::string> waiting;
    return waiting;
}

// The next notice, when the modal is free; its OK brings the one after.
void ShowNext() {
    UIModal* modals = UIModal::Instance();
    InfoModal* info = modals ? modals->infoModal.get() : nullptr;
    if (!info || info->IsOpened() || Waiting().empty()) return;
    std::string text = std::move(Waiting().front());
    Waiting().pop_front();
    info->OpenModalText([] { ShowNext(); }, text);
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
    Scripts::Database::PlayerDataNotice::SetShow([](const std::string& text) {
        std::fprintf(stderr, "Quenby: %s\n", text.c_str());
        Waiting().push_back(text);
        ShowNext();
    });
}

void ShowDataNoticesInScene() { engine::GameObject::Create("DataNotices")->AddComponent<DataNoticeShower>(); }

}  // namespace app
