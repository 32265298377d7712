#include "print/ConjugationPages.h"

#include "engine/VerbList.h"

#include <algorithm>
#include <cmath>

namespace ConjugationSheet {

namespace {
constexpr quint32 Grey = 0x999999, White = 0xFFFFFF;

bool OneTenseLayout(int printIdx) { return printIdx < PrintChoice::GroupA; }
bool GroupALayout(int printIdx) { return printIdx == PrintChoice::GroupA; }

// A tense column of a group: its label and print kind.
struct Column {
    const char* label;
    int kind;
};
// clang-format off
const Column GroupAColumns[] = {
    {"Present", PrintKind::Present}, {"Preterite", PrintKind::Preterite}, {"Imperfect", PrintKind::Imperfect}};
// Group B's columns in drawing order; the two imperatives stand together
// under one heading.
const Column GroupBColumns[] = {
    {"Present", PrintKind::Present}, {"Preterite", PrintKind::Preterite}, {"Imperfect", PrintKind::Imperfect},
    {"Positive", PrintKind::PositiveImperative}, {"Negative", PrintKind::NegativeImperative},
    {"Future", PrintKind::Future}, {"Conditional", PrintKind::Conditional},
    {"Present Subj.", PrintKind::PresentSubjunctive}, {"Past Subjunctive", PrintKind::PastSubjunctive}};
// clang-format on

// A form column: its grey label over the forms.
Table FormTable(const Column& c, const QStringList& forms, bool vosotros, int rows, double top, int x, int width)
{
    return {.cells = KindColumn(QString::fromLatin1(c.label), forms, c.kind, vosotros),
            .rows = rows,
            .top = top,
            .x = x,
            .width = width,
            .grey = {0}};
}

// The pronoun column beside a band, its first row level with the band's
// first form.
Table PronounTable(const Arrangement& a, int rows, double top, int width)
{
    return {.cells = PronounColumn(a.vosotros), .rows = rows, .top = top, .width = width, .fill = White};
}

// The pronoun column's width: the form columns' unless narrowed.
int PronounColumnWidth(const Arrangement& a) { return a.pronoun > 0 ? a.pronoun : a.colW; }

// A grey heading over `width` points.
Table Heading(const QString& text, double top, int x, int width)
{
    return {.cells = text, .top = top, .x = x, .width = width, .fill = Grey};
}

// The verb's heading of a block in bands of `columns` columns: over the
// tense columns, or over the whole table, the pronoun column's width too.
Table VerbHeading(const Arrangement& a, int v, int columns)
{
    const int X = PronounColumnWidth(a), tenses = columns * a.colW;
    return a.wideHeading ? Heading(VerbHeader(v), 0, 0, X + tenses) : Heading(VerbHeader(v), 0, X, tenses);
}

BlockTables OneTenseBand(const Arrangement& a, const std::vector<int>& verbs, const FormsOf& forms)
{
    BlockTables b;
    const int X = PronounColumnWidth(a);
    std::vector<Table> t = {PronounTable(a, a.rows - 2, 2, X)};
    for (std::size_t c = 0; c < verbs.size(); ++c) {
        const int v = verbs[c];
        // The verb's two header cells, then its forms.
        t.push_back({.cells = KindColumn(OneTenseHead(v), forms(v, a.printIdx), a.printIdx, a.vosotros),
                     .rows = a.rows,
                     .x = X + int(c) * a.colW,
                     .width = a.colW,
                     .grey = {0, 1}});
    }
    b.tables = std::move(t);
    return b;
}

// Group A: the header, then bands of up to `columns` tense columns, each
// with its pronoun column, half a row apart.
BlockTables GroupABlock(const Arrangement& a, int v, const FormsOf& forms)
{
    const int c = std::max(1, a.columns), X = PronounColumnWidth(a);
    BlockTables b;
    b.firstBand = 1;
    std::vector<Table>& t = b.tables;
    t.push_back(VerbHeading(a, v, c));
    const int n = int(std::size(GroupAColumns));
    for (int first = 0; first < n; first += c) {
        const double top = 1 + (first / c) * (a.rows - 0.5);
        if (first > 0) b.breaks.push_back(top);
        t.push_back(PronounTable(a, a.rows - 2, top + 1, X));
        for (int k = first; k < std::min(n, first + c); ++k) {
            const Column& col = GroupAColumns[k];
            t.push_back(FormTable(col, forms(v, col.kind), a.vosotros, a.rows - 1, top, X + (k - first) * a.colW, a.colW));
        }
    }
    return b;
}

// Group B in bands of up to `columns` equal columns (the imperatives
// together under their heading), each band with its pronoun column, half a
// row apart; then the participles, in one row of four cells, or in two
// rows of a label and a form where a band is narrower.
BlockTables GroupBBands(const Arrangement& a, int v, const FormsOf& forms)
{
    const int c = std::max(2, a.columns), M = a.rows, w = a.colW, X = PronounColumnWidth(a);
    BlockTables b;
    b.firstBand = 1.5;
    std::vector<Table>& t = b.tables;
    t.push_back(VerbHeading(a, v, c));
    double top = 1.5;
    int used = c; // columns taken in the current band
    const int n = int(std::size(GroupBColumns));
    for (int k = 0; k < n; ++k) {
        const Column& col = GroupBColumns[k];
        const bool imperative = PrintKind::IsImperative(col.kind);
        const int width = imperative ? 2 : 1;
        if (used + width > c) {
            if (k > 0) {
                top += M + 0.5;
                b.breaks.push_back(top);
            }
            used = 0;
            t.push_back(PronounTable(a, M - 1, top + 1, X));
        }
        const int x = X + used * w;
        if (imperative) {
            t.push_back(Heading(QStringLiteral("Imperative"), top, x, 2 * w));
            t.push_back(FormTable(col, forms(v, col.kind), a.vosotros, M - 1, top + 1, x, w));
            const Column& negative = GroupBColumns[++k];
            t.push_back(FormTable(negative, forms(v, negative.kind), a.vosotros, M - 1, top + 1, x + w, w));
        } else {
            t.push_back(FormTable(col, forms(v, col.kind), a.vosotros, M, top, x, w));
        }
        used += width;
    }
    const QStringList participles = forms(v, PrintKind::Participles);
    const QString present = participles.value(0), past = participles.value(1);
    top += M + 0.5;
    b.breaks.push_back(top);
    // Each label grey beside its white form: in one row across four
    // columns, or, in a band of fewer, the labels over the forms.
    if (c >= 4)
        t.push_back({.cells = CellList({QStringLiteral("Present Participle"), present, QStringLiteral("Past Participle"), past}),
                     .cols = 4,
                     .top = top,
                     .x = X,
                     .width = 4 * w,
                     .grey = {0, 2}});
    else
        t.push_back({.cells = CellList({QStringLiteral("Present Participle"), QStringLiteral("Past Participle"), present, past}),
                     .cols = 2,
                     .rows = 2,
                     .top = top,
                     .x = X,
                     .width = 2 * w,
                     .grey = {0, 1}});
    return b;
}

// The white between one block and the next, in rows.
double RowsBetweenBlocks(const Arrangement& a) { return OneTenseLayout(a.printIdx) || GroupALayout(a.printIdx) ? 1 : 1.5; }

// Where table i of a block stands in a slice: its top on the page, or -1
// when the slice does not show it.
int TableY(const Arrangement& a, const BlockTables& block, std::size_t i, const Slice& s)
{
    const Table& t = block.tables[i];
    if (s.header && i == 0) return s.y;
    if (t.top < s.from || t.top >= s.to) return -1;
    const double shift = s.header ? block.firstBand - s.from : 0;
    return int(s.y + (t.top + shift) * a.rowH);
}

// The bottom of a slice's lowest rule below the slice's top, in points.
int SliceHeight(const Arrangement& a, const BlockTables& block, const Slice& s)
{
    int bottom = 0;
    for (std::size_t i = 0; i < block.tables.size(); ++i) {
        const int y = TableY(a, block, i, s);
        if (y >= 0) bottom = std::max(bottom, y - s.y + block.tables[i].rows * a.rowH);
    }
    return bottom;
}

// Whether the arrangement's rows hold a line of the least size and every
// text of these verbs, with a space at each side, is narrower at that size
// than its cell.
bool Holds(const Paper& paper, const Arrangement& a, const std::vector<int>& verbs)
{
    if (a.rowH < paper.leastRow) return false;
    if (!paper.width) return true;
    for (const auto& [text, cell] : Cells(a, verbs))
        if (paper.width(QLatin1Char(' ') + text.first + QLatin1Char(' '), text.second) >= cell) return false;
    return true;
}
} // namespace

QString OneTenseHead(int v)
{
    return CellList({VerbList::Infinitive[v], QStringLiteral("to ") + VerbList::EngInfShort[v]});
}

QString VerbHeader(int v)
{
    return VerbList::Infinitive[v] + QStringLiteral(" : to ") + VerbList::EngInfShort[v];
}

namespace {
// The pronoun column's least width on a paper: its widest pronoun at the
// least type size with a space at each side, and a point over; 0 where
// the paper measures no text.
int PronounWidth(const Paper& paper, bool vosotros)
{
    if (!paper.width) return 0;
    int widest = 0;
    for (const QString& pronoun : PronounColumn(vosotros).split(QLatin1Char('>')))
        widest = std::max(widest, paper.width(QLatin1Char(' ') + pronoun + QLatin1Char(' '), false));
    return widest + 1;
}
} // namespace

std::vector<Arrangement> Arrangements(int printIdx, const Paper& paper, bool vosotros)
{
    Arrangement usual;
    usual.printIdx = printIdx;
    usual.vosotros = vosotros;
    std::vector<int> columns;
    if (OneTenseLayout(printIdx)) {
        const OneTenseUnits u = OneTense(paper.W, paper.H, paper.titleHeight, vosotros);
        usual.rows = u.rows;
        usual.rowH = u.rowH;
        usual.colW = u.colW;
        usual.first = 2 * paper.titleHeight;
        columns = {4, 3, 2, 1};
    } else if (GroupALayout(printIdx)) {
        const GroupAUnits u = GroupA(paper.W, paper.H, vosotros);
        usual.rows = u.rows;
        usual.rowH = u.rowH;
        usual.colW = u.colW;
        usual.columns = 3;
        columns = {3, 2, 1};
    } else {
        const GroupBUnits u = GroupB(paper.W, paper.H, vosotros);
        usual.rows = u.rows;
        usual.rowH = u.rowH;
        usual.colW = u.narrow;
        usual.wide = u.wide;
        usual.pronoun = u.pronoun;
        usual.columns = 0;
        columns = {4, 3, 2};
    }
    std::vector<Arrangement> out{usual};
    // Each arrangement again with the pronoun column no wider than its
    // pronouns need, the form columns sharing what it gives up: on a paper
    // a little narrower than the columns need for the longest forms and
    // headers, such as A4 for group B's usual bands, a page keeps its verbs
    // or columns.
    const int pronoun = PronounWidth(paper, vosotros);
    auto narrowed = [&](const Arrangement& a) {
        if (pronoun <= 0 || pronoun >= PronounColumnWidth(a)) return;
        if (a.columns > 0) {
            Arrangement b = a;
            b.pronoun = pronoun;
            b.colW = (paper.W - 1 - pronoun) / a.columns;
            out.push_back(b);
            return;
        }
        GroupBUnits u;
        u.rows = a.rows;
        u.rowH = a.rowH;
        u.narrow = a.colW;
        u.wide = a.wide;
        u.pronoun = a.pronoun;
        const GroupBUnits n = NarrowPronouns(u, paper.W, pronoun);
        Arrangement b = a;
        b.colW = n.narrow;
        b.wide = n.wide;
        b.pronoun = n.pronoun;
        out.push_back(b);
    };
    narrowed(usual);
    // The usual columns, then fewer, in rows that hold the least size.
    const int rowH = std::max(usual.rowH, paper.leastRow);
    if (rowH != usual.rowH) {
        Arrangement taller = usual;
        taller.rowH = rowH;
        out.push_back(taller);
        narrowed(taller);
    }
    for (int c : columns) {
        if (c == usual.columns) continue;
        Arrangement a = usual;
        a.rowH = rowH;
        a.columns = c;
        a.colW = (paper.W - 1) / (c + 1);
        a.pronoun = a.colW;
        out.push_back(a);
        narrowed(a);
    }
    if (!OneTenseLayout(printIdx)) {
        const std::size_t n = out.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (out[i].columns <= 0) continue; // group B's usual bands keep their heading
            Arrangement wide = out[i];
            wide.wideHeading = true;
            out.push_back(wide);
        }
    }
    return out;
}

