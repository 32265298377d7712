// The generation driver: item tests, the three puzzles against stand-in
// builders, their messages, and a failed generation leaving the current
// activity as it was.
#include "GenFixture.h"

#include "generate/PuzzleBuilders.h"
#include "generate/xwords/XWords.h"

using namespace VerbTestData;

namespace {

// Checks Generate as a whole: what it leaves behind on success, and that a failure puts the old
// activity back. The puzzle tests swap the builder functions for fakes with a chosen outcome, so
// the choice of attempt, grid side and template can be followed without building a puzzle. Failure
// tests call MarkCurrentActivity, then Generate, then ExpectCurrentActivityKept, which looks for
// the same marks, so the values in the two helpers must agree. ExpectEndState holds the checks
// shared by the successful runs.
class Driver : public GenTest {
protected:
    // Stand-in builders: attempt k places counts[k] words and leaves k + 1
    // as its mark in the grid and in item 0.
    void FakeAttempts(std::vector<int> counts, bool wordSearch)
    {
        // Reset so that a second call within one test numbers its attempts from 1 again; clueCalls
        // is not reset and adds up.
        attempts = 0;
        sides.clear();
        auto attempt = [this, counts]() {
            const int k = attempts++;
            sides.push_back(XWords::ThisGridSize);
            XWords::LetterActual[0][0] = QString::number(k + 1);
            Index[0] = 100 + k;
            // Attempts beyond the list place nothing, so {1} means one word and then zeros.
            return k < static_cast<int>(counts.size()) ? counts[k] : 0;
        };
        PuzzleBuilders& b = CurrentPuzzleBuilders();
        if (wordSearch)
            b.FillWordSearch = attempt;
        else
            b.FillFreeGrid = attempt;
        b.FillFreeClues = [this] { ++clueCalls; };
    }
    // A current activity to be kept when generation fails.
    void MarkCurrentActivity()
    {
        for (int i = 0; i < MaxItems; ++i) {
            Index[i] = 500 + i;
            Answer[i] = QStringLiteral("old %1").arg(i);
        }
        Boards().Show1[0][0] = "old";
        Boards().FromRow = 3;
        XWords::LetterActual[0][0] = "old";
        XWords::ThisGridSize = 13;
        ThisTest = 4;
    }
    void ExpectCurrentActivityKept()
    {
        for (int i = 0; i < MaxItems; ++i) {
            EXPECT_EQ(Index[i], 500 + i);
            EXPECT_EQ(Answer[i], QStringLiteral("old %1").arg(i));
        }
        EXPECT_EQ(Boards().Show1[0][0], "old");
        EXPECT_EQ(Boards().FromRow, 3);
        EXPECT_EQ(XWords::LetterActual[0][0], "old");
        EXPECT_EQ(XWords::ThisGridSize, 13);
        EXPECT_EQ(ThisTest, 4);
    }
    void ExpectOneMessage(const QString& message, const QString& explanation = {})
    {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].message, message);
        EXPECT_EQ(messages[0].explanation, explanation);
        EXPECT_FALSE(messages[0].showCancel);
    }
    void ExpectEndState()
    {
        EXPECT_EQ(ThisTest, 0);
        EXPECT_EQ(ShowTestNo, 0);
        EXPECT_EQ(Boards().FromRow, -1);
        EXPECT_EQ(Boards().FromCol, -1);
        for (bool c : Boards().CheckIt)
            EXPECT_FALSE(c);
    }

    int attempts = 0;
    int clueCalls = 0;
    std::vector<int> sides;
};

TEST_F(Driver, VerbTestsAndTheirInfinitiveColumn)
{
    FakeVerbs::AddMany(12);
    VerbTestMode();
    ASSERT_TRUE(Init());
    // Left-over state on purpose, so that ExpectEndState proves a reset by Generate rather than
    // values from Init.
    ThisTest = 5;
    Boards().CheckIt[2] = true;
    Boards().FromCol = 4;
    ASSERT_TRUE(Generate());
    ExpectEndState();
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Boards().Show1[0][i], VerbList::Infinitive[Index[i]]);

    Sel().vt0rbTest(0).Value = false;
    Sel().vt0rbTest(1).Value = true;
    ASSERT_TRUE(Generate());
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Boards().Show1[0][i], " ");

    LinkVerbMode();
    ASSERT_TRUE(Init());
    Boards().Show1[0][0] = "kept";
    ASSERT_TRUE(Generate());
    EXPECT_EQ(Boards().Show1[0][0], "kept");
}

