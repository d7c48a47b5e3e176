#include "economy/InternetReward.h"

#include "database/LocalDatabase.h"
#include "database/SaveCommit.h"
#include "economy/TimeManager.h"
#include "economy/TimeRewardExtension.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Time.h"
#include "platform/IConnectivityChecker.h"
#include "platform/Localization.h"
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

// Does nothing until Start has run. From then on each enabling recomputes from the stored moment,
// so time spent disabled counts too.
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
    if (type == TimeRewardType::Lootbox) events::StartListening<events::FirstOpen>(this, &InternetReward::EventPress);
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
    events::StopListening<events::FirstOpen>(this, &InternetReward::EventPress);
    if (_listenedButton) _listenedButton->onClick.Disconnect(this, &InternetReward::OnButton);
    _listenedButton.reset();
    _tickStarts.Disconnect(this, &InternetReward::TickStarts);
    _timerEnd.Disconnect(this, &InternetReward::TimerEnd);
}

void InternetReward::OnButton() { BtnEvent(); }

void InternetReward::BtnEvent() { BtnEvent(nullptr); }

// The extra action runs as soon as SetNextRew returns. With the server's clock that may be before
// the new moment is stored.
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

void InternetReward::EventPress(const events::FirstOpen&) {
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

TimeRewardExtension::Reading InternetReward::Reading() const {
    // The server's clock knows no zone: in server mode a moment is always a step away.
    return isTimeStep || !isLocal ? TimeRewardExtension::Reading::EndOfWait : TimeRewardExtension::Reading::TimeOfDay;
}

InternetReward::TimePoint InternetReward::FreshNext(TimePoint now) const {
    if (Reading() == TimeRewardExtension::Reading::EndOfWait)
        return now + std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
    TimePoint resetAt = LocalTime::TodayAt(now, atOClock, atMinutes, atSeconds);
    if (now > resetAt) resetAt = LocalTime::TomorrowAt(now, atOClock, atMinutes, atSeconds);
    return resetAt;
}

void InternetReward::SetNextRew(std::function<void()> then, std::function<bool()> pay, std::function<void(bool)> done) {
    if (Reachable()) SetState(State::timer);
    if (!isLocal) {
        TimeManager* time = TimeManager::sharedInstance();
        if (!time) {
            engine::Debug::LogError("InternetReward: no time manager; the device's clock stands in");
            StoreNext(FreshNext(LocalTime::Now()), pay, done);
            if (then) then();
            return;
        }
        engine::Handle<InternetReward> self(this);
        engine::Handle<TimeManager> manager(time);
        time->getTime([self, manager, then = std::move(then), pay = std::move(pay), done = std::move(done)] {
            if (!self || !manager) {
                // Nothing was stored or paid; whoever waits on it may take presses again.
                if (done) done(false);
                return;
            }
            TimePoint next = self->FreshNext(manager->Time());
            engine::Debug::Log("NOW TIME " + manager->TimeData());
            engine::Debug::Log("NEW TIME " + LocalTime::ToDeviceText(next));
            self->StoreNext(next, pay, done);
            if (then) then();
        });
        return;
    }
    const TimePoint now = LocalTime::Now();
    const TimePoint next = FreshNext(now);
    if (!isTimeStep) {
        if (now > LocalTime::TodayAt(now, atOClock, atMinutes, atSeconds)) engine::Debug::Log("next time in past");
        if (type == TimeRewardType::Lootbox) engine::Debug::Log("Setted lootbox notif at " + LocalTime::ToDeviceText(next));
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
        TimeRewardExtension::SetNext(local->UserDataContainer(), type, next);
        local->Save();
    }
    if (done) done(true);
    DoWhenPressed();
}

// Must choose its clock as SetNextRew does, because a moment stored by one clock and compared with
// another would shift the wait by their difference.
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
    TimePoint next = TimeRewardExtension::ToDateTime(text, type, user, Reading());
    // Judged by this reward's clock and, in server mode, by the device's as well:
    // a clock by which the moment lies further ahead than a press would put it
    // cannot be right (a lying server, a clock set back) and is not asked; of
    // the others the later moment wins, so neither clock alone can bring it nearer.
    const TimePoint device = LocalTime::Now();
    std::optional<Span> left;
    TimePoint judge = device;
    for (TimePoint clock : {now, device}) {
        if (next > FreshNext(clock)) continue;
        if (!left || next - clock > *left) {
            left = next - clock;
            judge = clock;
        }
    }
    if (!left) {
        // No clock can have written it: it is taken again from the device's.
        engine::Debug::LogWarning("InternetReward: the stored moment " + text + " lies too far ahead; taken again from the device's clock");
        next = FreshNext(device);
        TimeRewardExtension::SetNext(user, type, next);
        local->Save();
        left = next - device;
        judge = device;
    }
    _clockOffset = judge - device;
    timeDifference = *left;
    if (timeDifference <= Span::zero()) _timerEnd();
    else _tickStarts();
}

