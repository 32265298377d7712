/*
 * Runs the translation grid: marking and revealing rows, fitting the columns, and placing the
 * boxes, buttons and click zones. Click and ReturnKey change the shared arrays of VerbTestData and
 * the Spanish cells of the boards, and return an Outcome for the page to carry out. For the
 * geometry, MakeSamples feeds FitColumns, whose widths go through LayOutPage to ComputeLayout; the
 * resulting edges are in the form HitTest searches, and its zone numbers are the ones Click acts
 * on.
 */
#include "ui/pages/verbtests/TranslationGrid.h"

#include "engine/TextUtil.h"
#include "engine/VerbList.h"
#include "generate/AcceptedAnswers.h"
#include "generate/GameBoards.h"
#include "generate/LinkedPhrase.h"
#include "generate/VerbTestData.h"

#include <QtGlobal>

#include <algorithm>

namespace TranslationGrid {

using namespace VerbTestData;

namespace {

// The program's one conversion of a fraction to a whole pixel: truncation.
int Px(double v) { return int(v); }

QString InfinitiveOf(int r)
{
    // An index outside the verb list gives an empty string instead of reading past the list.
    const int v = Index[r];
    if (v < 0 || v >= int(VerbList::Infinitive.size())) return QString();
    return VerbList::Infinitive[v];
}

// Returned by reference, so Reveal writes straight into the board's cell.
QString& SpanishCell(int r) { return Boards().Show1[0][r]; }

int NextRow(int r) { return r >= Rows - 1 ? 0 : r + 1; }

} // namespace

QString Expected(int r, bool linked)
{
    // The two parts are joined with nothing added between them, so any blank has to be in the
    // strings already.
    return linked ? Answer[r] + Infin[r] : Answer[r];
}

bool IsRight(int r, const QString& boxText, bool linked)
{
    return linked ? IsAcceptedPhrase(r, boxText) : IsAcceptedAnswer(r, boxText, true);
}

bool Revealed(int r)
{
    // No flag is kept: a row counts as revealed when its Spanish cell holds its own infinitive, so
    // text left there for another verb does not count.
    return SpanishCell(r) == InfinitiveOf(r);
}

void Reveal(int r)
{
    SpanishCell(r) = InfinitiveOf(r);
}

bool HintApplies(int r, const QString& boxText, bool linked)
{
    // The hint comes at most once a row: the caller reveals the verb, and from then on this test
    // fails and the answer is marked.
    if (linked || Score[r] != -1 || Revealed(r)) return false;
    const QString t = boxText.trimmed();
    if (t.isEmpty()) return false;
    // "íos" for "idos" is a slip of the accent, not another verb: the first
    // letters are compared with their accents set aside (ñ is a letter).
    const QString first = Text::NoAccents(t.left(1), true);
    const QStringList right = AcceptedAnswers(r, true);
    // If "v" is typed where every accepted answer starts with "f", none matches and the hint
    // applies. One accepted answer with the same first letter is enough to prevent it.
    return std::none_of(right.begin(), right.end(),
                        [&first](const QString& a) { return first == Text::NoAccents(a.left(1), true); });
}

void ScoreRow(int r, const QString& boxText, bool linked)
{
    // A row is marked once; later calls leave both the mark and the totals alone. TotalScore[0]
    // counts right answers and TotalScore[1] all marked rows.
    if (Score[r] != -1) return;
    if (IsRight(r, boxText, linked)) {
        Score[r] = 1;
        TotalScore[0] += 1;
        Reveal(r);
    } else {
        Score[r] = 0;
    }
    TotalScore[1] += 1;
}

Outcome Click(int zone, int row, const QString& boxText, bool linked)
{
    Outcome out;
    if (zone < 0 || row < 0 || row >= Rows) return out;
    out.handled = true;
    if (zone == 0) {
        Reveal(row);
        return out;
    }
    // The hint comes before any marking, so a first click on a likely wrong verb costs nothing,
    // even in zone 1; the next click marks the row.
    if (HintApplies(row, boxText, linked)) {
        Reveal(row);
        return out;
    }
    if (zone == 1) Reveal(row);
    // Zone 1 marks the row even when its box is empty, while zone 2 needs some text. The mark is
    // taken from the typed text, before the page puts the expected answer in the box.
    if (Score[row] == -1 && (zone == 1 || !boxText.trimmed().isEmpty())) ScoreRow(row, boxText, linked);
    if (zone == 1) {
        AnsShow[0][row] = true;
        out.fill = true;
        out.fillText = Expected(row, linked);
        out.focusRow = NextRow(row);
    }
    return out;
}

Outcome ReturnKey(int row, const QString& boxText, bool linked)
{
    Outcome out;
    if (row < 0 || row >= Rows) return out;
    out.handled = true;
    // A hint returns without setting focusRow, whereas a marked or blank row goes on to the next,
    // wrapping from the last to the first.
    if (HintApplies(row, boxText, linked)) {
        Reveal(row);
        return out;
    }
    if (!boxText.trimmed().isEmpty()) ScoreRow(row, boxText, linked);
    out.focusRow = NextRow(row);
    return out;
}

void ShowVerbs(int nRows)
{
    for (int r = 0; r < qMin(nRows, Rows); ++r) Reveal(r);
}

std::array<QString, Rows> FillAll(int nRows, bool linked)
{
    std::array<QString, Rows> texts;
    for (int r = 0; r < qMin(nRows, Rows); ++r) {
        AnsShow[0][r] = true;
        texts[r] = Expected(r, linked);
        // Unmarked rows are counted as wrong because their answers are now given away; rows
        // already marked keep their marks.
        if (Score[r] == -1) {
            Score[r] = 0;
            TotalScore[1] += 1;
        }
    }
    return texts;
}

void CheckAll(const std::array<QString, Rows>& texts, int nRows, bool linked)
{
    for (int r = 0; r < qMin(nRows, Rows); ++r) {
        // Blank rows stay unmarked and can still be answered. Unlike ScoreRow, this neither
        // reveals the verb of a right answer nor gives a hint first.
        if (texts[r].trimmed().isEmpty() || Score[r] != -1) continue;
        if (IsRight(r, texts[r], linked)) {
            Score[r] = 1;
            TotalScore[0] += 1;
        } else {
            Score[r] = 0;
        }
        TotalScore[1] += 1;
    }
}

QString TotalText()
{
    return QStringLiteral(" ") + QString::number(TotalScore[0]) + QLatin1Char('/') + QString::number(TotalScore[1]);
}

QString ScoreCell(int r, const QString& boxText, bool linked)
{
    if (Score[r] == -1) return QStringLiteral(" ");
    // The sign follows the text now in the box, not the mark: a row marked 0 shows "0**" once its
    // box holds an accepted answer.
    return QString::number(Score[r]) + (IsRight(r, boxText, linked) ? QStringLiteral("**") : QStringLiteral("##"));
}

// ---- Fitting ----

Samples MakeSamples(bool linked)
{
    Samples s;
    // The x's stand for padding, so a column fitted to its longest text still has room around it.
    const QString x4 = QStringLiteral("xxxx");
    for (int r = 0; r < Rows; ++r) {
        const int v = Index[r];
        const bool valid = v >= 0 && v < int(VerbList::Infinitive.size());
        const QString inf = valid ? VerbList::Infinitive[v] : QString();
        const QString eng = valid ? VerbList::EngInfLong[v] : QString();
        const bool refl = valid && VerbList::Reflexive[v];
        if (!linked) s.row[0][r] = x4 + inf;
        s.row[1][r] = x4 + eng;
        if (!linked) s.row[2][r] = x4 + TenseStr[r];
        s.row[3][r] = (refl ? QStringLiteral("xx (reflexive) xx") : x4) + EngTrans[r];
        s.row[4][r] = x4 + EngTrans[r];
        s.row[5][r] = x4 + PronounStr[r];
        s.row[6][r] = QStringLiteral("xxxxxxxx") + Answer[r] + (linked ? Infin[r] : QString());
    }
    s.header = {QStringLiteral(" Spanish "),
                linked ? QStringLiteral(" English verb") : QStringLiteral(" English "),
                QStringLiteral(" Tense "),
                QStringLiteral(" R "),
                QStringLiteral(" English translation "),
                QStringLiteral(" Pronoun "),
                QStringLiteral(" Answer "),
                QStringLiteral(" 0xxxxx ")};
    return s;
}

Fit FitColumns(const Samples& s, bool linked, int mainFont, int pageWidth, const Measure& measure)
{
    Fit f;
    // A column that is not shown keeps -1 as its width, and total() leaves it out.
    f.colWidths.fill(-1);
    f.longest.fill(-1);
    auto shown = [linked](int c) { return !linked || (c != 0 && c != 2); };
    auto measured = [&](int c) { return c != 7 && shown(c); };
    auto raiseToHeader = [&](int c, int size) {
        const double hw = measure(s.header[c], size);
        if (f.colWidths[c] < hw) f.colWidths[c] = Px(hw);
    };
    // Columns 3 and 7 take the width of their headers alone, replacing whatever was measured for
    // column 3 from the rows.
    auto fixedColumns = [&](int size) {
        f.colWidths[3] = Px(measure(s.header[3], size));
        f.colWidths[7] = Px(measure(s.header[7], size));
    };
    auto total = [&] {
        int t = 0;
        for (int c = 0; c < Columns; ++c)
            if (shown(c)) t += f.colWidths[c];
        return t;
    };

    int size = mainFont;
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c) {
            if (!measured(c)) continue;
            const double w = measure(s.row[c][r], size);
            if (w > f.colWidths[c]) {
                f.colWidths[c] = Px(w);
                // The widest row is remembered so that shrinking the text measures one sample per
                // column again, not every row.
                f.longest[c] = r;
            }
        }
    for (int c : {0, 1, 2, 4, 5, 6})
        if (shown(c)) raiseToHeader(c, size);
    fixedColumns(size);

