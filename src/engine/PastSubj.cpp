// The past subjunctive (-ra forms), built from the preterite's third person
// plural: hablaron gives hablara, comieron comiera, fueron fuera. Every mark
// of that preterite form carries over as 1 (texts PastSubjStem/Rule/Irr 1).
#include "engine/SubjunctiveForms.h"
#include "engine/TextUtil.h"
#include "engine/VerbList.h"

namespace VerbList {

void CalcPastSubjTense(int v)
{
    const bool refl = Reflexive[v];

    // Stem: the ellos preterite without its pronoun and without "ron".
    QString stem = Preterite[v][5];
    if (refl) stem = Text::DropLeft(stem, 3);
    stem = Text::DropRight(stem, 3);

    auto& forms = PastSubj[v];
    forms[0] = stem + QStringLiteral("ra");
    forms[1] = stem + QStringLiteral("ras");
    forms[2] = stem + QStringLiteral("ra");
    forms[4] = stem + QStringLiteral("rais");
    forms[5] = stem + QStringLiteral("ran");
    // nosotros stresses the vowel before the ending: habláramos, comiéramos.
    forms[3] = Text::DropRight(stem, 1)
        + (Text::EndsWith(stem, QStringLiteral("a")) ? QStringLiteral("áramos") : QStringLiteral("éramos"));

    auto& marks = PastSubjIrreg[v];
    for (int c = 1; c <= 3; ++c) {
        if (PreteriteIrreg[v][5][c] > 0) {
            for (int p = 0; p <= 5; ++p) marks[p][c] = 1;
        }
    }

    if (refl) AddReflexivePronouns(forms);

    WriteThatGlosses(PastSubjEng[v], QStringLiteral("might"), EngInfShort[v]);

    FinishPersonMarks(v, marks);
}

} // namespace VerbList
