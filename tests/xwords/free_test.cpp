// Free-format crossword: laying drawn words into the working grid, then
// cropping, numbering and listing the clues.

#include "XWordsFixture.h"

#include <map>

using namespace XWords;

namespace {

// Checks how a free-format crossword is built from words that the test scripts itself. Draws
// replaces the word draw with queues, FillFreeGrid lays the drawn words into a 19 x 19 working
// grid, and FillFreeClues then crops it, numbers the starts and lists the clues. The grid and clue
// tables are globals of XWords, so the two calls must run in that order before the results are
// read. GridEmpty and Read look straight into those tables.
class FreeFormat : public XWordsTest {
public:
    // Draws come from per-item queues; an empty queue fails the draw.
    void Draws(std::map<int, std::deque<QString>> words)
    {
        queues = std::move(words);
        // The callback captures this and reads queues, so it may only be called while the fixture
        // exists.
        SetWordDraw([this](int, int item) {
            // Indexing the map creates an empty queue for an item without words, so such an item
            // fails its draw; Draws({}) makes all draws fail.
            auto& q = queues[item];
            if (q.empty())
                return false;
            // The word is handed over through the item's Answer; the return value only tells
            // whether there was one.
            VerbTestData::Answer[item] = q.front();
            q.pop_front();
            return true;
        });
    }
    static bool GridEmpty()
    {
        // Both directions must hold -1, so a leftover 1000 mark also counts as not empty.
        for (int c = 0; c < 19; ++c)
            for (int r = 0; r < 19; ++r)
                if (!LetterActual[c][r].isEmpty() || TestDataIdx[0][c][r] != -1 || TestDataIdx[1][c][r] != -1)
                    return false;
        return true;
    }
    // Does no bounds check; the caller must keep the whole stretch inside the table.
    static QString Read(int col, int row, bool across, int len)
    {
        QString s;
        for (int i = 0; i < len; ++i)
            s += LetterActual[across ? col + i : col][across ? row : row + i];
        return s;
    }
    std::map<int, std::deque<QString>> queues;
};

TEST_F(FreeFormat, NoFirstWordLeavesAnEmptyGrid)
{
    VerbTestData::nVerbsInTest = 10;
    Draws({});
    EXPECT_EQ(FillFreeGrid(), 0);
    EXPECT_TRUE(GridEmpty());
    EXPECT_EQ(ThisGridSize, 19);
}

TEST_F(FreeFormat, FirstWordWiderThanTheGridIsAFailedDraw)
{
    VerbTestData::nVerbsInTest = 10;
    Draws({{0, {"abcdefghijklmnopqrst"}}}); // 20 letters
    EXPECT_EQ(FillFreeGrid(), 0);
    EXPECT_TRUE(GridEmpty());
}

TEST_F(FreeFormat, WordsCrossAlternatelyAndRetryInTheirDirection)
{
    VerbTestData::nVerbsInTest = 3;
    Draws({{0, {"abcdefgh"}},
           {1, {"zzzzz", "xxexx"}}, // the first shares no letter
           {2, {"qqqxq"}}});
    EXPECT_EQ(FillFreeGrid(), 3);
    // First word across the middle row, centred.
    EXPECT_EQ(Read(5, 9, true, 8), "abcdefgh");
    // (19 - 8) / 2 = 5, so the word takes columns 5 to 12 of row 9, and its item number stands at
    // the first cell.
    EXPECT_EQ(TestDataIdx[0][5][9], 0);
    // The 1000 marks share the table with the item numbers. Columns 4 and 13 lie just past the two
    // ends.
    EXPECT_EQ(TestDataIdx[0][4][9], 1000); // end marks
    EXPECT_EQ(TestDataIdx[1][13][9], 1000);
    EXPECT_EQ(TestDataIdx[0][7][8], 1000); // side marks above and below
    EXPECT_EQ(TestDataIdx[0][7][10], 1000);
    // Item 1 was drawn again and lies down through the 'e'.
    EXPECT_EQ(Read(9, 7, false, 5), "xxexx");
    // The 'e' of the first word is in column 9, row 9, and is the third letter of xxexx, which
    // therefore starts at row 7.
    EXPECT_EQ(TestDataIdx[1][9][7], 1);
    // Item 2 lies across through the only 'x' it can reach without touching.
    int found = 0;
    // The x is the fourth letter, so the word starts at column 6; the test leaves its row open and
    // searches the grid.
    for (int r = 0; r < 19; ++r)
        for (int c = 0; c < 19; ++c)
            found += TestDataIdx[0][c][r] == 2;
    EXPECT_EQ(found, 1);
}

TEST_F(FreeFormat, TooManyFailuresEndTheBuild)
{
    VerbTestData::nVerbsInTest = 5;
    std::deque<QString> never(200, "zzzzz");
    Draws({{0, {"abcdefgh"}}, {1, never}});
    // The result counts the words laid, not the five asked for; items after the failing one are
    // never drawn.
    EXPECT_EQ(FillFreeGrid(), 1);
    EXPECT_EQ(queues[1].size(), 200u - 101u); // the 101st failure ends it
}

TEST_F(FreeFormat, CropCentresTheWordsAndNumbersTheStarts)
{
    Draws({});
    FillFreeGrid();                               // clears the grid; the first draw fails
    VerbTestData::Answer[0] = "abcdefghijkl";     // 12 across
    VerbTestData::Answer[1] = "amnopqrstuvwxyzb"; // 16 down, from the same cell
    // The call passes an item number and no text, so the answers have to be set first.
    AddWordToGrid(0, true, 3, 2, 19);
    AddWordToGrid(1, false, 3, 2, 19);
    LetterTyped[4][4] = "x";
    FillFreeClues();
    // The side is the longer extent, max(12, 16) = 16. The 12 columns are centred with (16 - 12) /
    // 2 = 2 black ones on each side, which moves the shared start from (3, 2) to (2, 0).
    EXPECT_EQ(ThisGridSize, 16);
    EXPECT_EQ(LetterActual[2][0], "a");
    EXPECT_EQ(LetterActual[13][0], "l");
    EXPECT_EQ(LetterActual[2][15], "b");
    for (int r = 0; r < 16; ++r)
        for (int c : {0, 1, 14, 15}) {
            EXPECT_EQ(GridColor[c][r], 1);
            EXPECT_TRUE(LetterActual[c][r].isEmpty());
        }
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 16; ++c) {
            EXPECT_TRUE(LetterTyped[c][r].isEmpty());
            // The marks served the laying of words; left in place they would read as item numbers.
            EXPECT_NE(TestDataIdx[0][c][r], 1000);
            EXPECT_NE(TestDataIdx[1][c][r], 1000);
            // Two words starting in one cell share a single clue number.
            EXPECT_EQ(ClueNo[c][r], (c == 2 && r == 0) ? 1 : 0);
        }
    EXPECT_EQ(TestDataIdx[0][2][0], 0);
    EXPECT_EQ(TestDataIdx[1][2][0], 1);
    EXPECT_EQ(CluesIdx[0][0], 0);
    EXPECT_EQ(CluesIdx[1][0], 1);
    EXPECT_EQ(CluesIdx[0][1], -1);
    EXPECT_EQ(nClueLines, 1);
    EXPECT_EQ(VerbTestData::ClueNo[0], 1);
    EXPECT_EQ(VerbTestData::ClueNo[1], 1);
    EXPECT_EQ(ClueToGridCol[0][0], 2);
    EXPECT_EQ(ClueToGridRow[0][0], 0);
    EXPECT_EQ(ClueToGridCol[1][0], 2);
    EXPECT_EQ(ClueToGridRow[1][0], 0);
}

