#include "board/BottomBarGame.h"

#include <string>

#include "board/BoardFlags.h"
#include "board/HintSystem.h"
#include "board/RopeField.h"
#include "board/TraceSystem.h"
#include "database/LocalDatabase.h"
#include "database/UserDataContainer.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "platform/Localization.h"
#include "screens/InfoModal.h"
#include "screens/UIBlocker.h"
#include "screens/UIModal.h"
#include "screens/UIWindow.h"
#include "shared/Variables.h"

void BottomBarGame::Connect(const engine::Handle<engine::Button>& button, void (BottomBarGame::*action)()) {
    if (!button) return;
    // The listener holds a handle, not a bare this, so a click after the bar is gone does nothing.
    engine::Handle<BottomBarGame> self(this);
    button->AddListener([self, action] {
        if (self) (self.get()->*action)();
    });
}

void BottomBarGame::OnEnable() {
    if (navBarAnimator) {
        navBarAnimator->SetTrigger("GetPlay-Hint");
        navBarAnimator->Play("Play-Hint", 0);
    }
    Connect(skinSelectorBtn, &BottomBarGame::Skins);
    Connect(toMenuBtn, &BottomBarGame::ToMenu);
    Connect(hintButton, &BottomBarGame::Hint);
    Connect(undoBtn, &BottomBarGame::Undo);
    Connect(restartBtn, &BottomBarGame::Restart);
    _subscriptions.Listen<events::UpdateAmount>(this, &BottomBarGame::ShowHintAmount);
    RefreshHintAmount();
}

void BottomBarGame::OnDisable() {
    // OnEnable adds the listeners anew, so without this a bar enabled twice would run each action
    // twice per press. It also takes off listeners added elsewhere.
    for (auto* b : {skinSelectorBtn.get(), toMenuBtn.get(), hintButton.get(), undoBtn.get(), restartBtn.get()})
        if (b) b->RemoveAllListeners();
    _subscriptions.StopAll();
}

void BottomBarGame::ToMenu() {
    if (!isAllowExit) return;
    events::Publish<events::ToMenuFromGame>();
}

bool BottomBarGame::IsHintFree() const {
    // A lesson makes the hint free on whatever level it runs; otherwise the map numbers must equal
    // hintTutor, by default pack "1", level 0.
    if (_lessonHint) return true;
    return field && field->templateView && field->templateView->mapNumbers == hintTutor;
}

void BottomBarGame::Hint() {
    if (levelFinished || !isAllowExit || !HintSystem) return;
    if (TraceSystem* back = HintSystem->BackStep(); back && back->IsWorking()) return;
    engine::Handle<engine::Animator> animator = navBarAnimator;
    if (IsHintFree()) {
        HintSystem->StartHint([animator] {
            if (animator) animator->SetTrigger("UseHint");
        });
        return;
    }
    auto* local = _database.LocalDatabase();
    if (!local) return;
    if (local->UserDataContainer().GetCurrencyValue(Bank::Currency::Hint) <= 0) {
        // None left: hints come from the shop.
        if (UIWindow* windows = UIWindow::Instance()) windows->OpenWindow(UIWindow::WindowType::Shop, true);
        return;
    }
    Scripts::Database::DatabaseBridge database = _database;
    HintSystem->StartHint([animator, database]() mutable {
        if (auto* db = database.LocalDatabase()) db->UserDataContainer().AddCurrencyValue(Bank::Currency::Hint, -1);
        if (animator) animator->SetTrigger("UseHint");
    });
}

void BottomBarGame::Skins() { OpenOrSaySoon(static_cast<int>(UIWindow::WindowType::SkinSelector), "game_skinsSoon"); }

void BottomBarGame::OpenOrSaySoon(int windowType, const std::string& soonKey) {
    const auto type = static_cast<UIWindow::WindowType>(windowType);
    UIWindow* windows = UIWindow::Instance();
    // Falls back to the info modal when there is no window manager or it lacks this window; with
    // no modal either, the press does nothing.
    if (windows && windows->HasWindow(type)) {
        windows->OpenWindow(type, true);
        return;
    }
    if (UIModal* modals = UIModal::Instance(); modals && modals->infoModal) modals->infoModal->OpenModal(nullptr, soonKey);
}

bool BottomBarGame::CanUndo() const {
    if (levelFinished || !isAllowExit || !field || field->steps.empty()) return false;
    if (BoardFlags::isHintActive) return false;
    return !(trace && trace->IsWorking());
}

void BottomBarGame::Undo() {
    if (!CanUndo()) return;
    trace->DoBackStep(true);
}

void BottomBarGame::Restart() {
    if (levelFinished || !isAllowExit || !trace) return;
    trace->RestartLevel(restartTime);
}

void BottomBarGame::Update() {
    // Polled each frame because the answer depends on steps, flags and a running trace that change
    // elsewhere. The look is touched only on a change; _undoShown starts true, so a first frame
    // with nothing to undo already greys the button.
    const bool can = CanUndo();
    if (can == _undoShown) return;
    _undoShown = can;
    if (undoBtn) undoBtn->interactable = can;
    if (undoDisabledLook) undoDisabledLook->SetActive(!can);
}

void BottomBarGame::ShowHintAmount(const events::UpdateAmount&) { RefreshHintAmount(); }

void BottomBarGame::SetLessonHint(bool on) {
    _lessonHint = on;
    RefreshHintAmount();
}

void BottomBarGame::RefreshHintAmount() {
    if (!hintAmountTmp) return;
    // Tested before IsHintFree, which is also true in a lesson and would put the free word here
    // instead of the infinity sign.
    if (_lessonHint) {
        hintAmountTmp->text = "\u221e";
        return;
    }
    if (IsHintFree()) {
        hintAmountTmp->text = platform::Localization::Instance().Get("game_hintFree");
        return;
    }
    auto* local = _database.LocalDatabase();
    // A missing database counts as zero hints: 3 shows "3", while 0 shows "+".
    const int hints = local ? local->UserDataContainer().GetCurrencyValue(Bank::Currency::Hint) : 0;
    hintAmountTmp->text = hints > 0 ? std::to_string(hints) : "+";
}

bool BottomBarGame::OnKeyDown(engine::Key key) {
    engine::Button* button = nullptr;
    switch (key) {
        case engine::Key::Undo:
        case engine::Key::U: button = undoBtn.get(); break;
        case engine::Key::R: button = restartBtn.get(); break;
        case engine::Key::H: button = hintButton.get(); break;
        default: return false;
    }
    // Typing in a text field must not trigger the R, U or H shortcuts. False tells the caller that
    // the key was not used.
    if (!button || !button->isActiveAndEnabled() || engine::Engine::Current().pointer().textInput) return false;
    // Keys press what a finger could press: nothing under a window, a modal or the wait.
    if (UIWindow* w = UIWindow::Instance(); w && (w->IsWindowAnyOpened() || w->IsBackBlockShown())) return false;
    if (UIModal* m = UIModal::Instance(); m && m->IsModalOpened()) return false;
    if (auto* b = HaldenCore::UI::Blocker::UIBlocker::Instance(); b && b->IsLocked()) return false;
    button->Click();
    return true;
}
