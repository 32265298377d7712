// "Prev" and "Next" walk every page once in each direction: the shared
// crossword page as the free crossword's forwards and as the standard
// crossword's backwards, the accents page between the verb search's and the
// verb-test setup's.

#include "help/HelpModel.h"
#include "ui/shell/Screen.h"

#include <gtest/gtest.h>

#include <vector>

using namespace HelpModel;

namespace {
// Applies the step function repeatedly, feeding each result into the next call. The starting page
// is not recorded, so the list holds exactly one entry per step and is empty for zero steps.
std::vector<int> Walk(int from, int steps, int (*step)(int))
{
    std::vector<int> seen;
    int i = from;
    for (int k = 0; k < steps; ++k) seen.push_back(i = step(i));
    return seen;
}
} // namespace

TEST(Paging, NextRunsThroughEveryPageOnceAndWraps)
{
    // Twenty-one entries for 21 steps: the last is the starting page again, which shows the wrap.
    // A page added to the cycle changes this list, the one in the backwards test and both step
    // counts.
    const std::vector<int> expected{Screen::VerbTestOne, Screen::VerbTestGrid, Screen::LinkedSetup, Screen::LinkedOne, Screen::LinkedGrid, Screen::Conjugation, Screen::PrintSelection, Screen::CrosswordSetup, Screen::FreeCrossword, Screen::WordSearch, Screen::WordGameSetup, Screen::ScrambledWords, Screen::MatchWords, Screen::CodeWords, Screen::SelectLetters, Screen::CustomLists, Screen::ListEditor, Screen::Options, Screen::VerbSearch, AccentsPage, Screen::VerbTestSetup};
    EXPECT_EQ(Walk(Screen::VerbTestSetup, 21, &NextPage), expected);
}

TEST(Paging, PrevRunsThroughEveryPageOnceAndWraps)
{
    // The forward order reversed, except that StandardCrossword stands where the forward walk has
    // FreeCrossword.
    const std::vector<int> expected{AccentsPage, Screen::VerbSearch, Screen::Options, Screen::ListEditor, Screen::CustomLists, Screen::SelectLetters, Screen::CodeWords, Screen::MatchWords, Screen::ScrambledWords, Screen::WordGameSetup, Screen::WordSearch, Screen::StandardCrossword, Screen::CrosswordSetup, Screen::PrintSelection, Screen::Conjugation, Screen::LinkedGrid, Screen::LinkedOne, Screen::LinkedSetup, Screen::VerbTestGrid, Screen::VerbTestOne, Screen::VerbTestSetup};
    EXPECT_EQ(Walk(Screen::VerbTestSetup, 21, &PrevPage), expected);
}

// Both crossword indices must have the same two neighbours, though each is reached from one side
// only: Next from CrosswordSetup gives FreeCrossword, Prev from WordSearch gives
// StandardCrossword.
TEST(Paging, TheSharedCrosswordPageStepsTheSameFromEitherIndex)
{
    struct Case {
        int from;
        int next;
        int prev;
    };
    for (const Case& c : {Case{Screen::FreeCrossword, Screen::WordSearch, Screen::CrosswordSetup}, Case{Screen::StandardCrossword, Screen::WordSearch, Screen::CrosswordSetup}, Case{Screen::CrosswordSetup, Screen::FreeCrossword, Screen::PrintSelection}, Case{Screen::WordSearch, Screen::WordGameSetup, Screen::StandardCrossword},
                          Case{Screen::VerbSearch, AccentsPage, Screen::Options}, Case{AccentsPage, Screen::VerbTestSetup, Screen::VerbSearch}, Case{Screen::VerbTestSetup, Screen::VerbTestOne, AccentsPage}}) {
        // The message names the starting index, since a failure in this loop would not otherwise
        // tell which case it came from.
        EXPECT_EQ(NextPage(c.from), c.next) << "Next from " << c.from;
        EXPECT_EQ(PrevPage(c.from), c.prev) << "Prev from " << c.from;
    }
}

TEST(Paging, EveryStepLandsOnAPage)
{
    // A selection of starting pages, including both crossword indices and AccentsPage, each tried
    // in both directions.
    for (int i : {Screen::VerbTestSetup, Screen::LinkedGrid, Screen::CrosswordSetup, Screen::FreeCrossword, Screen::StandardCrossword, Screen::WordSearch, Screen::Options, Screen::VerbSearch, AccentsPage}) {
        for (int j : {NextPage(i), PrevPage(i)}) {
            PageModel m;
            // Only the index is set; the other fields keep what a new PageModel gives them.
            m.ThisHintsIdx = j;
            EXPECT_TRUE(GetHintText(m)) << "page " << j << " from " << i;
        }
    }
}
