#pragma once
// A reward that becomes available after a wait: the furnace's bake and the
// lootbox's renewal. Pressing (or the owner, or "FirstOpen") stores the moment
// of the next reward in the user-data container; the component then counts
// down to it and switches between hidden, counting and ready. The moment comes
// from the device's clock or, in server mode, from the time-stamp server.
//
// The scene hands it its button, alert marker and countdown as handles and
// binds what should happen on the hooks; the windows only lay them out.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "database/DatabaseBridge.h"
#include "database/TimeRewardType.h"
#include "economy/TimeRewardExtension.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "frame/EventManager.h"
#include "frame/Events.h"
#include "platform/LocalTime.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
namespace platform {
class IConnectivityChecker;
}

class InternetReward : public engine::Component {
public:
    using TimeRewardType = Scripts::Database::TimeRewardType;
    using TimePoint = platform::LocalTime::TimePoint;
    using Span = platform::LocalTime::Clock::duration;

    enum class State : std::int32_t { hidded = 0, timer = 1, ready = 2 };
    // The countdown from one day on: "{0}d {1}" (days, then hh:mm:ss).
    static constexpr const char* DaysKey = "countdown_days";

    // Settings (the scene's).
    bool isLocal = true;           // next moments from the device's clock, else from the server's time
    bool isHandBtnApply = false;   // the own button does not start the timer
    bool isTimeStep = true;        // now plus a step, else the next fixed time of day (local mode only)
    int hours = 0, minutes = 0, seconds = 0;
    int atOClock = 8, atMinutes = 0, atSeconds = 0;
    TimeRewardType type = TimeRewardType::Furnace;

    // What it shows and switches.
    engine::Handle<engine::Button> btn;
    engine::Handle<engine::GameObject> alert;
    engine::Handle<engine::GameObject> timerBox;
    engine::Handle<engine::Text> timerTmp;
    // The device's reachability (none: unreachable); only decides whether the
    // countdown look shows before a server answer.
    std::shared_ptr<platform::IConnectivityChecker> connectivity;

    // Hooks the scene binds to.
    engine::Signal<> DoWhenPressed;    // a new next moment was stored
    engine::Signal<> DoWhenAlertRise;  // entered `ready`
    engine::Signal<> stateChanged;     // after every state change

    // Next moment minus now, from the last recomputation.
    Span timeDifference{};
    State currentState = State::hidded;

    void BtnEvent();
    void BtnEvent(const std::function<void()>& extra);
    // Starts it with a payment: once the next moment is known, `pay` runs in
    // the same save as its store; when it returns false nothing is stored.
    // `done` then hears whether it was started.
    void StartPaid(std::function<bool()> pay, std::function<void(bool)> done);
    void UpdateTimers();
    // "FirstOpen" (lootbox type): starts the timer when the button does not.
    void EventPress(const events::FirstOpen& e);

    // The countdown text shown: "hh:mm:ss", with the days before it from one
    // day on ("1d 08:25:20", worded in the current language).
    const std::string& Timer() const { return _timer; }
    // What the countdown shows, in whole seconds rounded up (so it reaches zero
    // at the moment, never before); nothing until it has shown a time.
    std::optional<std::chrono::seconds> Count() const { return _count; }
    static std::string CountdownText(std::chrono::seconds left);
    bool DissabledTimeStep() const { return !isTimeStep; }

    // Now by the clock that last judged this reward (the server's, or the
    // device's where the server's could not be right).
    TimePoint ClockNow() const;
    // The stored next moment as the device's clock reads it, while it lies ahead.
    std::optional<TimePoint> PendingMoment() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void Initialize();
    void Uninitialize();
    void OnButton();
    // Stores the next moment (with the payment, when there is one); `then`
    // runs after it was stored.
    void SetNextRew(std::function<void()> then, std::function<bool()> pay = nullptr, std::function<void(bool)> done = nullptr);
    void StoreNext(TimePoint next, const std::function<bool()>& pay = nullptr, const std::function<void(bool)>& done = nullptr);
    // What a press would store by the clock reading `now`.
    TimePoint FreshNext(TimePoint now) const;
    TimeRewardExtension::Reading Reading() const;
    void CalculateDiff();
    void DiffFrom(TimePoint now);
    void SetState(State state);
    void TickStarts();
    void TimerEnd();
    void StopCountdown();
    engine::Routine Countdown(Span left);
    void ShowCount(std::chrono::seconds left);
    bool Reachable() const;
    Scripts::Database::LocalDatabase* Local();

    engine::Signal<> _tickStarts;  // the next moment lies ahead
    engine::Signal<> _timerEnd;    // it has passed
    Scripts::Database::DatabaseBridge _database;
    engine::RoutineRef _countdown;
    engine::Handle<engine::Button> _listenedButton;
    std::string _timer;
    std::optional<std::chrono::seconds> _count;
    Span _clockOffset{};  // the judging clock minus the device's, at the last reading
    bool _initialized = false;
    bool _listening = false;
};
