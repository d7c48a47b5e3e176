/*
 * Implements both tickers as engine tasks. Start drops the previous task without a stop signal and
 * gives the new Run a token from a fresh cancellation source. Stop clears the running flag and
 * cancels that token, which ends the wait between ticks. Both loops tick first and wait
 * afterwards, so the first tick follows directly on the start delay.
 */
#include "frame/InvokerAsync.h"

#include "engine/Debug.h"
#include "engine/Engine.h"

namespace HaldenFramework::Invokers {

namespace {
// A ticker may be destroyed when no engine exists any more; then just the reference is dropped.
void StopTask(engine::RoutineRef& task) {
    if (engine::Engine* e = engine::Engine::TryCurrent()) e->StopTask(task);
    task.reset();
}
}  // namespace

CustomDelayInvokerAsync::CustomDelayInvokerAsync(float workingSeconds, float secondsBetweenTick)
    : _delayBetweenTick(secondsBetweenTick), _workingSeconds(workingSeconds) {}

CustomDelayInvokerAsync::~CustomDelayInvokerAsync() { StopTask(_task); }

void CustomDelayInvokerAsync::Start(float startDelaySeconds) {
    StopTask(_task);
    _cancellation = engine::CancellationSource();
    _task = engine::Engine::Current().StartTask(Run(startDelaySeconds, _cancellation.Token()));
}

void CustomDelayInvokerAsync::Stop() {
    _isRunning = false;
    _passedSeconds = 0;
    _cancellation.Cancel();
    _onStop();
}

engine::Routine CustomDelayInvokerAsync::Run(float startDelaySeconds, engine::CancellationToken token) {
    _passedSeconds = 0;
    _onStart();
    co_await engine::Wait(startDelaySeconds);
    _isRunning = true;
    // Working 3 s at an interval of 1 s ticks at 0, 1 and 2 s after the start delay and stops at
    // 3. The count adds nominal intervals, not measured time.
    while (_isRunning && _passedSeconds < _workingSeconds) {
        _onTick();
        _passedSeconds += _delayBetweenTick;
        // Awaited into a variable: GCC 12 miscompiles a co_await inside an if condition.
        bool waited = co_await engine::WaitCancellable(_delayBetweenTick, token);
        // A cancelled wait means Stop has run and raised its signal, so the routine leaves without
        // calling it again.
        if (!waited) co_return;
    }
    // The test keeps a ticker stopped by one of its own tick handlers from raising the stop signal
    // twice.
    if (_isRunning) Stop();
}

CustomInfinityInvokerAsync::CustomInfinityInvokerAsync(float secondsBetweenTick) : _delayBetweenTick(secondsBetweenTick) {}

CustomInfinityInvokerAsync::~CustomInfinityInvokerAsync() { StopTask(_task); }

void CustomInfinityInvokerAsync::Start(float startDelaySeconds) {
    StopTask(_task);
    _cancellation = engine::CancellationSource();
    _task = engine::Engine::Current().StartTask(Run(startDelaySeconds, _cancellation.Token()));
}

void CustomInfinityInvokerAsync::Stop() {
    _isRunning = false;
    _cancellation.Cancel();
    _onStop();
}

engine::Routine CustomInfinityInvokerAsync::Run(float startDelaySeconds, engine::CancellationToken token) {
    _onStart();
    co_await engine::Wait(startDelaySeconds);
    _isRunning = true;
    while (_isRunning) {
        _onTick();
        bool waited = co_await engine::WaitCancellable(_delayBetweenTick, token);
        if (!waited) {
            engine::Debug::Log("Infinity invoker is canceled");
            co_return;
        }
    }
}

}  // namespace HaldenFramework::Invokers
