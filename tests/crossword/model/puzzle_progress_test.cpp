// Whether a crossword or a word search is finished: every letter cell holds
// an entry, right or wrong; every word is found.
#include "GridFixture.h"

#include "ui/pages/crossword/CrosswordPlay.h"
#include "ui/pages/crossword/WordSearchPlay.h"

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
