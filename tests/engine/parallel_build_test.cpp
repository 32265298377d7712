// The verbs built several at a time: the table is the same, form for form
// and mark for mark, as when they are built one after another, and the
// helper threads pass the gate as the build's own thread does.
#include "engine/VerbList.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

using namespace VerbList;

namespace {

void Put(QStringList& out, const QString& s) { out << s; }
void Put(QStringList& out, int i) { out << QString::number(i); }
void Put(QStringList& out, bool b) { out << (b ? QStringLiteral("T") : QStringLiteral("F")); }
template <class T, std::size_t N>
void Put(QStringList& out, const std::array<T, N>& a)
{
    for (const T& x : a) Put(out, x);
}

// Everything the table holds of verb v: its fields, every form, gloss and
// change mark.
QStringList VerbRow(int v)
{
    QStringList out;
    const auto put = [&](const auto&... tables) { (Put(out, tables[std::size_t(v)]), ...); };
    put(VerbStrs, Infinitive, InfinNoAccent, Stem, Ending, StemChange, AccentChange, Reflexive, Special, CommonVerb,
        ThirdPerson, EngInfLong, EngInfShort, EngPast, EngPastPart, EngPresentPart, ThisRules, ThisIrreg);
    put(Present, PresentEng, PresentIrreg, Preterite, PreteriteEng, PreteriteIrreg, Imperfect, ImperfectEng,
        ImperfectIrreg, Future, FutureEng, FutureIrreg, Conditional, ConditionalEng, ConditionalIrreg);
    put(PresentSubj, PresentSubjEng, PresentSubjIrreg, PastSubj, PastSubjEng, PastSubjIrreg);
    put(Imperative, ImperativeIrreg, ImperativeEng, PresentPart, PresentPartIrreg, PastPart, PastPartIrreg);
    return out;
}

struct Table {
    int verbs = 0;
    int haber = 0;
    std::vector<QStringList> rows;
};

Table Snapshot()
{
    Table t;
    t.verbs = nVerbs;
    t.haber = HaberIdx;
    for (int v = 0; v < MaxVerbs; ++v) t.rows.push_back(VerbRow(v));
    return t;
}

const Table& Serial()
{
    static const Table serial = [] {
        ResetTable();
        BuildTable(1);
        Table t = Snapshot();
        ResetTable();
        return t;
    }();
    return serial;
}

void ExpectSameAsSerial(const Table& built)
{
    const Table& serial = Serial();
    ASSERT_EQ(serial.verbs, DefaultVerbs);
    EXPECT_EQ(built.verbs, serial.verbs);
    EXPECT_EQ(built.haber, serial.haber);
    int differing = 0;
    for (int v = 0; v < MaxVerbs; ++v) {
        if (built.rows[std::size_t(v)] == serial.rows[std::size_t(v)]) continue;
        if (++differing <= 5)
            ADD_FAILURE() << "verb " << v << " (" << qPrintable(serial.rows[std::size_t(v)].value(1))
                          << ") differs from the verbs built in order";
    }
    EXPECT_EQ(differing, 0);
}

class ParallelBuild : public ::testing::TestWithParam<int> { };

TEST_P(ParallelBuild, SameTableAsOneVerbAfterAnother)
{
    ResetTable();
    BuildTable(GetParam());
    ExpectSameAsSerial(Snapshot());
    ResetTable();
}

// The whole build on the worker, its verbs spread over helpers while the
// gate is closed: a helper that did not pass the gate as the worker does
// would wait for the worker, which waits for it.
TEST_P(ParallelBuild, HelpersOfTheWorkerPassTheGate)
{
    ResetTable();
    const int threads = GetParam();
    TableGate::Start([threads] { BuildTable(threads); }, TableGate::Where::Worker);
    ExpectSameAsSerial(Snapshot());
    ResetTable();
}

INSTANTIATE_TEST_SUITE_P(Threads, ParallelBuild, ::testing::Values(2, 3, 4, 8, 16),
                         [](const auto& info) { return "threads" + std::to_string(info.param); });

// Every step runs exactly once, on no more threads than asked for, each seeing the
// gate as the caller does; counts around the size of a hand-out included.
TEST(ForEach, EveryStepOnceWithTheCallersGate)
{
    struct Case {
        int count;
        int threads;
    };
    // clang-format off
    const Case cases[] = {
        {0, 1}, {0, 4}, {1, 4}, {7, 2}, {8, 2}, {9, 2}, {17, 3}, {702, 1}, {702, 4}, {702, 16},
    };
    // clang-format on
    for (const bool building : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.count << " steps on " << c.threads << " threads, building "
                                            << building);
            std::vector<std::atomic<int>> runs(std::size_t(c.count));
            std::atomic<int> gateAsCaller{0};
            std::mutex guard;
            std::set<std::thread::id> threads;
            TableGate::Detail::building = building;
            TableGate::ForEach(c.count, c.threads, [&](int i) {
                runs[std::size_t(i)].fetch_add(1);
                if (TableGate::Detail::building == building) gateAsCaller.fetch_add(1);
                const std::lock_guard<std::mutex> lock(guard);
                threads.insert(std::this_thread::get_id());
            });
            TableGate::Detail::building = false;
            for (int i = 0; i < c.count; ++i) EXPECT_EQ(runs[std::size_t(i)].load(), 1) << "step " << i;
            EXPECT_EQ(gateAsCaller.load(), c.count);
            EXPECT_LE(int(threads.size()), c.threads);
            // One thread: every step in order here, no helper started.
            if (c.threads == 1 && c.count > 0) {
                EXPECT_EQ(threads, std::set<std::thread::id>{std::this_thread::get_id()});
            }
        }
    }
}

