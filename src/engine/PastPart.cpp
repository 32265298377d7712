// The past participle: hablado, comido, leído, escrito. One word, never with
// a pronoun: the compound tenses are haber's form + " " + this participle.
// Marks: column 2 the vowel + er/ir rule (ído), column 3 an irregular form.
#include "engine/SecondParticiple.h"
#include "engine/TextUtil.h"
#include "engine/VerbList.h"

namespace VerbList {

namespace {

struct IrregularTail {
    QStringView tail; // ending of the infinitive (the root)
    QStringView form; // participle of the root; a compound keeps its prefix
};

// Tried in this order; the endings exclude each other.
const IrregularTail kIrregular[] = {
    {u"abrir", u"abierto"},
    {u"cubrir", u"cubierto"},
    {u"facer", u"fecho"},
    {u"scribir", u"scrito"},
    {u"hacer", u"hecho"},
    {u"morir", u"muerto"},
    {u"poner", u"puesto"},
    {u"romper", u"roto"},
    {u"solver", u"suelto"},
    {u"volver", u"vuelto"},
    {u"freír", u"frito"},
    {u"pudrir", u"podrido"},
    {u"decir", u"dicho"},
};

// Compounds whose participle is the regular one.
bool keepsRegularForm(const QString& inf)
{
    // bendecido and maldecido serve the compound tenses (bendito and maldito
    // are adjectives); corromper gives corrompido, not a form of roto.
    return inf == QLatin1String("bendecir") || inf == QLatin1String("maldecir")
        || inf == QLatin1String("corromper");
}

// ver and the verbs built on it (prever, entrever, rever, antever).
bool isVerCompound(const QString& inf)
{
    return inf == QLatin1String("ver") || inf == QLatin1String("prever")
        || inf == QLatin1String("entrever") || inf == QLatin1String("rever")
        || inf == QLatin1String("antever");
}

// Roots with two participles that both serve the compound tenses, and the
// verbs built on them: the table shows one (by the rules above), a learner
// may give either.
struct TwoParticiples {
    QStringView tail; // ending of the infinitive (the root)
    QStringView regular;
    QStringView irregular;
};
const TwoParticiples kTwoParticiples[] = {
    {u"imprimir", u"imprimido", u"impreso"},
    {u"freír", u"freído", u"frito"},
    {u"proveer", u"proveído", u"provisto"},
};

} // namespace

QString SecondPastPart(int v)
{
    if (v < 0 || v >= MaxVerbs) return QString();
    const QString& inf = Infinitive[v];
    for (const TwoParticiples& t : kTwoParticiples) {
        if (!inf.endsWith(t.tail)) continue;
        const QStringView prefix = QStringView(inf).chopped(t.tail.size());
        const QString regular = prefix % t.regular;
        const QString irregular = prefix % t.irregular;
        if (PastPart[v] == regular) return irregular;
        if (PastPart[v] == irregular) return regular;
        return QString();
    }
    return QString();
}

void CalcPastPart(int v)
{
    const QString& inf = Infinitive[v];
    auto& marks = PastPartIrreg[v];

    // 1. Regular form.
    PastPart[v] = Stem[v] + (Ending[v] == 0 ? QStringLiteral("ado") : QStringLiteral("ido"));

    // 2. Vowel + er/ir/ír: the i takes an accent (leído, oído). -uir keeps ido.
    static constexpr QStringView accented[] = {u"aer", u"eer", u"ier", u"oer", u"uer", u"air", u"eir",
                                               u"iir", u"oir", u"aír", u"eír", u"iír", u"oír", u"uír"};
    for (QStringView t : accented) {
        if (inf.endsWith(t)) {
            marks[2] = 1;
            PastPart[v] = Stem[v] + QStringLiteral("ído");
            break;
        }
    }

    // 3. Irregular participles, by the root a compound ends in.
    QString irregular;
    if (!keepsRegularForm(inf)) {
        for (const IrregularTail& r : kIrregular) {
            if (inf.endsWith(r.tail)) {
                irregular = QStringView(inf).chopped(r.tail.size()) % r.form;
                break;
            }
        }
    }
    if (isVerCompound(inf)) irregular = Text::DropRight(inf, 3) + QStringLiteral("visto");

    // 4. An irregular participle carries only its irregular mark.
    if (!irregular.isEmpty()) {
        PastPart[v] = irregular;
        marks[2] = 0;
        marks[3] = 1;
    }

    FinishPartMarks(v, marks);
}

} // namespace VerbList
