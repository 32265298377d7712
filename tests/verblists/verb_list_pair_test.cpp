// The two verb lists without widgets, as the print-selection page and the
// custom-list editor use them: the verb-type filter, which verbs stand on
// which side, the four moves, the selection and the move buttons after a
// refill.

#include "engine/VerbList.h"
#include "ui/pages/verblists/VerbListPair.h"

#include <gtest/gtest.h>

#include <vector>

using namespace VerbListPair;

namespace {

VerbTypes Ticked(std::initializer_list<int> boxes)
{
    VerbTypes t{};
    for (int b : boxes) t[std::size_t(b)] = true;
    return t;
}

VerbTypes All() { return Ticked({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}); }

// A plain common regular -ar verb, changed by the case.
template <class Change>
VerbKind With(Change change)
{
    VerbKind k;
    change(k);
    return k;
}

} // namespace

TEST(VerbFilter, EachBoxMatchesItsVerbsAndTheGroupsMustAllMatch)
{
    struct Case {
        const char* what;
        VerbKind verb;
        std::vector<int> unticked; // boxes taken out of "all ticked"
        bool passes;
    };
    const VerbKind plain;
    const std::vector<Case> cases = {
        {"everything ticked", plain, {}, true},
        {"-ar without AR", plain, {0}, false},
        {"no ending ticked", plain, {0, 1, 2}, false},
        {"-er with only ER", With([](VerbKind& k) { k.ending = 1; }), {0, 2}, true},
        {"-ir with only IR", With([](VerbKind& k) { k.ending = 2; }), {0, 1}, true},
        {"-ír counts as -ir", With([](VerbKind& k) { k.ending = 3; }), {0, 1}, true},
        {"-ír without IR", With([](VerbKind& k) { k.ending = 3; }), {2}, false},
        {"less common without Less common", With([](VerbKind& k) { k.common = 1; }), {4}, false},
        {"uncommon with only Uncommon", With([](VerbKind& k) { k.common = 2; }), {3, 4}, true},
        {"uncommon with no frequency ticked", With([](VerbKind& k) { k.common = 2; }), {3, 4, 5}, false},
        {"regular without Regular", plain, {6}, false},
        {"stem change is not regular", With([](VerbKind& k) { k.stemChange = 4; }), {7, 8, 9}, false},
        {"stem change with Stem changing", With([](VerbKind& k) { k.stemChange = 4; }), {6, 8, 9}, true},
        {"stem and rule change: Stem changing alone", With([](VerbKind& k) { k.stemChange = 2, k.rules = true; }), {6, 8, 9}, true},
        {"stem and rule change: Rule changing alone", With([](VerbKind& k) { k.stemChange = 2, k.rules = true; }), {6, 7, 9}, true},
        {"stem and rule change: Regular alone", With([](VerbKind& k) { k.stemChange = 2, k.rules = true; }), {7, 8, 9}, false},
        {"rules and irregular: either box", With([](VerbKind& k) { k.rules = k.irregular = true; }), {6, 8}, true},
        {"rules only without Rule changing", With([](VerbKind& k) { k.rules = true; }), {8}, false},
        {"reflexive without Reflexive", With([](VerbKind& k) { k.reflexive = true; }), {11}, false},
        {"normal without Normal", plain, {10}, false},
        {"a whole group unticked passes nothing", plain, {10, 11}, false},
    };
    for (const Case& c : cases) {
        VerbTypes t = All();
        for (int b : c.unticked) t[std::size_t(b)] = false;
        EXPECT_EQ(Passes(t, c.verb), c.passes) << c.what;
    }
}

TEST(VerbFilter, ReadsTheVerbTable)
{
    // The table's own fields feed the filter; an index outside the table
    // gives the plain verb rather than reading past it.
    for (int v : {0, VerbList::nVerbs / 2, VerbList::nVerbs - 1}) {
        const VerbKind k = KindOf(v);
        EXPECT_EQ(k.ending, VerbList::Ending[std::size_t(v)]) << v;
        EXPECT_EQ(k.common, VerbList::CommonVerb[std::size_t(v)]) << v;
        EXPECT_EQ(k.irregular, VerbList::ThisIrreg[std::size_t(v)]) << v;
        EXPECT_EQ(k.reflexive, VerbList::Reflexive[std::size_t(v)]) << v;
    }
    const VerbKind outside = KindOf(VerbList::MaxVerbs);
    EXPECT_EQ(outside.ending, 0);
    EXPECT_FALSE(outside.irregular);
}

