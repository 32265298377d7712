// Scrambled words: the clicks on a word's rows and its Clue and Fill buttons.

#include "BoardFixture.h"

#include "ui/pages/wordgames/ScrambledWords.h"

namespace SW = ScrambledWords;

class ScrambledTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        // Word 1 has a blank between its two parts; word 2 a letter twice.
        Scrambled({"toma", "he=ido", "llama", "á"}, {"amto", "eh=odi", "amlla", "á"});
    }
    // A click on a source cell / an answer cell of word w.
    SW::Outcome Take(int w, int col) { return SW::Click(b, a, 2 * w + 1, col); }
    SW::Outcome Back(int w, int col) { return SW::Click(b, a, 2 * w, col); }
};

TEST_F(ScrambledTest, LettersGoToTheLeftmostFreeCellAndComeBackToTheirTile)
{
    EXPECT_TRUE(Take(0, 2).repaint); // t
    EXPECT_TRUE(Take(0, 0).repaint); // a
    EXPECT_EQ(Row(0), "ta  ");
    EXPECT_EQ(Sources(0), "-a|+m|-t|+o");

    EXPECT_TRUE(Back(0, 0).repaint); // t goes back, its cell empties
    EXPECT_EQ(Row(0), " a  ");
    EXPECT_EQ(Sources(0), "-a|+m|+t|+o");
    Take(0, 3); // o fills the first free cell again
    EXPECT_EQ(Row(0), "oa  ");
}

TEST_F(ScrambledTest, BlankCellsTakeNoLetterAndTheirTileDoesNothing)
{
    const auto o = Take(1, 2); // the "+=" tile
    EXPECT_FALSE(o.repaint);
    for (int col : {1, 0, 3}) Take(1, col); // h, e, o
    EXPECT_EQ(Row(1), "he o  ");            // the blank at 2 was skipped
}

TEST_F(ScrambledTest, IgnoredClicksChangeNothing)
{
    const GameBoards before = b;
    struct Case {
        const char* what;
        int row, col;
    };
    const Case cases[] = {
        {"outside the rows", -1, 1},
        {"outside the columns", 1, -1},
        {"right of the word's last cell", 7, 4}, // word 3 has one cell
        {"an empty answer cell", 0, 1},
        {"below the last word", 12, 0},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(SW::Click(b, a, c.row, c.col).repaint) << c.what;
        EXPECT_EQ(b.Show1, before.Show1) << c.what;
        EXPECT_EQ(b.Show2, before.Show2) << c.what;
    }
    Take(0, 0);
    EXPECT_FALSE(Take(0, 0).repaint) << "a used tile";
}

TEST_F(ScrambledTest, ALetterTwiceFreesTheRightmostUsedTile)
{
    for (int col : {2, 3}) Take(2, col); // l from tile 2, then l from tile 3
    EXPECT_EQ(Row(2), "ll   ");
    Back(2, 0);
    EXPECT_EQ(Sources(2), "+a|+m|-l|+l|+a");
}

TEST_F(ScrambledTest, AFullWordIsCheckedAndARightOneFinishes)
{
    for (int col : {0, 1, 2}) Take(0, col); // a m t
    EXPECT_FALSE(b.CheckIt[0]);
    auto o = Take(0, 3); // "amto": full but wrong
    EXPECT_TRUE(b.CheckIt[0]);
    EXPECT_EQ(o.finishedWord, -1);
    Back(0, 3); // a move that empties a cell
    EXPECT_FALSE(b.CheckIt[0]);

    for (int col : {0, 1, 2, 3}) Back(0, col);
    for (int col : {2, 3, 1, 0}) o = Take(0, col); // t o m a
    EXPECT_EQ(Row(0), "toma");
    EXPECT_EQ(o.finishedWord, 0);
    EXPECT_TRUE(b.CheckIt[0]);
    EXPECT_FALSE(Back(0, 0).repaint) << "a finished word takes no more clicks";
    EXPECT_EQ(Row(0), "toma");
}

