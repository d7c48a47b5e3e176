#pragma once
// Frame-update task scheduler: run an action once after N seconds of game time
// or after N frames, in the frame update. Also the main-thread queue through
// which worker threads hand their results back.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Scheduler {
public:
    using TaskId = std::uint64_t;

    // The action is dropped if `owner` (an engine object) is destroyed first.
    TaskId AfterSeconds(float seconds, std::function<void()> action, const Object* owner = nullptr);
    TaskId AfterFrames(int frames, std::function<void()> action, const Object* owner = nullptr);
    void Cancel(TaskId id);
    std::size_t PendingCount() const { return _tasks.size(); }

    // Safe from any thread; runs in the next frame update on the main thread.
    void PostToMainThread(std::function<void()> action);
    // Called (on the posting thread) after every post, so a loop that sleeps
    // until something is due wakes up. Set once, before worker threads post.
    void SetWakeUp(std::function<void()> wakeUp) { _wakeUp = std::move(wakeUp); }

    // For the frame loop: whether a task waits for a frame count or a post
    // waits to run, and the earliest game time a timed task is due (infinity: none).
    bool HasFrameWork() const;
    double NextDueTime() const;

private:
    friend class Engine;
    struct Task {
        TaskId id;
        int frame;       // frame in which it was scheduled
        int dueFrame;    // for frame tasks, else -1
        double dueTime;  // for timed tasks
        std::function<void()> action;
        std::shared_ptr<LifeToken> owner;
        bool hasOwner;
    };
    bool Run(int frame, double time);  // phase 4; whether anything ran

    std::vector<Task> _tasks;
    TaskId _nextId = 1;
    int _frame = 0;
    double _time = 0;
    mutable std::mutex _postMutex;
    std::function<void()> _wakeUp;
    std::vector<std::function<void()>> _posted;
};

}  // namespace engine