TEST_F(FreeFormat, NumbersRunInReadingOrderAndListsMayDifferInLength)
{
    VerbTestData::nVerbsInTest = 3;
    Draws({{0, {"abcdefgh"}}, {1, {"xxexx"}}, {2, {"qqqxq"}}});
    ASSERT_EQ(FillFreeGrid(), 3);
    FillFreeClues();
    int last = 0;
    for (int r = 0; r < ThisGridSize; ++r)
        for (int c = 0; c < ThisGridSize; ++c)
            if (ClueNo[c][r] > 0) {
                // Each number must be one above the last in reading order, which rules out gaps
                // and repeats.
                EXPECT_EQ(ClueNo[c][r], last + 1);
                last = ClueNo[c][r];
            }
    EXPECT_EQ(last, 3);
    // The line count is that of the longer list, max(2, 1) = 2; the shorter one is padded with -1.
    EXPECT_EQ(nClueLines, 2); // two across, one down
    EXPECT_EQ(CluesIdx[1][1], -1);
    EXPECT_LT(VerbTestData::ClueNo[CluesIdx[0][0]], VerbTestData::ClueNo[CluesIdx[0][1]]);
}

TEST_F(FreeFormat, NothingPlacedGivesAnEmptyFullSizeGrid)
{
    VerbTestData::nVerbsInTest = 10;
    Draws({});
    EXPECT_EQ(FillFreeGrid(), 0);
    FillFreeClues();
    EXPECT_EQ(ThisGridSize, 19);
    EXPECT_EQ(nClueLines, 0);
    for (int c = 0; c < 19; ++c)
        for (int r = 0; r < 19; ++r) {
            EXPECT_EQ(GridColor[c][r], 1);
            EXPECT_EQ(ClueNo[c][r], 0);
        }
    // Goes through all lines, so nothing may remain from an earlier crossword.
    for (int line = 0; line < MaxClueLines; ++line) {
        EXPECT_EQ(CluesIdx[0][line], -1);
        EXPECT_EQ(CluesIdx[1][line], -1);
    }
}

} // namespace
