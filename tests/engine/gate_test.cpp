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

class Gate : public ::testing::TestWithParam<TableBuild::Where> { };

TEST_P(Gate, EveryReadWaitsForTheWholeTable)
{
    const std::vector<QString> expected = Expected();
    ASSERT_FALSE(expected[0].isEmpty());
    for (std::size_t i = 0; i < std::size(kReads); ++i) {
        SCOPED_TRACE(kReads[i].name);
        ResetTable();
        HeldBuild held;
        std::atomic<std::thread::id> builtOn;
        TableBuild::Start(
            [&] {
                builtOn = std::this_thread::get_id();
                held.awaitReader();
                BuildTable();
            },
            GetParam());
        EXPECT_TRUE(TableBuild::Pending());
        const QString read = kReads[i].read();
        held.release();
        EXPECT_TRUE(held.readerCame());
        EXPECT_EQ(read, expected[i]);
        EXPECT_FALSE(TableBuild::Pending());
        EXPECT_TRUE(TableBuild::Finished());
        EXPECT_EQ(builtOn.load() == std::this_thread::get_id(), GetParam() == TableBuild::Where::FirstReader);
        ResetTable();
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, Gate,
                         ::testing::Values(TableBuild::Where::Worker, TableBuild::Where::FirstReader),
                         [](const ::testing::TestParamInfo<TableBuild::Where>& i) {
                             return std::string(i.param == TableBuild::Where::Worker ? "OnAWorker" : "ByTheFirstReader");
                         });

TEST(TableGate, ABuildGivenUpNeverRuns)
{
    ResetTable();
    bool ran = false;
    TableBuild::Start([&] { ran = true; }, TableBuild::Where::FirstReader);
    EXPECT_TRUE(TableBuild::Pending());
    // Resetting the table gives up the build that waits for its reader.
    ResetTable();
    EXPECT_FALSE(TableBuild::Pending());
    EXPECT_TRUE(Infinitive[0].isEmpty());
    EXPECT_FALSE(ran);
    EXPECT_FALSE(TableBuild::Finished());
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
        TableBuild::Start(steps, TableBuild::Where::FirstReader);
        TableBuild::RunOnWorker();
        EXPECT_TRUE(TableBuild::Pending());
        EXPECT_EQ(Infinitive[HaberIdx], QStringLiteral("haber"));
        EXPECT_TRUE(held.readerCame());
        EXPECT_NE(builtOn.load(), std::this_thread::get_id());
        EXPECT_EQ(builds.load(), 1);
    }

    // Read before the hand-over: built on the spot, and the hand-over, too
    // late, builds nothing more.
    ResetTable();
    builds = 0;
    TableBuild::Start(
        [&] {
            builtOn = std::this_thread::get_id();
            BuildTable();
            ++builds;
        },
        TableBuild::Where::FirstReader);
    EXPECT_EQ(Present[HaberIdx][0], QStringLiteral("he"));
    EXPECT_EQ(builtOn.load(), std::this_thread::get_id());
    TableBuild::RunOnWorker();
    EXPECT_FALSE(TableBuild::Pending());
    EXPECT_EQ(builds.load(), 1);
    ResetTable();
}

TEST(TableGate, ANewBuildWaitsForTheOneUnderWay)
{
    ResetTable();
    std::atomic<int> builds{0};
    std::atomic<int> finishedBeforeTheSecond{-1};
    HeldBuild held;
    TableBuild::Start(
        [&] {
            held.awaitReader();
            BuildTable();
            ++builds;
        },
        TableBuild::Where::Worker);
    // The first build is held until this Start comes to wait for it.
    TableBuild::Start(
        [&] {
            finishedBeforeTheSecond = builds.load();
            BuildTable();
            ++builds;
        },
        TableBuild::Where::Worker);
    EXPECT_TRUE(held.readerCame());
    EXPECT_EQ(Infinitive[HaberIdx], QStringLiteral("haber"));
    EXPECT_EQ(builds.load(), 2);
    EXPECT_EQ(finishedBeforeTheSecond.load(), 1);
    ResetTable();
}

} // namespace
