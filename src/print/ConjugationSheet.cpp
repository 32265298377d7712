/*
 * Turns verb forms into cell texts and works out the units and tables they are printed in. A
 * column travels as one string with '>' between its cells: Forms marks a verb's forms, KindColumn
 * sets a label over them, and AddCells splits such a string again to record the narrowest cell
 * each text must fit. The unit functions divide a paper into whole row heights and column widths,
 * and GroupBBlock lays out one verb from them, with tops counted in rows and widths in the paper's
 * units.
 */
#include "print/ConjugationSheet.h"

#include "engine/VerbList.h"

namespace ConjugationSheet {

namespace {
// Entry 0 is not looked at, so a mark there alone leaves the form plain. The row needs at least
// four entries.
template <typename Marks>
bool Changed(const Marks& marks)
{
    return marks[1] > 0 || marks[2] > 0 || marks[3] > 0;
}

// The "++" travels inside the cell text until AddCells strips it and counts the cell as bold.
QString Marked(const QString& form, bool changed)
{
    return changed ? QStringLiteral("++") + form : form;
}

// Indexes with v unchecked, so Forms tests the range before calling it.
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
    // The empty list is harmless to a layout: KindColumn pads it with blank cells, so the column
    // keeps its cell count.
    if (v < 0 || v >= MaxVerbs) return {};
    switch (kind) {
    case PrintKind::Present: return PersonForms(Present, PresentIrreg, v);
    case PrintKind::Preterite: return PersonForms(Preterite, PreteriteIrreg, v);
    case PrintKind::Imperfect: return PersonForms(Imperfect, ImperfectIrreg, v);
    case PrintKind::Future: return PersonForms(Future, FutureIrreg, v);
    case PrintKind::Conditional: return PersonForms(Conditional, ConditionalIrreg, v);
    case PrintKind::PresentSubjunctive: return PersonForms(PresentSubj, PresentSubjIrreg, v);
    case PrintKind::PastSubjunctive: return PersonForms(PastSubj, PastSubjIrreg, v);
    case PrintKind::PositiveImperative:
    case PrintKind::NegativeImperative: {
        // The table's five persons of each sign: positive 0..4, negative 5..9.
        QStringList out;
        // Both signs come back as a list of five, so KindColumn finds vosotros at index 3 in
        // either: entry 3 or entry 8 of the table.
        const int first = kind == PrintKind::PositiveImperative ? 0 : 5;
        for (int q = first; q < first + 5; ++q)
            out << Marked(Imperative[v][q], Changed(ImperativeIrreg[v][q]));
        return out;
    }
    case PrintKind::Participles:
        return {Marked(PresentPart[v], Changed(PresentPartIrreg[v])),
                Marked(PastPart[v], Changed(PastPartIrreg[v]))};
    default:
        return {};
    }
}

// A '>' inside a text starts another cell. OneTenseHead uses this to pass two header cells as a
// single label.
QString CellList(const QStringList& cells) { return cells.join(QLatin1Char('>')); }

QString PronounColumn(bool vosotros)
{
    QStringList pronouns{QStringLiteral("yo"), QStringLiteral("tú"), QStringLiteral("él, ella, usted"),
                         QStringLiteral("nosotros/as")};
    if (vosotros) pronouns << QStringLiteral("vosotros/as");
    pronouns << QStringLiteral("ellos/as, ustedes");
    return CellList(pronouns);
}

// The cell count has to match the rows of the table it fills. Six forms under a one-cell label
// give 7 cells, or 6 without vosotros; an imperative's five give 6 or 5, which is why its column
// is a row shorter.
QString FormColumn(const QString& label, const std::array<QString, 6>& forms, int count, int vosIndex,
                   bool vosotros)
{
    QStringList cells{label};
    for (int i = 0; i < count && i < int(forms.size()); ++i)
        if (i != vosIndex || vosotros) cells << forms[std::size_t(i)];
    return CellList(cells);
}

QString KindColumn(const QString& label, const QStringList& forms, int kind, bool vosotros)
{
    // An imperative has no yo form: its vosotros form is its fourth.
    const bool imperative = PrintKind::IsImperative(kind);
    std::array<QString, 6> cells;
    for (int i = 0; i < int(cells.size()) && i < forms.size(); ++i) cells[std::size_t(i)] = forms[i];
    return FormColumn(label, cells, imperative ? 5 : 6, imperative ? 3 : 4, vosotros);
}

QString TenseTitle(int tense)
{
    static const std::array<const char*, 7> titles = {
        "Present tense", "Preterite tense", "Imperfect tense", "Future tense",
        "Conditional tense", "Present Subjunctive", "Past Subjunctive"};
    // The tense is also the index into the titles, so their order must follow the PrintKind
    // values. Any other kind gets the present tense's title.
    const bool simple = tense >= PrintKind::Present && tense <= PrintKind::PastSubjunctive;
    return QString::fromUtf8(titles[std::size_t(simple ? tense : PrintKind::Present)]);
}

// Seven bands of u.rows rows, each with a row of white, fill the height left by the titles: 7 * 8
// + 7 = 63 rows with vosotros. Division rounds down, so a short page can give a row height of 0,
// which Arrangements and PlanPages allow for.
OneTenseUnits OneTense(int W, int H, int T16, bool vosotros)
{
    OneTenseUnits u;
    u.rows = vosotros ? 8 : 7;
    u.rowH = (H - 3 * T16) / (7 * u.rows + 7);
    u.colW = (W - 1) / 5;
    return u;
}

// A block is u.rows high, heading included, plus a row of white: with vosotros seven blocks take
// 63 of the 65 rows.
GroupAUnits GroupA(int W, int H, bool vosotros)
{
    GroupAUnits u;
    u.rows = vosotros ? 8 : 7;
    u.rowH = H / (7 * u.rows + 9);
    u.colW = (W - 1) / 4;
    return u;
}

// A block and its white take 2 * rows + 5 rows, so three take 57 of the 59 with vosotros.
GroupBUnits GroupB(int W, int H, bool vosotros)
{
    GroupBUnits u;
    u.rows = vosotros ? 7 : 6;
    u.rowH = H / (6 * u.rows + 17);
    u.narrow = (W - 1) / 6;
    u.wide = (W - u.narrow - 1) / 4;
    u.pronoun = u.narrow;
    return u;
}

// Row units stay as they were; what the pronouns give up goes to the forms. With W = 596 and
// pronoun = 70, narrow is 105 and wide 131.
GroupBUnits NarrowPronouns(const GroupBUnits& u, int W, int pronoun)
{
    GroupBUnits n = u;
    n.pronoun = pronoun;
    n.narrow = (W - 1 - pronoun) / 5;
    n.wide = (W - pronoun - 1) / 4;
    return n;
}

// With M = 7 the first band fills rows 1.5 to 8.5, the second 9 to 16, and the participles start
// at 16.5. With W = 596, O = 99 and P = 124, the band is 495 wide and the last wide column 123, so
// both bands end at the same right edge despite rounding.
std::vector<Table> GroupBBlock(const QString& header, const GroupBUnits& u, bool vosotros,
                               const std::function<QStringList(int kind)>& forms)
{
    constexpr quint32 Grey = 0x999999, White = 0xFFFFFF;
    const int M = u.rows, O = u.narrow, P = u.wide, X = u.pronoun;
    // The form columns of both bands together are five narrow columns wide;
    // the last wide column takes what the other three leave.
    const int band = 5 * O, lastWide = band - 3 * P;
    // The first band's labels stand 1.5 rows below the block's top, the
    // second's a row and a half below the first band.
    const double first = 1.5, second = M + 2.0, participles = 2 * M + 2.5;
    const QString pronouns = PronounColumn(vosotros);
    // A form column: its label, then the forms of a print kind.
    auto column = [&](int kind, const char* label, int x, int width, double top, int rows) {
        return Table{.cells = KindColumn(QString::fromLatin1(label), forms(kind), kind, vosotros),
                     .rows = rows,
                     .top = top,
                     .x = x,
                     .width = width,
                     .grey = {0}};
    };
    auto pronounColumn = [&](double top) {
        return Table{.cells = pronouns, .rows = M - 1, .top = top, .width = X, .fill = White};
    };
    std::vector<Table> t;
    // The header must stay the first table: TableY takes table 0 for it when a slice repeats the
    // header.
    t.push_back({.cells = header, .top = 0, .x = X, .width = band, .fill = Grey});
    t.push_back(pronounColumn(first + 1));
    t.push_back(column(PrintKind::Present, "Present", X, O, first, M));
    t.push_back(column(PrintKind::Preterite, "Preterite", X + O, O, first, M));
    t.push_back(column(PrintKind::Imperfect, "Imperfect", X + 2 * O, O, first, M));
    // The two imperatives under one heading, their columns a row shorter.
    t.push_back({.cells = QStringLiteral("Imperative"), .top = first, .x = X + 3 * O, .width = 2 * O, .fill = Grey});
    t.push_back(column(PrintKind::PositiveImperative, "Positive", X + 3 * O, O, first + 1, M - 1));
    t.push_back(column(PrintKind::NegativeImperative, "Negative", X + 4 * O, O, first + 1, M - 1));
    t.push_back(pronounColumn(second + 1));
    t.push_back(column(PrintKind::Future, "Future", X, P, second, M));
    t.push_back(column(PrintKind::Conditional, "Conditional", X + P, P, second, M));
    t.push_back(column(PrintKind::PresentSubjunctive, "Present Subj.", X + 2 * P, P, second, M));
    t.push_back(column(PrintKind::PastSubjunctive, "Past Subjunctive", X + 3 * P, lastWide, second, M));
    // The participles: each label grey beside its white form, the past
    // form's cell as wide as the last wide column.
    const QStringList participle = forms(PrintKind::Participles);
    // value() yields an empty text for a missing participle, so PlanPages can measure the block
    // with no forms at all.
    t.push_back({.cells = CellList({QStringLiteral("Present Participle"), participle.value(0), QStringLiteral("Past Participle")}),
                 .cols = 3,
                 .top = participles,
                 .x = X,
                 .width = 3 * P,
                 .grey = {0, 2}});
    t.push_back({.cells = participle.value(1), .top = participles, .x = X + 3 * P, .width = lastWide, .fill = White});
    return t;
}

// Bold and plain copies of a text are kept apart because they differ in width. "++soy" met in
// cells of 124 and then 99 leaves one entry, bold "soy" with 99.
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
