// The present participle (gerund): hablando, comiendo, durmiendo, leyendo.
// Marks: column 1 the -ir stem change (the verb's StemChange code), column 2
// the spelling rule (texts PresentPartRule 1..5), column 3 poder.
#include "engine/TextUtil.h"
#include "engine/VerbList.h"

namespace VerbList {

void CalcPresentPart(int v)
{
    const QString& inf = Infinitive[v];
    const bool refl = Reflexive[v];
    auto& marks = PresentPartIrreg[v];

    // 1. Stem: -ir/-ír verbs with o>ue, e>ie, e>ye or e>i change the stem vowel.
    QString stem = Stem[v];
    const int code = StemChange[v];
    if ((Ending[v] == 2 || Ending[v] == 3) && code >= 1 && code <= 4) {
        marks[1] = code;
        if (code == 1) stem = Text::ReplaceLast(stem, QStringLiteral("o"), QStringLiteral("u"));
        else stem = Text::ReplaceLast(stem, QStringLiteral("e"), QStringLiteral("i"));
    }

    // 2. Regular ending; a reflexive verb takes the accented ending (-ándose).
    if (Ending[v] == 0) PresentPart[v] = stem + (refl ? QStringLiteral("ándo") : QStringLiteral("ando"));
    else PresentPart[v] = stem + (refl ? QStringLiteral("iéndo") : QStringLiteral("iendo"));

    // 3. Spelling rules; the tests exclude each other.
    auto apply = [&](int mark, const QString& plain, const QString& accented) {
        marks[2] = mark;
        PresentPart[v] = stem + (refl ? accented : plain);
    };
    const QString yendo = QStringLiteral("yendo"), yendoAcc = QStringLiteral("yéndo");
    const QString endo = QStringLiteral("endo"), endoAcc = QStringLiteral("éndo");

    if ((Text::EndsWithAny(inf, {u"aer", u"eer", u"ier", u"oer", u"uer", u"air", u"eir", u"iir", u"oir", u"uir"})
         || inf == QLatin1String("ir"))
        && !Text::EndsWithAny(inf, {u"guir", u"quir"}))
        apply(1, yendo, yendoAcc);
    if (inf.endsWith(u"reír")) apply(2, endo, endoAcc);
    else if (inf.endsWith(u"ír")) apply(3, yendo, yendoAcc);
    if (inf.endsWith(u"llir")) apply(4, endo, endoAcc);
    if (inf.endsWith(u"ñir")) apply(5, endo, endoAcc);

    // 4. The one irregular gerund.
    if (inf == QLatin1String("poder")) {
        marks[3] = 1;
        PresentPart[v] = QStringLiteral("pudiendo");
    }

    // 5. The pronoun follows the gerund.
    if (refl) PresentPart[v] += QStringLiteral("se");

    FinishPartMarks(v, marks);
}

} // namespace VerbList
