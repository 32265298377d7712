#pragma once
// The rules of a two-list verb editor, without widgets: verbs to choose on
// the left (those the verb-type filter admits and not yet chosen) and the
// chosen verbs on the right (whatever the filter), both in table order;
// four move buttons; and where the selection lands after a refill.
// The print-selection page keeps its chosen flags in VerbList::InThis2.

#include <array>
#include <functional>
#include <vector>

namespace TwoListModel {

// What the filter looks at of one verb.
struct VerbTraits {
    int ending = 0;       // 0 -ar, 1 -er, 2 -ir, 3 -ír
    int common = 0;       // 0 common, 1 less common, 2 uncommon
    int stemChange = 0;   // 0 none
    bool rules = false;   // some form has a spelling-rule change
    bool irregular = false;
    bool reflexive = false;
};

// The twelve verb-type boxes fall into four groups (endings 0-2, frequency
// 3-5, kind 6-9, reflexivity 10-11); a verb passes when every group has a
// ticked box that admits it. A group with no box ticked admits nothing.
bool Passes(const std::array<bool, 12>& types, const VerbTraits& v);

// The traits of verb v of the verb table.
VerbTraits TraitsOf(int v);

struct Lists {
    std::vector<int> choose;   // left list: verb indexes
    std::vector<int> chosen;   // right list
};

// Both lists for verbs 0..nVerbs-1 in table order.
Lists Build(int nVerbs, const std::function<bool(int v)>& isChosen, const std::function<bool(int v)>& passes);

// The move buttons: 0 the selected verbs to choose into the chosen list,
// 1 all of them, 2 the selected chosen verbs back, 3 all of them.
// `rows` are the source list's verbs and `selected` which rows are
// selected; setChosen is called for each verb that moves.
void Move(int button, const std::vector<int>& rows, const std::vector<bool>& selected,
          const std::function<void(int v, bool chosen)>& setChosen);
// The source list of a move button, and the list that keeps the selection
// and the focus after it (0 left, 1 right).
int SourceList(int button);
int ListAfterMove(int button);

// After a refill: the list that keeps the selection (the right one only
// while it has rows), and the row selected there: the remembered row, the
// last row when the list became shorter, row 0 when none was remembered;
// -1 for an empty list.
int ListAfterRefill(int listIdx, int nChosen);
int RowAfterRefill(int remembered, int rowCount);

} // namespace TwoListModel
