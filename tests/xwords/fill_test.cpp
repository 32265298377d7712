// Choosing candidate words and filling a template by backtracking.

#include "XWordsFixture.h"

using namespace XWords;

namespace {

// Across word of 5 from (0, 0) (step 1) and down word of `downLen` from
// (0, 0) (step 2).
void CornerTemplate(int downLen)
{
    std::vector<std::tuple<int, int, QString>> cells{{0, 0, "W1A1D2"}};
    for (int c = 1; c < 5; ++c)
        cells.push_back({c, 0, "W"});
    for (int r = 1; r < downLen; ++r)
        cells.push_back({0, r, "W"});
    XWordsTest::UseTemplate(cells);
}

using MatchChars_ = XWordsTest;

TEST_F(MatchChars_, ProbesFromARandomStartAndWrapsAround)
{
    EmptyLists();
    for (const char* w : {"comer", "coser", "abrir", "cazar"})
        AddToXWordList(QString::fromUtf8(w), 0, 16, 0);
    // No fixed letter: the first free entry from the start g (g = n is entry 0).
    Script({2});
    EXPECT_EQ(MatchChars(5, 0), 2);
    Script({4});
    EXPECT_EQ(MatchChars(5, 0), 0);
    // 'c' first: from entry 3 the probes wrap to entry 0.
    CharsToMatch[1] = "c";
    PosnsToMatch[1] = 1;
    Script({3});
    EXPECT_EQ(MatchChars(5, 1), 3);
    XWordList[5][3].UsedStep = 2; // used words are passed over
    Script({3});
    EXPECT_EQ(MatchChars(5, 1), 0);
    CharsToMatch[2] = "s";
    PosnsToMatch[2] = 3;
    Script({3});
    EXPECT_EQ(MatchChars(5, 2), 1);
    CharsToMatch[2] = "q";
    EXPECT_EQ(MatchChars(5, 2), -1);
    EXPECT_EQ(MatchChars(6, 0), -1); // empty list
}

TEST_F(MatchChars_, LettersMatchExactlyByCodePoint)
{
    EmptyLists();
    AddToXWordList(QString::fromUtf8("oír"), 0, 16, 0);
    AddToXWordList(QString::fromUtf8("oir"), 1, 16, 0);
    EXPECT_EQ(nInList[3], 2);
    CharsToMatch[1] = QString::fromUtf8("í");
    PosnsToMatch[1] = 2;
    for (int g : {1, 2}) {
        Script({g});
        EXPECT_EQ(MatchChars(3, 1), 0);
    }
    CharsToMatch[1] = "i";
    for (int g : {1, 2}) {
        Script({g});
        EXPECT_EQ(MatchChars(3, 1), 1);
    }
    CharsToMatch[1] = "I";
    EXPECT_EQ(MatchChars(3, 1), -1);
}

using Fill = XWordsTest;

TEST_F(Fill, BacktracksAndNumbersTheItems)
{
    EmptyLists();
    AddToXWordList("abrir", 7, 16, 0); // entry 0: no down word starts with 'a'
    AddToXWordList("comer", 8, 0, 2);  // entry 1
    AddToXWordList("coser", 9, 15, 1); // entry 2
    CornerTemplate(5);
    Script({3, 1, 1, 1});
    ASSERT_TRUE(FillXWordGrid());
    EXPECT_EQ(LetterActual[0][0], "c");
    EXPECT_EQ(LetterActual[4][0], "r");
    EXPECT_EQ(LetterActual[0][2], "s");
    EXPECT_EQ(LetterActual[5][5], " ");
    // The word the backtrack took back stays used for the attempt.
    EXPECT_EQ(XWordList[5][0].UsedStep, 1);
    EXPECT_EQ(XWordList[5][1].UsedStep, 1);
    EXPECT_EQ(XWordList[5][2].UsedStep, 2);
    EXPECT_EQ(FillNo[0][0], 1);
    EXPECT_EQ(FillNo[0][1], 2);
    // Across before down at a shared start; list indexes become item numbers.
    EXPECT_EQ(TestDataIdx[0][0][0], 0);
    EXPECT_EQ(TestDataIdx[1][0][0], 1);
    EXPECT_EQ(VerbTestData::Index[0], 8);
    EXPECT_EQ(VerbTestData::Tense[0], 0);
    EXPECT_EQ(VerbTestData::Pronoun[0], 2);
    EXPECT_EQ(VerbTestData::Index[1], 9);
    EXPECT_EQ(VerbTestData::Tense[1], 15);
    EXPECT_TRUE(VerbTestData::Positive[1]);
    EXPECT_EQ(VerbTestData::ClueNo[0], 1);
    EXPECT_EQ(VerbTestData::ClueNo[1], 1);
    EXPECT_EQ(CluesIdx[0][0], 0);
    EXPECT_EQ(CluesIdx[1][0], 1);
    EXPECT_EQ(CluesIdx[0][1], -1);
    EXPECT_EQ(nClueLines, 1);
    EXPECT_EQ(ClueNoIdx[1][0][0], 0);
    EXPECT_EQ(ClueToGridCol[1][0], 0);
    EXPECT_EQ(ClueToGridRow[1][0], 0);
    EXPECT_EQ(nCharsAns[1][0][0], 5);
    EXPECT_EQ(Selection().SelectedCol, 0);
    EXPECT_EQ(Selection().SelectedRow, 0);
}

TEST_F(Fill, DeadEndAtTheFirstStepFails)
{
    EmptyLists();
    AddToXWordList("abrir", 0, 16, 0);
    CornerTemplate(4);             // no word of 4 letters
    EXPECT_FALSE(FillXWordGrid()); // step 2 has no candidate and the slot's letter is step 1's

    EmptyLists();
    AddToXWordList("abri", 0, 16, 0);
    CornerTemplate(4); // no word of 5 letters for step 1
    EXPECT_FALSE(FillXWordGrid());
}

TEST_F(Fill, GivesUpAtTheHundredAndFirstDeadEnd)
{
    EmptyLists();
    for (int i = 0; i < 150; ++i)
        AddToXWordList("zzzzz", i, 16, 0);
    AddToXWordList("abcd", 0, 16, 0);
    CornerTemplate(4);
    Preferences::RndNum.Seed(5);
    EXPECT_FALSE(FillXWordGrid());
    int used = 0;
    for (int i = 0; i < 150; ++i)
        used += XWordList[5][i].UsedStep >= 0;
    EXPECT_EQ(used, 101); // one fresh word per dead end, then the attempt ends
}

TEST_F(Fill, OneFormMayFillTwoSlots)
{
    // A grid may hold one form twice: two entries "dar", across and down.
    EmptyLists();
    AddToXWordList("dar", 0, 16, 0);
    AddToXWordList("dar", 1, 1, 0);
    UseTemplate({{0, 0, "W1A1D2"}, {1, 0, "W"}, {2, 0, "W"}, {0, 1, "W"}, {0, 2, "W"}});
    Preferences::RndNum.Seed(3);
    for (int run = 0; run < 20; ++run) {
        ASSERT_TRUE(FillXWordGrid());
        EXPECT_EQ(LetterActual[0][0], "d");
        const int across = WordsUsedIdx[1], down = WordsUsedIdx[2];
        EXPECT_NE(across, down);
    }
}

TEST_F(Fill, StoredTemplatesFillFromARichList)
{
    // Every letter pattern exists: words of one letter repeated, all lengths.
    EmptyLists();
    for (int len = 3; len <= 11; ++len)
        for (int k = 0; k < 200; ++k)
            AddToXWordList(QString(len, QChar('a')), k, 16, 0);
    Preferences::RndNum.Seed(13);
    Init();
    for (int s = 0; s < NumSizes; ++s)
        for (int t = 0; t < NumTemplates; ++t) {
            GetGridFromStr(s, t);
            ASSERT_TRUE(FillXWordGrid()) << s << ":" << t;
            int across = 0, down = 0;
            for (int line = 0; line < MaxClueLines; ++line) {
                across += CluesIdx[0][line] >= 0;
                down += CluesIdx[1][line] >= 0;
            }
            EXPECT_EQ(nClueLines, std::max(across, down));
            // Items run 0..n-1 in reading order of their first cells.
            int expect = 0;
            for (int r = 0; r < ThisGridSize; ++r)
                for (int c = 0; c < ThisGridSize; ++c)
                    for (int d = 0; d < 2; ++d)
                        if (TestDataIdx[d][c][r] >= 0) {
                            EXPECT_EQ(TestDataIdx[d][c][r], expect++);
                        }
            EXPECT_EQ(expect, across + down);
        }
}

} // namespace
