// Drawing one item: the order and ranges of the random draws, the walk over
// the filtered verbs, and the draws that must never come from an empty range.
#include "GenFixture.h"

#include "generate/xwords/XWords.h"

using namespace VerbTestData;
using Draws = std::vector<std::pair<int, int>>;

namespace {

class DrawItem : public GenTest {
protected:
    void SetUpTest()
    {
        ASSERT_TRUE(Init());
        messages.clear();
    }
};

TEST_F(DrawItem, DrawOrderOfAVerbTestItem)
{
    const int first = FakeVerbs::AddMany(3);
    VerbTestMode();
    TickTenses({0, 1});
    SetUpTest();
    Script({2, 2, 4});
    ASSERT_TRUE(GetNextWord(0));
    EXPECT_EQ(draws, (Draws{{1, 3}, {1, 2}, {1, 6}}));
    EXPECT_EQ(Index[0], first + 1);
    EXPECT_EQ(Tense[0], 1);
    EXPECT_EQ(Pronoun[0], 3);
    EXPECT_EQ(LastTestIdx, 2);
    EXPECT_EQ(Score[0], -1);
    EXPECT_EQ(Score2[0], -1);
    EXPECT_EQ(TotalScore[0], 0);
    EXPECT_FALSE(StemStr[0].isEmpty());
}

TEST_F(DrawItem, OneVerbIsTriedAgainAndTwoVerbsAlternate)
{
    const int first = FakeVerbs::AddMany(1);
    VerbTestMode();
    SetUpTest();
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(GetNextWord(i));
        EXPECT_EQ(Index[i], first);
    }

    FakeVerbs::AddMany(1);
    SetUpTest();
    Script({1, 1, 1, 1, 1, 1, 1, 1, 1});
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(GetNextWord(i));
    // Position 1 is drawn each time, and the position tried last is skipped,
    // also the one the previous test tried last.
    EXPECT_EQ(Index[0], first + 1);
    EXPECT_EQ(Index[1], first);
    EXPECT_EQ(Index[2], first + 1);
}

TEST_F(DrawItem, GamesNeverRepeatAVerb)
{
    FakeVerbs::AddMany(6);
    WordGameMode(2);
    SetUpTest();
    std::set<int> verbs;
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(GetNextWord(i));
        verbs.insert(Index[i]);
    }
    EXPECT_EQ(verbs.size(), 6u);
    EXPECT_FALSE(GetNextWord(6)); // every verb is taken
}

TEST_F(DrawItem, RegularityRejectionMovesToTheNextPosition)
{
    const int first = FakeVerbs::AddMany(3);
    FakeVerbs::Mark(first, 0, 3);
    VerbTestMode();
    SetVerbTypes({0, 3, 6, 10});
    SetUpTest();
    // first is irregular in the present and not on the list of regular ones:
    // the filter already leaves it out.
    EXPECT_EQ(nVerbsInList, 2);

    // With the present and the preterite it passes the filter, but a present
    // item of it is rejected and the walk goes on to the next position.
    TickTenses({0, 1});
    SetUpTest();
    EXPECT_EQ(nVerbsInList, 3);
    LastTestIdx = 0;
    Script({1, 1, 1, 1});
    ASSERT_TRUE(GetNextWord(0));
    EXPECT_EQ(draws, (Draws{{1, 3}, {1, 2}, {1, 2}, {1, 6}}));
    EXPECT_EQ(Index[0], first + 1);

    // On a custom list every tense is accepted.
    Sel().CustomListSelected = true;
    Sel().CustomListNo = 0;
    Preferences::CustomLists[0].fill(true);
    SetUpTest();
    LastTestIdx = 0;
    Script({1, 1, 1});
    ASSERT_TRUE(GetNextWord(0));
    EXPECT_EQ(Index[0], first);
}

TEST_F(DrawItem, ImperativeSignAndPersonDraws)
{
    const int first = FakeVerbs::AddMany(12);
    VerbTestMode();
    TickTenses({15});
    TickPronouns({0, 2, 5});
    SetUpTest();
    Script({3, 1, 2, 2}); // position, tense, sign (negative), person
    ASSERT_TRUE(GetNextWord(0));
    EXPECT_EQ(draws, (Draws{{1, 12}, {1, 1}, {1, 2}, {1, 2}}));
    EXPECT_EQ(Index[0], first + 2);
    EXPECT_EQ(Tense[0], 15);
    EXPECT_FALSE(Positive[0]);
    EXPECT_EQ(Pronoun[0], 4); // box 5 (ellos / ellas / ustedes) is ustedes
    EXPECT_EQ(Answer[0], VerbList::Imperative[Index[0]][9]);

    // Puzzles and games: always positive, no sign draw.
    WordGameMode(2);
    TickTenses({15});
    SetUpTest();
    Script({1, 1, 4});
    ASSERT_TRUE(GetNextWord(0));
    EXPECT_EQ(draws, (Draws{{1, 12}, {1, 1}, {1, 5}}));
    EXPECT_TRUE(Positive[0]);
    EXPECT_EQ(Pronoun[0], 3);
}