TEST(VerbListSplit, ChosenVerbsStandOnTheRightWhateverTheFilter)
{
    // Verbs 0..5: even ones -ar, odd ones -er; 1, 2 and 5 chosen.
    std::vector<VerbKind> kinds(6);
    for (int v = 0; v < 6; ++v) kinds[std::size_t(v)].ending = v % 2;
    bool chosen[6] = {false, true, true, false, false, true};
    bool passes[6] = {};
    const Rows r = Split(6, chosen, Ticked({0, 3, 4, 5, 6, 7, 8, 9, 10, 11}), kinds, passes);
    EXPECT_EQ(r.left, (std::vector<int>{0, 4})) << "table order, chosen verbs left out";
    EXPECT_EQ(r.right, (std::vector<int>{1, 2, 5})) << "-er verbs 1 and 5 stay though the filter hides them";
    EXPECT_EQ(std::vector<bool>(passes, passes + 6), (std::vector<bool>{true, false, true, false, true, false}))
        << "every verb the filter admits is marked, chosen or not";

    const Rows none = Split(6, chosen, Ticked({3, 4, 5, 6, 7, 8, 9, 10, 11}), kinds);
    EXPECT_TRUE(none.left.empty()) << "no ending ticked: nothing to choose";
    EXPECT_EQ(none.right, (std::vector<int>{1, 2, 5}));

    // A count past the kinds given reads no further than they go.
    const Rows shortTable = Split(9, chosen, All(), std::vector<VerbKind>(kinds.begin(), kinds.begin() + 3));
    EXPECT_EQ(shortTable.left, (std::vector<int>{0}));
    EXPECT_EQ(shortTable.right, (std::vector<int>{1, 2}));
}

TEST(VerbListMoves, EachButtonMovesItsVerbsAndPicksTheActiveList)
{
    struct Case {
        const char* what;
        Move move;
        std::vector<int> selectedLeft, selectedRight;
        std::vector<int> chosenAfter;
        MoveResult result;
    };
    // Left shows verbs 0, 3, 5, 6; right shows 1, 2, 7.
    const Rows rows{{0, 3, 5, 6}, {1, 2, 7}};
    const std::vector<Case> cases = {
        {"selected in", SelectedIn, {0, 2}, {1}, {0, 1, 2, 5, 7}, {0, -1}},
        {"selected in, last row", SelectedIn, {3}, {}, {1, 2, 6, 7}, {0, -1}},
        {"all in", AllIn, {}, {}, {0, 1, 2, 3, 5, 6, 7}, {1, 0}},
        {"selected out", SelectedOut, {0}, {1, 2}, {1}, {1, -1}},
        {"all out", AllOut, {}, {}, {}, {0, 0}},
        {"selected in with nothing selected", SelectedIn, {}, {}, {1, 2, 7}, {0, -1}},
        {"selected out with nothing selected", SelectedOut, {1}, {}, {1, 2, 7}, {1, -1}},
        {"rows past the end are ignored", SelectedOut, {}, {9, -1}, {1, 2, 7}, {1, -1}},
    };
    for (const Case& c : cases) {
        bool chosen[8] = {false, true, true, false, false, false, false, true};
        const MoveResult m = Apply(c.move, rows, c.selectedLeft, c.selectedRight, chosen);
        std::vector<int> after;
        for (int v = 0; v < 8; ++v)
            if (chosen[v]) after.push_back(v);
        EXPECT_EQ(after, c.chosenAfter) << c.what;
        EXPECT_EQ(m.listIdx, c.result.listIdx) << c.what;
        EXPECT_EQ(m.selectRow, c.result.selectRow) << c.what;
    }
}

TEST(VerbListRefill, SelectionListAndButtonsAfterARefill)
{
    // The remembered row, the new last row when the list got shorter, row 0
    // when nothing was selected, nothing in an empty list.
    struct Row {
        int r0, count, expected;
    };
    for (const Row& c : std::vector<Row>{{2, 5, 2}, {3, 10, 3}, {5, 5, 4}, {9, 9, 8}, {9, 3, 2}, {-1, 4, 0}, {0, 0, -1}, {3, 0, -1}, {-1, 0, -1}})
        EXPECT_EQ(RowAfterRefill(c.r0, c.count), c.expected) << c.r0 << " of " << c.count;

    const Rows emptyRight{{1, 2}, {}};
    const Rows both{{1}, {2}};
    const Rows emptyLeft{{}, {2}};
    EXPECT_EQ(ActiveList(1, emptyRight), 0) << "an emptied right list hands the selection to the left one";
    EXPECT_EQ(ActiveList(1, both), 1);
    EXPECT_EQ(ActiveList(0, both), 0);
    EXPECT_EQ(ActiveList(0, emptyLeft), 0) << "the left list keeps the selection even when empty";

    // Only the focused list's "Selected" button, and only while it has rows.
    struct Buttons {
        int list;
        Rows rows;
        bool in, out;
    };
    for (const Buttons& c : std::vector<Buttons>{
             {0, both, true, false}, {1, both, false, true}, {0, emptyLeft, false, false}, {1, emptyRight, false, false}}) {
        const SelectedButtons b = ButtonsFor(c.list, c.rows);
        EXPECT_EQ(b.in, c.in) << "list " << c.list;
        EXPECT_EQ(b.out, c.out) << "list " << c.list;
    }

    // The refill: forward buttons while there is something to choose, "All"
    // back while something is chosen, "Selected" back always off.
    using Enabled = std::array<bool, 4>;
    EXPECT_EQ(MoveButtonsAfterRefill(both), (Enabled{true, true, false, true}));
    EXPECT_EQ(MoveButtonsAfterRefill(emptyLeft), (Enabled{false, false, false, true}));
    EXPECT_EQ(MoveButtonsAfterRefill(emptyRight), (Enabled{true, true, false, false}));
}
