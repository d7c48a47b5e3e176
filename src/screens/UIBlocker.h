#pragma once
// The full-screen wait blocker over everything while a long operation runs
// (a rewarded advert loading). A lock ends when the player presses its close
// button (shown only after a delay) or Back, when its time-out runs out, or
// when its owner unlocks it; every end clears the lock's settings.
#include <functional>

#include "engine/Object.h"
#include "screens/Interrupter.h"
#include "screens/UIDynamic.h"

namespace HaldenCore::UI::Blocker {

class UIBlockerView;

class UIBlocker : public UIDynamic {
public:
    static constexpr float DefaultButtonDelay = 3.0f;

    engine::Handle<UIBlockerView> view;

    static UIBlocker* Instance();

    // Settings of the next lock.
    UIBlocker& SetButtonDelay(float seconds);
    // 0: the lock is not interrupted by time.
    UIBlocker& SetInterruptDelay(float seconds);
    UIBlocker& OnClose(std::function<void()> action);
    UIBlocker& OnInterrupt(std::function<void()> action);

    void Lock();
    // Ends the lock without calling its callbacks.
    void Unlock();
    // The lock's close callback, then the end.
    void OnCloseClick();
    // The lock's interrupt callback, then the end.
    void OnInterrupted();
    void HardClose() { OnCloseClick(); }
    // The time-out of the current lock stops; the lock stays.
    void StopInterrupt();

    // The background is shown (also while it fades out).
    bool IsLocked() const;
    float buttonDelay() const { return _buttonDelay; }
    float interruptDelay() { return Interrupter_().Delay(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Interrupter& Interrupter_();
    void ReleaseView();
    void ReleaseBlocker();

    std::unique_ptr<Interrupter> _interrupter;
    std::function<void()> _onClose;
    std::function<void()> _onInterrupt;
    float _buttonDelay = DefaultButtonDelay;
    static inline engine::Handle<UIBlocker> s_instance;
};

}  // namespace HaldenCore::UI::Blocker
