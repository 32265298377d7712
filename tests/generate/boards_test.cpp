// The four word-game boards, from given answers and scripted draws.
#include "GenFixture.h"

using namespace VerbTestData;

namespace {

// Checks where answers, letters and codes land when a word-game board is filled. SetAnswers writes
// the words straight into the shared Answer array, so no item has to be drawn first; a test then
// fixes the random draws if it needs any, calls one fill function and reads the boards back. Cells
// of Show2 carry a one-character sign before their text. Scrambled changes its role with the game:
// mixed letters as input, the dealt words, or the table from code to letter.
class WordBoards : public GenTest {
protected:
    void SetAnswers(const QStringList& answers)
    {
        nVerbsInTest = static_cast<int>(answers.size());
        for (int i = 0; i < answers.size(); ++i)
            Answer[i] = answers[i];
    }
};

TEST_F(WordBoards, ScrambledTilesFollowTheAnagram)
{
    SetAnswers({"he=comido", "como", "vivo", "hablo", "eres", "da"});
    Scrambled[0] = "eh=dimcoo";
    for (int i = 1; i < 6; ++i)
        Scrambled[i] = Answer[i];
    // The answer fills columns 0 to 8, so a mark in column 9 shows whether the fill writes too
    // far.
    Boards().Show2[0][9] = "old";
    FillScrambledBoard();
    const QStringList tiles = {"+e", "+h", "+=", "+d", "+i", "+m", "+c", "+o", "+o"};
    for (int j = 0; j < 9; ++j) {
        EXPECT_EQ(Boards().Show1[0][j], " ");
        EXPECT_EQ(Boards().Show2[0][j], tiles[j]);
    }
    EXPECT_EQ(Boards().Show2[0][9], "old"); // past the answer: left alone
    EXPECT_EQ(Boards().Show2[5][1], "+a");
    EXPECT_TRUE(draws.empty());
}

TEST_F(WordBoards, MatchWordsDealEachAnswerOnce)
{
    QStringList answers;
    for (int i = 0; i < 16; ++i)
        answers << QStringLiteral("w%1").arg(i);
    SetAnswers(answers);
    Boards().Show2[1][0] = "row 1";
    Boards().Show2[0][16] = "col 16";
    // Draws that land on taken places walk on to the next full one, wrapping.
    Script({15, 15, 15, 0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    FillMatchBoard();
    // One draw per place, and the range stays 0 to 15 as places fill up: a taken place is solved
    // by walking on, not by drawing again or narrowing the range.
    EXPECT_EQ(draws.size(), 16u);
    for (const auto& d : draws)
        EXPECT_EQ(d, std::make_pair(0, 15));
    EXPECT_EQ(Scrambled[0], "w15");
    EXPECT_EQ(Scrambled[1], "w0"); // 15 taken: wraps to 0
    EXPECT_EQ(Scrambled[2], "w1");
    EXPECT_EQ(Scrambled[3], "w2"); // 0 taken, then 1, then 2
    EXPECT_EQ(Scrambled[4], "w3");
    EXPECT_EQ(Scrambled[5], "w4");
    QStringList dealt;
    for (int i = 0; i < 16; ++i) {
        dealt << Scrambled[i];
        EXPECT_EQ(Boards().Show1[0][i], " ");
        EXPECT_EQ(Boards().Show2[0][i], "+" + Scrambled[i]);
    }
    dealt.sort();
    answers.sort();
    EXPECT_EQ(dealt, answers);
    EXPECT_EQ(Boards().Show2[1][0], "row 1");
    EXPECT_EQ(Boards().Show2[0][16], "col 16");
}

TEST_F(WordBoards, MatchWordsEndWithEmptyAndEqualAnswers)
{
    QStringList answers;
    for (int i = 0; i < 16; ++i)
        answers << (i < 3 ? QString() : i < 6 ? QStringLiteral("same")
                                              : QStringLiteral("w%1").arg(i));
    // Empty and equal answers must be dealt like the others, so an empty text can't serve as the
    // sign that a place is used up. Comparing sorted lists shows that no answer is lost or
    // doubled.
    SetAnswers(answers);
    Seeded(7);
    FillMatchBoard();
    QStringList dealt;
    for (int i = 0; i < 16; ++i)
        dealt << Scrambled[i];
    dealt.sort();
    answers.sort();
    EXPECT_EQ(dealt, answers);
}

TEST_F(WordBoards, CodeWordsGiveEachLetterOneCode)
{
    SetAnswers({"hablo", "hablas", "habla", "hablamos", "habláis", "hablan"});
    for (int c = 1; c <= 33; ++c)
        Scrambled[c] = "x";
    for (int c = 1; c <= 33; ++c)
        Boards().Show4[c] = "q";
    Seeded(11, true);
    FillCodeBoard();
    // The six words share ten distinct letters: h, a, b, l, o, s, m, á, i and n. They must be
    // counted before the first draw, since that draw already has the range 1 to 10.
    EXPECT_EQ(nCodes, 10);
    EXPECT_EQ(draws.size(), 10u);
    for (const auto& d : draws)
        EXPECT_EQ(d, std::make_pair(1, 10));
    QStringList letters;
    for (int c = 1; c <= 10; ++c)
        letters << Scrambled[c];
    letters.sort();
    EXPECT_EQ(letters, QStringList({"a", "b", "h", "i", "l", "m", "n", "o", "s", "á"}));
    for (int c = 11; c <= 33; ++c)
        EXPECT_EQ(Scrambled[c], "");
    for (int c = 1; c <= 10; ++c)
        EXPECT_EQ(Boards().Show4[c], " ");
    EXPECT_EQ(Boards().Show4[11], "q");
    // Every source cell names the code of its letter.
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < Answer[i].size(); ++j) {
            EXPECT_EQ(Boards().Show1[i][j], " ");
            const int code = Boards().Show2[i][j].mid(1).toInt();
            EXPECT_EQ(Scrambled[code], Answer[i].mid(j, 1));
        }
    }
}

TEST_F(WordBoards, CodeWordsProbeUpwardsAndWrap)
{
    SetAnswers({"a", "e", "o", "a", "e", "o"});
    // a takes code 3. e finds 3 taken and wraps to 1, as codes run from 1 to nCodes; o passes 3
    // and 1 and gets 2.
    Script({3, 3, 3});
    FillCodeBoard();
    EXPECT_EQ(nCodes, 3);
    EXPECT_EQ(Scrambled[1], "e");
    EXPECT_EQ(Scrambled[2], "o");
    EXPECT_EQ(Scrambled[3], "a");
}

TEST_F(WordBoards, CodeWordsSpacesDigitsAndTheAlphabet)
{
    SetAnswers({"nos lavamos", "niño", "pingüino", "úbeda", "xyz", "qrtjk"});
    Seeded(2);
    FillCodeBoard();
    auto& b = Boards();
    EXPECT_EQ(b.Show2[0][3], "+ ");
    EXPECT_EQ(b.Show2[0][1], b.Show2[0][9]);  // o
    EXPECT_EQ(b.Show2[0][2], b.Show2[0][10]); // s
    EXPECT_EQ(b.Show2[0][5], b.Show2[0][7]);  // a
    EXPECT_NE(b.Show2[1][0], b.Show2[1][2]);  // n and ñ
    EXPECT_NE(b.Show2[2][4], b.Show2[3][0]);  // ü and ú
    // These words use 24 distinct letters, so some codes have two digits and their cells three
    // characters, such as +10.
    bool twoDigits = false;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < Answer[i].size(); ++j)
            if (b.Show2[i][j].size() == 3)
                twoDigits = true;
    EXPECT_TRUE(twoDigits);
    EXPECT_EQ(b.Show3[0][0], "+a");
    // Seven letters a row, without ñ among them: counted from 0, u is letter 20, so row 2, column
    // 6, and z is 25, row 3, column 4. The two cells left over get a minus sign.
    EXPECT_EQ(b.Show3[2][6], "+u");
    EXPECT_EQ(b.Show3[3][4], "+z");
    EXPECT_EQ(b.Show3[3][5], "- ");
    EXPECT_EQ(b.Show3[3][6], "- ");
    EXPECT_EQ(b.Show3[4][0], "+á");
    EXPECT_EQ(b.Show3[4][6], "+ü");
}

