#include "engine/TableGate.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace VerbList {
namespace TableGate {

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

int Threads()
{
    constexpr int kMost = 4;
    return std::clamp(int(std::thread::hardware_concurrency()) - 1, 1, kMost);
}

void ForEach(int count, int threads, const std::function<void(int)>& step)
{
    // Steps are handed out a few at a time, so a thread that meets slow
    // ones does not hold up the others.
    constexpr int kChunk = 8;
    std::atomic<int> next{0};
    // The first step to throw ends the handing out; its exception reaches
    // the caller once every thread has stopped.
    std::mutex failedGuard;
    std::exception_ptr failed;
    const auto run = [&] {
        try {
            for (int first = next.fetch_add(kChunk); first < count; first = next.fetch_add(kChunk)) {
                const int last = std::min(first + kChunk, count);
                for (int i = first; i < last; ++i) step(i);
            }
        } catch (...) {
            next.store(count);
            const std::lock_guard<std::mutex> lock(failedGuard);
            if (!failed) failed = std::current_exception();
        }
    };
    const int helpers = std::min(threads, (count + kChunk - 1) / kChunk) - 1;
    // Joined however this function is left: a thread still joinable when
    // destroyed would end the program.
    std::vector<std::jthread> started;
    for (int h = 0; h < helpers; ++h) {
        // A helper the system cannot start leaves its share to the others.
        try {
            started.emplace_back([&run, building = Detail::building] {
                Detail::building = building;
                run();
            });
        } catch (const std::system_error&) {
            break;
        }
    }
    run();
    for (std::jthread& t : started) t.join();
    if (failed) std::rethrow_exception(failed);
}

} // namespace TableGate
} // namespace VerbList
