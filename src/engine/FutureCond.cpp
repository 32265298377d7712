// Future and conditional: both tenses are built on one stem, so they share
// their irregularities and marks.
#include "engine/EnglishGloss.h"
#include "engine/TextUtil.h"
#include "engine/VerbList.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace VerbList {

void CalcFutureCondTense(int v)
{
    const QString& inf = Infinitive[v];
    auto& fut = Future[v];
    auto& cond = Conditional[v];
    auto& futMarks = FutureIrreg[v];
    auto& condMarks = ConditionalIrreg[v];

    // 1-2. The stem is the infinitive; an -ír verb drops its accent.
    QString stem = inf;
    if (Ending[v] == 3) {
        stem = Text::DropRight(stem, 2) + u"ir"_s;
        for (int p = 0; p < 6; ++p) {
            futMarks[p][2] = 1;
            condMarks[p][2] = 1;
        }
    }

    // 3-4. Stem groups, matched on the end of the infinitive so that
    // compounds follow their root.
    const QStringView last5 = QStringView(inf).right(5);
    const QStringView last6 = QStringView(inf).right(6);
    int code = 0;
    if (Text::IsOneOf(last5, {u"caber", u"haber", u"poder", u"saber"}) || last6 == u"querer"_s) {
        stem = Text::DropRight(stem, 2) + u"r"_s;
        code = 1;
    } else if (Text::IsOneOf(last5, {u"poner", u"salir", u"tener", u"valer", u"venir"})) {
        stem = Text::DropRight(stem, 2) + u"dr"_s;
        code = 2;
    } else if (last5 == u"decir"_s && !Text::IsOneOf(inf, {u"bendecir", u"maldecir", u"predecir"})) {
        stem = Text::DropRight(stem, 5) + u"dir"_s;
        code = 3;
    } else if (last5 == u"hacer"_s || last5 == u"facer"_s) {
        stem = Text::DropRight(stem, 4) + u"ar"_s;
        code = 3;
    }

    // 5. Endings.
    fut = {stem + u"é"_s, stem + u"ás"_s, stem + u"á"_s, stem + u"emos"_s, stem + u"éis"_s, stem + u"án"_s};
    cond = {stem + u"ía"_s, stem + u"ías"_s, stem + u"ía"_s, stem + u"íamos"_s, stem + u"íais"_s, stem + u"ían"_s};

    // 6. Irregular marks.
    if (code > 0) {
        for (int p = 0; p < 6; ++p) {
            futMarks[p][3] = code;
            condMarks[p][3] = code;
        }
    }

    // 7. Reflexive pronouns.
    if (Reflexive[v]) {
        for (int p = 0; p < 6; ++p) fut[p] = ReflexivePronoun[p] + fut[p];
        for (int p = 0; p < 6; ++p) cond[p] = ReflexivePronoun[p] + cond[p];
    }

    // 8. English glosses.
    const QString& E = EngInfShort[v];
    for (int p = 0; p < 6; ++p) FutureEng[v][p] = English::Subject(p, EngPronoun) + u"will "_s + E;
    for (int p = 0; p < 6; ++p) ConditionalEng[v][p] = English::Subject(p, EngPronoun) + u"would "_s + E;

    // 9. Finishing passes on both tenses.
    FinishPersonMarks(v, futMarks);
    FinishPersonMarks(v, condMarks);
}

} // namespace VerbList
