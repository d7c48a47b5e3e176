#pragma once
// Timed routines as C++20 coroutines.
//
//   engine::Routine Blink(Image* img) {
//       for (;;) { img->enabled = !img->enabled; co_await engine::Wait(0.5f); }
//   }
//   StartRoutine(Blink(image));
//
// A Routine object owns its coroutine frame: destroying it cancels the routine
// (its pending waits are dropped). Routines started on a component are owned by
// that component and stop when its object becomes inactive or is destroyed.
// Starting a routine runs it at once up to its first wait; after that it is only
// ever resumed by the engine's queues, at fixed points of the frame.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class CancellationToken;

namespace detail {

struct RoutineState {
    std::coroutine_handle<> handle;        // empty once the frame is gone
    std::shared_ptr<RoutineState> parent;  // routine awaiting this one
    std::exception_ptr error;
    bool started = false;
    bool done = false;
    bool cancelled = false;
    bool awaited = false;  // an awaiting routine takes the error instead of the log
};

// Resumes a suspended routine (the engine's queues call this).
void ResumeState(const std::shared_ptr<RoutineState>& state);
// Frees a frame, later if any routine code is running right now.
void DestroyFrame(std::coroutine_handle<> handle);

}  // namespace detail

class Routine {
public:
    struct promise_type {
        std::shared_ptr<detail::RoutineState> state = std::make_shared<detail::RoutineState>();

        Routine get_return_object() {
            state->handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Routine(state);
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { state->error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _state(std::move(other._state)) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Runs the routine up to its first wait. Does nothing the second time.
    void Start();
    // Cancels the routine and frees its frame.
    void Stop();

    bool Valid() const { return _state != nullptr; }
    bool Done() const { return !_state || _state->done || _state->cancelled; }
    bool Running() const { return _state && _state->started && !_state->done && !_state->cancelled; }
    const std::shared_ptr<detail::RoutineState>& state() const { return _state; }

    // co_await a routine: starts it if needed and resumes when it has finished;
    // an exception inside it comes out of the co_await.
    struct Awaiter {
        Routine& routine;
        bool await_ready();
        void await_suspend(std::coroutine_handle<promise_type> h);
        void await_resume();
    };
    Awaiter operator co_await() & { return Awaiter{*this}; }
    Awaiter operator co_await() && { return Awaiter{*this}; }

private:
    explicit Routine(std::shared_ptr<detail::RoutineState> s) : _state(std::move(s)) {}
    std::shared_ptr<detail::RoutineState> _state;
};

// A weak reference to a started routine, to stop it or ask whether it runs.
class RoutineRef {
public:
    RoutineRef() = default;
    explicit RoutineRef(const std::shared_ptr<detail::RoutineState>& s) : _state(s) {}
    bool Running() const {
        auto s = _state.lock();
        return s && s->started && !s->done && !s->cancelled;
    }
    explicit operator bool() const { return Running(); }
    std::shared_ptr<detail::RoutineState> lock() const { return _state.lock(); }
    void reset() { _state.reset(); }
    friend bool operator==(const RoutineRef& a, const RoutineRef& b) {
        return !a._state.owner_before(b._state) && !b._state.owner_before(a._state);
    }

private:
    std::weak_ptr<detail::RoutineState> _state;
};

// ---- what a routine can wait for -------------------------------------------

// Seconds of game time. Resumes in the first frame update at or after the time.
struct Wait {
    explicit Wait(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

// Seconds of real time (not affected by the time scale).
struct WaitRealtime {
    explicit WaitRealtime(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

// The frame update of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

// The end of the current frame, after it was drawn.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

// Tested once per frame, in the frame update, from the next one on.
struct Until {
    explicit Until(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

// A wait of game time that a cancellation ends early: co_await gives false then.
struct WaitCancellable {
    WaitCancellable(float seconds, const CancellationToken& token);
    float seconds;
    std::shared_ptr<const bool> cancelled;
    bool await_ready() const noexcept { return *cancelled; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    bool await_resume() const noexcept { return !*cancelled; }
};

// ---- cancellation ------------------------------------------------------------

class CancellationToken {
public:
    // A token nobody can cancel.
    CancellationToken() : _flag(std::make_shared<bool>(false)) {}
    bool IsCancellationRequested() const { return *_flag; }
    std::shared_ptr<const bool> flag() const { return _flag; }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<bool> flag) : _flag(std::move(flag)) {}
    std::shared_ptr<bool> _flag;
};

class CancellationSource {
public:
    CancellationSource() : _flag(std::make_shared<bool>(false)) {}
    void Cancel() { *_flag = true; }
    bool IsCancellationRequested() const { return *_flag; }
    CancellationToken Token() const { return CancellationToken(_flag); }

private:
    std::shared_ptr<bool> _flag;
};

}  // namespace engine
