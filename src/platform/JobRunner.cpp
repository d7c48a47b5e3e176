/*
 * Run queues a job under the mutex and wakes Loop, which takes jobs from the front; the destructor
 * raises the stop flag and joins.
 */
#include "platform/JobRunner.h"

namespace platform {

WorkerThreadJobs::~WorkerThreadJobs() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_worker.joinable()) _worker.join();
}

void WorkerThreadJobs::Run(std::function<void()> job) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
        if (!_worker.joinable()) _worker = std::thread([this] { Loop(); });
    }
    _wake.notify_one();
}

void WorkerThreadJobs::Loop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            // Tests the queue, not the flag, so jobs still waiting at destruction run first.
            if (_jobs.empty()) return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // Runs with the lock released, so a job may itself call Run.
        job();
    }
}

}  // namespace platform
