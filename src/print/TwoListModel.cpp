/*
 * Works out which verbs stand in each list and where the selection lands, holding no state of its
 * own. TraitsOf reads the VerbList arrays for Passes, while Build sees verbs only through its
 * caller's two predicates. Move reports through setChosen and leaves its rows as they are, so the
 * lists show a move only once Build runs again.
 */
#include "print/TwoListModel.h"

#include "engine/VerbList.h"

namespace TwoListModel {

bool Passes(const std::array<bool, 12>& t, const VerbTraits& v)
{
    const bool ending = (t[0] && v.ending == 0) || (t[1] && v.ending == 1)
                        || (t[2] && (v.ending == 2 || v.ending == 3));
    const bool frequency = (t[3] && v.common == 0) || (t[4] && v.common == 1) || (t[5] && v.common == 2);
    // Kinds can overlap: a verb with both a stem change and a spelling rule passes with t[7] or
    // t[8] ticked, but never through t[6].
    const bool regular = v.stemChange == 0 && !v.rules && !v.irregular;
    const bool kind = (t[6] && regular) || (t[7] && v.stemChange != 0) || (t[8] && v.rules)
                      || (t[9] && v.irregular);
    const bool reflexivity = (t[10] && !v.reflexive) || (t[11] && v.reflexive);
    return ending && frequency && kind && reflexivity;
}

VerbTraits TraitsOf(int v)
{
    VerbTraits t;
    // An index outside the table gets the default traits, which Passes takes for a common,
    // regular, non-reflexive -ar verb.
    if (v < 0 || v >= VerbList::MaxVerbs) return t;
    t.ending = VerbList::Ending[v];
    t.common = VerbList::CommonVerb[v];
    t.stemChange = VerbList::StemChange[v];
    t.rules = VerbList::ThisRules[v];
    t.irregular = VerbList::ThisIrreg[v];
    t.reflexive = VerbList::Reflexive[v];
    return t;
}

Lists Build(int nVerbs, const std::function<bool(int v)>& isChosen, const std::function<bool(int v)>& passes)
{
    Lists l;
    for (int v = 0; v < nVerbs; ++v) {
        const bool chosen = isChosen(v);
        if (chosen) l.chosen.push_back(v);
        if (!chosen && passes(v)) l.choose.push_back(v);
    }
    return l;
}

void Move(int button, const std::vector<int>& rows, const std::vector<bool>& selected,
          const std::function<void(int v, bool chosen)>& setChosen)
{
    if (button < 0 || button > 3) return;
    const bool all = button == 1 || button == 3;
    const bool toChosen = button <= 1;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // A row beyond the end of a shorter `selected` counts as not selected.
        const bool counts = all || (r < selected.size() && selected[r]);
        if (counts) setChosen(rows[r], toChosen);
    }
}

int SourceList(int button) { return button <= 1 ? 0 : 1; }

int ListAfterMove(int button)
{
    switch (button) {
    case 1: case 2: return 1;
    default: return 0;
    }
}

int ListAfterRefill(int listIdx, int nChosen) { return (listIdx == 1 && nChosen == 0) ? 0 : listIdx; }

int RowAfterRefill(int remembered, int rowCount)
{
    if (rowCount <= 0) return -1;
    // With 3 rows, a remembered 5 gives row 2.
    if (remembered > rowCount - 1) return rowCount - 1;
    if (remembered < 0) return 0;
    return remembered;
}

} // namespace TwoListModel
