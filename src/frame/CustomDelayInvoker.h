#pragma once
// Counts a delay down in whole seconds on a routine of a host component,
// raising a tick after every step and an end event when it has run out.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Signal.h"

namespace HaldenTools::Invokers {

// Carries the seconds left.
using InvokerEvent = engine::Signal<float>;

class ICustomDelayInvoker {
public:
    virtual ~ICustomDelayInvoker() = default;
    virtual engine::Signal<>& OnTimerEnd() = 0;
    virtual InvokerEvent& OnTick() = 0;
    virtual bool IsWorking() const = 0;
    virtual bool IsEnded() const = 0;
    virtual float SecondsLeft() const = 0;
};

class CustomDelayInvoker : public ICustomDelayInvoker {
public:
    CustomDelayInvoker() = default;
    ~CustomDelayInvoker() override;
    CustomDelayInvoker(const CustomDelayInvoker&) = delete;
    CustomDelayInvoker& operator=(const CustomDelayInvoker&) = delete;

    static constexpr float SecondDelay = 1.0f;
    static constexpr float RemoveValue = 1.0f;

    CustomDelayInvoker& SetDelay(float delay);
    CustomDelayInvoker& SetDelaySpan(double totalSeconds) { return SetDelay(static_cast<float>(totalSeconds)); }
    CustomDelayInvoker& SetHolder(engine::Component* holder);
    void AddSeconds(float value) { _delay += value; }
    void SetSeconds(float value) { _delay = value; }

    // Replaces a countdown that still runs.
    CustomDelayInvoker& Start();
    // No end event follows.
    void Stop();

    bool IsPaused = false;

    engine::Signal<>& OnTimerEnd() override { return _onTimerEnd; }
    InvokerEvent& OnTick() override { return _onTick; }
    bool IsWorking() const override { return _tickRoutine.Running(); }
    bool IsEnded() const override { return _isEnded; }
    float SecondsLeft() const override { return _delay; }
    float Delay() const { return _delay; }

private:
    engine::Routine Tick();
    void StopRoutine();

    engine::Signal<> _onTimerEnd;
    InvokerEvent _onTick;
    engine::RoutineRef _tickRoutine;
    engine::Handle<engine::Component> _routineHolder;
    float _delay = 0;
    bool _isEnded = false;
};

}  // namespace HaldenTools::Invokers
