// Select letters: selections in both grids, moves within a column, the
// send-back rule, the check of a full grid and the solved board.

#include "BoardFixture.h"

#include "ui/pages/wordgames/SelectLetters.h"

namespace SL = SelectLetters;

class SelectTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        // After filling out: "ver==", "ir===", "=dar=", "ha=y=", "==ser", "salir"
        Words({"ver", "ir", "dar", "ha y", "ser", "salir"});
        VerbTestData::FillSelectBoard();
    }
    SL::Outcome Press(int row, int col) { return SL::Press(b, a, row, col); }
    // The bottom-grid row holding available letter x in column c.
    int Source(const QString& x, int c) const
    {
        for (int k = 0; k < 6; ++k)
            if (b.Show2[std::size_t(k)][std::size_t(c)] == "+" + x) return 6 + k;
        return -1;
    }
    // Letter x of column c placed on top-grid row r.
    void Put(const QString& x, int c, int r) { Press(Source(x, c), c), Press(r, c); }
    void SolveAll()
    {
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < b.MaxLen[0]; ++c)
                if (!SL::Blank(a, r, c)) Put(a[std::size_t(r)].mid(c, 1), c, r);
    }
    QString Column(int c) const
    {
        QStringList s;
        for (int k = 0; k < 6; ++k) s << b.Show2[std::size_t(k)][std::size_t(c)];
        return s.join(QLatin1Char('|'));
    }
};

TEST_F(SelectTest, TheBoardDealsEachColumnsLettersToItsTop)
{
    EXPECT_EQ(b.MaxLen[0], 5);
    EXPECT_EQ(a[3], "ha=y=");
    // Column 0 holds v, i, h, s, then "-=" cells.
    EXPECT_EQ(Column(0).right(5), "-=|-=");
    QStringList col0 = Column(0).split('|');
    col0.sort();
    EXPECT_EQ(col0.join('|'), "+h|+i|+s|+v|-=|-=");
}

TEST_F(SelectTest, APlacedLetterUsesItsSourceAndComesBackToIt)
{
    const int src = Source(QStringLiteral("v"), 0);
    Press(src, 0);
    EXPECT_EQ(b.FromRow, src);
    Press(0, 0);
    EXPECT_EQ(b.Show1[0][0], "v");
    EXPECT_EQ(b.Show2[std::size_t(src - 6)][0], "-v");
    EXPECT_EQ(b.FromRow, -1);
    // Clicking a selected top letter a second time sends it back.
    Press(0, 0), Press(0, 0);
    EXPECT_EQ(b.Show1[0][0], " ");
    EXPECT_EQ(b.Show2[std::size_t(src - 6)][0], "+v");
}

TEST_F(SelectTest, LettersMoveWithinTheirColumnOnlyAndAreNeverSwapped)
{
    Put(QStringLiteral("v"), 0, 0);
    Put(QStringLiteral("i"), 0, 1);
    // v selected, then a click in another column selects there instead.
    Press(0, 0), Press(Source(QStringLiteral("e"), 1), 1);
    EXPECT_EQ(b.FromCol, 1);
    EXPECT_EQ(b.Show1[0][0], "v");
    // v moved onto i: i goes back, v takes its place, row 0 empties.
    Press(0, 0), Press(1, 0);
    EXPECT_EQ(b.Show1[0][0], " ");
    EXPECT_EQ(b.Show1[1][0], "v");
    EXPECT_EQ(Source(QStringLiteral("i"), 0) >= 0, true);
    // A source letter placed on an occupied cell sends the occupant back.
    Put(QStringLiteral("i"), 0, 1);
    EXPECT_EQ(b.Show1[1][0], "i");
    EXPECT_GE(Source(QStringLiteral("v"), 0), 6);
}

TEST_F(SelectTest, ATopLetterGoesBackByAnyBottomCellOfItsColumn)
{
    Put(QStringLiteral("v"), 0, 0);
    Press(0, 0), Press(11, 0); // row 11 holds no letter
    EXPECT_EQ(b.Show1[0][0], " ");
    EXPECT_GE(Source(QStringLiteral("v"), 0), 6);
}

