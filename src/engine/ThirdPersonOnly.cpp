// Verbs used only in the third person (llover, costar, ...) are conjugated in
// full like any verb; afterwards the persons they lack are blanked here. The
// English glosses, the summary rows and the participles stay as built.
#include "engine/VerbList.h"

namespace VerbList {

namespace {

// Marks is a template parameter because the present subjunctive keeps its marks in another type
// than the other tenses. Clearing the marks along with the form keeps an empty form from being
// shown as irregular.
template <typename Marks>
void blankPerson(PersonStrs& forms, Marks& marks, int v, int p)
{
    forms[v][p].clear();
    for (int c = 0; c <= 3; ++c) marks[v][p][c] = 0;
}

} // namespace

// ThirdPerson[v] of 0 or less means every person, 1 only p = 2, and 2 or more also p = 5. An index
// outside the table counts as a verb with every person.
bool HasPerson(int v, int p)
{
    const int only = (v >= 0 && v < MaxVerbs) ? ThirdPerson[v] : 0;
    return only <= 0 || p == 2 || (p == 5 && only >= 2);
}

// The same rule for the ten imperative slots, where q and q + 5 go together: 1 and 6 follow p = 2,
// 4 and 9 follow p = 5.
bool HasImperative(int v, int q)
{
    const int only = (v >= 0 && v < MaxVerbs) ? ThirdPerson[v] : 0;
    return only <= 0 || q == 1 || q == 6 || ((q == 4 || q == 9) && only >= 2);
}

QString EngThirdPronoun(int v)
{
    const bool it = v >= 0 && v < MaxVerbs && ThirdPerson[v] > 0;
    return it ? QStringLiteral("it ") : QStringLiteral("he ");
}

QString WithOwnSubject(QString haberGloss, int v, int p)
{
    const QString own = EngThirdPronoun(v), haber = EngThirdPronoun(HaberIdx);
    if (p != 2 || own == haber) return haberGloss;
    // The space before the pronoun keeps the "he " inside "the " from matching. In "that he has"
    // the match is at 4, so the replacement starts at 5 and gives "that it has".
    const qsizetype at = haberGloss.startsWith(haber) ? 0 : haberGloss.indexOf(QLatin1Char(' ') + haber);
    if (at >= 0) haberGloss.replace(at == 0 ? 0 : at + 1, haber.size(), own);
    return haberGloss;
}

// Must run after the forms are filled, since filling a verb again would bring the blanked persons
// back.
void Del3rdPerson()
{
    for (int v = 0; v < nVerbs; ++v) {
        if (ThirdPerson[v] <= 0) continue;

        for (int p = 0; p <= 5; ++p) {
            if (HasPerson(v, p)) continue;
            blankPerson(Present, PresentIrreg, v, p);
            blankPerson(Preterite, PreteriteIrreg, v, p);
            blankPerson(Imperfect, ImperfectIrreg, v, p);
            blankPerson(Future, FutureIrreg, v, p);
            blankPerson(Conditional, ConditionalIrreg, v, p);
            blankPerson(PresentSubj, PresentSubjIrreg, v, p);
            blankPerson(PastSubj, PastSubjIrreg, v, p);
        }

        for (int q = 0; q <= 9; ++q) {
            if (HasImperative(v, q)) continue;
            Imperative[v][q].clear();
            for (int c = 0; c <= 3; ++c) ImperativeIrreg[v][q][c] = 0;
        }
    }
}

} // namespace VerbList
