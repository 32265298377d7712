// Storing and parsing templates, word starts and lengths, check frames.

#include "generate/xwords/XWords.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace XWords;

namespace {

// Checks how template texts become grid tables, how word runs are measured and how check frames
// are cleared. The template tests store the texts with Init and parse one with GetGridFromStr,
// which fills the colours, clue numbers and fill order. The run tests draw a grid with SetGrid,
// preset the selection and call FillStartPosns. These tables are globals that outlive a test, and
// a small grid leaves the values outside its side alone, so each test first sets up what it reads.
const char* const WorkedExample = ",B,B,B,B,B,W1D3,B,B,B,B,B,B,B,B,B,W2A4,W,W,B,B,B,B,B,B,B,W3D1,B,W,B,W4D5,B,B,B,B,B,W5A2,W,"
                                  "W,W,W,W,W,B,B,B,W6D8,B,W,B,W,B,W,B,W7D10,B,W8A7,W,W,W,W,B,W9A9,W,W,W,W,B,W,B,W,B,W10D11,B,"
                                  "W,B,W,B,B,B,W11A6,W,W,W,W,W,W,B,B,B,B,B,W,B,W,B,W,B,B,B,B,B,B,B,W12A12,W,W,B,B,B,B,B,B,B,B,"
                                  "B,W,B,B,B,B,B";

// An 11 x 11 template text with every cell black but the given ones.
QString Template11(const std::vector<std::tuple<int, int, QString>>& cells)
{
    QStringList t;
    for (int k = 0; k < 121; ++k)
        t << QStringLiteral("B");
    // Cells are stored row by row: (3, 2) is entry 2 * 11 + 3 = 25.
    for (const auto& [c, r, text] : cells)
        t[r * 11 + c] = text;
    // The text starts with a comma before its first cell, like the stored ones.
    return "," + t.join(QLatin1Char(','));
}

TEST(Templates, InitStoresEveryTemplateAndEndsOnTheLast)
{
    Init();
    EXPECT_EQ(CrossGrid[0][7], QString::fromLatin1(WorkedExample));
    for (int s = 0; s < NumSizes; ++s) {
        // Slot 15 lies behind the stored templates and stays empty; another test borrows it for a
        // text of its own.
        EXPECT_TRUE(CrossGrid[s][15].isEmpty());
        for (int t = 0; t < NumTemplates; ++t) {
            EXPECT_FALSE(CrossGrid[s][t].isEmpty());
            EXPECT_EQ(CrossGrid[s][t], QString::fromLatin1(TemplateText(s, t))) << s << " " << t;
        }
    }
    EXPECT_EQ(ThisGridSize, 19);
    // Template 14 of the largest size has 37 words.
    for (int s = 1; s <= 37; ++s)
        EXPECT_NE(FillOrder[s].FillCol, -1) << s;
    // Steps count from 1, and the first unused one holds -1, which marks the end of the order.
    EXPECT_EQ(FillOrder[38].FillCol, -1);
    EXPECT_EQ(FillOrder[38].FillRow, -1);
}

TEST(Templates, WorkedExampleParsesToItsWords)
{
    Init();
    GetGridFromStr(0, 7);
    EXPECT_EQ(ThisGridSize, 11);
    const char* rows[] = {"BBBBBWBBBBB", "BBBBWWWBBBB", "BBBWBWBWBBB", "BBWWWWWWWBB",
                          "BWBWBWBWBWB", "WWWWWBWWWWW", "BWBWBWBWBWB", "BBWWWWWWWBB",
                          "BBBWBWBWBBB", "BBBBWWWBBBB", "BBBBBWBBBBB"};
    // The picture is indexed by row first, the grid tables by column first.
    for (int r = 0; r < 11; ++r)
        for (int c = 0; c < 11; ++c)
            EXPECT_EQ(GridColor[c][r], rows[r][c] == 'B' ? 1 : 0) << c << "," << r;
    struct Expect {
        int clue;
        bool across;
        int col, row, step;
    };
    // Read off the text above: W1D3 at column 5, row 0 is clue 1, a down word filled in step 3.
    const Expect words[] = {{1, false, 5, 0, 3}, {2, true, 4, 1, 4}, {3, false, 3, 2, 1}, {4, false, 7, 2, 5}, {5, true, 2, 3, 2}, {6, false, 1, 4, 8}, {7, false, 9, 4, 10}, {8, true, 0, 5, 7}, {9, true, 6, 5, 9}, {10, false, 5, 6, 11}, {11, true, 2, 7, 6}, {12, true, 4, 9, 12}};
    int numbered = 0;
    for (int r = 0; r < 11; ++r)
        for (int c = 0; c < 11; ++c)
            numbered += ClueNo[c][r] != 0;
    // Twelve words give twelve numbers because no cell of this template starts two words.
    EXPECT_EQ(numbered, 12);
    for (const Expect& w : words) {
        EXPECT_EQ(ClueNo[w.col][w.row], w.clue);
        EXPECT_EQ(FillOrder[w.step].FillCol, w.col) << "step " << w.step;
        EXPECT_EQ(FillOrder[w.step].FillRow, w.row) << "step " << w.step;
        EXPECT_EQ(FillOrder[w.step].FillAcross, w.across) << "step " << w.step;
    }
    EXPECT_EQ(FillOrder[13].FillCol, -1);
}

TEST(Templates, CellTextsAndSmallGridAfterLargeOne)
{
    Init();                // leaves a 19 x 19 grid
    GridColor[15][15] = 7; // a mark outside the next grid
    ClueNo[15][15] = 99;
    // A cell text is W, the clue number, then A and D with their fill steps: W14A15D16 is clue 14,
    // across in step 15 and down in step 16. A plain W is white without a number.
    CrossGrid[0][15] = Template11({{3, 2, "W14A15D16"}, {4, 2, "W"}, {0, 0, "W3D1"}});
    GetGridFromStr(0, 15);
    EXPECT_EQ(ThisGridSize, 11);
    EXPECT_EQ(ClueNo[3][2], 14);
    EXPECT_EQ(FillOrder[15].FillCol, 3);
    EXPECT_EQ(FillOrder[15].FillRow, 2);
    EXPECT_TRUE(FillOrder[15].FillAcross);
    EXPECT_EQ(FillOrder[16].FillCol, 3);
    EXPECT_FALSE(FillOrder[16].FillAcross);
    EXPECT_EQ(FillOrder[1].FillCol, 0);
    EXPECT_FALSE(FillOrder[1].FillAcross);
    EXPECT_EQ(GridColor[4][2], 0);
    EXPECT_EQ(ClueNo[4][2], 0);
    EXPECT_EQ(GridColor[5][5], 1);
    // Init ends on a template of 37 words, so steps 2 and 17 held values before; the parse must
    // reset unused steps in the gaps as well as behind the last one.
    for (int s : {2, 17, 38, 60})
        EXPECT_EQ(FillOrder[s].FillCol, -1) << s;
    // Outside 11 x 11 nothing changed.
    EXPECT_EQ(GridColor[15][15], 7);
    EXPECT_EQ(ClueNo[15][15], 99);
    // Empties the borrowed slot again, as the test of Init expects it to be.
    CrossGrid[0][15].clear();
}

TEST(Templates, ParsingTwiceGivesTheSameTables)
{
    Init();
    GetGridFromStr(2, 6);
    // These are copies, so parsing the larger template in between cannot change them.
    const auto color = GridColor;
    const auto clue = ClueNo;
    const auto order = FillOrder;
    GetGridFromStr(4, 0);
    GetGridFromStr(2, 6);
    for (int c = 0; c < 15; ++c)
        for (int r = 0; r < 15; ++r) {
            EXPECT_EQ(color[c][r], GridColor[c][r]);
            EXPECT_EQ(clue[c][r], ClueNo[c][r]);
        }
    for (int s = 0; s < MaxFillSteps; ++s) {
        EXPECT_EQ(order[s].FillCol, FillOrder[s].FillCol);
        EXPECT_EQ(order[s].FillRow, FillOrder[s].FillRow);
    }
}

// --- Word starts and lengths ------------------------------------------------

void SetGrid(const std::vector<const char*>& rows)
{
    // Sets the side and the colours only. The side is the number of rows, so each row needs at
    // least that many characters.
    ThisGridSize = static_cast<int>(rows.size());
    for (int r = 0; r < ThisGridSize; ++r)
        for (int c = 0; c < ThisGridSize; ++c)
            GridColor[c][r] = rows[r][c] == 'B' ? 1 : 0;
}

TEST(StartPosns, RunsAreMeasuredOneByOne)
{
    SetGrid({"BWWWB", "WWBWW", "BBWBB", "WWWWW", "BBWBB"});
    Selection() = {};
    FillStartPosns();
    // Row 0: one word of 3 from column 1.
    EXPECT_EQ(StartColPosn[0][0], -1);
    // Every cell of a word records the column where the word starts, here 1; cells in no across
    // word hold -1.
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(StartColPosn[c][0], 1);
    EXPECT_EQ(StartColPosn[4][0], -1);
    // The indexes are direction (0 across, 1 down), column and row of the first cell.
    EXPECT_EQ(nCharsAns[0][1][0], 3);
    // Row 1: two runs split by one black cell, each counted on its own.
    EXPECT_EQ(StartColPosn[0][1], 0);
    EXPECT_EQ(StartColPosn[3][1], 3);
    EXPECT_EQ(StartColPosn[4][1], 3);
    EXPECT_EQ(nCharsAns[0][0][1], 2);
    EXPECT_EQ(nCharsAns[0][3][1], 2);
    // Row 2: a single white cell has no across word but a down one.
    EXPECT_EQ(StartColPosn[2][2], -1);
    EXPECT_EQ(nCharsAns[0][2][2], 0);
    // Column 2 is black in row 1, so the down word there begins in row 2 and runs to row 4.
    EXPECT_EQ(StartRowPosn[2][2], 2);
    // A word reaching the right and bottom edges is measured to the edge.
    EXPECT_EQ(nCharsAns[0][0][3], 5);
    EXPECT_EQ(nCharsAns[1][2][2], 3);
    EXPECT_EQ(StartRowPosn[2][4], 2);
    // The selection is the first cell of the first across word.
    EXPECT_EQ(Selection().SelectedCol, 1);
    EXPECT_EQ(Selection().SelectedRow, 0);
    EXPECT_TRUE(Selection().SelectedAcross);
    EXPECT_EQ(Selection().SelectedClueCol, 0);
    EXPECT_EQ(Selection().SelectedClueRow, 0);
}

TEST(StartPosns, SelectionFallsLowerOrStaysEmpty)
{
    SetGrid({"WBWBW", "WBWBW", "WWWBW", "BBBBB", "BBBBB"});
    Selection() = {5, 5, false, 4, 4};
    FillStartPosns();
    // Column 0 has a down word from row 0, but the selection looks for an across word, and the
    // first one is in row 2.
    EXPECT_EQ(Selection().SelectedCol, 0);
    EXPECT_EQ(Selection().SelectedRow, 2);
    EXPECT_EQ(Selection().SelectedClueRow, 0);

    SetGrid({"WBWBW", "WBWBW", "WBWBW", "BBBBB", "BBBBB"});
    Selection() = {5, 5, false, 4, 3};
    FillStartPosns();
    // With down words only, no cell is selected; the direction and the clue cell keep the values
    // given before the call.
    EXPECT_EQ(Selection().SelectedCol, -1);
    EXPECT_EQ(Selection().SelectedRow, -1);
    EXPECT_FALSE(Selection().SelectedAcross);
    EXPECT_EQ(Selection().SelectedClueCol, 4);
    EXPECT_EQ(Selection().SelectedClueRow, 3);
}

TEST(StartPosns, ClearsCheckFramesOnlyInsideTheGrid)
{
    for (auto& col : CheckMode)
        col.fill(true);
    // A value outside the 5 x 5 grid that the call must leave alone.
    StartColPosn[6][6] = 42;
    SetGrid({"WWWBB", "BBBBB", "BBBBB", "BBBBB", "BBBBB"});
    CheckModeOn = true;
    FillStartPosns();
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 5; ++r)
            EXPECT_FALSE(CheckMode[c][r]);
    EXPECT_TRUE(CheckMode[6][6]);
    EXPECT_EQ(StartColPosn[6][6], 42);
    // FillStartPosns removes the frames but leaves the mode switched on, unlike ClearCheckMode.
    EXPECT_TRUE(CheckModeOn);
}

TEST(CheckMode, ClearCoversTheGridAndStaysInTheTable)
{
    for (int side : {11, 25}) {
        for (auto& col : CheckMode)
            col.fill(true);
        ThisGridSize = side;
        CheckModeOn = true;
        ClearCheckMode(); // a 25 x 25 word search must not reach past 19 x 19
        // For side 25 the limit is 19 and the whole table is cleared; for side 11 the cells from
        // column or row 11 on stay true.
        const int n = std::min(side, MaxCrossSide);
        for (int c = 0; c < MaxCrossSide; ++c)
            for (int r = 0; r < MaxCrossSide; ++r)
                EXPECT_EQ(CheckMode[c][r], !(c < n && r < n)) << side << ":" << c << "," << r;
        EXPECT_FALSE(CheckModeOn);
        // A second call with the mode already off must leave it off.
        ClearCheckMode();
        EXPECT_FALSE(CheckModeOn);
    }
}

} // namespace
