// The word search's drag snap, marks, find and hint block on a plain grid.

#include "GridFixture.h"

#include "ui/pages/crossword/WordSearchPlay.h"

using namespace XWords;
using WordSearchPlay::Cell;
using WordSearchPlay::Kind;

namespace {

class WordSearchPlayTest : public GridTest {
protected:
    void SetUp() override
    {
        ThisGridSize = 10;
        nClueLines = 0;
        WordSearchPlay::ClearMarks();
        ShowClue.fill(false);
        ShowSpanish.fill(false);
        Selection().SelectedClueCol = 0;
        Selection().SelectedClueRow = 0;
    }
    static void AddWord(Cell first, Cell last, int dir)
    {
        const int i = nClueLines++;
        ClueToGridCol[0][i] = first.col;
        ClueToGridRow[0][i] = first.row;
        ClueToGridCol[1][i] = last.col;
        ClueToGridRow[1][i] = last.row;
        AnsDir[i] = dir;
        CluesIdx[0][i] = i;
    }
    static QString Marked()
    {
        QString s;
        for (int r = 0; r < ThisGridSize; ++r)
            for (int c = 0; c < ThisGridSize; ++c)
                if (!LetterTyped[c][r].isEmpty()) s += QStringLiteral("(%1,%2)%3").arg(c).arg(r).arg(LetterTyped[c][r]);
        return s;
    }
    static Cell DragFrom(Cell start, Kind kind, Cell over)
    {
        WordSearchPlay::Press(start.col, start.row);
        return WordSearchPlay::Drag(kind, over.col, over.row);
    }
};

TEST_F(WordSearchPlayTest, DragSnapsWithin22AndAHalfDegreesOfAnAxis)
{
    struct Case {
        int dx, dy;
        Kind kind;
    };
    const Case cases[] = {
        {0, 0, Kind::Diagonal},
        {10, 0, Kind::Horizontal},
        {10, 4, Kind::Horizontal},
        {10, 5, Kind::Diagonal},
        {10, 10, Kind::Diagonal},
        {0, 10, Kind::Vertical},
        {4, 10, Kind::Vertical},
        {5, 10, Kind::Diagonal},
        {100, 41, Kind::Horizontal},
        {100, 42, Kind::Diagonal},
    };
    for (const Case& c : cases) EXPECT_EQ(WordSearchPlay::DragKind(c.dx, c.dy), c.kind) << c.dx << "," << c.dy;
}

TEST_F(WordSearchPlayTest, DragMarksTheRunFromTheStartCell)
{
    EXPECT_EQ(DragFrom({2, 3}, Kind::Horizontal, {5, 7}), (Cell{5, 3}));
    EXPECT_EQ(Marked(), "(2,3)+(3,3)+(4,3)+(5,3)+");
    EXPECT_EQ(DragFrom({2, 3}, Kind::Vertical, {5, 1}), (Cell{2, 1}));
    EXPECT_EQ(Marked(), "(2,1)+(2,2)+(2,3)+");
    // A diagonal of uneven distances marks the exact diagonal of their mean
    // (a half counting upwards) and ends where that run ends, beside the
    // cell under the pointer.
    EXPECT_EQ(DragFrom({2, 3}, Kind::Diagonal, {5, 5}), (Cell{5, 6}));
    EXPECT_EQ(Marked(), "(2,3)+(3,4)+(4,5)+(5,6)+");
    EXPECT_EQ(DragFrom({4, 4}, Kind::Diagonal, {4, 4}), (Cell{4, 4}));
    EXPECT_EQ(Marked(), "(4,4)+");
}

TEST_F(WordSearchPlayTest, DiagonalRunStopsAtTheGridEdge)
{
    // Uneven distances make a run longer than the way to the edge; the run
    // ends on its last cell inside the grid.
    EXPECT_EQ(DragFrom({0, 1}, Kind::Diagonal, {5, 0}), (Cell{1, 0}));
    EXPECT_EQ(Marked(), "(1,0)+(0,1)+");
    EXPECT_EQ(DragFrom({9, 1}, Kind::Diagonal, {9, 9}), (Cell{9, 1}));
    EXPECT_EQ(Marked(), "(9,1)+") << "nothing is marked past the right edge";
}

TEST_F(WordSearchPlayTest, ADiagonalRunFindsItsWordWhereverThePointerIs)
{
    // The highlighted run covers the word (2,3)-(5,6) while the pointer lies
    // on a cell next to its last letter, from either end.
    AddWord({2, 3}, {5, 6}, 3);
    EXPECT_EQ(WordSearchPlay::Release(DragFrom({2, 3}, Kind::Diagonal, {5, 5})), 0);
    ShowClue.fill(false);
    EXPECT_EQ(WordSearchPlay::Release(DragFrom({5, 6}, Kind::Diagonal, {3, 3})), 0);
}

TEST_F(WordSearchPlayTest, AClickOnTheFirstLetterWaitsForTheClickOnTheLast)
{
    AddWord({1, 1}, {4, 1}, 2);
    AddWord({6, 6}, {6, 9}, 1);
    // The first click (a press released without leaving its cell, with or
    // without the pointer trembling in it) keeps its letter marked.
    struct Case {
        const char* what;
        Cell end; // of the first press
    };
    for (const Case& c : {Case{"still", {-1, -1}}, Case{"trembling", {4, 1}}}) {
        SCOPED_TRACE(c.what);
        WordSearchPlay::Press(4, 1);
        if (c.end.col >= 0) WordSearchPlay::Drag(Kind::Diagonal, c.end.col, c.end.row);
        EXPECT_TRUE(WordSearchPlay::KeepStart(c.end));
        EXPECT_TRUE(WordSearchPlay::StartWaiting());
        EXPECT_EQ(Marked(), "(4,1)+");
        EXPECT_EQ(Sel(), std::make_pair(4, 1));
        // The second click on the other end finds the word.
        WordSearchPlay::PressEnd();
        const Cell end = WordSearchPlay::Drag(Kind::Horizontal, 1, 1);
        EXPECT_FALSE(WordSearchPlay::KeepStart(end));
        EXPECT_EQ(WordSearchPlay::Release(end), 0);
        EXPECT_FALSE(WordSearchPlay::StartWaiting());
        EXPECT_EQ(Marked(), QString());
        ShowClue.fill(false);
    }
    // A second click on the start letter itself, or beside the word, ends
    // the attempt without a word.
    for (Cell second : {Cell{6, 6}, Cell{7, 9}}) {
        WordSearchPlay::Press(6, 6);
        ASSERT_TRUE(WordSearchPlay::KeepStart({-1, -1}));
        WordSearchPlay::PressEnd();
        const Cell end = WordSearchPlay::Drag(Kind::Diagonal, second.col, second.row);
        EXPECT_FALSE(WordSearchPlay::KeepStart(end));
        EXPECT_EQ(WordSearchPlay::Release(end), -1);
        EXPECT_FALSE(WordSearchPlay::StartWaiting());
        EXPECT_EQ(Sel(), std::make_pair(-1, -1));
    }
    // A drag is no click: its release ends the attempt.
    DragFrom({1, 1}, Kind::Horizontal, {3, 1});
    EXPECT_FALSE(WordSearchPlay::KeepStart({3, 1}));
}

TEST_F(WordSearchPlayTest, AHintOrTheFillAndClearButtonsDropAWaitingStart)
{
    AddWord({1, 1}, {4, 1}, 2);
    const std::function<void()> acts[] = {
        [] { WordSearchPlay::ShowHint(0, [](int, int) { return 1; }); },
        [] { WordSearchPlay::MarkAll(false); },
    };
    for (const auto& act : acts) {
        WordSearchPlay::Press(7, 7);
        ASSERT_TRUE(WordSearchPlay::KeepStart({-1, -1}));
        act();
        EXPECT_FALSE(WordSearchPlay::StartWaiting());
        EXPECT_EQ(Sel(), std::make_pair(-1, -1));
        EXPECT_FALSE(LetterTyped[7][7] == "+");
    }
}

TEST_F(WordSearchPlayTest, ARefreshKeepsAListedLineOrNone)
{
    AddWord({1, 1}, {4, 1}, 2);
    AddWord({6, 6}, {6, 9}, 1);
    struct Case {
        int col, row;
        bool kept;
    };
    const Case cases[] = {
        {0, 1, true},
        {1, 0, true},
        {2, 1, true},
        {-1, -1, true}, // none, after Fill or Clear
        {1, 2, false},
        {3, 0, false},
        {1, -1, false},
        {-1, 0, false},
    };
    for (const Case& c : cases) {
        Selection().SelectedClueCol = c.col;
        Selection().SelectedClueRow = c.row;
        EXPECT_EQ(WordSearchPlay::ClueSelectionKept(), c.kept) << c.col << "," << c.row;
    }
}

TEST_F(WordSearchPlayTest, ReleaseFindsAWordFromEitherEnd)
{
    AddWord({1, 1}, {4, 1}, 2);
    AddWord({6, 6}, {3, 3}, 7);
    DragFrom({4, 1}, Kind::Horizontal, {1, 1});
    EXPECT_EQ(WordSearchPlay::Release({1, 1}), 0);
    EXPECT_TRUE(ShowClue[0] && ShowSpanish[0]);
    EXPECT_EQ(Marked(), QString());
    EXPECT_EQ(Selection().SelectedRow, -1);

    // A press and release with no drag finds nothing; a drag that ends
    // beside the word finds nothing either.
    WordSearchPlay::Press(6, 6);
    EXPECT_EQ(WordSearchPlay::Release({-1, -1}), -1);
    DragFrom({6, 6}, Kind::Diagonal, {4, 4});
    EXPECT_EQ(WordSearchPlay::Release({4, 4}), -1);
    EXPECT_FALSE(ShowClue[1]);

    // A line chosen through the hint column stays chosen, in the English column.
    Selection().SelectedClueCol = 2;
    DragFrom({6, 6}, Kind::Diagonal, {3, 3});
    EXPECT_EQ(WordSearchPlay::Release({3, 3}), 1);
    EXPECT_EQ(Selection().SelectedClueCol, 1);
}

TEST_F(WordSearchPlayTest, TwoEqualWordsOverTheSameCellsAreFoundOneAfterTheOther)
{
    AddWord({0, 0}, {0, 3}, 1);
    AddWord({0, 3}, {0, 0}, 5);
    DragFrom({0, 0}, Kind::Vertical, {0, 3});
    EXPECT_EQ(WordSearchPlay::Release({0, 3}), 0);
    DragFrom({0, 0}, Kind::Vertical, {0, 3});
    EXPECT_EQ(WordSearchPlay::Release({0, 3}), 1);
    EXPECT_TRUE(ShowClue[0] && ShowClue[1]);
}

TEST_F(WordSearchPlayTest, HintBlockHoldsTheFirstLetterAndStaysInside)
{
    AddWord({0, 0}, {3, 0}, 2); // a corner
    AddWord({5, 5}, {5, 8}, 1);
    AddWord({9, 4}, {9, 0}, 5); // the right edge
    auto draws = [](std::vector<int> v) {
        return [v, i = std::size_t(0)](int, int) mutable { return v[i++ % v.size()]; };
    };
    for (int a : {0, 1, 2}) {
        WordSearchPlay::ShowHint(0, draws({a, a}));
        EXPECT_EQ(Marked(), "(0,0)*(1,0)*(2,0)*(0,1)*(1,1)*(2,1)*(0,2)*(1,2)*(2,2)*");
    }
    // Column draw first: 0 puts the letter in the block's right column,
    // 2 in its left; the row draw 1 puts it in the middle row.
    WordSearchPlay::ShowHint(1, draws({0, 1}));
    EXPECT_EQ(Marked(), "(3,4)*(4,4)*(5,4)*(3,5)*(4,5)*(5,5)*(3,6)*(4,6)*(5,6)*");
    WordSearchPlay::ShowHint(2, draws({2, 2}));
    EXPECT_TRUE(Marked().startsWith("(7,4)*(8,4)*(9,4)*")) << Marked().toStdString();
    EXPECT_FALSE(Marked().contains("(10,"));
}

TEST_F(WordSearchPlayTest, MarkAllFindsOrLosesEveryWordAndClearsMarks)
{
    AddWord({0, 0}, {3, 0}, 2);
    AddWord({5, 5}, {5, 8}, 1);
    WordSearchPlay::ShowHint(1, [](int, int) { return 1; });
    WordSearchPlay::MarkAll(true);
    EXPECT_TRUE(ShowClue[0] && ShowClue[1] && ShowSpanish[1]);
    EXPECT_EQ(Marked(), QString());
    EXPECT_EQ(Selection().SelectedClueRow, -1);
    EXPECT_EQ(Selection().SelectedClueCol, -1);
    WordSearchPlay::MarkAll(false);
    EXPECT_FALSE(ShowClue[0] || ShowSpanish[0] || ShowClue[1]);
}

} // namespace
