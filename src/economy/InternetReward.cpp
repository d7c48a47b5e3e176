#include "economy/InternetReward.h"

#include "database/LocalDatabase.h"
#include "database/SaveCommit.h"
#include "economy/TimeManager.h"
#include "economy/TimeRewardExtension.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "platform/IConnectivityChecker.h"
#include "shared/Variables.h"

namespace {

using platform::LocalTime;
using std::chrono::duration_cast;
using Secs = std::chrono::seconds;

void SetActive(const engine::Handle<engine::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

}  // namespace

void InternetReward::Start() {
    Initialize();
    _initialized = true;
}

void InternetReward::OnEnable() {
    if (_initialized) Initialize();
}

void InternetReward::OnDisable() {
    if (_initialized) Uninitialize();
}

void InternetReward::OnApplicationFocus(bool hasFocus) {
    // Time spent in the background counts: the countdown is taken from the clock again.
    if (!hasFocus) return;
    UpdateTimers();
}

void InternetReward::Initialize() {
    if (_listening) Uninitialize();
    _listening = true;
    if (type == TimeRewardType::Lootbox) EventManager::StartListening(Variables::E_FirstOpen, this, &InternetReward::EventPress);
    if (!isHandBtnApply && btn) {
        btn->onClick.Connect(this, &InternetReward::OnButton);
        _listenedButton = btn;
    }
    _tickStarts.Connect(this, &InternetReward::TickStarts);
    _timerEnd.Connect(this, &InternetReward::TimerEnd);
    SetState(State::hidded);
    CalculateDiff();
}

void InternetReward::Uninitialize() {
    if (!_listening) return;
    _listening = false;
    EventManager::StopListening(Variables::E_FirstOpen, this, &InternetReward::EventPress);
    if (_listenedButton) _listenedButton->onClick.Disconnect(this, &InternetReward::OnButton);
    _listenedButton.reset();
    _tickStarts.Disconnect(this, &InternetReward::TickStarts);
    _timerEnd.Disconnect(this, &InternetReward::TimerEnd);
}

void InternetReward::OnButton() { BtnEvent(); }

void InternetReward::BtnEvent() { BtnEvent(nullptr); }

void InternetReward::BtnEvent(const std::function<void()>& extra) {
    // The recomputation follows the store, so it never reads the moment before it.
    engine::Handle<InternetReward> self(this);
    SetNextRew([self] {
        if (self) self->CalculateDiff();
    });
    if (extra) extra();
}

void InternetReward::StartPaid(std::function<bool()> pay, std::function<void(bool)> done) {
    engine::Handle<InternetReward> self(this);
    SetNextRew(
        [self] {
            if (self) self->CalculateDiff();
        },
        std::move(pay), std::move(done));
}

void InternetReward::UpdateTimers() {
    SetState(State::hidded);
    CalculateDiff();
}

void InternetReward::EventPress(MessageParams&) {
    if (!isHandBtnApply) return;
    engine::Handle<InternetReward> self(this);
    SetNextRew([self] {
        if (self) self->CalculateDiff();
    });
}

bool InternetReward::Reachable() const {
    return connectivity && connectivity->status() == platform::ConnectivityStatus::Connected;
}

Scripts::Database::LocalDatabase* InternetReward::Local() {
    auto* local = _database.LocalDatabase();
    if (!local) engine::Debug::LogError("InternetReward: no local database");
    return local;
}

void InternetReward::SetNextRew(std::function<void()> then, std::function<bool()> pay, std::function<void(bool)> done) {
    if (Reachable()) SetState(State::timer);
    const Span step = std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
    if (!isLocal) {
        TimeManager* time = TimeManager::sharedInstance();
        if (!time) {
            engine::Debug::LogError("InternetReward: no time manager; the device's clock stands in");
            StoreNext(LocalTime::Now() + step, pay, done);
            if (then) then();
            return;
        }
        engine::Handle<InternetReward> self(this);
        engine::Handle<TimeManager> manager(time);
        time->getTime([self, manager, step, then = std::move(then), pay = std::move(pay), done = std::move(done)] {
            if (!self || !manager) return;
            TimePoint next = manager->Time() + step;
            engine::Debug::Log("NOW TIME " + manager->TimeData());
            engine::Debug::Log("NEW TIME " + LocalTime::ToDeviceText(next));
            self->StoreNext(next, pay, done);
            if (then) then();
        });
        return;
    }
    const TimePoint now = LocalTime::Now();
    TimePoint next = now + step;
    if (!isTimeStep) {
        TimePoint resetAt = LocalTime::TodayAt(now, atOClock, atMinutes, atSeconds);
        if (now > resetAt) {
            engine::Debug::Log("next time in past");
            resetAt = LocalTime::TomorrowAt(now, atOClock, atMinutes, atSeconds);
        }
        if (type == TimeRewardType::Lootbox) engine::Debug::Log("Setted lootbox notif at " + LocalTime::ToDeviceText(resetAt));
        next = resetAt;
    }
    StoreNext(next, pay, done);
    if (then) then();
}

void InternetReward::StoreNext(TimePoint next, const std::function<bool()>& pay, const std::function<void(bool)>& done) {
    auto* local = Local();
    if (!local) {
        if (done) done(false);
        return;
    }
    {
        // The next moment and what it was paid with are saved as one.
        Scripts::Database::SaveCommit commit("timed reward started");
        if (pay && !pay()) {
            if (done) done(false);
            return;
        }
        local->UserDataContainer().SetNextTimer(type, TimeRewardExtension::ToNormalizeString(next));
        local->Save();
    }
    if (done) done(true);
    DoWhenPressed();
}

void InternetReward::CalculateDiff() {
    if (isLocal) {
        DiffFrom(LocalTime::Now());
        return;
    }
    TimeManager* time = TimeManager::sharedInstance();
    if (!time) {
        DiffFrom(LocalTime::Now());
        return;
    }
    engine::Handle<InternetReward> self(this);
    engine::Handle<TimeManager> manager(time);
    time->getTime([self, manager] {
        if (self && manager) self->DiffFrom(manager->Time());
    });
}

void InternetReward::DiffFrom(TimePoint now) {
    auto* local = Local();
    if (!local) return;
    auto& user = local->UserDataContainer();
    const std::string text = user.GetNextTimer(type);
    if (text.empty()) {
        _timerEnd();
        return;
    }
    const TimePoint next = TimeRewardExtension::ToDateTime(text, type, user);
    timeDifference = next - now;
    if (timeDifference <= Span::zero()) _timerEnd();
    else _tickStarts();
}

void InternetReward::TickStarts() {
    StopCountdown();
    SetState(State::timer);
    if (gameObject()->activeInHierarchy()) _countdown = StartRoutine(Countdown(timeDifference));
}

void InternetReward::TimerEnd() {
    StopCountdown();
    // Nothing is left, however it ended (also after a recomputation): what others read says so.
    ShowTimer("00:00:00");
    SetState(State::ready);
}

void InternetReward::StopCountdown() {
    if (_countdown) StopRoutine(_countdown);
    _countdown.reset();
}

void InternetReward::ShowTimer(std::string text) {
    _timer = std::move(text);
    if (timerTmp) timerTmp->text = _timer;
}

engine::Routine InternetReward::Countdown(Span left) {
    using Form = LocalTime::Span;
    ShowTimer(LocalTime::FormatSpan(duration_cast<Secs>(left), Form::HoursMinutesSeconds));
    for (;;) {
        // The text is the count: what is shown is what is left.
        std::optional<Secs> shown = LocalTime::ParseSpan(_timer, Form::HoursMinutesSeconds);
        if (!shown || *shown <= Secs::zero()) {
            _countdown.reset();
            _timerEnd();
            co_return;
        }
        ShowTimer(LocalTime::FormatSpan(*shown - Secs(1), Form::HoursMinutesSeconds));
        co_await engine::Wait(1.0f);
    }
}

void InternetReward::SetState(State state) {
    switch (state) {
        case State::hidded:
        case State::timer:
        case State::ready: {
            currentState = state;
            const bool ready = state == State::ready;
            const bool counting = state == State::timer;
            SetActive(alert, ready);
            SetActive(timerBox, counting);
            if (timerTmp) timerTmp->gameObject()->SetActive(counting);
            if (btn) btn->interactable = ready;
            if (ready) DoWhenAlertRise();
            break;
        }
    }
    stateChanged();
}
