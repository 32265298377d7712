// Imperfect: forms, English glosses and change marks of one verb.
#include "engine/EnglishGloss.h"
#include "engine/TextUtil.h"
#include "engine/VerbList.h"

using namespace Qt::StringLiterals;

namespace VerbList {

void CalcImperfectTense(int v)
{
    const QString& inf = Infinitive[v];
    const QString& S = Stem[v];
    auto& forms = Imperfect[v];
    auto& marks = ImperfectIrreg[v];

    // 1. Regular endings.
    if (Ending[v] == 0)
        forms = {S + u"aba"_s, S + u"abas"_s, S + u"aba"_s, S + u"ábamos"_s, S + u"abais"_s, S + u"aban"_s};
    else
        forms = {S + u"ía"_s, S + u"ías"_s, S + u"ía"_s, S + u"íamos"_s, S + u"íais"_s, S + u"ían"_s};

    // 2. ser, ir, ver and the compounds of ver that keep its e (prever,
    // entrever, rever, antever: preveía, entreveía).
    bool irregular = true;
    if (inf == u"ser"_s) {
        forms = {u"era"_s, u"eras"_s, u"era"_s, u"éramos"_s, u"erais"_s, u"eran"_s};
    } else if (inf == u"ir"_s) {
        forms = {u"iba"_s, u"ibas"_s, u"iba"_s, u"íbamos"_s, u"ibais"_s, u"iban"_s};
    } else if (inf == u"ver"_s || inf == u"prever"_s || inf == u"entrever"_s || inf == u"rever"_s
               || inf == u"antever"_s) {
        const QString b = Text::DropRight(inf, 2); // "v", "prev", "entrev", ...
        forms = {b + u"eía"_s, b + u"eías"_s, b + u"eía"_s, b + u"eíamos"_s, b + u"eíais"_s, b + u"eían"_s};
    } else {
        irregular = false;
    }

    // 3. Irregular marks.
    if (irregular)
        for (int p = 0; p < 6; ++p) marks[p][3] = 1;

    // 4. Reflexive pronouns.
    if (Reflexive[v])
        for (int p = 0; p < 6; ++p) forms[p] = ReflexivePronoun[p] + forms[p];

    // 5. English: "used to" and the short infinitive.
    auto& eng = ImperfectEng[v];
    for (int p = 0; p < 6; ++p)
        eng[p] = English::Subject(p, EngPronoun) + u"used to "_s + EngInfShort[v];

    // 6. Finishing passes.
    FinishPersonMarks(v, marks);
}

} // namespace VerbList
