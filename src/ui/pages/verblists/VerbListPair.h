#pragma once
// Two lists of verbs side by side, without widgets: on the left the verbs
// that pass the verb-type filter and are not chosen, on the right the chosen
// verbs, both in verb-index order; the four moves between them, and which
// list and row keep the selection after a refill. The print-selection page
// (verbs to print) and the custom-list editor (verbs of the list) share
// these rules; VerbListBoxes copies the rows into their list boxes.

#include <array>
#include <vector>

namespace VerbListPair {

// What the filter needs to know of one verb.
struct VerbKind {
    int ending = 0;     // 0 -ar, 1 -er, 2 -ir, 3 -ír
    int common = 0;     // 0 common, 1 less common, 2 uncommon
    int stemChange = 0; // 0 none
    bool rules = false; // some form has a spelling-rule change
    bool irregular = false;
    bool reflexive = false;
};

// The twelve verb-type boxes: 0..2 ending, 3..5 frequency, 6..9 kind,
// 10..11 normal or reflexive.
using VerbTypes = std::array<bool, 12>;

// True when, in each of the four groups, a ticked box matches the verb
// (within a group the boxes are alternatives; a group with none ticked
// passes no verb).
bool Passes(const VerbTypes& types, const VerbKind& verb);

// The verb table's entry for verb v.
VerbKind KindOf(int v);

// The rows of both lists: verb indexes in ascending order.
struct Rows {
    std::vector<int> left;  // passes the filter, not chosen
    std::vector<int> right; // chosen, whether it passes or not
};

// Splits verbs 0..n - 1; `passes` (n entries, may be null) receives the
// filter's result for every verb.
Rows Split(int n, const bool* chosen, const VerbTypes& types, const std::vector<VerbKind>& kinds,
           bool* passes = nullptr);
// The same over the verb table's first n verbs.
Rows Split(int n, const bool* chosen, const VerbTypes& types, bool* passes = nullptr);

// The four move buttons: 0 selected rows into the list, 1 every row into the
// list, 2 selected rows out of it, 3 every row out of it.
enum Move {
    SelectedIn = 0,
    AllIn = 1,
    SelectedOut = 2,
    AllOut = 3
};

// Which list keeps the selection afterwards (0 left, 1 right), and the row
// to select in it before the refill (-1: keep the list's own selection).
struct MoveResult {
    int listIdx = 0;
    int selectRow = -1;
};

// Applies a move to `chosen`: `selectedLeft` and `selectedRight` are the
// selected row numbers of each list (only the one the move reads is used).
MoveResult Apply(Move m, const Rows& rows, const std::vector<int>& selectedLeft,
                 const std::vector<int>& selectedRight, bool* chosen);

// After a refill: the list that keeps the selection (the right one gives it
// to the left one when it became empty).
int ActiveList(int listIdx, const Rows& rows);
// The row to select in a list of `count` rows that had row r0 selected (-1
// none) before the refill: r0 itself, its last row when r0 is past it,
// row 0 when none was; -1 for an empty list.
int RowAfterRefill(int r0, int count);

// The "Selected" buttons as the active list leaves them: the button of the
// active list is enabled when that list has rows, the other one disabled.
struct SelectedButtons {
    bool in = false;  // button 0, from the left list
    bool out = false; // button 2, from the right list
};
SelectedButtons ButtonsFor(int activeList, const Rows& rows);

// The four move buttons as a refill leaves them: both "into" buttons while
// the left list has rows, "Selected" out disabled (the focused list turns it
// on), "All" out while the right list has rows.
std::array<bool, 4> MoveButtonsAfterRefill(const Rows& rows);

} // namespace VerbListPair
