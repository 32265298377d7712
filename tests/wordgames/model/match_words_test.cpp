// Match words: selections, moves between the columns, the check of a full
// answer column, the solved board and the Fill button.

#include "BoardFixture.h"

#include "ui/pages/wordgames/MatchWords.h"

#include <functional>

namespace MW = MatchWords;

class MatchTest : public BoardTest {
protected:
    static constexpr int n = 16;
    void SetUp() override
    {
        BoardTest::SetUp();
        QStringList words;
        for (int i = 0; i < n; ++i) words << QStringLiteral("w%1").arg(i);
        words[15] = words[14]; // two items with the same answer
        Words(words);
        VerbTestData::FillMatchBoard();
    }
    MW::Outcome Press(int col, int row) { return MW::Press(b, a, n, col, row); }
    // The Spanish row holding word w with the given mark.
    int Spanish(const QString& w, QChar mark = '+') const
    {
        for (int r = 0; r < n; ++r)
            if (b.Show2[0][std::size_t(r)] == mark + w) return r;
        return -1;
    }
    void Move(const QString& w, int answerRow) { Press(MW::Spanish, Spanish(w)), Press(MW::AnswerCol, answerRow); }
    int Marked(QChar mark) const
    {
        int count = 0;
        for (int r = 0; r < n; ++r) count += b.Show2[0][std::size_t(r)].startsWith(mark);
        return count;
    }
};

TEST_F(MatchTest, SpanishWordsArePlacedAndReturned)
{
    Move("w3", 0);
    EXPECT_EQ(b.Show1[0][0], "w3");
    EXPECT_GE(Spanish("w3", '-'), 0);
    // Onto an occupied cell: the occupant goes back.
    Move("w0", 0);
    EXPECT_EQ(b.Show1[0][0], "w0");
    EXPECT_GE(Spanish("w3"), 0);
    // Answer cell to another: the word moves, the target's word goes back.
    Move("w5", 1);
    Press(MW::AnswerCol, 0), Press(MW::AnswerCol, 1);
    EXPECT_EQ(b.Show1[0][0], " ");
    EXPECT_EQ(b.Show1[0][1], "w0");
    EXPECT_GE(Spanish("w5"), 0);
    // Answer cell then any Spanish cell, a used one included: back.
    Move("w7", 2);
    Press(MW::AnswerCol, 1), Press(MW::Spanish, Spanish("w7", '-'));
    EXPECT_EQ(b.Show1[0][1], " ");
    EXPECT_GE(Spanish("w0"), 0);
    EXPECT_EQ(Marked('-'), 1);
}

TEST_F(MatchTest, SelectionStatesFollowTheTable)
{
    Move("w3", 0);
    struct Step {
        const char* what;
        int col, row;
        bool repaint;
        int fromRow, fromCol;
    };
    const int free = Spanish("w4"), used = Spanish("w3", '-');
    const Step steps[] = {
        {"none: an empty answer cell", MW::AnswerCol, 5, false, -1, -1},
        {"none: a used Spanish word", MW::Spanish, used, false, -1, -1},
        {"none: a free Spanish word", MW::Spanish, free, true, free, MW::Spanish},
        {"Spanish: a used word keeps the selection", MW::Spanish, used, false, free, MW::Spanish},
        {"Spanish: the same word again", MW::Spanish, free, true, free, MW::Spanish},
        {"an English prompt drops it", MW::English, 4, true, -1, -1},
        {"none: a placed word", MW::AnswerCol, 0, true, 0, MW::AnswerCol},
        {"the same answer cell deselects", MW::AnswerCol, 0, true, -1, -1},
        {"outside the board", -1, 3, true, -1, -1},
    };
    for (const Step& s : steps) {
        const auto o = Press(s.col, s.row);
        EXPECT_EQ(o.repaint, s.repaint) << s.what;
        EXPECT_EQ(b.FromRow, s.fromRow) << s.what;
        EXPECT_EQ(b.FromCol, s.fromCol) << s.what;
    }
    EXPECT_EQ(b.Show1[0][0], "w3");
    EXPECT_EQ(Press(MW::English, 9).selectedRow, 9);
}

