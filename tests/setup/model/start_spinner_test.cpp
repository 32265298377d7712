// Start's routing and refusals, the crossword range repair, and the spinner boxes.
#include "ui/pages/setup/SetupModel.h"
#include "ui/pages/setup/SpinnerModel.h"

#include <gtest/gtest.h>

// StartScreen reads only the index that belongs to its mode: the test index for verb tests, linked
// verbs and word games, the puzzle index for crosswords. The unused index is -1 in most rows. The
// last row gives word games a puzzle index of 0 and still expects -1, so one group's choice must
// not stand in for the other's.
TEST(SetupStart, ScreenByModeAndChoice)
{
    struct Case {
        SetupMode mode;
        int test, xword, screen;
    };
    const Case cases[] = {
        {SetupMode::VerbTests, 0, -1, 1},
        {SetupMode::VerbTests, 1, -1, 2},
        {SetupMode::LinkVerbs, 0, -1, 4},
        {SetupMode::LinkVerbs, 1, -1, 5},
        {SetupMode::Crosswords, -1, 0, 9},
        {SetupMode::Crosswords, -1, 1, 10},
        {SetupMode::Crosswords, -1, 2, 11},
        {SetupMode::Crosswords, -1, 3, 11},
        {SetupMode::WordGames, 0, -1, 13},
        {SetupMode::WordGames, 1, -1, 14},
        {SetupMode::WordGames, 2, -1, 15},
        {SetupMode::WordGames, 3, -1, 16},
        // Nothing chosen: no screen.
        {SetupMode::VerbTests, -1, -1, -1},
        {SetupMode::WordGames, -1, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StartScreen(c.mode, c.test, c.xword), c.screen)
            << int(c.mode) << " " << c.test << " " << c.xword;
}

// The start is refused only when a custom list is selected, the mode is not Crosswords and the
// number lies outside 0..nLists-1. With three lists, 2 passes and 3 is refused; with no lists even
// 0 is refused.
TEST(SetupStart, CustomListGuard)
{
    struct Case {
        SetupMode mode;
        bool selected;
        int listNo, nLists;
        bool refused;
    };
    const Case cases[] = {
        {SetupMode::VerbTests, true, -1, 3, true},
        {SetupMode::VerbTests, true, 0, 3, false},
        {SetupMode::VerbTests, true, 2, 3, false},
        // The last list was deleted: the number names no list any more.
        {SetupMode::VerbTests, true, 3, 3, true},
        {SetupMode::LinkVerbs, true, 0, 0, true},
        {SetupMode::WordGames, true, 7, 2, true},
        {SetupMode::VerbTests, false, -1, 0, false},
        // Puzzles never use a custom list.
        {SetupMode::Crosswords, true, -1, 0, false},
        {SetupMode::Crosswords, true, 5, 2, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CustomListMissing(c.mode, c.selected, c.listNo, c.nLists), c.refused)
            << int(c.mode) << " " << c.listNo << "/" << c.nLists;
}

TEST(SetupRefresh, PuzzleCountRepair)
{
    struct Case {
        PuzzleCounts in, out;
    };
    // The fields run grid index (1..5), free-format words (10..20) and search words (10..25). Each
    // is repaired on its own, and a bad value goes to a default, not to the nearest limit: in the
    // last row -4 becomes 1, 10 stays, and 26 becomes 15, not 25.
    const Case cases[] = {
        {{0, 9, 9}, {1, 15, 15}},
        {{6, 21, 26}, {1, 15, 15}},
        {{1, 10, 10}, {1, 10, 10}},
        {{5, 20, 25}, {5, 20, 25}},
        {{3, 12, 24}, {3, 12, 24}},
        {{-4, 10, 26}, {1, 10, 15}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RepairPuzzleCounts(c.in), c.out);
}

// Out-of-range numbers fall back to 0, even when there are no lists. A result of 0 therefore
// doesn't prove that a list exists, and CustomListMissing still has to refuse 0 of 0.
TEST(SetupRefresh, ListNumberNormalised)
{
    EXPECT_EQ(NormalisedListNo(-1, 3), 0);
    EXPECT_EQ(NormalisedListNo(2, 3), 2);
    EXPECT_EQ(NormalisedListNo(3, 3), 0);
    EXPECT_EQ(NormalisedListNo(0, 0), 0);
    EXPECT_EQ(NormalisedListNo(5, 0), 0);
}

TEST(Spinners, StepsStayInsideTheirRanges)
{
    struct Case {
        int box;
        bool up;
        SpinnerValues before;
        SpinnerValues after;
        // The puzzle radio button to tick after the step, or -1 when none is to change.
        int radioOn;
    };
    // nFreeWords, GridSizeIdx, nSearchWords, XWordIdx, MainFont, FontMax
    const Case cases[] = {
        {0, false, {10, 1, 15, 2, 14, 22}, {10, 1, 15, 0, 14, 22}, 0},
        {0, true, {20, 1, 15, 3, 14, 22}, {20, 1, 15, 0, 14, 22}, 0},
        {0, true, {15, 1, 15, 0, 14, 22}, {16, 1, 15, 0, 14, 22}, 0},
        {1, true, {15, 5, 15, 0, 14, 22}, {15, 5, 15, 1, 14, 22}, 1},
        {1, false, {15, 1, 15, 0, 14, 22}, {15, 1, 15, 1, 14, 22}, 1},
        {1, false, {15, 3, 15, 0, 14, 22}, {15, 2, 15, 1, 14, 22}, 1},
        {2, true, {15, 1, 25, 0, 14, 22}, {15, 1, 25, 2, 14, 22}, 2},
        {2, false, {15, 1, 10, 1, 14, 22}, {15, 1, 10, 2, 14, 22}, 2},
        // The all-directions word search keeps its choice.
        {2, true, {15, 1, 12, 3, 14, 22}, {15, 1, 13, 3, 14, 22}, -1},
        {3, true, {15, 1, 15, 0, 16, 16}, {15, 1, 15, 0, 16, 16}, -1},
        {3, true, {15, 1, 15, 0, 18, 16}, {15, 1, 15, 0, 18, 16}, -1},
        {4, false, {15, 1, 15, 0, 14, 22}, {15, 1, 15, 0, 14, 22}, -1},
        {4, true, {15, 1, 15, 0, 14, 22}, {15, 1, 15, 0, 15, 22}, -1},
    };
    // A step at a limit leaves the number alone but still chooses the box's puzzle: box 0 down at
    // 10 words keeps 10 and moves XWordIdx from 2 to 0. Boxes 3 and 4 share MainFont and never
    // touch the puzzle choice. A size already above FontMax, 18 against 16, is not pulled down.
    for (const Case& c : cases) {
        const SpinnerStep s = StepSpinner(c.box, c.up, c.before);
        EXPECT_EQ(s.values, c.after) << "box " << c.box << (c.up ? " up" : " down");
        EXPECT_EQ(s.radioOn, c.radioOn) << "box " << c.box;
        // True for both text-size boxes even when the size did not move, so it names the kind of
        // box and not a change.
        EXPECT_EQ(s.textSizeStep, c.box >= 3) << "box " << c.box;
    }
}

TEST(Spinners, LabelsAndValueTexts)
{
    SpinnerValues v;
    v.nFreeWords = 15;
    v.GridSizeIdx = 5;
    v.nSearchWords = 9;
    v.MainFont = 22;
    // The spaces are part of the text: word counts end in two, the grid and font texts in one.
    EXPECT_EQ(SpinnerValueText(0, v), " 15  ");
    EXPECT_EQ(SpinnerValueText(1, v), " 19 x 19 ");
    EXPECT_EQ(SpinnerValueText(2, v), " 9  ");
    EXPECT_EQ(SpinnerValueText(3, v), " 22 ");
    EXPECT_EQ(SpinnerValueText(4, v), " 22 ");
    v.GridSizeIdx = 1;
    EXPECT_EQ(SpinnerValueText(1, v), " 11 x 11 ");
    EXPECT_EQ(SpinnerLabel(0), "# Words ");
    EXPECT_EQ(SpinnerLabel(1), "Grid Size ");
    EXPECT_EQ(SpinnerLabel(2), "# Words ");
    EXPECT_EQ(SpinnerLabel(3), "Font Size ");
    EXPECT_EQ(SpinnerLabel(4), "Font Size ");
}

TEST(Spinners, FieldEndsAtTheRightEdgeAndTheLabelBeforeIt)
{
    // Canvas 200 x 30, arrows 15 wide and 3 in from the edge, text height 17:
    // the value ends where the arrows begin.
    const SpinnerDrawing narrow = PlanSpinnerDrawing(200, 30, 15, 17, 40, 70);
    // The field holds value, inset and arrows: 40 + 3 + 15 = 58, so it starts at 200 - 58 = 142.
    // The label ends where the field begins: 142 - 70 = 72.
    EXPECT_EQ(narrow.fieldLeft, 142);
    EXPECT_EQ(narrow.fieldWidth, 58);
    EXPECT_EQ(narrow.fieldLeft + narrow.fieldWidth, 200);
    EXPECT_EQ(narrow.valueLeft + 40, 200 - 15 - ArrowInset);
    EXPECT_EQ(narrow.fieldTop, 1);
    EXPECT_EQ(narrow.fieldHeight, 29);
    EXPECT_EQ(narrow.valueLeft, 142);
    EXPECT_EQ(narrow.labelLeft, 72);
    EXPECT_EQ(narrow.baseline, 21); // (30 - 17) / 2 + 17 - 3 = 20.5
    // Only the value's width changes, from 40 to 80. The right edge must stay fixed, so the label
    // moves left by the same 40.
    const SpinnerDrawing wide = PlanSpinnerDrawing(200, 30, 15, 17, 80, 70);
    EXPECT_EQ(wide.fieldLeft + wide.fieldWidth, 200);
    EXPECT_EQ(wide.labelLeft, narrow.labelLeft - 40);
    // At large text the canvas grows with its text; at small text it keeps 30.
    EXPECT_EQ(SpinnerCanvasHeight(17), 30);
    // Both heights fit the larger of 30 and the text height plus 10: 17 gives 27 and so 30, while
    // 26 gives 36.
    EXPECT_EQ(SpinnerCanvasHeight(26), 36);
}
