// Every activity generated from the shipped verb list with the real puzzle
// builders, as Start and "New test" / "New puzzle" run it.
#include "GenFixture.h"

#include "generate/xwords/XWords.h"

#include <random>

using namespace VerbTestData;

namespace {

// These tests run whole activities on the shipped verb list, with the real puzzle builders, and
// check that the items produced are sound. The suite sets up XWords once, while SetUp rebuilds the
// verb table and reseeds before each test, so that no test depends on another. An activity is one
// Init followed by one or more calls of Generate, and CheckItems then inspects the resulting
// items. The last test does the same for selections ticked at random, where a refusal is allowed.
class RealTable : public GenTest {
protected:
    static void SetUpTestSuite()
    {
        VerbList::ResetTable();
        VerbList::BuildTable();
        XWords::Init();
    }
    void SetUp() override
    {
        // The base SetUp has to run first, because it replaces the table; rebuilding before it
        // would leave the tests on the small one.
        GenTest::SetUp();
        // The fixture left a small hand-made table: build the shipped one again.
        VerbList::ResetTable();
        VerbList::BuildTable();
        Seeded(4242);
    }
    // Start, then "New test" twice.
    void StartAndRepeat(const char* name)
    {
        SCOPED_TRACE(name);
        messages.clear();
        // A failed ASSERT leaves only this helper, so the calling test still goes on to its next
        // activity.
        ASSERT_TRUE(Init());
        for (int round = 0; round < 3; ++round) {
            // Clearing in each round means that only messages from this Generate count; those from
            // Init are not checked.
            messages.clear();
            ASSERT_TRUE(Generate());
            EXPECT_TRUE(messages.empty());
            if (Sel().Crosswords) {
                ASSERT_GT(XWords::nClueLines, 0);
                if (!Sel().vt0rbXWord(1).Value) {
                    EXPECT_EQ(XWords::ThisGrid, -1);
                }
            } else {
                CheckItems(nVerbsInTest);
            }
        }
    }
};

TEST_F(RealTable, EveryActivity)
{
    // Guards against running the whole test on a short table.
    ASSERT_GE(VerbList::nVerbs, 700);
    VerbTestMode();
    TickTenses({0, 1, 7});
    StartAndRepeat("verb test");
    Sel().vt0rbTest(0).Value = false;
    Sel().vt0rbTest(1).Value = true;
    TickTenses({8, 9, 15});
    StartAndRepeat("translation test");
    LinkVerbMode();
    for (int k = 0; k < Sel().vt0cbLV.Count; ++k)
        Sel().vt0cbLV(k).Value = true;
    StartAndRepeat("linked verbs");
    for (int game = 0; game < 4; ++game) {
        WordGameMode(game);
        TickTenses({0, 2, 10, 16});
        StartAndRepeat("word game");
    }
    CrosswordMode(0);
    TickTenses({0, 1, 3});
    StartAndRepeat("free format crossword");
    CrosswordMode(1);
    TickTenses({0, 1, 2, 3, 4});
    StartAndRepeat("standard crossword");
    CrosswordMode(2);
    StartAndRepeat("word search");
    CrosswordMode(3);
    Sel().nSearchWords = 25;
    StartAndRepeat("word search in all directions");
    EXPECT_EQ(emptyDraws, 0);
}

TEST_F(RealTable, WordSearchAndFreeFormatItemsMatchTheirGrid)
{
    CrosswordMode(2);
    TickTenses({0, 1, 2});
    ASSERT_TRUE(Init());
    ASSERT_TRUE(Generate());
    for (int k = 0; k < XWords::nClueLines; ++k) {
        SCOPED_TRACE(k);
        EXPECT_GE(Answer[k].size(), 3);
        // A word longer than the side of the grid could not be placed in a straight line.
        EXPECT_LE(Answer[k].size(), XWords::ThisGridSize);
    }
    CheckItems(XWords::nClueLines);

    CrosswordMode(0);
    TickTenses({0, 1, 2});
    ASSERT_TRUE(Init());
    ASSERT_TRUE(Generate());
    EXPECT_GE(Answer[0].size(), 8);
    EXPECT_EQ(emptyDraws, 0);
}

TEST_F(RealTable, RandomSelectionsGiveSoundItems)
{
    std::mt19937 pick(5);
    int generated = 0;
    for (int round = 0; round < 400; ++round) {
        const int mode = RandomMode(pick);
        // The conditions stand before pick(), so no number is drawn when they are false.
        // Reordering them would shift every later choice and change all the selections that
        // follow. Tense 16 is ticked only from mode 2 up, and mode 1 gets no tenses.
        for (int k = 0; k < Sel().vt0cbTense.Count; ++k)
            Sel().vt0cbTense(k).Value = mode != 1 && (k < 16 || mode >= 2) && pick() % 4 == 0;
        for (int b = 0; b < Sel().vt0cbPronoun.Count; ++b)
            Sel().vt0cbPronoun(b).Value = pick() % 2 == 0;
        for (int k = 0; k < Sel().vt0cbVerbTypes.Count; ++k)
            Sel().vt0cbVerbTypes(k).Value = pick() % 3 != 0;
        for (int k = 0; k < Sel().vt0cbLV.Count; ++k)
            Sel().vt0cbLV(k).Value = pick() % 3 == 0;
        Preferences::NoShowVOS = pick() % 2 == 0;
        messages.clear();
        // Random boxes may leave nothing to ask, so a refusal by Init just skips the round.
        if (!Init())
            continue;
        messages.clear();
        if (!Generate()) {
            // When Generate gives up it must say so exactly once.
            EXPECT_EQ(messages.size(), 1u);
            continue;
        }
        ++generated;
        // Free format crosswords pass 0, so no clue lines are checked for them here.
        if (Sel().Crosswords)
            CheckItems(Sel().vt0rbXWord(0).Value ? 0 : XWords::nClueLines);
        else
            CheckItems(nVerbsInTest);
    }
    EXPECT_EQ(emptyDraws, 0);
    // Skipped rounds pass silently; this makes sure that over 100 of the 400 really produced
    // something.
    EXPECT_GT(generated, 100);
}

} // namespace
