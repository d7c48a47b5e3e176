/*
 * Runs coroutines as routines that can wait, be awaited by one another and be stopped. A shared
 * RoutineState links the owning Routine, the engine's waits and an awaiting parent; ResumeState is
 * the one place that continues a frame. A finished child resumes its parent from its final suspend
 * point. Frames dropped while routine code is on the stack are destroyed only after the outermost
 * resume returns.
 */
#include "engine/Routine.h"

#include <stdexcept>
#include <vector>

#include "engine/Debug.h"
#include "engine/Engine.h"

namespace engine {

namespace detail {

namespace {
int g_running = 0;  // depth of routine code on the stack
std::vector<std::coroutine_handle<>> g_graveyard;

void FlushGraveyard() {
    while (!g_graveyard.empty()) {
        // Destroying a frame runs the destructors of its locals, which may stop more routines and
        // re-enter here, so the loop works on a list of its own.
        auto frames = std::move(g_graveyard);
        g_graveyard.clear();
        for (auto h : frames) h.destroy();
    }
}

void ReportError(const std::shared_ptr<RoutineState>& state) {
    // An awaited routine keeps its error for Awaiter::await_resume, which throws it in the parent.
    if (!state->error || state->awaited) return;
    try {
        std::rethrow_exception(state->error);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Exception in routine: ") + e.what());
    } catch (...) {
        Debug::LogError("Exception in routine");
    }
    state->error = nullptr;
}
}  // namespace

void ResumeState(const std::shared_ptr<RoutineState>& state) {
    // A wake-up that arrives after Stop or after the end is ignored.
    if (!state || !state->handle || state->cancelled || state->done) return;
    state->started = true;
    ++g_running;
    state->handle.resume();
    --g_running;
    if (state->done) ReportError(state);
    if (g_running == 0) FlushGraveyard();
}

// A routine may drop itself or a caller still on the stack, so destruction waits while anything
// runs.
void DestroyFrame(std::coroutine_handle<> handle) {
    if (!handle) return;
    if (g_running > 0) {
        g_graveyard.push_back(handle);
    } else {
        handle.destroy();
        FlushGraveyard();
    }
}

}  // namespace detail

void Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    auto state = h.promise().state;
    state->done = true;
    // The parent runs nested inside this child's resume, so if it drops the child, that frame goes
    // to the graveyard first.
    if (auto parent = state->parent) {
        state->parent.reset();
        detail::ResumeState(parent);
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        Stop();
        _state = std::move(other._state);
    }
    return *this;
}

Routine::~Routine() { Stop(); }

void Routine::Start() {
    if (!_state || _state->started) return;
    detail::ResumeState(_state);
}

void Routine::Stop() {
    if (!_state) return;
    // Emptying the member first makes a second Stop do nothing. The state may live on in a pending
    // wait, where `cancelled` and the cleared handle keep it from resuming.
    auto state = std::move(_state);
    if (!state->done) state->cancelled = true;
    state->parent.reset();
    auto h = state->handle;
    state->handle = {};
    detail::DestroyFrame(h);
}

bool Routine::Awaiter::await_ready() {
    if (!routine._state) return true;
    if (!routine._state->started && !routine._state->cancelled) {
        // Run it at once, as far as its first wait.
        routine._state->awaited = true;
        detail::ResumeState(routine._state);
    }
    // A child that finished without waiting lets the parent carry on without suspending.
    return routine.Done();
}

void Routine::Awaiter::await_suspend(std::coroutine_handle<promise_type> h) {
    routine._state->awaited = true;
    routine._state->parent = h.promise().state;
}

void Routine::Awaiter::await_resume() {
    if (routine._state && routine._state->error) {
        auto e = routine._state->error;
        routine._state->error = nullptr;
        std::rethrow_exception(e);
    }
}

// Like the waits below, hands the shared state to the engine rather than the raw handle, so a
// stopped routine can be recognised later.
void Wait::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Engine::Current().WaitSeconds(h.promise().state, seconds, false);
}

void WaitRealtime::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Engine::Current().WaitSeconds(h.promise().state, seconds, true);
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Engine::Current().WaitNextFrame(h.promise().state);
}

void EndOfFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Engine::Current().WaitEndOfFrame(h.promise().state);
}

void Until::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Engine::Current().WaitUntil(h.promise().state, predicate);
}

WaitCancellable::WaitCancellable(float s, const CancellationToken& token) : seconds(s), cancelled(token.flag()) {}

void WaitCancellable::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    Engine::Current().WaitCancellable(h.promise().state, seconds, cancelled);
}

}  // namespace engine