TEST_F(WordBoards, SelectLettersWorkedExample)
{
    SetAnswers({"como", "vivimos", "hablas", "eres", "da", "he visto"});
    // Column 0 deals c, v, h with the draws 2, 2, 3; the rest take the low bound.
    Script({2, 2, 3});
    FillSelectBoard();
    auto& b = Boards();
    EXPECT_EQ(b.MaxLen[0], 8);
    // Shorter words are padded with = to the longest length, 8, and the offset differs by row:
    // eres gets two in front, da all six. The space in "he visto" becomes = as well.
    EXPECT_EQ(QStringList({Answer[0], Answer[1], Answer[2], Answer[3], Answer[4], Answer[5]}),
              QStringList({"como====", "vivimos=", "=hablas=", "==eres==", "======da", "he=visto"}));
    // The first 2 takes v, the second 2 finds v gone and walks on to h, and the 3 wraps round to
    // c.
    EXPECT_EQ(b.Show2[0][0], "+v");
    EXPECT_EQ(b.Show2[1][0], "+h");
    EXPECT_EQ(b.Show2[2][0], "+c");
    for (int r = 3; r < 6; ++r)
        EXPECT_EQ(b.Show2[r][0], "-=");
    // Row 4 has a filler here in the padded answers, yet it gets a letter: letters are dealt to
    // the top rows and the fillers sink to the bottom.
    EXPECT_EQ(b.Show2[4][3], "+v"); // column 3: o, i, b, r, v
    EXPECT_EQ(b.Show2[5][3], "-=");
    EXPECT_EQ(b.Show2[1][7], "+o"); // column 7: a, o
    EXPECT_EQ(b.Show2[2][7], "-=");
    // One draw per letter of the board.
    int letters = 0;
    for (int i = 0; i < 6; ++i)
        letters += static_cast<int>(Answer[i].size() - Answer[i].count(QLatin1Char('=')));
    EXPECT_EQ(static_cast<int>(draws.size()), letters);
    for (int i = 0; i < 6; ++i)
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(b.Show1[i][c], " ");
}

TEST_F(WordBoards, SelectLettersEqualLengthsHaveNoFillers)
{
    SetAnswers({"comes", "vives", "hablo", "miras", "tengo", "dices"});
    Seeded(9, true);
    FillSelectBoard();
    EXPECT_EQ(draws.size(), 30u);
    for (int c = 0; c < 5; ++c) {
        QString column, dealt;
        for (int r = 0; r < 6; ++r) {
            column += Answer[r].at(c);
            ASSERT_TRUE(Boards().Show2[r][c].startsWith('+'));
            dealt += Boards().Show2[r][c].mid(1);
        }
        // Letters may change rows but not columns, so both strings match once sorted.
        std::sort(column.begin(), column.end());
        std::sort(dealt.begin(), dealt.end());
        EXPECT_EQ(column, dealt);
    }
}

} // namespace
