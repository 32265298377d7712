// The grid templates are stored and parsed with the verb table, on its
// worker thread or by its first reader: whatever the build writes (the
// templates, and the current grid the parsing leaves) is read whole by a
// reader that comes while the build is under way.

#include "generate/xwords/XWords.h"

#include "../support/HeldBuild.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <thread>
#include <vector>

using namespace XWords;
namespace TableGate = VerbList::TableGate;

namespace {

struct Read {
    const char* name;
    std::function<QString()> read;
};

// The current grid's cells, one value a cell, row by row.
template <typename Cell>
QString Cells(Cell cell)
{
    const int n = std::clamp(int(ThisGridSize), 0, MaxCrossSide);
    QStringList out;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            out << QString::number(cell(c, r));
    return out.join(QLatin1Char(','));
}

// One read of each thing the build writes.
const Read kReads[] = {
    {"a stored template", [] { return CrossGrid[NumSizes - 1][3]; }},
    {"the templates taken whole", [] {
         const std::array<std::array<QString, 16>, NumSizes>& all = CrossGrid;
         return all[0][7];
     }},
    {"the grid's side", [] { return QString::number(int(ThisGridSize)); }},
    {"the black cells", [] { return Cells([](int c, int r) { return GridColor[c][r]; }); }},
    {"the clue numbers", [] { return Cells([](int c, int r) { return ClueNo[c][r]; }); }},
    {"the fill order", [] {
         QStringList out;
         for (const TFillOrder& f : FillOrder)
             out << QStringLiteral("%1 %2 %3").arg(f.FillCol).arg(f.FillRow).arg(f.FillAcross);
         return out.join(QLatin1Char(','));
     }},
};

// Everything the build writes, as before any build.
void Clear()
{
    CrossGrid.fill({});
    ThisGridSize = 0;
    GridColor.fill({});
    ClueNo.fill({});
    FillOrder.fill({});
}

// What each read gives after the templates are stored and parsed the plain
// way.
std::vector<QString> Expected()
{
    Clear();
    Init();
    std::vector<QString> out;
    for (const Read& r : kReads) out.push_back(r.read());
    Clear();
    return out;
}

class TemplateGate : public ::testing::TestWithParam<TableGate::Where> { };

TEST_P(TemplateGate, EveryReadWaitsForTheTemplates)
{
    const std::vector<QString> expected = Expected();
    for (std::size_t i = 0; i < std::size(kReads); ++i) {
        SCOPED_TRACE(kReads[i].name);
        ASSERT_FALSE(expected[i].isEmpty());
        HeldBuild held;
        TableGate::Start(
            [&] {
                held.awaitReader();
                Init();
            },
            GetParam());
        const QString read = kReads[i].read();
        held.release();
        EXPECT_TRUE(held.readerCame());
        EXPECT_EQ(read, expected[i]);
        EXPECT_FALSE(TableGate::Pending());
        TableGate::Drop();
        Clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, TemplateGate,
                         ::testing::Values(TableGate::Where::Worker, TableGate::Where::FirstReader),
                         [](const ::testing::TestParamInfo<TableGate::Where>& i) {
                             return std::string(i.param == TableGate::Where::Worker ? "OnAWorker" : "ByTheFirstReader");
                         });

} // namespace