// A step that throws, on a helper or on the caller's own thread: every
// thread stops and is joined, and the exception reaches the caller, which
// can go on (the old way ended the program: a helper's exception had nowhere
// to go, and the caller's left its helpers running). The other threads' steps
// wait until the step has thrown, and one step alone throws: the caller
// receives that step's exception.
TEST(ForEach, AThrowingStepStopsEveryThreadAndReachesTheCaller)
{
    enum class Thrower {
        Helper,
        Caller
    };
    struct Case {
        const char* name;
        int count;
        int threads;
        Thrower thrower;
    };
    const Case cases[] = {
        {"a helper", 702, 4, Thrower::Helper},
        {"a helper, two threads", 17, 2, Thrower::Helper},
        {"the caller", 702, 4, Thrower::Caller},
        {"the caller alone", 702, 1, Thrower::Caller},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::thread::id caller = std::this_thread::get_id();
        std::atomic<bool> thrown{false};
        std::atomic<int> thrower{-1}; // the one step that throws
        std::atomic<int> running{0};
        std::string message;
        try {
            TableGate::ForEach(c.count, c.threads, [&](int i) {
                running.fetch_add(1);
                const bool onCaller = std::this_thread::get_id() == caller;
                int none = -1;
                if (onCaller == (c.thrower == Thrower::Caller) && thrower.compare_exchange_strong(none, i)) {
                    running.fetch_sub(1);
                    thrown = true;
                    thrown.notify_all();
                    throw std::runtime_error("step " + std::to_string(i));
                }
                thrown.wait(false);
                running.fetch_sub(1);
            });
        } catch (const std::runtime_error& e) {
            message = e.what();
        }
        ASSERT_GE(thrower.load(), 0) << "no step ran on the thread meant to throw";
        EXPECT_EQ(message, "step " + std::to_string(thrower.load())) << "the step's exception did not reach the caller";
        EXPECT_EQ(running.load(), 0) << "a thread still runs a step";
    }
    // The table's own build still spreads over threads afterwards.
    std::atomic<int> after{0};
    TableGate::ForEach(64, 4, [&](int) { after.fetch_add(1); });
    EXPECT_EQ(after.load(), 64);
}

} // namespace