TEST_F(ScrambledTest, AWordWithABlankIsSolvedWithoutFillingTheBlank)
{
    SW::Outcome o;
    for (int col : {1, 0, 5, 4, 3}) o = Take(1, col); // h e i d o
    EXPECT_EQ(Row(1), "he ido");
    EXPECT_EQ(o.finishedWord, 1);
}

TEST_F(ScrambledTest, AccentedLettersAreTheirOwnLetters)
{
    Scrambled({"á"}, {"á"});
    b.Show1[0][0] = QStringLiteral("a"); // a plain a never matches á
    EXPECT_FALSE(SW::Solved(b, a, 0));
    b.Show1[0][0] = QStringLiteral("á");
    EXPECT_TRUE(SW::Solved(b, a, 0));
}

TEST_F(ScrambledTest, ClueGivesTheNextLetterFromItsLeftmostTile)
{
    auto o = SW::Clue(b, a, 2); // "llama", tiles a m l l a
    EXPECT_EQ(Row(2), "l    ");
    EXPECT_EQ(Sources(2), "+a|+m|-l|+l|+a");
    EXPECT_FALSE(b.CheckIt[2]);
    EXPECT_EQ(o.finishedWord, -1);
    for (int i = 0; i < 3; ++i) SW::Clue(b, a, 2);
    o = SW::Clue(b, a, 2);
    EXPECT_EQ(Row(2), "llama");
    EXPECT_EQ(Sources(2), "-a|-m|-l|-l|-a");
    EXPECT_EQ(o.finishedWord, 2);
    EXPECT_TRUE(b.CheckIt[2]);
}

TEST_F(ScrambledTest, ClueOnAWrongLetterOnlyShowsTheColours)
{
    Take(0, 0); // "a" where "t" belongs
    const GameBoards before = b;
    const auto o = SW::Clue(b, a, 0);
    EXPECT_TRUE(o.repaint);
    EXPECT_TRUE(b.CheckIt[0]);
    EXPECT_EQ(b.Show1, before.Show1);
    EXPECT_EQ(b.Show2, before.Show2);
}

TEST_F(ScrambledTest, ClueFillsTheBlankWithTheLetterAfterIt)
{
    Take(1, 1), Take(1, 0);           // "he" placed by clicks
    const auto o = SW::Clue(b, a, 1); // the blank shows nothing: it comes with the "i" in one press
    EXPECT_TRUE(o.repaint);
    EXPECT_EQ(Row(1), "he=i  ");
    EXPECT_EQ(Sources(1), "-e|-h|-=|+o|+d|-i");
    EXPECT_EQ(o.finishedWord, -1);
    // A filled blank goes back like a letter, to its own tile.
    Back(1, 2);
    EXPECT_EQ(b.Show1[1][2], " ");
    EXPECT_EQ(b.Show2[1][2], "+=");
}

TEST_F(ScrambledTest, ClueOfTheLastLetterBeforeAnEmptyBlankFinishesTheWord)
{
    // "he=ido" built by clicks but for its "e": h, then i d o after the blank.
    b.Show1[1][0] = "h", b.Show1[1][3] = "i", b.Show1[1][4] = "d", b.Show1[1][5] = "o";
    b.Show2[1][1] = "-h";
    b.Show2[1][5] = "-i", b.Show2[1][4] = "-d", b.Show2[1][3] = "-o";
    ASSERT_EQ(Row(1), "h  ido");
    ASSERT_EQ(Sources(1), "+e|-h|+=|-o|-d|-i");

    const auto o = SW::Clue(b, a, 1);
    EXPECT_EQ(Row(1), "he ido");
    EXPECT_EQ(o.finishedWord, 1) << "the blank left empty counts as it does for clicks";
    EXPECT_TRUE(b.CheckIt[1]);
}

