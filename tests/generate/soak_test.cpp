// Seeded soak: thousands of items under the default and under wide and
// random selections, each checked for a stale person, an empty answer, an
// index outside the filter and a draw from an empty range.
#include "GenFixture.h"

#include "generate/PuzzleBuilders.h"
#include "generate/xwords/XWords.h"

#include <random>

using namespace VerbTestData;

namespace {

class Soak : public GenTest {
protected:
    void SetUp() override
    {
        GenTest::SetUp();
        // A varied table: every ending and frequency, reflexive, third-person
        // only, special and e>ye verbs, with change marks here and there.
        std::mt19937 rng(99);
        for (int i = 0; i < 90; ++i) {
            FakeVerbs::Options o;
            o.ending = i % 4;
            o.common = (i / 4) % 3;
            o.reflexive = i % 7 == 3;
            o.third = i % 11 == 5 ? 1 : i % 13 == 6 ? 2
                                                    : 0;
            o.special = i % 17 == 9;
            o.stemChange = i % 19 == 2 ? 3 : 0;
            const int v = FakeVerbs::AddMany(1, o);
            for (int k : {0, 1, 2, 3, 4, 5, 6, 8, 9, 15})
                if (rng() % 4 == 0)
                    FakeVerbs::Mark(v, k, 1 + static_cast<int>(rng() % 3));
        }
        FakeVerbs::Add("ir", "go", {.ending = 2});
        FakeVerbs::Add("ser", "be", {.ending = 1});
        replyToQuestions = true;
        // The puzzles draw their words as the builders do, without a grid.
        PuzzleBuilders& b = CurrentPuzzleBuilders();
        b.FillFreeGrid = [] {
            int placed = 0;
            while (placed < nVerbsInTest && GetNextMinWord(placed == 0 ? 8 : 5, placed))
                ++placed;
            return placed;
        };
        b.FillFreeClues = [] {};
        b.FillWordSearch = [] {
            for (int i = 0; i < nVerbsInTest; ++i)
                if (!GetNextMinWord(3, i))
                    return i == 0 ? -1 : i;
            return nVerbsInTest;
        };
    }

    // Start: set-up, then generation; the items checked.
    void StartActivity()
    {
        messages.clear();
        if (!Init())
            return;
        ++activities;
        messages.clear();
        const bool ok = Generate();
        if (!ok) {
            ASSERT_EQ(messages.size(), 1u) << "a failed generation says why";
            return;
        }
        const int n = Sel().Crosswords ? XWords::nClueLines : nVerbsInTest;
        CheckItems(Sel().Crosswords && Sel().vt0rbXWord(0).Value ? 0 : n);
    }

    int activities = 0;
};

TEST_F(Soak, DefaultAndWideSelections)
{
    Seeded(2024);
    for (bool noVos : {true, false}) {
        Preferences::NoShowVOS = noVos;
        for (int round = 0; round < 40; ++round) {
            VerbTestMode(); // the default groups, present tense
            StartActivity();
            VerbTestMode();
            Sel().vt0rbTest(0).Value = false;
            Sel().vt0rbTest(1).Value = true;
            TickTenses({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
            SetVerbTypes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
            StartActivity();
            LinkVerbMode();
            for (int k = 0; k < Sel().vt0cbLV.Count; ++k)
                Sel().vt0cbLV(k).Value = true;
            SetVerbTypes({0, 1, 2, 3, 4, 5, 10, 11});
            StartActivity();
            for (int game = 0; game < 4; ++game) {
                WordGameMode(game);
                TickTenses({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
                SetVerbTypes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
                StartActivity();
            }
            for (int puzzle : {0, 2, 3}) {
                CrosswordMode(puzzle);
                TickTenses({0, 1, 2, 3, 4, 8, 9, 15, 16});
                SetVerbTypes({3, 4, 5, 6, 7, 8, 9});
                StartActivity();
            }
        }
    }
    EXPECT_EQ(emptyDraws, 0);
    EXPECT_GT(items, 5000);
}

TEST_F(Soak, RandomSelections)
{
    std::mt19937 pick(77);
    Seeded(31337);
    for (int round = 0; round < 2000; ++round) {
        const int mode = RandomMode(pick);
        // Half the rounds tick one to three tenses, where the corner cases are.
        const bool narrow = pick() % 2 == 0;
        for (int k = 0; k < Sel().vt0cbTense.Count; ++k)
            Sel().vt0cbTense(k).Value = false;
        const int maxTense = mode == 2 || mode == 3 ? 16 : 15;
        if (mode == 1) {
        } else if (narrow) {
            for (int n = 1 + static_cast<int>(pick() % 3); n > 0; --n)
                Sel().vt0cbTense(static_cast<int>(pick() % (maxTense + 1))).Value = true;
            if (pick() % 3 == 0)
                Sel().vt0cbTense(15).Value = true;
        } else {
            for (int k = 0; k <= maxTense; ++k)
                Sel().vt0cbTense(k).Value = pick() % 3 == 0;
        }
        for (int b = 0; b < Sel().vt0cbPronoun.Count; ++b)
            Sel().vt0cbPronoun(b).Value = pick() % 2 == 0;
        for (int k = 0; k < Sel().vt0cbVerbTypes.Count; ++k)
            Sel().vt0cbVerbTypes(k).Value = pick() % 3 != 0;
        for (int k = 0; k < Sel().vt0cbLV.Count; ++k)
            Sel().vt0cbLV(k).Value = pick() % 4 == 0;
        Preferences::NoShowVOS = pick() % 2 == 0;
        StartActivity();
        // "New test": generation again from the same set-up.
        if (!messages.empty())
            continue;
        messages.clear();
        if (Generate() && !Sel().Crosswords)
            CheckItems(nVerbsInTest);
    }
    EXPECT_EQ(emptyDraws, 0);
    EXPECT_GT(activities, 100);
    EXPECT_GT(items, 2000);
}

} // namespace
