/*
 * Declares a common ticker interface and its two implementations. An owner connects to the
 * signals, calls Start and keeps the ticker alive for as long as it wants ticks, since the
 * destructor ends the task. Each ticker holds its own task reference and cancellation source,
 * which Start replaces and Stop cancels.
 */
#pragma once
// Awaitable interval tickers of the framework: one ticks for a working time,
// the other until stopped. Both run as engine tasks on the main thread.
#include "engine/Routine.h"
#include "engine/Signal.h"

namespace HaldenFramework::Invokers {

class IInvokerAsync {
public:
    virtual ~IInvokerAsync() = default;
    // The start signal is raised before the delay, the first tick after it.
    virtual void Start(float startDelaySeconds) = 0;
    virtual void Stop() = 0;
    // Set once the start delay is over, not when Start is called.
    virtual bool IsRunning() const = 0;
    virtual engine::Signal<>& OnTick() = 0;
    virtual engine::Signal<>& OnStart() = 0;
    virtual engine::Signal<>& OnStop() = 0;
    // Working time counted so far; a ticker without a time limit reports 0.
    virtual float Seconds() const = 0;
};

class CustomDelayInvokerAsync : public IInvokerAsync {
public:
    CustomDelayInvokerAsync(float workingSeconds, float secondsBetweenTick);
    ~CustomDelayInvokerAsync() override;

    // Each start gets a cancellation of its own, so a stopped ticker can start again.
    void Start(float startDelaySeconds) override;
    // Sets the counted seconds back to 0 before the stop signal, so a handler reads 0 from
    // Seconds().
    void Stop() override;
    bool IsRunning() const override { return _isRunning; }
    engine::Signal<>& OnTick() override { return _onTick; }
    engine::Signal<>& OnStart() override { return _onStart; }
    engine::Signal<>& OnStop() override { return _onStop; }
    float Seconds() const override { return _passedSeconds; }

private:
    engine::Routine Run(float startDelaySeconds, engine::CancellationToken token);
    engine::CancellationSource _cancellation;
    // Kept so that a restart or the destructor can end the task.
    engine::RoutineRef _task;
    engine::Signal<> _onTick, _onStart, _onStop;
    bool _isRunning = false;
    float _delayBetweenTick;
    // Grows by one interval after each tick's handlers have run, so the first tick reads 0.
    float _passedSeconds = 0;
    float _workingSeconds;
};

class CustomInfinityInvokerAsync : public IInvokerAsync {
public:
    explicit CustomInfinityInvokerAsync(float secondsBetweenTick);
    ~CustomInfinityInvokerAsync() override;

    void Start(float startDelaySeconds) override;
    void Stop() override;
    bool IsRunning() const override { return _isRunning; }
    engine::Signal<>& OnTick() override { return _onTick; }
    engine::Signal<>& OnStart() override { return _onStart; }
    engine::Signal<>& OnStop() override { return _onStop; }
    float Seconds() const override { return 0; }

private:
    engine::Routine Run(float startDelaySeconds, engine::CancellationToken token);
    engine::CancellationSource _cancellation;
    engine::RoutineRef _task;
    engine::Signal<> _onTick, _onStart, _onStop;
    bool _isRunning = false;
    float _delayBetweenTick;
};

}  // namespace HaldenFramework::Invokers