    int t = total();
    // The text shrinks a size at a time until the table fits with 10 pixels to spare. The last
    // pass can start at 6, so 5 is the smallest size it reaches, fitting or not.
    while (t > pageWidth - 10 && size >= 6) {
        --size;
        for (int c : {0, 1, 2, 4, 5, 6}) {
            if (!shown(c)) continue;
            const int r = f.longest[c];
            f.colWidths[c] = r >= 0 ? Px(measure(s.row[c][r], size)) : -1;
            raiseToHeader(c, size);
        }
        fixedColumns(size);
        t = total();
    }
    f.calcFont = size;

    // Columns 1 and 4 take two parts of the spare width and the others one: 6 + 4 = 10, or 4 + 4 =
    // 8 when linked hides two columns. The margin's divisor has one part more.
    const int parts = linked ? 8 : 10;
    int margin = Px(double(pageWidth - t - 10) / (linked ? 9 : 11));
    if (margin > 20) margin = 20;
    int tableWidth = pageWidth - margin - 10;
    if (linked && tableWidth < 785) tableWidth = 785;
    const int share = Px(double(tableWidth - t) / parts);
    // Column 4 takes what truncation left, so the widths add up to tableWidth. In a verb test with
    // pageWidth 930 and t 823, the margin is 8, tableWidth 912 and the share 8; column 1 gains 16,
    // column 4 gains 16 + 9 and the other six 48, together the 89 spare.
    const int remainder = tableWidth - t - parts * share;
    f.colWidths[1] += 2 * share;
    f.colWidths[4] += 2 * share + remainder;
    for (int c : {0, 2, 3, 5, 6, 7})
        if (shown(c)) f.colWidths[c] += share;
    f.tableWidth = tableWidth;
    return f;
}

