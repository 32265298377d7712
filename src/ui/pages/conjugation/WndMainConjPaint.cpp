// The conjugation page's paint: the page laid out and its controls placed
// (ConjPage), the verb title, the filter box, the legend, the tense bands,
// the participle row and the information box; and the explanation box
// itself (DrawConj).

#include "ui/layout/WndMain.h"

#include "engine/VerbList.h"
#include "settings/Preferences.h"
#include "ui/pages/conjugation/ConjColumns.h"
#include "ui/pages/conjugation/ConjFit.h"
#include "ui/pages/conjugation/ConjInfoBox.h"
#include "ui/pages/conjugation/ConjPage.h"
#include "ui/shell/Graphics.h"

#include <QStringList>

namespace CC = ConjColumns;

namespace {

constexpr Color kFrame = 0x999999;
constexpr Color kBand = 0xFFFBBA;
constexpr Color kTitleBox = 0x66CCFF;
constexpr Color kWhite = 0xFFFFFF;

using Clicked = std::array<Color, 7>;

// One paint's view of the table.
struct Table {
    ConjLayout l;
    // The size the drawing helpers put back on the surface when they finish, so that each starts
    // from the same one.
    int tableSize = 14;
    ConjFit::Measure measure; // on the paint's surface, rows of the table's height
    // Fills of the clicked tense, gathered while the table is drawn: entry 0 for a participle,
    // entries 1 to 6 for the forms. PaintInfoBox reads them afterwards.
    Clicked clicked{};
    int headerSize = 14; // the headers of the band being painted
    int formSize = 14;   // the forms of the band being painted
};

// A text's width at a size; the surface is left at that size.
ConjFit::WidthAt WidthOn(Graphics& g)
{
    // The function keeps a reference to g, so it must not outlive the paint. As measuring changes
    // the text size, code that draws next has to set its own size first.
    return [&g](int size, const QString& text) {
        g.SetTextSize(size);
        return g.StringWidth(text);
    };
}

// A column of a band and where it stands; number is its clicked-tense
// number, -1 for a compound column.
struct Placed {
    CC::Column column;
    int number = -1;
    int top = 0, left = 0, width = 0;
};

// Draws a column with its fills, its forms at the band's form size and its
// header at the band's header size; a column of the clicked tense lends its
// form rows' fills to the information box's list.
void DrawColumn(WndMain& w, Graphics& g, Table& t, const Placed& p)
{
    const CC::Column& c = p.column;
    // The fills go into GridColors before the DrawAll call with colour 0 below; the header instead
    // gets its fill as an argument.
    for (int r = 0; r < 7; ++r) w.GridColors[std::size_t(r)] = c.fills[std::size_t(r)];
    if (p.number >= 0 && p.number == w.ThisTenseIdx) {
        // The list holds the rows with a form, in their order.
        const QStringList cells = c.cells.split(QLatin1Char('>'));
        // Starts at 1 because entry 0 is the participle's. Blank rows are passed over: if rows 1
        // and 3 have forms and row 2 has none, their fills land in entries 1 and 2.
        std::size_t k = 1;
        for (int r = 1; r < c.rows; ++r)
            if (!cells.value(r).trimmed().isEmpty()) t.clicked[k++] = c.fills[std::size_t(r)];
    }
    const int h = t.l.rowHeight;
    // The first cell is the header. "Present>hablo>hablas" splits into "Present" and
    // ">hablo>hablas"; text without a separator is all header.
    const int cut = int(c.cells.indexOf(QLatin1Char('>')));
    const QString header = cut < 0 ? c.cells : c.cells.left(cut);
    const QString forms = cut < 0 ? QString() : c.cells.mid(cut);
    g.SetTextSize(t.formSize);
    // The blank put in front takes the header's place, so the forms keep their rows. The header is
    // drawn second, over that blank cell; the other way round it would be painted over.
    w.DrawAll(g, 0, 0, QStringLiteral(" ") + forms, 0, 1, c.rows, p.top, p.left, h * c.rows, p.width);
    g.SetTextSize(t.headerSize);
    w.DrawAll(g, 0, 0, header, CC::HeaderFill, 1, 1, p.top, p.left, h, p.width);
    g.SetTextSize(t.tableSize);
}

// The sizes a band's headers and forms share: every header, and every form
// of every column, in its cell.
void SizeBand(Table& t, const std::vector<ConjFit::Cell>& headers, const std::vector<Placed>& columns)
{
    // Headers and forms are sized apart, so a long form can make the band's forms smaller without
    // touching its headers, and the reverse.
    std::vector<ConjFit::Cell> forms;
    for (const Placed& p : columns) ConjFit::AddColumnForms(forms, p.column.cells, p.width);
    t.headerSize = ConjFit::SharedSize(t.tableSize, headers, t.measure);
    t.formSize = ConjFit::SharedSize(t.tableSize, forms, t.measure);
}

// A band's columns, sized together and drawn left to right.
void DrawBand(WndMain& w, Graphics& g, Table& t, const std::vector<ConjFit::Cell>& headers,
              const std::vector<Placed>& columns)
{
    // The sizes must be settled before the first column is drawn, since they depend on all the
    // columns of the band.
    SizeBand(t, headers, columns);
    for (const Placed& p : columns) DrawColumn(w, g, t, p);
    g.SetTextSize(t.tableSize);
}

// A simple tense's column of the verb shown.
Placed Simple(const WndMain& w, CC::Simple tense, int top, int left, int width)
{
    // The tense's enum value doubles as its clicked-tense number, which DrawColumn compares with
    // ThisTenseIdx; reordering the enum would break that match.
    return {CC::SimpleColumn(tense, w.cn0Idx, Preferences::NoShowVOS), int(tense), top, left, width};
}

void DrawPronouns(WndMain& w, Graphics& g, const Table& t, int bandTop)
{
    const int R = t.l.rowsPerBand;
    const int h = t.l.rowHeight;
    // Starts one row below the band's top and is one row shorter than the band, leaving the corner
    // cell beside the headers free. In band 1 that cell holds the print button.
    w.DrawAll(g, 0, 0, CC::PronounCells(Preferences::NoShowVOS), kTitleBox, 1, R - 1, bandTop + h, t.l.tableLeft,
              h * (R - 1), t.l.colWidths[0]);
}

QString HeaderOf(CC::Simple t) { return CC::Header(t); }

void PaintBand1(WndMain& w, Graphics& g, Table& t)
{
    const ConjLayout& l = t.l;
    const int T = l.bandTop[1];
    const int L = l.tableLeft + l.colWidths[0];
    const int C1 = l.colWidths[1];
    const int h = l.rowHeight;
    std::vector<ConjFit::Cell> headers = {{HeaderOf(CC::Simple::Present), C1},
                                          {HeaderOf(CC::Simple::Preterite), C1},
                                          {HeaderOf(CC::Simple::Imperfect), C1}};
    std::vector<Placed> columns = {Simple(w, CC::Simple::Present, T, L, C1),
                                   Simple(w, CC::Simple::Preterite, T, L + C1, C1),
                                   Simple(w, CC::Simple::Imperfect, T, L + 2 * C1, C1)};
    if (l.bandLayout == 3) {
        // "Imperative" is measured against two columns because it spans both, while the two
        // headers under it have one column each.
        headers.insert(headers.end(), {{QStringLiteral("Imperative"), 2 * C1}, {HeaderOf(CC::Simple::ImperativePos), C1}, {HeaderOf(CC::Simple::ImperativeNeg), C1}});
        // These two columns start a row lower, leaving the header row above them to the title they
        // share.
        columns.push_back(Simple(w, CC::Simple::ImperativePos, T + h, L + 3 * C1, C1));
        columns.push_back(Simple(w, CC::Simple::ImperativeNeg, T + h, L + 4 * C1, C1));
    }
    DrawPronouns(w, g, t, T);
    DrawBand(w, g, t, headers, columns);
    if (l.bandLayout != 3) return;
    // The shared title waits until here because DrawBand is what sets headerSize for this band.
    g.SetTextSize(t.headerSize);
    w.DrawAll(g, 0, 0, QStringLiteral("Imperative"), kTitleBox, 1, 1, T, L + 3 * C1, h, 2 * C1);
    g.SetTextSize(t.tableSize);
}

void PaintBand2(WndMain& w, Graphics& g, Table& t)
{
    const ConjLayout& l = t.l;
    const int T = l.bandTop[2];
    const int L = l.tableLeft + l.colWidths[0];
    // Layout 2 has three columns here, each a third of the width; layout 3 has four, each a
    // quarter.
    const int W = l.bandLayout == 2 ? l.colWidths[1] : l.colWidths[2];
    const QString perfect = QStringLiteral("Present perfect");
    std::vector<ConjFit::Cell> headers = {{HeaderOf(CC::Simple::Future), W}, {HeaderOf(CC::Simple::Conditional), W}};
    std::vector<Placed> columns = {Simple(w, CC::Simple::Future, T, L, W), Simple(w, CC::Simple::Conditional, T, L + W, W)};
    if (l.bandLayout == 2) {
        headers.emplace_back(perfect, l.colWidths[1]);
        // The number -1 marks a compound column, which therefore never lends its fills to the
        // information box.
        columns.push_back({CC::CompoundColumn(perfect, CC::Aux::Present, w.cn0Idx, Preferences::NoShowVOS, w.ReflexPronouns),
                           -1, T, L + 2 * l.colWidths[1], l.colWidths[1]});
    } else {
        const int C2 = l.colWidths[2];
        // The subjunctive columns take the place of the present perfect, which in layout 3 belongs
        // to band 3.
        headers.insert(headers.end(), {{HeaderOf(CC::Simple::PresentSubj), W}, {HeaderOf(CC::Simple::PastSubj), W}});
        columns.push_back(Simple(w, CC::Simple::PresentSubj, T, L + 2 * C2, C2));
        columns.push_back(Simple(w, CC::Simple::PastSubj, T, L + 3 * C2, C2));
    }
    DrawPronouns(w, g, t, T);
    DrawBand(w, g, t, headers, columns);
}

void PaintCompoundBand(WndMain& w, Graphics& g, Table& t, int band)
{
    struct Col {
        const char* header;
        CC::Aux aux;
    };
    static const Col band3[] = {{"Present perfect", CC::Aux::Present}, {"Past perfect", CC::Aux::Imperfect}, {"Future perfect", CC::Aux::Future}};
    static const Col band4[] = {{"Conditional perfect", CC::Aux::Conditional},
                                {"Present perfect subjunctive", CC::Aux::PresentSubj},
                                {"Pluperfect subjunctive", CC::Aux::PastSubj}};
    // Any band but 3 is taken as 4; the paint calls this with those two numbers.
    const Col* cols = band == 3 ? band3 : band4;
    const ConjLayout& l = t.l;
    const int T = l.bandTop[std::size_t(band)];
    const int C3 = l.colWidths[3];
    std::vector<ConjFit::Cell> headers;
    std::vector<Placed> columns;
    for (int k = 0; k < 3; ++k) {
        const QString header = QString::fromUtf8(cols[k].header);
        headers.emplace_back(header, C3);
        // Column k starts k widths to the right of the pronouns, so the order in the tables above
        // is the order on the page.
        columns.push_back({CC::CompoundColumn(header, cols[k].aux, w.cn0Idx, Preferences::NoShowVOS, w.ReflexPronouns),
                           -1, T, l.tableLeft + l.colWidths[0] + k * C3, C3});
    }
    DrawPronouns(w, g, t, T);
    DrawBand(w, g, t, headers, columns);
}

// One cell of the participle row at a size.
void DrawParticipleCell(WndMain& w, Graphics& g, const Table& t, const QString& text, Color colour, int size, int left)
{
    // Sets the size for this one cell and puts the table's size back, so titles and forms can
    // follow each other in any order.
    const ConjLayout& l = t.l;
    g.SetTextSize(size);
    w.DrawAll(g, 0, 0, text, colour, 1, 1, l.partTop, left, l.rowHeight, l.colWidths[2]);
    g.SetTextSize(t.tableSize);
}

// The participle row: its two titles share one size, its two forms another.
void PaintParticiples(WndMain& w, Graphics& g, Table& t)
{
    // The row runs title, form, title, form, each a quarter of the width beside the pronouns, in
    // the same columns as band 2 in layout 3.
    const ConjLayout& l = t.l;
    const int v = w.cn0Idx;
    const int C2 = l.colWidths[2];
    const int L = l.tableLeft + l.colWidths[0];
    const QString present = QStringLiteral("Present participle");
    const QString past = QStringLiteral("Past participle");
    const int headers = ConjFit::SharedSize(t.tableSize, {{present, C2}, {past, C2}}, t.measure);
    DrawParticipleCell(w, g, t, present, kTitleBox, headers, L);
    DrawParticipleCell(w, g, t, past, kTitleBox, headers, L + 2 * C2);
    // Without a verb the titles stand alone. The return has to come before the lookups below,
    // which use v as an index.
    if (v < 0) return;
    const int forms = ConjFit::SharedSize(t.tableSize, {{VerbList::PresentPart[v], C2}, {VerbList::PastPart[v], C2}}, t.measure);
    // Both forms pass their fill through entry 0, so the first must be drawn before the second
    // fill replaces it.
    w.GridColors[0] = CC::PresentPartFill(v);
    // 9 and 10 are the clicked numbers of the present and past participle; the fill is kept for
    // the information box, painted later.
    if (w.ThisTenseIdx == 9) t.clicked[0] = w.GridColors[0];
    DrawParticipleCell(w, g, t, VerbList::PresentPart[v], 0, forms, L + C2);
    w.GridColors[0] = CC::PastPartFill(v);
    if (w.ThisTenseIdx == 10) t.clicked[0] = w.GridColors[0];
    DrawParticipleCell(w, g, t, VerbList::PastPart[v], 0, forms, L + 3 * C2);
}

// The widest of the texts between ">" marks, at the surface's current size, so the caller sets the
// size first. An empty string gives the width of one empty text.
int WidestCell(const Graphics& g, const QString& cells)
{
    int widest = 0;
    for (const QString& c : cells.split(QLatin1Char('>'))) widest = qMax(widest, g.StringWidth(c));
    return widest;
}

// The same for an explanation, whose lines are separated by "*".
int WidestLine(const Graphics& g, const QString& text)
{
    int widest = 0;
    for (const QString& s : text.split(QLatin1Char('*'))) widest = qMax(widest, g.StringWidth(s));
    return widest;
}

// The box is read on its own: its text takes the main text size, or less
// where the box is too small for it, whatever the table's rows need.
int BoxTextSize(WndMain& w, Graphics& g, const QRect& box)
{
    const int W = box.width(), H = box.height();
    const int n = qMax(1, w.nConj);
    const int c = w.cn0bnClose->Height();
    // Goes down from the main text size one step at a time, setting each size on the surface
    // before measuring. It stops at 5 even if the text still does not fit.
    return FitTextSize(Preferences::MainFont, [&](int size) {
        g.SetTextSize(size);
        const int th = g.TextHeight();
        // An explanation must leave 8 pixels of width and have room for n + 1 text heights below
        // the title band: five lines at a text height of 16 need 96 pixels.
        if (w.ConjMode == 1) return WidestLine(g, w.ConjMsg[0]) <= W - 8 && (n + 1) * th <= H - w.HeadHeight;
        // A single form stands on one line with its English, so its width alone decides.
        if (n == 1) return g.StringWidth(w.ConjMsg[1] + QStringLiteral(" : ") + w.ConjMsg[2]) <= W - 8;
        // Both lists need a row as high as the text and 16 spare pixels between them. With H 190,
        // c 18 and n 6 a row is 172 / 6, so 28 pixels at most for the text.
        return th <= (H - c) / n && WidestCell(g, w.ConjMsg[1]) + WidestCell(g, w.ConjMsg[2]) + 16 <= W;
    });
}

void PaintInfoBox(WndMain& w, Graphics& g, Table& t)
{
    const QRect box = t.l.filterBox;
    const int X = box.x(), Y = box.y(), W = box.width(), H = box.height();
    g.SetTextSize(BoxTextSize(w, g, box));
    // Mode 1 is an explanation in running lines; otherwise the box lists a tense's forms, or one
    // form, beside their English.
    if (w.ConjMode == 1) {
        w.DrawConj(g, w.TenseMsg, w.ConjMsg[0], w.nConj, Y, X, H, W);
    } else {
        const int c = w.cn0bnClose->Height();
        // The heading is as high as the Close button plus one pixel, as the button stands in the
        // same corner. The lists start below it.
        w.DrawAll(g, 0, 0, w.ConjMsg[0], kTitleBox, 1, 1, Y, X, c + 1, W - 1);
        const int n = qMax(1, w.nConj);
        if (n == 1) {
            // A participle's own fill, or the one form of a tense.
            const Color one = (w.ThisTenseIdx == 9 || w.ThisTenseIdx == 10) ? t.clicked[0] : t.clicked[1];
            w.DrawAll(g, 0, 0, w.ConjMsg[1] + QStringLiteral(" : ") + w.ConjMsg[2], one, 1, 1, Y + c + 1,
                      X, H - c, W);
        } else {
            // With W 490, a sample 260 wide and a widest Spanish entry of 120, English gets 260
            // and Spanish the other 230.
            const int E = ConjInfoBox::EnglishWidth(W, g.StringWidth(w.ConjMsg[3]), WidestCell(g, w.ConjMsg[1]));
            // Shifted by one because this list has no header row: the first form's fill, in
            // clicked[1], belongs to row 0.
            for (int i = 0; i <= 5; ++i) w.GridColors[std::size_t(i)] = t.clicked[std::size_t(i + 1)];
            w.DrawAll(g, 0, 0, w.ConjMsg[1], 0, 1, n, Y + c + 1, X, H - c, W - E);
            // White again, or the English list would take over the fills of the Spanish one.
            for (int i = 0; i <= 5; ++i) w.GridColors[std::size_t(i)] = kWhite;
            w.DrawAll(g, 0, 0, w.ConjMsg[2], 0, 1, n, Y + c + 1, X + W - E - 1, H - c, E);
        }
    }
    g.SetTextSize(t.tableSize);
}

// The legend's text size: its six texts fit their rows, in height and
// with a blank on either side.
int LegendSize(Graphics& g, const QString& cells, const QRect& legend)
{
    // Six equal rows in whole pixels: a legend 200 high allows a text height of 33.
    const int row = legend.height() / 6;
    const QStringList texts = cells.split(QLatin1Char('>'));
    return FitTextSize(
        Preferences::MainFont,
        [&](int size) {
            g.SetTextSize(size);
            if (g.TextHeight() > row) return false;
            for (const QString& s : texts)
                if (g.StringWidth(QStringLiteral(" ") + s + QStringLiteral(" ")) > legend.width()) return false;
            return true;
        },
        qMin(Preferences::MainFont, ConjFit::Floor));
}

// Draws the frames and captions around the filter controls, which are widgets placed by
// ConjPage::Place. It runs when no information box is open, since the layout leaves its frames
// empty otherwise.
void PaintFilterBox(WndMain& w, Graphics& g, const ConjLayout& l, int th)
{
    const QRect f = l.filterBox;
    w.DrawBox(g, f.x(), f.y(), f.width(), f.height(), kFrame, w.ColorBox,
              QStringLiteral("Select the verb types to show"), w.HeadHeight);
    g.SetForeColor(kFrame);
    for (const QRect& r : l.frames) g.DrawRoundRect(r.x(), r.y(), r.width(), r.height(), 20, 20);
    const int b = l.subheadTop;
    const int x1 = l.midLeft + 1;
    const int x2 = l.midLeft + 1 + l.midWidth - 2;
    g.SetForeColor(kBand);
    // The band is filled before its two lines and its caption, which it would otherwise cover.
    g.FillRect(x1, b, l.midWidth - 2, th);
    g.SetForeColor(Color(0));
    g.DrawLine(x1, b, x2, b);
    g.DrawLine(x1, b + th, x2, b + th);
    g.DrawString(QStringLiteral("or select from custom lists"), l.subheadText.x(), l.subheadText.y());
}

} // namespace

