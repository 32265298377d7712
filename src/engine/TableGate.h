#pragma once
// Building the verb table while the window comes up, and the gate every use
// of the table passes.
//
// A build is a list of steps started once: on a worker thread at once, or on
// the thread that first reads the table; a build that waits for its first
// reader can be handed to a worker later (the program declares its build
// before anything could read the table, and lets the worker start only once
// its window is built). Every part of the table is a Gated
// value: reading or writing it waits for a build under way (joins the
// worker, or runs the steps on the spot) and then gives the part itself.
// The build's own thread passes straight through. So no reader can forget to
// wait, and none can see a half-built table; once the build is over the gate
// is one load and one branch.

#include <QtGlobal>

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>

namespace VerbList {
namespace TableGate {

enum class Where {
    Worker,
    FirstReader
};

// Starts a build with the given steps. A build still under way finishes
// first.
void Start(std::function<void()> steps, Where where);
// Hands the build that waits for its first reader to a worker thread;
// nothing when none waits (none started, one already under way or over).
void RunOnWorker();
// True from Start until the first use of the table after it.
bool Pending();
// True once the steps of the last build have run to their end.
bool Finished();
// Waits for the build under way, or runs it here when it waits for its
// first reader; nothing when there is none.
void Wait();
// Gives up the build: one under way is waited for, one not started is
// dropped, and the gate opens (tests and tools, before they reset the table).
void Drop();
// Tests: the hook runs on each thread that comes to a build under way (a
// reader at the gate, a new Start, a Drop) just before that thread waits for
// it or runs it, so that a test can hold a build until a reader is at the
// gate. An empty function removes it.
void SetWaitHook(std::function<void()> hook);

// How many threads a build spreads its independent steps over: all cores
// but one, which the window's own thread keeps, and at most four; one on a
// machine with one or two cores.
int Threads();
// Runs step(0) .. step(count - 1), independent of each other, on this thread
// and up to threads - 1 helpers, each passing the gate as this thread does;
// returns once every step has run. One thread runs them in order here. A
// step that throws stops the steps not yet handed out; once every thread has
// stopped, the first exception thrown passes on to the caller.
void ForEach(int count, int threads, const std::function<void(int)>& step);

namespace Detail {
extern std::atomic<bool> open;
inline thread_local bool building = false;
void Finish();
} // namespace Detail

// The gate: free once the build is over, and on the build's own thread.
inline void Pass()
{
    if (Q_UNLIKELY(!Detail::open.load(std::memory_order_acquire) && !Detail::building)) Detail::Finish();
}

} // namespace TableGate

// A part of the verb table: an array (or array of arrays) read and written as
// the plain array is, each use passing the gate first.
template <class T>
class Gated {
public:
    using value_type = typename T::value_type;

    decltype(auto) operator[](std::size_t i)
    {
        TableGate::Pass();
        return data_[i];
    }
    decltype(auto) operator[](std::size_t i) const
    {
        TableGate::Pass();
        return data_[i];
    }
    operator T&()
    {
        TableGate::Pass();
        return data_;
    }
    operator const T&() const
    {
        TableGate::Pass();
        return data_;
    }
    Gated& operator=(const T& v)
    {
        TableGate::Pass();
        data_ = v;
        return *this;
    }
    static constexpr std::size_t size() { return std::tuple_size_v<T>; }
    auto begin() { return static_cast<T&>(*this).begin(); }
    auto end() { return data_.end(); }
    auto begin() const { return static_cast<const T&>(*this).begin(); }
    auto end() const { return data_.end(); }
    void fill(const value_type& v) { static_cast<T&>(*this).fill(v); }
    auto data() { return static_cast<T&>(*this).data(); }
    auto data() const { return static_cast<const T&>(*this).data(); }
    friend bool operator==(const Gated& a, const Gated& b) { return static_cast<const T&>(a) == static_cast<const T&>(b); }
    friend bool operator==(const Gated& a, const T& b) { return static_cast<const T&>(a) == b; }

private:
    T data_{};
};

// A single value of the verb table (a count, an index, a rule text), read and
// written as the plain value is, each use passing the gate first.
template <class T>
class GatedValue {
public:
    constexpr GatedValue() = default;
    constexpr GatedValue(const T& v) : v_(v) { }
    operator const T&() const
    {
        TableGate::Pass();
        return v_;
    }
    GatedValue& operator=(const T& v)
    {
        TableGate::Pass();
        v_ = v;
        return *this;
    }
    T operator++(int)
    {
        TableGate::Pass();
        return v_++;
    }

private:
    T v_{};
};

} // namespace VerbList
