// The two verb lists without widgets: the verb-type filter, which verbs
// stand on which side, the four moves and the selection after a refill.

#include "ui/pages/customlists/VerbListPair.h"

#include <gtest/gtest.h>

#include <vector>

using namespace VerbListPair;

namespace {

// Takes the box numbers 0 to 11 that are to be on. They form four groups: 0-2 for the ending, 3-5
// for how common the verb is, 6-9 for how it is conjugated, 10-11 for normal or reflexive.
VerbTypes Ticked(std::initializer_list<int> boxes)
{
    VerbTypes t{};
    for (int b : boxes) t[std::size_t(b)] = true;
    return t;
}

VerbTypes All() { return Ticked({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}); }

// A plain common regular -ar verb, changed by the case.
VerbKind Plain() { return VerbKind{}; }

} // namespace

// Within a group one matching box is enough, but each of the four groups needs a match. A verb
// with both rules and irregular set passes with boxes 6 and 8 off, because box 9 still matches it.
TEST(VerbFilter, EachBoxMatchesItsVerbsAndTheGroupsMustAllMatch)
{
    struct Case {
        const char* what;
        VerbKind verb;
        std::vector<int> unticked;   // boxes taken out of "all ticked"
        bool passes;
    };
    // Starts from the plain verb and changes only what the case names, so a result can be traced
    // to that one trait.
    auto with = [](auto change) {
        VerbKind k = Plain();
        change(k);
        return k;
    };
    // Endings 0, 1 and 2 belong to the boxes of the same number, and ending 3 shares box 2. The
    // common values 0 to 2 belong to boxes 3 to 5, so the uncommon verb passes with 3 and 4 off.
    const std::vector<Case> cases = {
        {"everything ticked", Plain(), {}, true},
        {"-ar without AR", Plain(), {0}, false},
        {"-er with only ER", with([](VerbKind& k) { k.ending = 1; }), {0, 2}, true},
        {"-ir with only IR", with([](VerbKind& k) { k.ending = 2; }), {0, 1}, true},
        {"-ír counts as -ir", with([](VerbKind& k) { k.ending = 3; }), {0, 1}, true},
        {"-ír without IR", with([](VerbKind& k) { k.ending = 3; }), {2}, false},
        {"less common without Less common", with([](VerbKind& k) { k.common = 1; }), {4}, false},
        {"uncommon with only Uncommon", with([](VerbKind& k) { k.common = 2; }), {3, 4}, true},
        {"regular without Regular", Plain(), {6}, false},
        {"stem change is not regular", with([](VerbKind& k) { k.stemChange = 4; }), {7, 8, 9}, false},
        {"stem change with Stem changing", with([](VerbKind& k) { k.stemChange = 4; }), {6, 8, 9}, true},
        {"rules and irregular: either box", with([](VerbKind& k) { k.rules = k.irregular = true; }), {6, 8}, true},
        {"rules only without Rule changing", with([](VerbKind& k) { k.rules = true; }), {8}, false},
        {"reflexive without Reflexive", with([](VerbKind& k) { k.reflexive = true; }), {11}, false},
        {"normal without Normal", Plain(), {10}, false},
        {"a whole group unticked passes nothing", Plain(), {10, 11}, false},
    };
    for (const Case& c : cases) {
        VerbTypes t = All();
        for (int b : c.unticked) t[std::size_t(b)] = false;
        EXPECT_EQ(Passes(t, c.verb), c.passes) << c.what;
    }
}

TEST(VerbListSplit, ChosenVerbsStandOnTheRightWhateverTheFilter)
{
    // Verbs 0..5: even ones -ar, odd ones -er.
    std::vector<VerbKind> kinds(6);
    // The remainder serves directly as the ending: 0 is -ar and 1 is -er.
    for (int v = 0; v < 6; ++v) kinds[std::size_t(v)].ending = v % 2;
    bool chosen[6] = {false, true, true, false, false, false};
    bool passes[6] = {};
    // Boxes 1 and 2 are off, so verbs 0, 2 and 4 pass. Verb 2 is already chosen, which leaves 0
    // and 4 on the left. The passes array records the filter alone, so verb 2 is still true there.
    const Rows r = Split(6, chosen, Ticked({0, 3, 4, 5, 6, 7, 8, 9, 10, 11}), kinds, passes);
    EXPECT_EQ(r.left, (std::vector<int>{0, 4}));
    EXPECT_EQ(r.right, (std::vector<int>{1, 2})) << "verb 1 (-er) is in the list though the filter hides it";
    EXPECT_EQ(std::vector<bool>(passes, passes + 6), (std::vector<bool>{true, false, true, false, true, false}));

    // The last argument may be left out when the filter's result for each verb isn't needed.
    const Rows none = Split(6, chosen, Ticked({3, 4, 5, 6, 7, 8, 9, 10, 11}), kinds);
    EXPECT_TRUE(none.left.empty()) << "no ending ticked: nothing to choose";
    EXPECT_EQ(none.right, (std::vector<int>{1, 2}));
}

