/*
 * Runs the wait blocker's lock. The chained setters must come before Lock, which passes the button
 * delay to the view, connects the close button and the timer, and starts the timer if it has a
 * delay. Unlock, a close or a time-out then ends the lock through ReleaseView and ReleaseBlocker.
 */
#include "screens/UIBlocker.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "screens/UIBlockerView.h"

namespace HaldenCore::UI::Blocker {

UIBlocker* UIBlocker::Instance() { return s_instance.get(); }

void UIBlocker::Awake() { s_instance = this; }

void UIBlocker::OnDestroy() {
    // Only the current instance clears the pointer, so destroying an older blocker leaves a newer
    // one in place.
    if (s_instance.get() == this) s_instance.reset();
    UIDynamic::OnDestroy();
}

Interrupter& UIBlocker::Interrupter_() {
    // Made on first use, so every access goes through here and the holder is set before the timer
    // can start.
    if (!_interrupter) _interrupter = std::make_unique<Interrupter>();
    _interrupter->SetHolder(this);
    return *_interrupter;
}

UIBlocker& UIBlocker::SetButtonDelay(float seconds) {
    _buttonDelay = seconds;
    return *this;
}

UIBlocker& UIBlocker::SetInterruptDelay(float seconds) {
    Interrupter_().SetDelay(seconds);
    return *this;
}

UIBlocker& UIBlocker::OnClose(std::function<void()> action) {
    _onClose = std::move(action);
    return *this;
}

UIBlocker& UIBlocker::OnInterrupt(std::function<void()> action) {
    _onInterrupt = std::move(action);
    return *this;
}

void UIBlocker::Lock() {
    Interrupter& interrupter = Interrupter_();
    if (auto* v = view.get()) {
        // Disconnected first so that repeated locks don't pile up connections and run the handler
        // several times for one press.
        v->onButtonClicked().Disconnect(this, &UIBlocker::OnCloseClick);
        v->onButtonClicked().Connect(this, &UIBlocker::OnCloseClick);
    }
    interrupter.OnTimerEnd().Disconnect(this, &UIBlocker::OnInterrupted);
    interrupter.OnTimerEnd().Connect(this, &UIBlocker::OnInterrupted);
    if (auto* v = view.get()) v->Initialize(_buttonDelay, this);
    if (interrupter.Delay() > 0) interrupter.Start();
}

void UIBlocker::Unlock() {
    Interrupter& interrupter = Interrupter_();
    if (interrupter.IsWorking()) interrupter.Stop();
    ReleaseView();
    ReleaseBlocker();
}

void UIBlocker::OnCloseClick() {
    // The callback may lock again or unlock; it is taken off first so it runs once.
    if (auto action = std::move(_onClose)) {
        // A moved-from std::function has an unspecified state, so it is emptied explicitly.
        _onClose = nullptr;
        action();
    }
    ReleaseView();
    ReleaseBlocker();
    engine::Debug::Log("On Close clicked");
}

void UIBlocker::OnInterrupted() {
    if (auto action = std::move(_onInterrupt)) {
        _onInterrupt = nullptr;
        action();
    }
    ReleaseView();
    ReleaseBlocker();
    engine::Debug::Log("Interrupted ui blocker");
}

void UIBlocker::StopInterrupt() {
    Interrupter& interrupter = Interrupter_();
    if (interrupter.IsWorking()) interrupter.Stop();
}

void UIBlocker::ReleaseView() {
    if (auto* v = view.get()) v->Release();
}

void UIBlocker::ReleaseBlocker() {
    // Unlock comes here without calling either callback, so both are dropped unheard and can't
    // leak into the next lock.
    _onClose = nullptr;
    _onInterrupt = nullptr;
    _buttonDelay = DefaultButtonDelay;
    Interrupter_().Stop();
}

bool UIBlocker::IsLocked() const {
    UIBlockerView* v = view.get();
    if (!v) return false;
    engine::GameObject* go = v->fade.Container();
    engine::CanvasGroup* g = v->fade.CanvasGroup();
    // An active background with alpha 0 does not count as shown; both conditions must hold.
    return go && go->activeSelf() && g && g->alpha > 0;
}

}  // namespace HaldenCore::UI::Blocker
