// Standard crosswords from the shipped verb table: every word in a filled
// grid is the answer of its item, and its clue lines point at it.

#include "XWordsFixture.h"

using namespace XWords;

namespace {

// Fills stored templates with words from the full verb table and checks that grid, items and clue
// lists agree. The table is built once for the suite, as the tests only read it, while the
// selection is reset after each test. ReadWord takes a word back out of the grid to compare it
// with the item's answer.
class RealVerbs : public XWordsTest {
public:
    static void SetUpTestSuite() { VerbList::BuildTable(); }
    static void TearDownTestSuite() { VerbList::ResetTable(); }
    void TearDown() override
    {
        CurrentSelection() = SetupSelection{};
        XWordsTest::TearDown();
    }
};

QString ReadWord(int col, int row, bool across)
{
    QString s;
    const int n = ThisGridSize;
    // Stops at a black cell or the edge, so an answer shorter than its slot would not match.
    for (int c = col, r = row; c < n && r < n && GridColor[c][r] == 0; across ? ++c : ++r)
        s += LetterActual[c][r];
    return s;
}

TEST_F(RealVerbs, FilledGridsHoldTheirItemsAnswers)
{
    SetupSelection sel;
    sel.Crosswords = true;
    sel.vt0rbXWord(1).Value = true;
    for (int t : {0, 1, 15, 16})
        sel.vt0cbTense(t).Value = true;
    for (int t : {0, 1, 2, 3, 6, 7, 8, 9, 10})
        sel.vt0cbVerbTypes(t).Value = true;
    CurrentSelection() = sel;
    VerbTestData::nTensesSelected = 4;
    VerbTestData::GetVerbList();
    FillXWordList();
    ASSERT_GT(nInList[6], 100);
    Init();
    // A fixed seed keeps the random choices the same from run to run.
    Preferences::RndNum.Seed(11);
    int filled = 0;
    for (int size = 0; size < NumSizes; ++size) {
        for (int t = 0; t < NumTemplates; t += 4) {
            GetGridFromStr(size, t);
            // A template may fail to fill; the total is checked at the end.
            if (!FillXWordGrid())
                continue;
            ++filled;
            for (int d = 0; d < 2; ++d)
                for (int line = 0; line < MaxClueLines && CluesIdx[d][line] >= 0; ++line) {
                    const int item = CluesIdx[d][line];
                    const int c = ClueToGridCol[d][line], r = ClueToGridRow[d][line];
                    EXPECT_EQ(TestDataIdx[d][c][r], item);
                    EXPECT_EQ(ClueNoIdx[d][c][r], line);
                    EXPECT_EQ(VerbTestData::ClueNo[item], ClueNo[c][r]);
                    EXPECT_EQ(ReadWord(c, r, d == 0), VerbTestData::Answer[item])
                        << "size " << size << " template " << t << " item " << item;
                }
        }
    }
    // Templates 0, 4, 8 and 12 of five sizes make 20 attempts, of which half must succeed.
    EXPECT_GE(filled, 10);
}

} // namespace