TEST_F(DrawItem, NeverShowVosotrosSkipsItsBoxInEveryDraw)
{
    FakeVerbs::AddMany(12);
    Preferences::NoShowVOS = true;
    CrosswordMode(2);
    SetUpTest();
    XWords::ThisGridSize = 20;
    Script({1, 1, 5});
    ASSERT_TRUE(GetNextWord(0));
    EXPECT_EQ(draws.back(), std::make_pair(1, 5));
    EXPECT_EQ(Pronoun[0], 5);

    // A verb test with the vosotros box still ticked counts and draws alike.
    VerbTestMode();
    SetUpTest();
    EXPECT_EQ(nPronouns, 5);
    Script({2, 1, 5});
    ASSERT_TRUE(GetNextWord(0));
    EXPECT_EQ(draws.back(), std::make_pair(1, 5));
    EXPECT_EQ(Pronoun[0], 5);
    EXPECT_EQ(Answer[0], VerbList::Present[Index[0]][5]);
}

TEST_F(DrawItem, ThirdPersonOnlyVerbs)
{
    const int llover = FakeVerbs::Add("llover", "rain", {.ending = 1, .third = 1});
    const int gustar = FakeVerbs::Add("gustar", "please", {.third = 2});
    FakeVerbs::AddMany(10);
    VerbTestMode();
    Sel().vt0rbTest(0).Value = false;
    Sel().vt0rbTest(1).Value = true;
    TickTenses({0, 15});
    TickPronouns({1, 5});
    SetUpTest();
    // llover needs él: the walk passes it. gustar gets ellos, and never the
    // imperative: the tense is drawn from 1..1.
    LastTestIdx = 0;
    Script({1, 1});
    ASSERT_TRUE(GetNextWord(0));
    EXPECT_EQ(Index[0], gustar);
    EXPECT_EQ(Tense[0], 0);
    EXPECT_EQ(Pronoun[0], 5);
    EXPECT_EQ(draws, (Draws{{1, 11}, {1, 1}})); // llover is filtered out

    TickPronouns({2});
    SetUpTest();
    LastTestIdx = 0;
    Script({1, 1});
    ASSERT_TRUE(GetNextWord(0));
    EXPECT_EQ(Index[0], llover);
    EXPECT_EQ(Pronoun[0], 2);
}

TEST_F(DrawItem, NoDrawFromAnEmptyRangeForThirdPersonVerbsWithImperativeAndInfinitive)
{
    FakeVerbs::Add("llover", "rain", {.ending = 1, .third = 1});
    FakeVerbs::Add("nevar", "snow", {.third = 1});
    const int first = FakeVerbs::AddMany(6);
    WordGameMode(0);
    TickTenses({15, 16});
    SetUpTest();
    EXPECT_EQ(nVerbsInList, 8);
    LastTestIdx = 0;
    Script({1}); // position 1: llover; then nevar; then the first normal verb
    ASSERT_TRUE(GetNextWord(0));
    EXPECT_EQ(emptyDraws, 0);
    EXPECT_EQ(Index[0], first);
    EXPECT_EQ(draws[0], std::make_pair(1, 8));
    EXPECT_EQ(draws[1], std::make_pair(1, 2)); // the first tense draw is the normal verb's

    // With only such verbs left, the item cannot be drawn.
    FakeVerbs::Reset();
    FakeVerbs::Add("llover", "rain", {.ending = 1, .third = 1});
    VerbList::InThis[1] = true;
    nVerbsInList = 1;
    Seeded(3);
    EXPECT_FALSE(GetNextWord(0));
    EXPECT_EQ(emptyDraws, 0);
}

TEST_F(DrawItem, OnlyTheInfinitiveGivesInfinitiveItems)
{
    FakeVerbs::AddMany(6);
    WordGameMode(2);
    TickTenses({16});
    SetUpTest();
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(GetNextWord(i));
        EXPECT_EQ(Tense[i], 16);
        EXPECT_EQ(Pronoun[i], -1);
        EXPECT_EQ(Answer[i], VerbList::Infinitive[Index[i]]);
    }
}

