// The verb filter: which verbs of the table take part in the activity.
#include "generate/VerbTestData.h"

#include "engine/VerbList.h"
#include "generate/SetupSelection.h"
#include "generate/TenseCodes.h"
#include "generate/TenseMark.h"
#include "settings/Preferences.h"

#include <algorithm>
#include <vector>

namespace VerbTestData {

// The mark sits after the person rows: index 6 for the tenses in persons, 10 for the imperative.
// The participles have one row each, so they take no such index. Any code without its own case,
// compound tenses included, reads the past participle's marks.
int TenseMark(int v, int k, int c)
{
    using namespace VerbList;
    switch (k) {
    case TenseCode::Present: return PresentIrreg[v][6][c];
    case TenseCode::Preterite: return PreteriteIrreg[v][6][c];
    case TenseCode::Imperfect: return ImperfectIrreg[v][6][c];
    case TenseCode::Future: return FutureIrreg[v][6][c];
    case TenseCode::Conditional: return ConditionalIrreg[v][6][c];
    case TenseCode::PresentParticiple: return PresentPartIrreg[v][c];
    case TenseCode::PresentSubjunctive: return PresentSubjIrreg[v][6][c];
    case TenseCode::PastSubjunctive: return PastSubjIrreg[v][6][c];
    case TenseCode::Imperative: return ImperativeIrreg[v][10][c];
    default: return PastPartIrreg[v][c];
    }
}

namespace {

// A list number or verb beyond the stored lists counts as not on the list. A negative v is not
// checked, so callers pass table rows from 0 up.
bool OnCustomList(const SetupSelection& sel, int v)
{
    const int list = sel.CustomListNo;
    if (list < 0 || list >= Preferences::CustomListSlots || v >= Preferences::CustomListWidth)
        return false;
    return Preferences::CustomLists[list][v];
}

} // namespace

// Rebuilds InThis, nVerbsInList and VerbsOmitted from the current selection. GetTestDataInit reads
// the count and the flag straight afterwards to decide whether to refuse or ask.
void GetVerbList()
{
    using namespace VerbList;
    const SetupSelection& sel = CurrentSelection();
    const auto& tense = sel.vt0cbTense;
    const auto& types = sel.vt0cbVerbTypes;
    const bool puzzleOrGame = sel.Crosswords || sel.WordGames;

    // 1. Custom-list condition: never in crossword mode.
    const bool listCond = sel.CustomListSelected && !sel.Crosswords;

    // 2. Cleared outputs.
    const int n = std::min(int(nVerbs), MaxVerbs);
    for (int v = 0; v < n; ++v)
        InThis[v] = false;
    nVerbsInList = 0;
    VerbsOmitted = false;

    // 3. Past-participle condition.
    bool pastPartCond = false;
    // Outside crosswords a ticked compound tense also brings in the past participle, since its
    // forms contain one; a crossword looks at the participle's own box alone.
    if (sel.Crosswords) {
        pastPartCond = tense(TenseCode::PastParticiple).Value;
    } else {
        namespace T = TenseCode;
        for (int k : {T::PastParticiple, T::PresentPerfect, T::PastPerfect, T::FuturePerfect, T::ConditionalPerfect,
                      T::PresentPerfectSubjunctive, T::PluperfectSubjunctive})
            if (tense(k).Value)
                pastPartCond = true;
    }

    // The tenses whose marks decide the regularity group.
    std::vector<int> consulted;
    {
        namespace T = TenseCode;
        for (int k : {T::Present, T::Preterite, T::Imperfect, T::Future, T::Conditional, T::PresentParticiple,
                      T::PresentSubjunctive, T::PastSubjunctive, T::Imperative})
            if (tense(k).Value)
                consulted.push_back(k);
    }
    // Compound tenses are judged through this one entry and are never consulted under their own
    // codes.
    if (pastPartCond)
        consulted.push_back(TenseCode::PastParticiple);

    // The infinitive has no marks to consult, so in a puzzle or game ticking it lets a verb
    // through whatever the regularity boxes say.
    const bool infinitivePasses = puzzleOrGame && tense(TenseCode::Infinitive).Value;
    // nTensesSelected is only read here, so it must be up to date before the call.
    const bool imperativeOnly = nTensesSelected == 1 && tense(TenseCode::Imperative).Value;

    auto admit = [&](int v) {
        InThis[v] = true;
        ++nVerbsInList;
    };

    for (int v = 0; v < n; ++v) {
        // Ending codes 2 and 3 share one box. Crosswords and custom lists skip this test.
        const bool endingOK = sel.Crosswords || listCond
            || (types(0).Value && Ending[v] == 0) || (types(1).Value && Ending[v] == 1)
            || (types(2).Value && (Ending[v] == 2 || Ending[v] == 3));
        // Unlike the ending and reflexive tests, this one holds for crosswords too.
        const bool frequencyOK = listCond
            || (types(3).Value && CommonVerb[v] == 0) || (types(4).Value && CommonVerb[v] == 1)
            || (types(5).Value && CommonVerb[v] == 2);
        const bool normalOK = sel.Crosswords || listCond
            || (types(10).Value && !Reflexive[v]) || (types(11).Value && Reflexive[v]);

        // Linked verbs skip the regularity boxes and the later exclusions, and verbs dropped here
        // do not set VerbsOmitted.
        if (sel.LinkVerbs) {
            const bool selected = listCond ? OnCustomList(sel, v) : (endingOK && frequencyOK && normalOK);
            if (selected && Infinitive[v] != QLatin1String("haber") && ThirdPerson[v] == 0)
                admit(v);
            continue;
        }

        if (!endingOK || !frequencyOK || !normalOK)
            continue;

        bool regularityOK = false;
        if (listCond) {
            regularityOK = OnCustomList(sel, v);
        } else if (infinitivePasses) {
            regularityOK = true;
        } else {
            // Boxes 6 to 9 stand for categories 0 to 3, and one match is enough. Category 0 wants
            // a zero mark, the others a non-zero one. With present and preterite ticked, a verb
            // whose category 0 marks are 0 and 1 passes box 6 on the present alone. With no tense
            // consulted, nothing passes.
            for (int c = 0; c <= 3 && !regularityOK; ++c) {
                if (!types(6 + c).Value)
                    continue;
                for (int k : consulted) {
                    const int mark = TenseMark(v, k, c);
                    if ((c == 0 && mark == 0) || (c != 0 && mark != 0)) {
                        regularityOK = true;
                        break;
                    }
                }
            }
        }
        if (!regularityOK)
            continue;

        // Mode exclusions, in order.
        bool out = Infinitive[v] == QLatin1String("haber") || Special[v];
        // A verb used in one person needs box 2 ticked, and one used in two needs box 2 or 5;
        // otherwise no person could be drawn for it. Test type 0 takes neither kind.
        if (!out && sel.VerbTests) {
            out = (ThirdPerson[v] == 1 && !sel.vt0cbPronoun(2).Value)
                || (ThirdPerson[v] == 2 && !sel.vt0cbPronoun(2).Value && !sel.vt0cbPronoun(5).Value)
                || (ThirdPerson[v] >= 1 && sel.vt0rbTest(0).Value);
        }
        // Persons gives such verbs no imperative, so with that tense alone they would have nothing
        // to ask.
        if (!out)
            out = ThirdPerson[v] >= 1 && imperativeOnly;
        if (!out && sel.Crosswords) {
            out = StemChange[v] == 3 || Infinitive[v] == QLatin1String("ir")
                || Infinitive[v] == QLatin1String("ser") || Reflexive[v];
        }

        // Only verbs that passed every box get this far, so the flag means a wanted verb was
        // dropped, not merely an unselected one.
        if (out) {
            if (puzzleOrGame)
                VerbsOmitted = true;
            continue;
        }
        admit(v);
    }
}

} // namespace VerbTestData
