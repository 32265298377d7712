// The print-selection page's rules without widgets: the verb-type filter,
// the two lists, the move buttons, the selection after a refill and the
// page count on the Print button.

#include "print/ConjugationSheet.h"
#include "print/TwoListModel.h"

#include <gtest/gtest.h>

#include <set>

using TwoListModel::VerbTraits;

namespace {
std::array<bool, 12> AllTicked()
{
    std::array<bool, 12> t{};
    t.fill(true);
    return t;
}
} // namespace

TEST(PrintCaption, PageCountsByLayout)
{
    struct Case { int verbs, printIdx; const char* caption; };
    const Case cases[] = {
        {0, 0, "Print"},          {0, 8, "Print"},
        {1, 0, "Print (1 pages)"}, {28, 0, "Print (1 pages)"}, {29, 0, "Print (2 pages)"},
        {29, 6, "Print (2 pages)"}, {29, 7, "Print (5 pages)"}, {29, 8, "Print (10 pages)"},
        {7, 7, "Print (1 pages)"}, {8, 7, "Print (2 pages)"},
        {3, 8, "Print (1 pages)"}, {4, 8, "Print (2 pages)"}, {702, 8, "Print (234 pages)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConjugationSheet::PrintCaption(c.verbs, c.printIdx), QString::fromLatin1(c.caption))
            << c.verbs << " verbs, choice " << c.printIdx;
}

TEST(VerbTypeFilter, EveryGroupMustAdmitTheVerb)
{
    VerbTraits plainAr;   // -ar, common, regular, not reflexive
    VerbTraits irVerb;
    irVerb.ending = 3;    // -ír counts as IR
    VerbTraits stemAndRule;
    stemAndRule.stemChange = 2;
    stemAndRule.rules = true;
    VerbTraits reflexiveIrregular;
    reflexiveIrregular.irregular = true;
    reflexiveIrregular.reflexive = true;
    reflexiveIrregular.common = 2;

    struct Case { const char* what; VerbTraits verb; std::vector<int> unticked; bool passes; };
    const Case cases[] = {
        {"all ticked", plainAr, {}, true},
        {"no ending ticked", plainAr, {0, 1, 2}, false},
        {"AR unticked", plainAr, {0}, false},
        {"-ír under IR", irVerb, {0, 1}, true},
        {"-ír without IR", irVerb, {2}, false},
        {"stem and rule: stem box alone", stemAndRule, {6, 8, 9}, true},
        {"stem and rule: rule box alone", stemAndRule, {6, 7, 9}, true},
        {"stem and rule: regular box alone", stemAndRule, {7, 8, 9}, false},
        {"regular: regular box unticked", plainAr, {6}, false},
        {"reflexive: normal only", reflexiveIrregular, {11}, false},
        {"reflexive, uncommon: frequency group empty", reflexiveIrregular, {3, 4, 5}, false},
        {"reflexive, uncommon: uncommon alone", reflexiveIrregular, {3, 4}, true},
    };
    for (const Case& c : cases) {
        auto t = AllTicked();
        for (int i : c.unticked) t[i] = false;
        EXPECT_EQ(TwoListModel::Passes(t, c.verb), c.passes) << c.what;
    }
}

TEST(TwoLists, ChosenVerbsStayWhateverTheFilterAndAreNeverInBoth)
{
    // Verbs 0..9; 2, 5 and 8 chosen; the filter admits the even verbs.
    const std::set<int> chosen = {2, 5, 8};
    const auto lists = TwoListModel::Build(
        10, [&](int v) { return chosen.count(v) > 0; }, [](int v) { return v % 2 == 0; });
    EXPECT_EQ(lists.chosen, (std::vector<int>{2, 5, 8}));      // 5 stays though the filter drops it
    EXPECT_EQ(lists.choose, (std::vector<int>{0, 4, 6}));      // table order, chosen ones left out
}

TEST(TwoLists, MoveButtonsChangeExactlyTheRowsThatCount)
{
    const std::vector<int> rows = {10, 11, 12, 13, 14, 15, 16, 17};
    std::vector<bool> selected(rows.size(), false);
    selected[3] = selected[7] = true;

    struct Case { int button; std::vector<int> moved; bool to; };
    const Case cases[] = {
        {0, {13, 17}, true},
        {1, {10, 11, 12, 13, 14, 15, 16, 17}, true},
        {2, {13, 17}, false},
        {3, {10, 11, 12, 13, 14, 15, 16, 17}, false},
    };
    for (const Case& c : cases) {
        std::vector<int> moved;
        TwoListModel::Move(c.button, rows, selected, [&](int v, bool to) {
            EXPECT_EQ(to, c.to) << "button " << c.button;
            moved.push_back(v);
        });
        EXPECT_EQ(moved, c.moved) << "button " << c.button;
    }

    // "Selected" with nothing selected moves nothing.
    int calls = 0;
    TwoListModel::Move(0, rows, std::vector<bool>(rows.size(), false), [&](int, bool) { ++calls; });
    EXPECT_EQ(calls, 0);

    EXPECT_EQ(TwoListModel::SourceList(0), 0);
    EXPECT_EQ(TwoListModel::SourceList(3), 1);
    EXPECT_EQ(TwoListModel::ListAfterMove(0), 0);
    EXPECT_EQ(TwoListModel::ListAfterMove(1), 1);
    EXPECT_EQ(TwoListModel::ListAfterMove(2), 1);
    EXPECT_EQ(TwoListModel::ListAfterMove(3), 0);
}

TEST(TwoLists, SelectionAfterRefill)
{
    // The remembered row, the new last row when the list got shorter, row
    // 0 when nothing was selected, nothing in an empty list.
    struct Case { int remembered, rows, expected; };
    const Case cases[] = {{3, 10, 3}, {9, 9, 8}, {12, 4, 3}, {-1, 5, 0}, {0, 0, -1}, {-1, 0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(TwoListModel::RowAfterRefill(c.remembered, c.rows), c.expected)
            << c.remembered << " of " << c.rows;

    // The list of verbs to print keeps the focus only while it has rows.
    EXPECT_EQ(TwoListModel::ListAfterRefill(1, 0), 0);
    EXPECT_EQ(TwoListModel::ListAfterRefill(1, 3), 1);
    EXPECT_EQ(TwoListModel::ListAfterRefill(0, 3), 0);
}