int ButtonTextSize(const QString& instruction, int mainFont, int tableWidth, const Measure& measure)
{
    // Shrinks until the instruction and its padding are narrower than the table, ending at 5 even
    // if they still do not fit.
    int size = mainFont;
    while (measure(instruction + QStringLiteral("xxxx"), size) >= tableWidth && size >= 6) --size;
    return size;
}

int ArrowHeaderSize(const QString& caption, int arrowWidth, int columnWidth, int gridFont, const Measure& measure)
{
    auto fits = [&](int size) {
        // The caption and arrow need a blank's width on both sides, measured at the size being
        // tried.
        return measure(caption, size) + arrowWidth + 2 * measure(QStringLiteral(" "), size) <= columnWidth;
    };
    int size = gridFont;
    while (size > 5 && !fits(size)) --size;
    return size;
}

QString Instruction(bool linked)
{
    return linked ? QStringLiteral("Type within the Answer column.  Click within the columns with arrows to fill or "
                                   "check an answer.")
                  : QStringLiteral("Type within the Answer column.  Click within the columns with arrows to show a "
                                   "verb, or fill or check an answer.");
}

// ---- Paint geometry ----

Layout ComputeLayout(int canvasWidth, int canvasHeight, int headHeight, int buttonHeight,
                     const std::array<int, Columns>& colWidths, bool linked)
{
    Layout L;
    const int H = canvasHeight;
    L.instructionHeight = headHeight + 2;
    L.buttonBand = Px(buttonHeight * 1.5);
    int gridHeight = 450;
    const int extra = H - L.instructionHeight - gridHeight - L.buttonBand;
    if (extra > 0) gridHeight += qMin(extra, 250);
    L.rowHeight = Px(double(gridHeight - headHeight) / Rows);
    // The height is worked out again from the truncated row height, so the rows end exactly at the
    // grid's bottom; spare must come after it.
    L.gridHeight = L.rowHeight * Rows + headHeight;
    const int spare = H - L.instructionHeight - L.gridHeight - L.buttonBand;
    L.gap = qMin(10, Px(spare / 4.0));
    // With 63 spare the gap is 10 and the block starts at (63 - 20) / 2, truncated to 21.
    L.blockTop = Px((spare - 2 * L.gap) / 2.0);
    L.gridTop = L.blockTop + L.instructionHeight + L.gap;
    L.buttonTop = L.gridTop + L.gridHeight + L.gap;

    L.gridWidth = 0;
    for (int w : colWidths) L.gridWidth += w;
    L.x0 = Px((canvasWidth - L.gridWidth) / 2.0);
    L.colX[0] = L.x0;
    for (int k = 1; k < Columns; ++k) L.colX[k] = L.colX[k - 1] + colWidths[k - 1];

    L.rowStart[0] = float(L.gridTop + headHeight);
    // The entry at Rows is the bottom edge of the last row, which HitTest needs to close it.
    for (int r = 1; r <= Rows; ++r) L.rowStart[r] = L.rowStart[r - 1] + float(L.rowHeight);
    L.zoneStart[0] = L.x0;
    // For a linked test the zone ends before it starts, so no x can fall in it. The other zones
    // are columns 5 and 7, with the Answer column between them left free for typing.
    L.zoneEnd[0] = linked ? L.x0 - 1 : L.x0 + colWidths[0];
    L.zoneStart[1] = L.colX[5];
    L.zoneEnd[1] = L.zoneStart[1] + colWidths[5];
    L.zoneStart[2] = L.zoneEnd[1] + colWidths[6];
    L.zoneEnd[2] = L.zoneStart[2] + colWidths[7];
    return L;
}