int VerbsPerBlock(const Arrangement& a) { return OneTenseLayout(a.printIdx) ? std::max(1, a.columns) : 1; }

BlockTables Block(const Arrangement& a, const std::vector<int>& verbs, const FormsOf& forms)
{
    BlockTables b;
    if (verbs.empty()) return b;
    const int v = verbs.front();
    if (OneTenseLayout(a.printIdx)) {
        b = OneTenseBand(a, verbs, forms);
    } else if (GroupALayout(a.printIdx)) {
        b = GroupABlock(a, v, forms);
    } else if (a.columns > 0) {
        b = GroupBBands(a, v, forms);
    } else {
        GroupBUnits u;
        u.rows = a.rows;
        u.rowH = a.rowH;
        u.narrow = a.colW;
        u.wide = a.wide;
        u.pronoun = a.pronoun > 0 ? a.pronoun : a.colW;
        b.tables = GroupBBlock(VerbHeader(v), u, a.vosotros, [&](int kind) { return forms(v, kind); });
    }
    for (const Table& t : b.tables) b.rows = std::max(b.rows, t.top + t.rows);
    return b;
}

CellWidths Cells(const Arrangement& a, const std::vector<int>& verbs)
{
    CellWidths cells;
    const FormsOf forms = [](int v, int kind) { return Forms(v, kind); };
    // Every verb's cells are as wide in any band, so each verb is laid out
    // alone.
    for (int v : verbs)
        for (const Table& t : Block(a, {v}, forms).tables) AddCells(cells, t.cells, t.width / t.cols);
    return cells;
}

