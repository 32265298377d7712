// Whether a crossword or a word search is finished: every letter cell holds
// an entry, right or wrong; every word is found.
#include "GridFixture.h"

#include "ui/pages/crossword/CrosswordPlay.h"
#include "ui/pages/crossword/WordSearchPlay.h"
#include "ui/shell/KeyFilter.h"

TEST_F(GridTest, CrosswordIsFinishedWhenEveryLetterCellIsFilled)
{
    using namespace XWords;
    Crossword({"ab#", "c#d", "efg"});
    EXPECT_FALSE(CrosswordPlay::Filled());
    const std::pair<int, int> cells[] = {{0, 0}, {1, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}};
    for (const auto& [c, r] : cells) LetterTyped[c][r] = QStringLiteral("x");
    EXPECT_FALSE(CrosswordPlay::Filled()) << "one cell still empty";
    LetterTyped[2][2] = QStringLiteral("x");
    EXPECT_TRUE(CrosswordPlay::Filled()) << "wrong letters count: the grid is marked";
    CrosswordPlay::Button(2); // Clear all
    EXPECT_FALSE(CrosswordPlay::Filled());
    CrosswordPlay::Button(5); // Fill all
    EXPECT_TRUE(CrosswordPlay::Filled());
}

TEST_F(GridTest, WordSearchIsFinishedWhenEveryWordIsFound)
{
    using namespace XWords;
    Crossword({"abc", "def", "ghi"});
    nClueLines = 3;
    WordSearchPlay::MarkAll(false);
    EXPECT_FALSE(WordSearchPlay::AllFound());
    ShowClue[0] = ShowClue[1] = true;
    EXPECT_FALSE(WordSearchPlay::AllFound());
    ShowClue[2] = true;
    EXPECT_TRUE(WordSearchPlay::AllFound());
    ShowClue[3] = false; // beyond the list
    EXPECT_TRUE(WordSearchPlay::AllFound());
}

// Begun, for the questions before a puzzle goes: a letter in a letter cell
// (typed or filled), a word found. A selected cell, a pending accent mark,
// a hint or a letter typed and taken back again loses nothing.
TEST_F(GridTest, CrosswordIsBegunOnceALetterCellHoldsAnEntry)
{
    using namespace XWords;
    Crossword({"ab#", "c#d", "efg"});
    Selection().SelectedCol = 0;
    Selection().SelectedRow = 0;
    Selection().SelectedAcross = true;
    EXPECT_FALSE(CrosswordPlay::Begun()) << "a cell selected";
    CrosswordPlay::TypeKey(QStringLiteral("'"));
    EXPECT_FALSE(CrosswordPlay::Begun()) << "an accent mark waiting";
    CrosswordPlay::TypeKey(QStringLiteral("a"));
    EXPECT_EQ(LetterTyped[0][0], QString::fromUtf8("á"));
    EXPECT_TRUE(CrosswordPlay::Begun());
    Selection().SelectedCol = 0;
    CrosswordPlay::TypeKey(KeyFilter::KeyOf(KeyFilter::Code::Backspace));
    EXPECT_FALSE(CrosswordPlay::Begun()) << "the letter taken back";
    CrosswordPlay::Button(3); // Fill letter
    EXPECT_TRUE(CrosswordPlay::Begun());
    CrosswordPlay::Button(2); // Clear all
    EXPECT_FALSE(CrosswordPlay::Begun());
    LetterTyped[2][0] = QStringLiteral("x"); // a black cell
    EXPECT_FALSE(CrosswordPlay::Begun());
}

TEST_F(GridTest, WordSearchIsBegunOnceAWordIsFound)
{
    using namespace XWords;
    Crossword({"abc", "def", "ghi"});
    nClueLines = 3;
    WordSearchPlay::MarkAll(false);
    EXPECT_FALSE(WordSearchPlay::AnyFound());
    ShowClue[3] = true; // beyond the list
    EXPECT_FALSE(WordSearchPlay::AnyFound());
    ShowClue[1] = true;
    EXPECT_TRUE(WordSearchPlay::AnyFound());
    WordSearchPlay::MarkAll(false); // Clear
    EXPECT_FALSE(WordSearchPlay::AnyFound());
    WordSearchPlay::MarkAll(true); // Fill
    EXPECT_TRUE(WordSearchPlay::AnyFound());
}