std::array<int, 6> ButtonLefts(const std::array<int, 6>& widths, int gridWidth, bool linked)
{
    std::array<int, 6> left;
    left.fill(-1);
    int allowance = linked ? 32 : 48;
    for (int i = linked ? 1 : 0; i < 6; ++i) allowance += widths[i];
    // Spacing is used once at the left, twice between buttons 2 and 3, and once at the right. In a
    // verb test with six buttons of 100 and a grid of 900, the allowance is 648 and the spacing
    // 63, so the lefts are 63, 175, 287, 513, 625 and 737.
    const int spacing = Px((gridWidth - allowance) / 4.0);
    if (linked) {
        left[1] = spacing;
    } else {
        left[0] = spacing;
        left[1] = left[0] + widths[0] + 12;
    }
    left[2] = left[1] + widths[1] + 12;
    left[3] = left[2] + widths[2] + 2 * spacing;
    left[4] = left[3] + widths[3] + 12;
    left[5] = left[4] + widths[4] + 12;
    return left;
}

Page LayOutPage(const PageInput& in)
{
    Page p;
    p.grid = ComputeLayout(in.W, in.H, in.headHeight, in.buttonHeight, in.colWidths, in.linked);
    const Layout& L = p.grid;
    const int cl = in.canvasPos.x();
    const int ct = in.canvasPos.y();
    // The boxes lie 3 pixels inside the Answer column, each centred in its row. They are in window
    // coordinates, while the edges below stay relative to the canvas.
    for (int r = 0; r < Rows; ++r)
        p.box[r] = QPoint(cl + L.colX[6] + 3,
                          Px(ct + L.gridTop + in.headHeight + r * L.rowHeight + 1 + (L.rowHeight - in.boxHeight) / 2.0));

    const int pad = Px((L.buttonBand - in.buttonHeight) / 2.0);
    const auto lefts = ButtonLefts(in.buttonWidths, L.gridWidth, in.linked);
    // From the canvas's left edge, which stands left of the window's where
    // the page scrolls sideways; a button left out keeps -1.
    for (int i = 0; i < 6; ++i) p.button[i] = QPoint(lefts[i] < 0 ? lefts[i] : cl + lefts[i], ct + L.buttonTop + pad);

    ClickEdges& e = p.edges;
    e.nCols = 3;
    e.nRows = Rows;
    for (int z = 0; z < 3; ++z) {
        // Each zone needs its own end because the zones do not adjoin.
        e.colStart[z] = L.zoneStart[z];
        e.colEnd[z] = L.zoneEnd[z];
    }
    for (int r = 0; r <= Rows; ++r) e.rowStart[r] = L.rowStart[r];
    return p;
}

Hit HitTest(const int* zoneStart, const int* zoneEnd, int nZones, const float* rowStart, int nRows, int x, int y)
{
    Hit h;
    // Both ends count as inside and the last match wins: with row edges 100, 130 and 160, a y of
    // 130 gives row 1. rowStart must hold nRows + 1 entries.
    for (int z = 0; z < nZones; ++z)
        if (zoneStart[z] <= x && x <= zoneEnd[z]) h.zone = z;
    for (int r = 0; r < nRows; ++r)
        if (rowStart[r] <= float(y) && float(y) <= rowStart[r + 1]) h.row = r;
    return h;
}

} // namespace TranslationGrid
