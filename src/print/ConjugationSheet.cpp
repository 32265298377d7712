#include "print/ConjugationSheet.h"

#include "engine/VerbList.h"

namespace ConjugationSheet {

namespace {
template <typename Marks>
bool Changed(const Marks& marks)
{
    return marks[1] > 0 || marks[2] > 0 || marks[3] > 0;
}

QString Marked(const QString& form, bool changed)
{
    return changed ? QStringLiteral("++") + form : form;
}

template <typename Strs, typename MarkTable>
QStringList PersonForms(const Strs& forms, const MarkTable& marks, int v)
{
    QStringList out;
    for (int p = 0; p <= 5; ++p) out << Marked(forms[v][p], Changed(marks[v][p]));
    return out;
}
} // namespace

QStringList Forms(int v, int kind)
{
    using namespace VerbList;
    if (v < 0 || v >= MaxVerbs) return {};
    switch (kind) {
    case 0: return PersonForms(Present, PresentIrreg, v);
    case 1: return PersonForms(Preterite, PreteriteIrreg, v);
    case 2: return PersonForms(Imperfect, ImperfectIrreg, v);
    case 3: return PersonForms(Future, FutureIrreg, v);
    case 4: return PersonForms(Conditional, ConditionalIrreg, v);
    case 5: return PersonForms(PresentSubj, PresentSubjIrreg, v);
    case 6: return PersonForms(PastSubj, PastSubjIrreg, v);
    case 7:
    case 8: {
        QStringList out;
        const int first = kind == 7 ? 0 : 5;
        for (int q = first; q < first + 5; ++q)
            out << Marked(Imperative[v][q], Changed(ImperativeIrreg[v][q]));
        return out;
    }
    case Participles:
        return {Marked(PresentPart[v], Changed(PresentPartIrreg[v])),
                Marked(PastPart[v], Changed(PastPartIrreg[v]))};
    default:
        return {};
    }
}

QString PronounColumn(bool vosotros)
{
    return vosotros ? QStringLiteral("yo>tú>él, ella, usted>nosotros/as>vosotros/as>ellos/as, ustedes")
                    : QStringLiteral("yo>tú>él, ella, usted>nosotros/as>ellos/as, ustedes");
}

QString FormColumn(const QString& label, const std::array<QString, 6>& forms, int count, int vosIndex,
                   bool vosotros)
{
    QString cells = label;
    for (int i = 0; i < count && i < int(forms.size()); ++i) {
        if (i == vosIndex && !vosotros) continue;
        cells += QLatin1Char('>') + forms[i];
    }
    return cells;
}

QString TenseTitle(int tense)
{
    static const std::array<const char*, 7> titles = {
        "Present tense", "Preterite tense", "Imperfect tense", "Future tense",
        "Conditional tense", "Present Subjunctive", "Past Subjunctive"};
    return QString::fromUtf8(titles[tense >= 0 && tense <= 6 ? tense : 0]);
}

int VerbsPerPage(int printIdx)
{
    if (printIdx < 7) return 28;
    return printIdx == 7 ? 7 : 3;
}

int PageCount(int nVerbs, int printIdx)
{
    if (nVerbs <= 0) return 0;
    return (nVerbs - 1) / VerbsPerPage(printIdx) + 1;
}

QString PrintCaption(int nVerbs, int printIdx)
{
    if (nVerbs <= 0) return QStringLiteral("Print");
    return QStringLiteral("Print (") + QString::number(PageCount(nVerbs, printIdx)) + QStringLiteral(" pages)");
}

OneTenseUnits OneTense(int W, int H, int T16, bool vosotros)
{
    OneTenseUnits u;
    u.rows = vosotros ? 8 : 7;
    u.rowH = (H - 3 * T16) / (7 * u.rows + 7);
    u.colW = (W - 1) / 5;
    return u;
}

GroupAUnits GroupA(int W, int H, bool vosotros)
{
    GroupAUnits u;
    u.rows = vosotros ? 8 : 7;
    u.rowH = H / (7 * u.rows + 9);
    u.colW = (W - 1) / 4;
    return u;
}

GroupBUnits GroupB(int W, int H, bool vosotros)
{
    GroupBUnits u;
    u.rows = vosotros ? 7 : 6;
    u.rowH = H / (6 * u.rows + 17);
    u.narrow = (W - 1) / 6;
    u.wide = (W - u.narrow - 1) / 4;
    return u;
}

} // namespace ConjugationSheet
