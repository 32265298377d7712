/*
 * Filters the verb table into rows and turns typed text into a row to select. CurrentBasis copies
 * the settings that ListedVerbs filters by, and TargetRow settles what Find returns. The verb
 * tables and custom lists themselves are read live, so equal bases do not reveal an edit to them.
 */
#include "ui/pages/conjugation/ConjChooser.h"

#include "engine/VerbList.h"
#include "settings/Preferences.h"
#include "ui/shell/TextRewrite.h"

namespace ConjChooser {

Basis CurrentBasis(bool customListOn)
{
    Basis b;
    b.customList = customListOn;
    b.listNo = Preferences::CustomListNo;
    b.verbTypes = Preferences::VerbTypes;
    b.nVerbs = VerbList::nVerbs;
    return b;
}

bool PassesTypes(const std::array<bool, 12>& t, int v)
{
    const int e = VerbList::Ending[v];
    // Endings 2 and 3 share one box; a group with no box ticked lets no verb through.
    if (!((t[0] && e == 0) || (t[1] && e == 1) || (t[2] && (e == 2 || e == 3)))) return false;
    const int c = VerbList::CommonVerb[v];
    if (!((t[3] && c == 0) || (t[4] && c == 1) || (t[5] && c == 2))) return false;
    const bool r = VerbList::Reflexive[v];
    return (t[10] && !r) || (t[11] && r);
}

std::vector<int> ListedVerbs(const Basis& b)
{
    std::vector<int> out;
    // Clamped because PassesTypes indexes the tables with v unchecked.
    const int n = qBound(0, b.nVerbs, VerbList::MaxVerbs);
    for (int v = 0; v < n; ++v) {
        bool listed;
        // A list number out of range lists nothing; it does not fall back to the type boxes.
        if (b.customList)
            listed = b.listNo >= 0 && b.listNo < Preferences::CustomListSlots
                && v < Preferences::CustomListWidth && Preferences::CustomLists[b.listNo][v];
        else
            listed = PassesTypes(b.verbTypes, v);
        if (listed) out.push_back(v);
    }
    return out;
}

GoTo Find(const QString& text, int rowCount, const std::function<QString(int)>& rowName)
{
    GoTo g;
    g.row = TextRewrite::TypeAheadRow(TextRewrite::TypeAheadKey(text), rowCount, rowName);
    g.found = g.row >= 0;
    return g;
}

int TargetRow(const GoTo& found, int keepRow)
{
    if (found.found) return found.row;
    return keepRow >= 0 ? keepRow : 0;
}

bool GoesToBox(const QString& key)
{
    if (key.size() != 1) return false;
    const QChar c = key.at(0);
    return c == QLatin1Char('\'') || c == QLatin1Char('"') || !TextRewrite::TypeAheadKey(key).isEmpty();
}

QString ListKeyText(const QString& boxText, const QString& key, bool paused)
{
    const bool waiting = boxText.endsWith(QLatin1Char('\'')) || boxText.endsWith(QLatin1Char('"'));
    // After a pause, "ab" and "e" give "e", but "ab'" and "e" give "ab'e".
    return paused && !waiting ? key : boxText + key;
}

} // namespace ConjChooser
