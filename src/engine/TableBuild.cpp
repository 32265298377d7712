#include "engine/TableBuild.h"

#include <mutex>
#include <thread>

namespace VerbList {
namespace TableBuild {

namespace Detail {
std::atomic<bool> open{true};
} // namespace Detail

namespace {

std::mutex guard;
// The steps of a build that waits for its first reader.
std::function<void()> waiting;
std::atomic<bool> finished{false};
std::function<void()> waitHook;

// The worker of a build under way. Made on first use, so that it is
// destroyed before the table it writes; a program that ends while its
// worker runs waits for it there.
struct Worker {
    std::thread thread;
    ~Worker()
    {
        if (thread.joinable()) thread.join();
    }
};

Worker& TheWorker()
{
    static Worker w;
    return w;
}

void RunSteps(const std::function<void()>& steps)
{
    Detail::building = true;
    steps();
    Detail::building = false;
    finished.store(true, std::memory_order_release);
}

// Ends the build under way, with the guard held.
void FinishLocked()
{
    Worker& w = TheWorker();
    if (waitHook && (w.thread.joinable() || waiting)) waitHook();
    if (w.thread.joinable()) {
        w.thread.join();
    } else if (waiting) {
        const std::function<void()> steps = std::move(waiting);
        waiting = nullptr;
        RunSteps(steps);
    }
    Detail::open.store(true, std::memory_order_release);
}

} // namespace

namespace Detail {
void Finish()
{
    const std::lock_guard<std::mutex> lock(guard);
    FinishLocked();
}
} // namespace Detail

void Start(std::function<void()> steps, Where where)
{
    const std::lock_guard<std::mutex> lock(guard);
    FinishLocked();
    finished.store(false, std::memory_order_relaxed);
    Detail::open.store(false, std::memory_order_release);
    if (where == Where::Worker)
        TheWorker().thread = std::thread([s = std::move(steps)] { RunSteps(s); });
    else
        waiting = std::move(steps);
}

void RunOnWorker()
{
    const std::lock_guard<std::mutex> lock(guard);
    if (!waiting) return;
    TheWorker().thread = std::thread([s = std::move(waiting)] { RunSteps(s); });
    waiting = nullptr;
}

void SetWaitHook(std::function<void()> hook)
{
    const std::lock_guard<std::mutex> lock(guard);
    waitHook = std::move(hook);
}

bool Pending()
{
    return !Detail::open.load(std::memory_order_acquire);
}

bool Finished()
{
    return finished.load(std::memory_order_acquire);
}

void Wait()
{
    Pass();
}

void Drop()
{
    const std::lock_guard<std::mutex> lock(guard);
    waiting = nullptr;
    FinishLocked();
    finished.store(false, std::memory_order_release);
}

} // namespace TableBuild
} // namespace VerbList