std::optional<Arrangement> Arrange(int printIdx, const Paper& paper, bool vosotros, const std::vector<int>& verbs)
{
    for (const Arrangement& a : Arrangements(printIdx, paper, vosotros))
        if (Holds(paper, a, verbs)) return a;
    return std::nullopt;
}

int BlockCount(const Arrangement& a, int verbs)
{
    const int per = VerbsPerBlock(a);
    return verbs <= 0 ? 0 : (verbs - 1) / per + 1;
}

std::vector<Placed> Place(const Arrangement& a, const BlockTables& block, const Slice& s)
{
    std::vector<Placed> out;
    for (std::size_t i = 0; i < block.tables.size(); ++i) {
        const int y = TableY(a, block, i, s);
        if (y >= 0) out.push_back({block.tables[i], y});
    }
    return out;
}

PagePlan PlanPages(const Arrangement& a, const Paper& paper, int blocks)
{
    const BlockTables shape = Block(a, {0}, [](int, int) { return QStringList(); });
    const int between = int(RowsBetweenBlocks(a) * a.rowH);
    auto fits = [&](const Slice& s) { return s.y + SliceHeight(a, shape, s) + 1 <= paper.footerTop; };
    PagePlan plan(1);
    int y = a.first;
    auto newPage = [&] {
        plan.emplace_back();
        y = a.first;
    };
    // Rows of no height (a page far too small) stack no blocks.
    const int step = int((shape.rows + RowsBetweenBlocks(a)) * a.rowH);
    for (int k = 0; k < blocks; ++k) {
        Slice whole{k, 0, shape.rows, false, y};
        if ((!fits(whole) || step <= 0) && !plan.back().empty()) {
            newPage();
            whole.y = y;
        }
        if (fits(whole) || shape.breaks.empty()) {
            plan.back().push_back(whole);
            // As the usual layouts step: the block and the white below it.
            y += step;
            continue;
        }
        // Taller than a page: as many bands a page as end above the footer.
        Slice s = whole;
        for (;;) {
            std::vector<double> ends;
            for (double b : shape.breaks)
                if (b > s.from) ends.push_back(b);
            ends.push_back(shape.rows);
            s.to = ends.front();
            for (double end : ends) {
                Slice longer = s;
                longer.to = end;
                if (fits(longer)) s.to = end;
            }
            plan.back().push_back(s);
            if (s.to >= shape.rows) {
                y = s.y + SliceHeight(a, shape, s) + between;
                break;
            }
            newPage();
            s = {k, s.to, shape.rows, true, y};
        }
    }
    return plan;
}

std::vector<int> VerbsToPrint()
{
    std::vector<int> verbs;
    for (int v = 0; v < VerbList::nVerbs && v < VerbList::MaxVerbs; ++v)
        if (VerbList::InThis2[v]) verbs.push_back(v);
    return verbs;
}

int PageCount(const std::vector<int>& verbs, int printIdx, const Paper& paper, bool vosotros)
{
    if (verbs.empty()) return 0;
    const std::optional<Arrangement> a = Arrange(printIdx, paper, vosotros, verbs);
    if (!a) return 0;
    return int(PlanPages(*a, paper, BlockCount(*a, int(verbs.size()))).size());
}

QString PrintCaption(const std::vector<int>& verbs, int printIdx, const Paper& paper, bool vosotros)
{
    const int pages = PageCount(verbs, printIdx, paper, vosotros);
    if (pages == 0) return QStringLiteral("Print");
    return QStringLiteral("Print (") + QString::number(pages)
        + (pages == 1 ? QStringLiteral(" page)") : QStringLiteral(" pages)"));
}

} // namespace ConjugationSheet
