/*
 * Decides which verb stands in which list and what each move changes, using only the arguments and
 * the verb table. Split sends each verb through Passes and sorts it into Rows; Apply uses such
 * Rows to translate row numbers back into verb indexes and writes the caller's chosen flags. Rows
 * are a snapshot, so after Apply a new Split is needed before the selection and button rules are
 * asked.
 */
#include "ui/pages/verblists/VerbListPair.h"

#include "engine/VerbList.h"

#include <algorithm>

namespace VerbListPair {

bool Passes(const VerbTypes& t, const VerbKind& k)
{
    // Endings 2 and 3 share the third box, so ticking it passes both.
    const bool ending = (t[0] && k.ending == 0) || (t[1] && k.ending == 1) || (t[2] && (k.ending == 2 || k.ending == 3));
    const bool frequency = (t[3] && k.common == 0) || (t[4] && k.common == 1) || (t[5] && k.common == 2);
    // Regular means that none of the other three kinds applies. A verb with both a stem change and
    // a spelling rule passes through t[7] or t[8], but not through t[6] alone.
    const bool regular = k.stemChange == 0 && !k.rules && !k.irregular;
    const bool kind = (t[6] && regular) || (t[7] && k.stemChange != 0) || (t[8] && k.rules) || (t[9] && k.irregular);
    const bool reflexive = (t[10] && !k.reflexive) || (t[11] && k.reflexive);
    return ending && frequency && kind && reflexive;
}

VerbKind KindOf(int v)
{
    using namespace VerbList;
    VerbKind k;
    // An index outside the table yields the default kind, which the filter treats as a regular,
    // common, non-reflexive verb with ending 0.
    if (v < 0 || v >= MaxVerbs) return k;
    k.ending = Ending[std::size_t(v)];
    k.common = CommonVerb[std::size_t(v)];
    k.stemChange = StemChange[std::size_t(v)];
    k.rules = ThisRules[std::size_t(v)];
    k.irregular = ThisIrreg[std::size_t(v)];
    k.reflexive = Reflexive[std::size_t(v)];
    return k;
}

namespace {

template <class KindAt>
Rows SplitWith(int n, const bool* chosen, const VerbTypes& types, bool* passes, KindAt kindAt)
{
    Rows r;
    for (int v = 0; v < n; ++v) {
        // The filter is evaluated even for a chosen verb, because `passes` reports on every verb;
        // being chosen then outranks the result.
        const bool pass = Passes(types, kindAt(v));
        if (passes) passes[v] = pass;
        if (chosen[v]) r.right.push_back(v);
        else if (pass) r.left.push_back(v);
    }
    return r;
}

void Mark(const std::vector<int>& verbs, const std::vector<int>& rowNumbers, bool value, bool* chosen)
{
    // With verbs {3, 8, 12} and row numbers {0, 2}, the flags of verbs 3 and 12 are set. Row
    // numbers outside the list are skipped.
    for (int row : rowNumbers)
        if (row >= 0 && row < int(verbs.size())) chosen[verbs[std::size_t(row)]] = value;
}

void MarkAll(const std::vector<int>& verbs, bool value, bool* chosen)
{
    for (int v : verbs) chosen[v] = value;
}

} // namespace

Rows Split(int n, const bool* chosen, const VerbTypes& types, const std::vector<VerbKind>& kinds, bool* passes)
{
    // Verbs without an entry in `kinds` are left out, and their `passes` entries stay untouched.
    n = std::min(n, int(kinds.size()));
    return SplitWith(n, chosen, types, passes, [&](int v) { return kinds[std::size_t(v)]; });
}

Rows Split(int n, const bool* chosen, const VerbTypes& types, bool* passes)
{
    n = std::clamp(n, 0, VerbList::MaxVerbs);
    return SplitWith(n, chosen, types, passes, KindOf);
}

MoveResult Apply(Move m, const Rows& rows, const std::vector<int>& selectedLeft,
                 const std::vector<int>& selectedRight, bool* chosen)
{
    // A "Selected" move keeps the selection in the list the rows leave, while an "All" move hands
    // it to the list that receives them, since the source is emptied or left with unchosen verbs
    // only.
    switch (m) {
    case SelectedIn:
        Mark(rows.left, selectedLeft, true, chosen);
        return {0, -1};
    case AllIn:
        MarkAll(rows.left, true, chosen);
        return {1, 0};
    case SelectedOut:
        Mark(rows.right, selectedRight, false, chosen);
        return {1, -1};
    case AllOut:
        MarkAll(rows.right, false, chosen);
        return {0, 0};
    }
    return {};
}

int ActiveList(int listIdx, const Rows& rows)
{
    return (listIdx == 1 && rows.right.empty()) ? 0 : (listIdx == 1 ? 1 : 0);
}

int RowAfterRefill(int r0, int count)
{
    // The empty list is handled first, so count - 1 below is a valid row.
    if (count <= 0) return -1;
    if (r0 >= count) return count - 1;
    if (r0 < 0) return 0;
    return r0;
}

SelectedButtons ButtonsFor(int activeList, const Rows& rows)
{
    if (activeList == 1) return {false, !rows.right.empty()};
    return {!rows.left.empty(), false};
}

std::array<bool, 4> MoveButtonsAfterRefill(const Rows& rows)
{
    const bool left = !rows.left.empty();
    return {left, left, false, !rows.right.empty()};
}

} // namespace VerbListPair
