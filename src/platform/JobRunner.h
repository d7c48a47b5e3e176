#pragma once
// How a platform service runs its slow work (file reads and writes): on a
// worker thread in the game, or at once on the calling thread where a test
// wants every answer in a known frame. Jobs run one at a time, in order.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

class IJobRunner {
public:
    virtual ~IJobRunner() = default;
    virtual void Run(std::function<void()> job) = 0;
};

// One worker thread, started with the first job. Destroying it waits for the
// jobs already handed over.
class WorkerThreadJobs : public IJobRunner {
public:
    WorkerThreadJobs() = default;
    ~WorkerThreadJobs() override;
    WorkerThreadJobs(const WorkerThreadJobs&) = delete;
    WorkerThreadJobs& operator=(const WorkerThreadJobs&) = delete;

    void Run(std::function<void()> job) override;

private:
    void Loop();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    bool _stopping = false;
    std::thread _worker;
};

class RunAtOnceJobs : public IJobRunner {
public:
    void Run(std::function<void()> job) override { job(); }
};

}  // namespace platform