TEST(VerbListMoves, EachButtonMovesItsVerbsAndPicksTheActiveList)
{
    struct Case {
        const char* what;
        Move move;
        // These are row positions in a list, not verb numbers: rows 0 and 2 on the left stand for
        // verbs 0 and 5. A move reads the selection of its own side only, so the right row 1 in
        // the first case has no effect.
        std::vector<int> selectedLeft, selectedRight;
        std::vector<int> chosenAfter;
        MoveResult result;
    };
    // Left shows verbs 0, 3, 5; right shows 1, 2, 7.
    const Rows rows{{0, 3, 5}, {1, 2, 7}};
    // The two moves of selected verbs keep their own side active and give row -1. The two moves of
    // whole lists make the receiving side active, 1 for in and 0 for out, and give row 0.
    const std::vector<Case> cases = {
        {"selected in", SelectedIn, {0, 2}, {1}, {0, 1, 2, 5, 7}, {0, -1}},
        {"all in", AllIn, {}, {}, {0, 1, 2, 3, 5, 7}, {1, 0}},
        {"selected out", SelectedOut, {0}, {1, 2}, {1}, {1, -1}},
        {"all out", AllOut, {}, {}, {}, {0, 0}},
        {"selected in with nothing selected", SelectedIn, {}, {}, {1, 2, 7}, {0, -1}},
        {"rows past the end are ignored", SelectedOut, {}, {9, -1}, {1, 2, 7}, {1, -1}},
    };
    for (const Case& c : cases) {
        // Apply changes this array in place, so each case needs a fresh one. The true entries 1, 2
        // and 7 must agree with the right-hand rows above.
        bool chosen[8] = {false, true, true, false, false, false, false, true};
        const MoveResult m = Apply(c.move, rows, c.selectedLeft, c.selectedRight, chosen);
        std::vector<int> after;
        // Collected in rising verb order, so the expected verbs in the table must be sorted too.
        for (int v = 0; v < 8; ++v)
            if (chosen[v]) after.push_back(v);
        EXPECT_EQ(after, c.chosenAfter) << c.what;
        EXPECT_EQ(m.listIdx, c.result.listIdx) << c.what;
        EXPECT_EQ(m.selectRow, c.result.selectRow) << c.what;
    }
}

TEST(VerbListMoves, SelectionAndButtonsAfterARefill)
{
    struct Row { int r0, count, expected; };
    // The old row is held within 0 to count - 1: row 5 of 5 becomes 4 and row -1 becomes 0. An
    // empty list gives -1, whatever the old row was.
    for (const Row& c : std::vector<Row>{{2, 5, 2}, {5, 5, 4}, {9, 3, 2}, {-1, 4, 0}, {0, 0, -1}, {3, 0, -1}})
        EXPECT_EQ(RowAfterRefill(c.r0, c.count), c.expected) << c.r0 << " of " << c.count;

    const Rows emptyRight{{1, 2}, {}};
    const Rows both{{1}, {2}};
    EXPECT_EQ(ActiveList(1, emptyRight), 0) << "an emptied right list hands the selection to the left one";
    EXPECT_EQ(ActiveList(1, both), 1);
    EXPECT_EQ(ActiveList(0, both), 0);

    EXPECT_TRUE(ButtonsFor(0, both).in);
    EXPECT_FALSE(ButtonsFor(0, both).out);
    EXPECT_TRUE(ButtonsFor(1, both).out);
    EXPECT_FALSE(ButtonsFor(1, both).in);
    // The active side alone isn't enough: with the left list empty there is nothing to move in, so
    // the button stays off.
    EXPECT_FALSE(ButtonsFor(0, Rows{{}, {2}}).in);
}
