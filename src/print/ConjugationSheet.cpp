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

QString KindColumn(const QString& label, const QStringList& forms, int kind, bool vosotros)
{
    const bool imperative = kind == 7 || kind == 8;
    std::array<QString, 6> cells;
    for (int i = 0; i < int(cells.size()) && i < forms.size(); ++i) cells[i] = forms[i];
    return FormColumn(label, cells, imperative ? 5 : 6, imperative ? 3 : 4, vosotros);
}

QString TenseTitle(int tense)
{
    static const std::array<const char*, 7> titles = {
        "Present tense", "Preterite tense", "Imperfect tense", "Future tense",
        "Conditional tense", "Present Subjunctive", "Past Subjunctive"};
    return QString::fromUtf8(titles[tense >= 0 && tense <= 6 ? tense : 0]);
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

std::vector<Table> GroupBBlock(const QString& header, const GroupBUnits& u, bool vosotros,
                               const std::function<QStringList(int kind)>& forms)
{
    constexpr quint32 Grey = 0x999999, White = 0xFFFFFF;
    const int M = u.rows, O = u.narrow, P = u.wide;
    const QString pronouns = PronounColumn(vosotros);
    // A form column: its label, then the forms of a print kind.
    auto column = [&](int kind, const char* label, int x, int width, double top, int rows) {
        return Table{KindColumn(QString::fromLatin1(label), forms(kind), kind, vosotros), 1, rows, top, x, width, 0, {0}};
    };
    std::vector<Table> t;
    t.push_back({header, 1, 1, 0, O, 5 * O, Grey, {}});
    t.push_back({pronouns, 1, M - 1, 2.5, 0, O, White, {}});
    t.push_back(column(0, "Present", O, O, 1.5, M));
    t.push_back(column(1, "Preterite", 2 * O, O, 1.5, M));
    t.push_back(column(2, "Imperfect", 3 * O, O, 1.5, M));
    t.push_back({QStringLiteral("Imperative"), 1, 1, 1.5, 4 * O, 2 * O, Grey, {}});
    t.push_back(column(7, "Positive", 4 * O, O, 2.5, M - 1));
    t.push_back(column(8, "Negative", 5 * O, O, 2.5, M - 1));
    t.push_back({pronouns, 1, M - 1, M + 3.0, 0, O, White, {}});
    t.push_back(column(3, "Future", O, P, M + 2.0, M));
    t.push_back(column(4, "Conditional", O + P, P, M + 2.0, M));
    t.push_back(column(5, "Present Subj.", O + 2 * P, P, M + 2.0, M));
    t.push_back(column(6, "Past Subjunctive", O + 3 * P, 5 * O - 3 * P, M + 2.0, M));
    const QStringList participles = forms(Participles);
    const QString present = participles.value(0), past = participles.value(1);
    t.push_back({QStringLiteral("Present Participle>") + present + QStringLiteral(">Past Participle"), 3, 1, 2 * M + 2.5, O, 3 * P, 0, {0, 2}});
    t.push_back({past, 1, 1, 2 * M + 2.5, O + 3 * P, 5 * O - 3 * P, White, {}});
    return t;
}

void AddCells(CellWidths& widths, const QString& cells, int cellWidth)
{
    for (QString cell : cells.split(QLatin1Char('>'))) {
        bool bold = false;
        while (cell.startsWith(QStringLiteral("++"))) {
            bold = true;
            cell.remove(0, 2);
        }
        if (cell.trimmed().isEmpty()) continue;
        auto [at, added] = widths.try_emplace({cell, bold}, cellWidth);
        if (!added) at->second = std::min(at->second, cellWidth);
    }
}

} // namespace ConjugationSheet