// Places the page, then paints from the background up: title, filter box, legend, bands,
// participles and, last, the information box. That order matters, because drawing the clicked
// tense gathers the fills that the information box shows.
void WndMain::cn0Canvas_Paint(Graphics& g)
{
    Table t;
    // Placing on each paint keeps the controls and click zones in step with what is drawn, also
    // after a Group box was ticked.
    t.l = ConjPage::Place(*this);
    const ConjLayout& l = t.l;
    g.SetForeColor(ColorBox);
    g.FillRect(0, 0, cn0Canvas->Width(), cn0Canvas->Height());
    g.SetForeColor(Color(0));
    g.SetTextSize(Preferences::MainFont);
    const int th = g.TextHeight();

    // Verb title.
    const int v = cn0Idx;
    // The check keeps -1, no verb selected, away from the arrays; a single blank is drawn instead.
    const QString title = (v >= 0 && v < VerbList::MaxVerbs)
        ? VerbList::Infinitive[v] + QStringLiteral(" : ") + VerbList::EngInfLong[v]
        : QStringLiteral(" ");
    const QRect tb = l.titleBox;
    DrawBox(g, tb.x(), tb.y(), tb.width(), tb.height(), 0, kTitleBox, QString(), 0);
    g.SetForeColor(Color(0));
    // Centred in the middle column. The baseline for a HeadHeight of 20 and a text height of 16 is
    // 16 - 4 + 2, so 14 below the box's top.
    g.DrawString(title, int(l.midLeft + (l.midWidth - g.StringWidth(title)) / 2.0),
                 int(tb.y() + th - 4 + (HeadHeight - th) / 2.0));

    if (ConjMode == 0) PaintFilterBox(*this, g, l, th);

    // Legend, and the perfect box under it.
    static const Color legend[] = {0xE6E6E6, CC::Regular, CC::StemFill, CC::RuleFill, CC::StemRuleFill,
                                   CC::IrregularFill};
    // The colours stand in the order of the six captions below, one for each row; a change to one
    // list needs the same change in the other.
    for (int i = 0; i < 6; ++i) GridColors[std::size_t(i)] = legend[i];
    const QString legendCells = QStringLiteral("Verb legend>Regular>Stem change>Rules change>Stem + Rule>Irregular");
    g.SetTextSize(LegendSize(g, legendCells, l.legend));
    DrawAll(g, 0, 0, legendCells, 0, 1, 6, l.legend.y(), l.legend.x(), l.legend.height(), l.legend.width());
    g.SetTextSize(Preferences::MainFont);
    if (cn0cbShow(0)->Visible()) {
        const QRect p = l.perfectBox;
        DrawBox(g, p.x(), p.y(), p.width(), p.height(), kFrame, ColorBox, QString(), 0);
    }

    // Clears the legend's colours out of GridColors, and gives list rows that receive no fill from
    // the table a white one.
    for (int i = 0; i <= 6; ++i) GridColors[std::size_t(i)] = kWhite;
    t.clicked.fill(kWhite);

    // Must be set before TableSize and the bands, which all measure through it, and needs the row
    // height of this paint's layout.
    t.measure = {WidthOn(g), &ConjPage::TableInk, l.rowHeight};
    t.tableSize = ConjFit::TableSize(Preferences::MainFont, t.measure);
    g.SetTextSize(t.tableSize);

    PaintBand1(*this, g, t);
    if (l.bandShown[2]) PaintBand2(*this, g, t);
    if (l.bandShown[3]) PaintCompoundBand(*this, g, t, 3);
    if (l.bandShown[4]) PaintCompoundBand(*this, g, t, 4);
    if (l.bandLayout != 1) PaintParticiples(*this, g, t);
    // Painted after the table, when t.clicked is complete.
    if (ConjMode == 1 || ConjMode == 2) PaintInfoBox(*this, g, t);
}

void WndMain::DrawConj(Graphics& g, const QString& title, const QString& text, int n, int top, int left,
                       int height, int width)
{
    g.SetForeColor(Color(0xFFFFFF));
    g.FillRect(left, top, width, height);
    g.SetForeColor(Color(0));
    g.DrawRect(left, top, width, height);
    const auto widthOf = [&g](const QString& s) { return g.StringWidth(s); };
    g.SetBold(true);
    g.SetUnderline(true);
    // Measured while bold and underlined, so the title is centred by its bold width. Only the
    // title of this result is used.
    const ConjInfoBox::Explanation e = ConjInfoBox::Lay(title, text, n, top, left, height, width, HeadHeight, g.TextHeight(), widthOf);
    g.DrawString(e.title.text, e.title.x, e.title.baseline);
    g.SetBold(false);
    g.SetUnderline(false);
    // Laid out again in the plain style: widthOf reads the surface's present style, and centring
    // plain lines by bold widths would put them off the middle.
    const ConjInfoBox::Explanation lines = ConjInfoBox::Lay(title, text, n, top, left, height, width, HeadHeight, g.TextHeight(), widthOf);
    for (const ConjInfoBox::Placed& p : lines.lines) g.DrawString(p.text, p.x, p.baseline);
}