InternetReward::TimePoint InternetReward::ClockNow() const { return LocalTime::Now() + _clockOffset; }

std::optional<InternetReward::TimePoint> InternetReward::PendingMoment() const {
    Scripts::Database::DatabaseBridge database;
    auto* local = database.LocalDatabase();
    if (!local) return std::nullopt;
    const std::string text = local->UserDataContainer().GetNextTimer(type);
    auto next = TimeRewardExtension::Read(text, type, Reading());
    if (!next) return std::nullopt;
    const TimePoint device = LocalTime::Now();
    // As the next reading will take it (see DiffFrom).
    if (*next > FreshNext(device)) next = FreshNext(device);
    if (*next <= device) return std::nullopt;
    return next;
}

void InternetReward::TickStarts() {
    // Recomputing can happen during a countdown. Two routines would each take a second off the
    // same text.
    StopCountdown();
    SetState(State::timer);
    // An inactive object gets only the state. Its countdown starts with the recomputation when it
    // is enabled.
    if (gameObject()->activeInHierarchy()) _countdown = StartRoutine(Countdown(timeDifference));
}

void InternetReward::TimerEnd() {
    StopCountdown();
    // Nothing is left, however it ended (also after a recomputation): what others read says so.
    ShowCount(Secs::zero());
    SetState(State::ready);
}

void InternetReward::StopCountdown() {
    if (_countdown) StopRoutine(_countdown);
    _countdown.reset();
}

std::string InternetReward::CountdownText(Secs left) {
    const std::string clock = LocalTime::FormatSpan(left, LocalTime::Span::HoursMinutesSeconds);
    const auto days = left.count() / 86400;
    if (days <= 0) return clock;
    return engine::Format(platform::Localization::Instance().Get(DaysKey), days, clock);
}

void InternetReward::ShowCount(Secs left) {
    _count = left;
    _timer = CountdownText(left);
    if (timerTmp) timerTmp->text = _timer;
}

engine::Routine InternetReward::Countdown(Span left) {
    // The count is the time left in whole seconds, rounded up: it shows 00:00:01
    // in the last second and reaches zero at the moment itself. Each step waits
    // for the next whole second by the game's clock, so no wait's part of a
    // frame adds up over a long countdown.
    using Seconds = std::chrono::duration<double>;
    const double end = engine::Time::timeAsDouble() + Seconds(left).count();
    for (;;) {
        const Seconds rest(end - engine::Time::timeAsDouble());
        const Secs count = std::chrono::ceil<Secs>(rest);
        if (count <= Secs::zero()) {
            _countdown.reset();
            _timerEnd();
            co_return;
        }
        ShowCount(count);
        co_await engine::Wait(static_cast<float>((rest - (count - Secs(1))).count()));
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
            // The button accepts clicks only in the ready state, which prevents a second start
            // while a wait runs.
            if (btn) btn->interactable = ready;
            if (ready) DoWhenAlertRise();
            break;
        }
    }
    // Fires even when the state is unchanged, so listeners must tolerate repeats. It comes last so
    // that they see the new state and widgets.
    stateChanged();
}
