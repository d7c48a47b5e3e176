/*
 * Holds delayed actions and actions posted from other threads, and runs both kinds from Run.
 * _tasks has no lock, so scheduling and cancelling belong on the main thread; the mutex guards
 * only _posted. HasFrameWork and NextDueTime tell the frame loop what is still waiting.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"

namespace engine {

Scheduler::TaskId Scheduler::AfterSeconds(float seconds, std::function<void()> action, const Object* owner) {
    Engine* e = Engine::TryCurrent();
    int frame = e ? e->frameCount() : _frame;
    double now = e ? e->time() : _time;
    TaskId id = _nextId++;
    _tasks.push_back(Task{id, frame, -1, now + seconds, std::move(action), owner ? owner->life() : nullptr, owner != nullptr});
    return id;
}

Scheduler::TaskId Scheduler::AfterFrames(int frames, std::function<void()> action, const Object* owner) {
    Engine* e = Engine::TryCurrent();
    int frame = e ? e->frameCount() : _frame;
    TaskId id = _nextId++;
    // Zero or negative counts become one frame: in frame 10, a count of 3 is due in 13 and a count
    // of 0 in 11.
    _tasks.push_back(Task{id, frame, frame + std::max(1, frames), 0, std::move(action), owner ? owner->life() : nullptr,
                          owner != nullptr});
    return id;
}

void Scheduler::Cancel(TaskId id) {
    std::erase_if(_tasks, [id](const Task& t) { return t.id == id; });
}

void Scheduler::PostToMainThread(std::function<void()> action) {
    {
        std::lock_guard lock(_postMutex);
        _posted.push_back(std::move(action));
    }
    if (_wakeUp) _wakeUp();
}

bool Scheduler::HasFrameWork() const {
    for (const auto& t : _tasks)
        if (t.dueFrame >= 0) return true;
    std::lock_guard lock(_postMutex);
    return !_posted.empty();
}

double Scheduler::NextDueTime() const {
    double due = std::numeric_limits<double>::infinity();
    for (const auto& t : _tasks)
        if (t.dueFrame < 0 && (!t.hasOwner || (t.owner && t.owner->alive))) due = std::min(due, t.dueTime);
    return due;
}

bool Scheduler::Run(int frame, double time) {
    _frame = frame;
    _time = time;
    std::vector<std::function<void()>> due;
    std::vector<Task> keep;
    for (auto& t : _tasks) {
        // hasOwner tells a task without an owner from one whose owner is gone; the latter is
        // dropped without running.
        if (t.hasOwner && !(t.owner && t.owner->alive)) continue;
        // A task never runs in the frame that scheduled it, even with a zero delay. The 1e-9
        // absorbs rounding in the time sum.
        bool ready = t.frame < frame && (t.dueFrame >= 0 ? frame >= t.dueFrame : time >= t.dueTime - 1e-9);
        if (ready) due.push_back(std::move(t.action));
        else keep.push_back(std::move(t));
    }
    _tasks = std::move(keep);
    // _tasks is already rebuilt, so actions may schedule new tasks without disturbing the loop;
    // what they post still runs below in this call.
    for (auto& a : due) a();

    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(_postMutex);
        posted.swap(_posted);
    }
    for (auto& a : posted) a();
    return !due.empty() || !posted.empty();
}

}  // namespace engine