TEST_F(Driver, AnItemThatCannotBeDrawnLeavesTheCurrentTest)
{
    FakeVerbs::AddMany(7);
    WordGameMode(1);
    nVerbsInTest = 16; // more than the seven verbs: item 7 cannot be drawn
    Check();
    GetVerbList();
    // Set by hand, since Init is not called here. Items 0 to 6 use up the seven verbs and
    // overwrite their marks before item 7 fails, so the test shows a real restore.
    nTenses = 1;
    nPronouns = 6;
    nPronounsImp = 5;
    MarkCurrentActivity();
    EXPECT_FALSE(Generate());
    ExpectOneMessage("Error creating test");
    ExpectCurrentActivityKept();
}

TEST_F(Driver, EveryWordGameGetsItsBoard)
{
    FakeVerbs::AddMany(20);
    for (int game = 0; game < 4; ++game) {
        SCOPED_TRACE(game);
        WordGameMode(game);
        ASSERT_TRUE(Init());
        // Emptied for each game, so that cells from the game before can't satisfy the checks.
        Boards() = GameBoards{};
        // -7 can't be a length, so it shows that games 0 to 2 leave MaxLen alone.
        Boards().MaxLen[0] = -7;
        ASSERT_TRUE(Generate());
        ExpectEndState();
        EXPECT_EQ(Boards().Show2[0][0].left(1), "+");
        EXPECT_EQ(Boards().Show3[0][0], game == 2 ? "+a" : "");
        EXPECT_EQ(Boards().MaxLen[0], game == 3 ? Answer[0].size() : -7);
    }
}

TEST_F(Driver, FreeFormatKeepsItsBestAttempt)
{
    CrosswordMode(0);
    nVerbsInTest = 15;
    // No attempt places all 15 words, so all five are used. Attempt 2 is the first to reach 12,
    // and the equal attempt 4 doesn't replace it. Its items come back with its grid: Index[0] is
    // 100 + 1.
    FakeAttempts({9, 12, 10, 12, 8}, false);
    ASSERT_TRUE(Generate());
    EXPECT_EQ(attempts, 5);
    EXPECT_EQ(XWords::LetterActual[0][0], "2");
    EXPECT_EQ(Index[0], 101);
    EXPECT_EQ(XWords::ThisGrid, -1);
    EXPECT_EQ(clueCalls, 1);
    ExpectEndState();

    // Placing all 15 words on the first attempt ends the search, so the 3 is not reached.
    FakeAttempts({15, 3}, false);
    ASSERT_TRUE(Generate());
    EXPECT_EQ(attempts, 1);
    EXPECT_TRUE(messages.empty());
}

TEST_F(Driver, FreeFormatWithNothingPlacedFails)
{
    CrosswordMode(0);
    nVerbsInTest = 15;
    FakeAttempts({0, 0, 0, 0, 0}, false);
    MarkCurrentActivity();
    EXPECT_FALSE(Generate());
    EXPECT_EQ(attempts, 5);
    EXPECT_EQ(clueCalls, 0);
    ExpectOneMessage("Error creating crossword puzzle");
    ExpectCurrentActivityKept();
}

