// A press on the conjugation table: the rule behind a form, or the tense's
// forms with their English, shown in the information box (ConjClicks).

#include "ui/layout/WndMain.h"

#include "settings/Preferences.h"
#include "ui/pages/conjugation/ConjClicks.h"

bool WndMain::cn0Canvas_MouseDown(int x, int y)
{
    ConjClicks::Input in;
    for (std::size_t e = 0; e <= 6; ++e) {
        in.colStart[e] = cn0Edges.colStart[e];
        in.colEnd[e] = cn0Edges.colEnd[e];
        in.rowStart[e] = cn0Edges.rowStart[e];
        in.rowEnd[e] = cn0Edges.rowEnd[e];
    }
    in.x = x;
    in.y = y;
    in.right = IsContextualClick();
    in.verb = cn0Idx;
    in.noVos = Preferences::NoShowVOS;
    in.tenseGroups = Preferences::TenseGroups;
    in.reflexPronouns = ReflexPronouns;

    const ConjClicks::Result r = ConjClicks::Click(in);
    if (!r.taken) return false;
    TenseMsg = r.tenseMsg;
    ThisTenseIdx = r.tenseIdx;
    nConj = r.nConj;
    ConjMode = r.mode;
    if (r.mode == 2) ConjMsg = r.msg;
    else ConjMsg[0] = r.msg[0];
    ResetConj();
    cn0Canvas->Refresh();
    return false;
}
