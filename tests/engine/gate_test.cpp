// The verb table built on a worker thread, or by its first reader: whatever
// part of the table is read while the build is under way, the reader waits
// for the whole table; and a build given up never runs.
#include "engine/VerbList.h"

#include "../support/HeldBuild.h"

#include <gtest/gtest.h>

#include <QString>

#include <atomic>
#include <functional>
#include <thread>

using namespace VerbList;

namespace {

struct Read {
    const char* name;
    std::function<QString()> read;
};

// One read of each kind of part: forms, glosses, marks, single values,
// rule texts, a whole tense taken by reference, a write by a filter.
const Read kReads[] = {
    {"a form", [] { return Present[1][0]; }},
    {"a gloss", [] { return PreteriteEng[2][3]; }},
    {"a change mark", [] { return QString::number(PresentIrreg[0][6][3]); }},
    {"the verb count", [] { return QString::number(int(nVerbs)); }},
    {"haber's place", [] { return QString::number(int(HaberIdx)); }},
    {"a rule text", [] { return PresentStr[1]; }},
    {"a single rule text", [] { return QString(PastPartStr); }},
    {"a whole tense", [] {
         const PersonStrs& tense = PastSubj;
         return tense[5][4];
     }},
    {"a filter's write", [] {
         InThis[3] = true;
         return Infinitive[3];
     }},
};

// What each read gives on a table built the plain way.
std::vector<QString> Expected()
{
    ResetTable();
    BuildTable();
    std::vector<QString> out;
    for (const Read& r : kReads) out.push_back(r.read());
    ResetTable();
    return out;
}

class Gate : public ::testing::TestWithParam<TableGate::Where> { };

TEST_P(Gate, EveryReadWaitsForTheWholeTable)
{
    const std::vector<QString> expected = Expected();
    ASSERT_FALSE(expected[0].isEmpty());
    for (std::size_t i = 0; i < std::size(kReads); ++i) {
        SCOPED_TRACE(kReads[i].name);
        ResetTable();
        HeldBuild held;
        std::atomic<std::thread::id> builtOn;
        TableGate::Start(
            [&] {
                builtOn = std::this_thread::get_id();
                held.awaitReader();
                BuildTable();
            },
            GetParam());
        EXPECT_TRUE(TableGate::Pending());
        const QString read = kReads[i].read();
        held.release();
        EXPECT_TRUE(held.readerCame());
        EXPECT_EQ(read, expected[i]);
        EXPECT_FALSE(TableGate::Pending());
        EXPECT_TRUE(TableGate::Finished());
        EXPECT_EQ(builtOn.load() == std::this_thread::get_id(), GetParam() == TableGate::Where::FirstReader);
        ResetTable();
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, Gate,
                         ::testing::Values(TableGate::Where::Worker, TableGate::Where::FirstReader),
                         [](const ::testing::TestParamInfo<TableGate::Where>& i) {
                             return std::string(i.param == TableGate::Where::Worker ? "OnAWorker" : "ByTheFirstReader");
                         });

TEST(TableGate, ABuildGivenUpNeverRuns)
{
    ResetTable();
    bool ran = false;
    TableGate::Start([&] { ran = true; }, TableGate::Where::FirstReader);
    EXPECT_TRUE(TableGate::Pending());
    // Resetting the table gives up the build that waits for its reader.
    ResetTable();
    EXPECT_FALSE(TableGate::Pending());
    EXPECT_TRUE(Infinitive[0].isEmpty());
    EXPECT_FALSE(ran);
    EXPECT_FALSE(TableGate::Finished());
}

TEST(TableGate, ABuildWaitingForItsReaderIsHandedToAWorker)
{
    // Handed over before any read: the worker builds it, a reader waits.
    ResetTable();
    std::atomic<std::thread::id> builtOn;
    std::atomic<int> builds{0};
    {
        HeldBuild held;
        const auto steps = [&] {
            builtOn = std::this_thread::get_id();
            held.awaitReader();
            BuildTable();
            ++builds;
        };
        TableGate::Start(steps, TableGate::Where::FirstReader);
        TableGate::RunOnWorker();
        EXPECT_TRUE(TableGate::Pending());
        EXPECT_EQ(Infinitive[HaberIdx], QStringLiteral("haber"));
        EXPECT_TRUE(held.readerCame());
        EXPECT_NE(builtOn.load(), std::this_thread::get_id());
        EXPECT_EQ(builds.load(), 1);
    }

    // Read before the hand-over: built on the spot, and the hand-over, too
    // late, builds nothing more.
    ResetTable();
    builds = 0;
    TableGate::Start(
        [&] {
            builtOn = std::this_thread::get_id();
            BuildTable();
            ++builds;
        },
        TableGate::Where::FirstReader);
    EXPECT_EQ(Present[HaberIdx][0], QStringLiteral("he"));
    EXPECT_EQ(builtOn.load(), std::this_thread::get_id());
    TableGate::RunOnWorker();
    EXPECT_FALSE(TableGate::Pending());
    EXPECT_EQ(builds.load(), 1);
    ResetTable();
}

TEST(TableGate, ANewBuildWaitsForTheOneUnderWay)
{
    ResetTable();
    std::atomic<int> builds{0};
    std::atomic<int> finishedBeforeTheSecond{-1};
    HeldBuild held;
    TableGate::Start(
        [&] {
            held.awaitReader();
            BuildTable();
            ++builds;
        },
        TableGate::Where::Worker);
    // The first build is held until this Start comes to wait for it.
    TableGate::Start(
        [&] {
            finishedBeforeTheSecond = builds.load();
            BuildTable();
            ++builds;
        },
        TableGate::Where::Worker);
    EXPECT_TRUE(held.readerCame());
    EXPECT_EQ(Infinitive[HaberIdx], QStringLiteral("haber"));
    EXPECT_EQ(builds.load(), 2);
    EXPECT_EQ(finishedBeforeTheSecond.load(), 1);
    ResetTable();
}

} // namespace