TEST_F(DrawItem, ScrambledWordsKeepTheirSeparators)
{
    const int comer = FakeVerbs::Add("comer", "eat", {.ending = 1});
    FakeVerbs::AddMany(5);
    WordGameMode(0);
    TickTenses({7});
    SetUpTest();
    // comer, tense 1/1, person yo; then "he" from h, e and "comido" in order
    // o, d, i, m, c, o.
    Script({comer, 1, 1, 2, 1, 6, 5, 4, 3, 1, 1});
    ASSERT_TRUE(GetNextWord(0));
    EXPECT_EQ(Answer[0], "he=comido");
    EXPECT_EQ(Scrambled[0], "eh=odimco");
    // One draw per letter over the letters still left of its own word.
    ASSERT_EQ(draws.size(), 11u);
    EXPECT_EQ(Draws(draws.begin() + 1, draws.end()),
              (Draws{{1, 1}, {1, 6}, {1, 2}, {1, 1}, {1, 6}, {1, 5}, {1, 4}, {1, 3}, {1, 2}, {1, 1}}));
}

TEST_F(DrawItem, LongAnswersAreRefusedInWordGames)
{
    const int longVerb = FakeVerbs::Add("desenmascararíamosaquíademásdeotrascosas", "unmask");
    const int first = FakeVerbs::AddMany(6);
    WordGameMode(3);
    SetUpTest();
    LastTestIdx = 0;
    Script({longVerb, 1}); // the long verb's first position, then the walk goes on
    ASSERT_TRUE(GetNextWord(0));
    EXPECT_EQ(Index[0], first);
    EXPECT_LE(Answer[0].size(), 31);
    // A verb test takes it as it is.
    VerbTestMode();
    SetUpTest();
    LastTestIdx = 0;
    Script({longVerb, 1, 1});
    ASSERT_TRUE(GetNextWord(0));
    EXPECT_EQ(Index[0], longVerb);
    EXPECT_GT(Answer[0].size(), 31);
}

TEST_F(DrawItem, MinimumLengthGivesUpAfterTwentyDraws)
{
    FakeVerbs::AddMany(12); // every present form is at most 7 letters
    CrosswordMode(0);
    SetUpTest();
    Seeded(5, true);
    EXPECT_FALSE(GetNextMinWord(8, 0));
    int positions = 0;
    for (const auto& d : draws)
        if (d == std::make_pair(1, 12))
            ++positions;
    EXPECT_EQ(positions, 20);
    EXPECT_TRUE(GetNextMinWord(5, 0));
    EXPECT_GE(Answer[0].size(), 5);
}

TEST_F(DrawItem, WordSearchAnswersFitTheGrid)
{
    FakeVerbs::AddMany(12);
    CrosswordMode(2);
    TickTenses({6, 14}); // participles of 6, compound forms of 13 or 14 characters
    SetUpTest();
    XWords::ThisGridSize = 12;
    EXPECT_FALSE(GetNextMinWord(13, 0));
    XWords::ThisGridSize = 14;
    EXPECT_TRUE(GetNextMinWord(13, 0));
    EXPECT_EQ(Tense[0], 14);
}

// A linked-verb item draws its position, then its first verb among the ticked
// first-verb boxes, then its person among the ticked persons; it has no tense.
TEST_F(DrawItem, DrawOrderOfALinkedVerbItem)
{
    const int comer = FakeVerbs::Add("comer", "eat", {.ending = 1});
    FakeVerbs::AddMany(2);
    LinkVerbMode();
    Sel().vt0cbLV(0).Value = false;
    for (int k : {2, 5, 9})
        Sel().vt0cbLV(k).Value = true;
    TickPronouns({1, 3});
    SetUpTest();
    LastTestIdx = 0;
    Tense[0] = 11;
    Script({comer, 2, 2});
    ASSERT_TRUE(GetNextWord(0));
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[1], std::make_pair(1, 3));
    EXPECT_EQ(draws[2], std::make_pair(1, 2));
    EXPECT_EQ(Index[0], comer);
    EXPECT_EQ(LinkVerb[0], 5); // the second ticked first verb
    EXPECT_EQ(Pronoun[0], 3);  // the second ticked person
    EXPECT_EQ(Tense[0], 11);   // left as it was
    EXPECT_EQ(Answer[0], QStringLiteral("tenemos que "));
    EXPECT_EQ(Infin[0], QStringLiteral("comer"));
    EXPECT_EQ(EngTrans[0], QStringLiteral("we have to eat"));
    EXPECT_EQ(PronounStr[0], QStringLiteral("nosotros"));
    EXPECT_EQ(Score[0], -1);
    EXPECT_EQ(Score2[0], -1);
}

} // namespace