TEST_F(Driver, WordSearchSidesGrow)
{
    // The side starts at the word count, but at 10 for 8 words, and grows by one per attempt; for
    // 21 and 25 words it stays at 25. The search stops once all words are placed; otherwise the
    // first of the best counts wins, and a count of -1 loses like any low one. kept is 0 when
    // nothing was placed.
    struct Case {
        int words;
        std::vector<int> counts;
        std::vector<int> sides;
        int kept; // the attempt whose grid is kept (1-based)
    } cases[] = {
        {12, {1, 2, 3, 4, 5}, {12, 13, 14, 15, 16}, 5},
        {12, {11, 12}, {12, 13}, 2},
        {25, {20, 25}, {25, 25}, 2},
        {25, {20, 23, 21, 23, 22}, {25, 25, 25, 25, 25}, 2},
        {8, {0, 0, 0, 0, 0}, {10, 11, 12, 13, 14}, 0},
        {8, {7, -1, 5, 6, 2}, {10, 11, 12, 13, 14}, 1},
        {18, {1, 1, 1, 1, 1}, {18, 19, 20, 21, 22}, 1},
        {21, {1}, {25, 25, 25, 25, 25}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.words << " words");
        CrosswordMode(2);
        nVerbsInTest = c.words;
        FakeAttempts(c.counts, true);
        MarkCurrentActivity();
        // Typed letters and the selection of the old puzzle must be gone after a success.
        XWords::LetterTyped[3][3] = "x";
        XWords::Selection().SelectedCol = 5;
        messages.clear();
        const bool ok = Generate();
        EXPECT_EQ(sides, c.sides);
        if (c.kept == 0) {
            EXPECT_FALSE(ok);
            ExpectOneMessage("Error creating word search puzzle");
            ExpectCurrentActivityKept();
            continue;
        }
        ASSERT_TRUE(ok);
        const int best = c.counts[c.kept - 1];
        EXPECT_EQ(XWords::LetterActual[0][0], QString::number(c.kept));
        // The side goes back with the grid: for 18 words the attempts grow to 22, but the first is
        // kept, so 18 is expected.
        EXPECT_EQ(XWords::ThisGridSize, c.sides[c.kept - 1]);
        EXPECT_EQ(XWords::nClueLines, best);
        for (int k = 0; k < best; ++k)
            EXPECT_EQ(XWords::CluesIdx[0][k], k);
        EXPECT_EQ(XWords::LetterTyped[3][3], "");
        EXPECT_EQ(XWords::Selection().SelectedCol, -1);
        EXPECT_EQ(XWords::Selection().SelectedRow, -1);
        EXPECT_EQ(XWords::ThisGrid, -1);
        ExpectEndState();
    }
}

TEST_F(Driver, StandardCrosswordShiftsThePreviousTemplate)
{
    CrosswordMode(1);
    Sel().GridSizeIdx = 3;
    std::vector<std::pair<int, int>> loaded;
    int fills = 0;
    PuzzleBuilders& b = CurrentPuzzleBuilders();
    b.GetGridFromStr = [&](int size, int t) { loaded.emplace_back(size, t); };
    b.FillXWordGrid = [&] { return ++fills == 3; };
    XWords::XWordList[5][17].UsedStep = 4;

    XWords::LastGridIdx = 14;
    // Template 14 was used last, so drawing it shifts to the next one, which wraps to 0. 3 and 7
    // are used as drawn, and the third fill succeeds.
    Script({14, 3, 7});
    ASSERT_TRUE(Generate());
    EXPECT_EQ(loaded, (std::vector<std::pair<int, int>>{{2, 0}, {2, 3}, {2, 7}}));
    EXPECT_EQ(XWords::LastGridIdx, 7);
    EXPECT_EQ(XWords::ThisGrid, 7);
    EXPECT_EQ(XWords::XWordList[5][17].UsedStep, -1);
    for (const auto& d : draws)
        EXPECT_EQ(d, std::make_pair(0, 14));
    ExpectEndState();

    loaded.clear();
    fills = 0;
    XWords::LastGridIdx = 3;
    // The draw is compared with the template of the last finished puzzle, not the last one tried:
    // each 3 shifts to 4, so 4 is loaded three times.
    Script({3, 3, 3});
    ASSERT_TRUE(Generate());
    EXPECT_EQ(loaded, (std::vector<std::pair<int, int>>{{2, 4}, {2, 4}, {2, 4}}));
}

TEST_F(Driver, StandardCrosswordGivesUpAfterFortyOneTries)
{
    CrosswordMode(1);
    int tries = 0;
    PuzzleBuilders& b = CurrentPuzzleBuilders();
    b.GetGridFromStr = [](int, int) {};
    b.FillXWordGrid = [&] { ++tries; return false; };
    // Must still be 6 at the end: a template is remembered after a success, not while trying.
    XWords::LastGridIdx = 6;
    MarkCurrentActivity();
    EXPECT_FALSE(Generate());
    EXPECT_EQ(tries, 41);
    EXPECT_EQ(XWords::LastGridIdx, 6);
    ExpectOneMessage("The options selected do not provide enough variety for the specified crossword puzzle",
                     "Please expand the selection criteria, and/or reduce the crossword size.");
    ExpectCurrentActivityKept();
}

} // namespace
