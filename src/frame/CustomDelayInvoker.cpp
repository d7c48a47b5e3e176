/*
 * Runs a restartable countdown on a host component; the delay and the holder must be set before
 * Start, which without a live holder starts nothing.
 */
#include "frame/CustomDelayInvoker.h"

namespace HaldenTools::Invokers {

CustomDelayInvoker::~CustomDelayInvoker() { StopRoutine(); }

CustomDelayInvoker& CustomDelayInvoker::SetDelay(float delay) {
    _delay = delay;
    return *this;
}

CustomDelayInvoker& CustomDelayInvoker::SetHolder(engine::Component* holder) {
    _routineHolder = holder;
    return *this;
}

void CustomDelayInvoker::StopRoutine() {
    if (engine::Component* holder = _routineHolder.get()) holder->StopRoutine(_tickRoutine);
    _tickRoutine.reset();
}

CustomDelayInvoker& CustomDelayInvoker::Start() {
    StopRoutine();
    _isEnded = false;
    if (engine::Component* holder = _routineHolder.get()) _tickRoutine = holder->StartRoutine(Tick());
    return *this;
}

void CustomDelayInvoker::Stop() {
    StopRoutine();
    _delay = 0;
    _isEnded = false;
}

engine::Routine CustomDelayInvoker::Tick() {
    // A delay of 2.5 ticks with 1.5, 0.5 and -0.5, then ends; a delay of 0 ends without a tick.
    // The value is read anew each round, so AddSeconds prolongs a running countdown.
    while (_delay > 0) {
        co_await engine::Wait(SecondDelay);
        while (IsPaused) co_await engine::NextFrame();
        _delay -= RemoveValue;
        _onTick(_delay);
    }
    _onTimerEnd();
    _isEnded = true;
    _tickRoutine.reset();
}

}  // namespace HaldenTools::Invokers