TEST_F(SelectTest, TheSameLetterTwiceFreesTheLowerSource)
{
    // Column 4 holds the last r of "ser" and of "salir".
    Put(QStringLiteral("r"), 4, 4);
    Put(QStringLiteral("r"), 4, 5);
    int lowest = -1;
    for (int k = 5; k >= 0 && lowest < 0; --k)
        if (b.Show2[std::size_t(k)][4] == "-r") lowest = k;
    Press(4, 4), Press(4, 4);
    EXPECT_EQ(b.Show2[std::size_t(lowest)][4], "+r");
    EXPECT_EQ(b.Show1[5][4], "r");
}

TEST_F(SelectTest, ClicksThatMeetNothingClearTheSelection)
{
    struct Case {
        const char* what;
        int row, col;
    };
    const Case cases[] = {
        {"no row (the gap between the grids)", -1, 0},
        {"no column", 0, -1},
        {"a blank top cell", 2, 0},
        {"a used source cell", 11, 1},
    };
    for (const Case& c : cases) {
        Press(Source(QStringLiteral("v"), 0), 0);
        const GameBoards before = b;
        Press(c.row, c.col);
        EXPECT_EQ(b.FromRow, -1) << c.what;
        EXPECT_EQ(b.Show1, before.Show1) << c.what;
    }
}

TEST_F(SelectTest, AFullGridIsCheckedAndASolvedOneTakesNoMoves)
{
    SolveAll();
    EXPECT_TRUE(SL::Solved(b, a));
    EXPECT_TRUE(b.CheckIt[0] && b.CheckIt[5]);
    const GameBoards solved = b;
    EXPECT_FALSE(Press(0, 0).repaint);
    EXPECT_EQ(b.Show1, solved.Show1);
    EXPECT_TRUE(Press(2, 0).repaint) << "a blank cell still clears";
}

TEST_F(SelectTest, TheLastRightLetterFinishesTheBoard)
{
    SolveAll();
    Press(0, 0), Press(0, 0); // solved: nothing
    EXPECT_EQ(b.Show1[0][0], "v");
    // Undo one letter by hand and place it again through a move.
    b.Show1[0][0] = QStringLiteral(" ");
    for (int k = 0; k < 6; ++k)
        if (b.Show2[std::size_t(k)][0] == "-v") b.Show2[std::size_t(k)][0] = "+v";
    b.CheckIt.fill(false);
    const auto o = (Press(Source(QStringLiteral("v"), 0), 0), Press(0, 0));
    EXPECT_TRUE(o.allFinished);
    EXPECT_TRUE(b.CheckIt[3]);
}

TEST_F(SelectTest, AWrongFullGridIsColouredAndAnEmptiedCellClearsIt)
{
    // Everything right but v and i of column 0 swapped.
    SolveAll();
    b.Show1[0][0] = "i";
    b.Show1[1][0] = "v";
    b.CheckIt.fill(false);
    Press(0, 0), Press(6, 0); // i back: the grid is no longer full
    EXPECT_FALSE(b.CheckIt[0]);
    const auto o = (Press(Source(QStringLiteral("i"), 0), 0), Press(0, 0));
    EXPECT_TRUE(b.CheckIt[0]) << "full again, wrong letters coloured";
    EXPECT_FALSE(o.allFinished);
}

TEST_F(SelectTest, SendingBackALetterWithoutAUsedSourceFreesNothing)
{
    // A top letter with no used source cell in its column (the grid's page
    // Fill leaves the bottom grid as it was).
    b.Show1[0][1] = QStringLiteral("q");
    const QString before = Column(1);
    Press(0, 1), Press(6, 1);
    EXPECT_EQ(b.Show1[0][1], " ");
    EXPECT_EQ(Column(1), before);
}

// Begun, for the questions before a game goes: once a letter stands in the
// top grid. A selected letter, or a letter sent back to its column, leaves a
// board with nothing to lose.
TEST_F(SelectTest, BegunOnceALetterStandsInTheTopGrid)
{
    EXPECT_FALSE(SL::Begun(b, a)) << "as dealt";
    Press(Source(QStringLiteral("v"), 0), 0);
    EXPECT_FALSE(SL::Begun(b, a)) << "a letter selected";
    Press(0, 0);
    EXPECT_TRUE(SL::Begun(b, a));
    Press(0, 0), Press(0, 0);
    EXPECT_FALSE(SL::Begun(b, a)) << "the letter went back";
    SolveAll();
    EXPECT_TRUE(SL::Begun(b, a));
}