TEST_F(ScrambledTest, ClueOnAWordWithNothingLeftToGiveDoesNothing)
{
    SW::Fill(b, a, 3);
    const GameBoards before = b;
    const auto o = SW::Clue(b, a, 3);
    EXPECT_FALSE(o.repaint);
    EXPECT_EQ(o.finishedWord, -1);
    EXPECT_EQ(b.Show1, before.Show1);
    EXPECT_EQ(b.Show2, before.Show2);
}

TEST_F(ScrambledTest, FillReplacesAHalfBuiltWord)
{
    Take(1, 5), Take(1, 4); // "id" in the wrong places
    const auto o = SW::Fill(b, a, 1);
    EXPECT_EQ(Row(1), "he=ido");
    EXPECT_EQ(Sources(1), "-e|-h|-=|-o|-d|-i");
    EXPECT_TRUE(b.CheckIt[1]);
    EXPECT_EQ(o.finishedWord, 1);
    EXPECT_TRUE(SW::Solved(b, a, 1));
}

TEST_F(ScrambledTest, AFullRowSpellingAnotherFormIsOfferedAndFinishedWhenTaken)
{
    QStringList offered;
    bool take = false;
    auto takeForm = [&](const QString& word) {
        offered << word;
        if (take) a[0] = word; // the item becomes the form it spells
        return take;
    };
    SW::Outcome o;
    for (int col : {1, 3, 2}) Take(0, col); // m o t
    EXPECT_FALSE(SW::FinishAsSpelled(b, a, 0, o, takeForm)) << "a row not yet full";
    EXPECT_TRUE(offered.isEmpty());

    o = Take(0, 0); // "mota": full, not the answer
    EXPECT_FALSE(SW::FinishAsSpelled(b, a, 0, o, takeForm)) << "no such form";
    EXPECT_EQ(offered, QStringList{"mota"});
    EXPECT_EQ(o.finishedWord, -1);

    take = true;
    EXPECT_TRUE(SW::FinishAsSpelled(b, a, 0, o, takeForm));
    EXPECT_EQ(o.finishedWord, 0);
    EXPECT_TRUE(b.CheckIt[0]);
    EXPECT_EQ(Row(0), "mota") << "the board keeps what was placed";
    EXPECT_TRUE(SW::Solved(b, a, 0));

    // A blank cell is offered as "=", whether empty or given by Clue.
    offered.clear();
    for (int col : {1, 0, 5, 4, 3}) Take(1, col); // "he ido" is the answer: nothing to offer
    EXPECT_FALSE(SW::FinishAsSpelled(b, a, 1, o, takeForm));
    EXPECT_TRUE(offered.isEmpty());
    Scrambled({"toma", "he=ido"}, {"amto", "eh=odi"});
    for (int col : {0, 1, 5, 4, 3}) Take(1, col); // "eh ido"
    EXPECT_TRUE(SW::FinishAsSpelled(b, a, 1, o, takeForm));
    EXPECT_EQ(offered, QStringList{"eh=ido"});
}

// Begun, for the questions before a game goes: once a letter stands in an
// answer row. A click that places nothing, or a letter sent back, leaves a
// board with nothing to lose.
TEST_F(ScrambledTest, BegunOnceALetterStandsInAnAnswerRow)
{
    const int words = 4;
    EXPECT_FALSE(SW::Begun(b, a, words)) << "as dealt";
    Take(1, 2); // the blank's tile
    EXPECT_FALSE(SW::Begun(b, a, words));
    Take(0, 2);
    EXPECT_TRUE(SW::Begun(b, a, words));
    Back(0, 0);
    EXPECT_FALSE(SW::Begun(b, a, words)) << "the letter went back";
    SW::Clue(b, a, 3);
    EXPECT_TRUE(SW::Begun(b, a, words)) << "a letter given by Clue";
    EXPECT_FALSE(SW::Begun(b, a, 3)) << "only the game's own words count";
}