TEST_F(MatchTest, AFullColumnIsCheckedAndASolvedBoardTakesNoMoves)
{
    for (int r = 0; r < n - 1; ++r) Move(a[std::size_t(r)], r);
    EXPECT_FALSE(b.CheckIt[0]);
    Move("w14", 15);
    EXPECT_TRUE(b.CheckIt[0]);
    EXPECT_TRUE(MW::Solved(b, a, n));
    const GameBoards solved = b;
    EXPECT_FALSE(Press(MW::AnswerCol, 3).repaint);
    EXPECT_EQ(b.Show1, solved.Show1);
    EXPECT_EQ(b.FromCol, -1);
    EXPECT_EQ(Press(MW::English, 2).selectedRow, 2) << "prompts still answer";
}

TEST_F(MatchTest, AFullBoardKeepsItsColoursThroughStrayClicks)
{
    // Solved by moves, or by Fill; then filled with every word wrong.
    const std::function<void()> boards[] = {
        [this] { for (int r = 0; r < n; ++r) Move(a[std::size_t(r)], r); },
        [this] { MW::Fill(b, a, n); },
        [this] { for (int r = 0; r < n; ++r) Move(a[std::size_t((r + 1) % n)], r); },
    };
    for (const auto& fill : boards) {
        SetUp();
        fill();
        ASSERT_TRUE(b.CheckIt[0]);
        const bool solved = MW::Solved(b, a, n);
        // Answer and Spanish cells that empty no answer cell: on a full
        // board every Spanish word is placed, and an answer cell is selected
        // and deselected again.
        for (auto [col, row] : {std::pair{MW::AnswerCol, 3}, {MW::AnswerCol, 3}, {MW::Spanish, 0}, {MW::Spanish, 7}, {MW::AnswerCol, 9}, {MW::AnswerCol, 9}}) {
            Press(col, row);
            EXPECT_TRUE(b.CheckIt[0]) << (solved ? "solved" : "full") << " board, column " << col << " row " << row;
        }
        EXPECT_EQ(MW::Solved(b, a, n), solved);
    }
}

TEST_F(MatchTest, EmptyingACellOfAFullColumnClearsTheColours)
{
    for (int r = 0; r < n; ++r) Move(a[std::size_t((r + 1) % n)], r); // all wrong
    EXPECT_TRUE(b.CheckIt[0]);
    Press(MW::AnswerCol, 0), Press(MW::Spanish, 0);
    EXPECT_FALSE(b.CheckIt[0]);
}

TEST_F(MatchTest, AWordThatOccursTwiceReleasesOneCopy)
{
    Move("w14", 14);
    Move("w14", 15);
    EXPECT_EQ(Spanish("w14"), -1);
    Press(MW::AnswerCol, 14), Press(MW::Spanish, 0); // one copy back
    EXPECT_EQ(b.Show1[0][15], "w14");
    int placed = 0;
    for (int r = 0; r < n; ++r) placed += b.Show2[0][std::size_t(r)] == "-w14";
    EXPECT_EQ(placed, 1) << "the copy still standing in row 15 stays used";
    EXPECT_GE(Spanish("w14"), 0);
}

TEST_F(MatchTest, FillPutsEveryAnswerInPlace)
{
    Move("w1", 0);
    MW::Fill(b, a, n);
    EXPECT_TRUE(MW::Solved(b, a, n));
    EXPECT_EQ(Marked('-'), n);
    EXPECT_TRUE(b.CheckIt[0]);
}

// Begun, for the questions before a game goes: once a word stands in the
// answer column. A selected word alone, or a word sent back, leaves a board
// with nothing to lose.
TEST_F(MatchTest, BegunOnceAWordStandsInTheAnswerColumn)
{
    EXPECT_FALSE(MW::Begun(b, n)) << "as dealt";
    Press(MW::English, 3);
    Press(MW::Spanish, Spanish("w3"));
    EXPECT_FALSE(MW::Begun(b, n)) << "a prompt and a word selected";
    Press(MW::AnswerCol, 0);
    EXPECT_TRUE(MW::Begun(b, n));
    Press(MW::AnswerCol, 0), Press(MW::Spanish, Spanish("w3", '-'));
    EXPECT_FALSE(MW::Begun(b, n)) << "the word went back";
    MW::Fill(b, a, n);
    EXPECT_TRUE(MW::Begun(b, n));
}
