/*
 * Computes where everything on the word-game pages goes, from measured sizes alone and without
 * touching a control. Each page is laid out across first, giving up width where it is too wide,
 * then down, and the click edges are derived from the result. Positions are relative to the page's
 * canvas, and fractions are dropped when they become pixels. In code words one set of edges first
 * describes the word rows and is then overwritten for the alphabet and legend, so a copy is kept
 * for drawing and the order of steps matters. The small functions at the end of each part read the
 * edges back as cells and rectangles.
 */
#include "ui/pages/wordgames/WordGameLayout.h"

#include <algorithm>

namespace WordGameLayout {

namespace {

// A fractional position to whole pixels: the fraction is dropped.
int Px(double v) { return int(v); }

// An integer quotient that is 0 for a divisor of 0.
int Quot(int a, int b) { return b == 0 ? 0 : a / b; }

} // namespace

// Centres the instruction box and the buttons as one group, 12 pixels apart. The band is taken to
// be three buttons high, as both page layouts reserve it.
Band ButtonBand(int pageW, int bandTop, int boxW, int bn0W, int bn0H, int bn2W, bool twoColumns, int textH)
{
    Band b;
    const int boxLeft = twoColumns ? Px((pageW - bn0W - bn2W - 24 - boxW) / 2.0)
                                   : Px((pageW - bn0W - boxW - 12) / 2.0);
    const int buttonsLeft = boxLeft + boxW + 12;
    const int bandH = 3 * bn0H;
    // Two button rows leave three equal gaps, but the middle one is held at 12 pixels. Buttons 30
    // high give gaps of 10 and rows at 10 and 50; buttons 48 high would give 16, so the outer gaps
    // become 18 and the rows start at 18 and 78.
    double v = (bandH - 2 * bn0H) / 3.0;
    int row1 = 0, row2 = 0;
    if (v > 12) {
        v = (bandH - 2 * bn0H - 12) / 2.0;
        row1 = Px(bandTop + v);
        row2 = row1 + bn0H + 12;
    } else {
        row1 = Px(bandTop + v);
        row2 = Px(row1 + bn0H + v);
    }
    b.button[0] = QPoint(buttonsLeft, row1);
    b.button[1] = QPoint(buttonsLeft, row2);
    // The second column gets positions even when twoColumns is false; scrambled words keeps those
    // two buttons hidden.
    b.button[2] = QPoint(buttonsLeft + bn0W + 12, row1);
    b.button[3] = QPoint(buttonsLeft + bn0W + 12, row2);
    b.box = QRect(boxLeft, row1, boxW, row2 + bn0H - row1);
    // Two text lines with three equal gaps: a box 70 high with text of 20 has gaps of 10, so the
    // lines end 30 and 60 below its top.
    const double l = (b.box.height() - 2 * textH) / 3.0;
    b.line1Base = Px(b.box.top() + l + textH);
    b.line2Base = Px(b.box.top() + 2 * l + 2 * textH);
    return b;
}

// Shares spare width equally among the three boxes, at most 200 pixels each, and never cuts a
// measured width. On a page of 1000, widths 200, 200 and 240 each gain 110, and the 30 pixels left
// over make four gaps of 7.5.
InfoBoxes DetailsRow(int pageW, const std::array<int, 3>& measured)
{
    InfoBoxes r;
    r.width = measured;
    const double spare = (pageW - measured[0] - measured[1] - measured[2] - 30) / 3.0;
    if (spare > 0)
        for (int& w : r.width) w = Px(w + std::min(spare, 200.0));
    const double gap = (pageW - r.width[0] - r.width[1] - r.width[2]) / 4.0;
    r.left[0] = Px(gap);
    r.left[1] = Px(r.left[0] + r.width[0] + gap);
    r.left[2] = Px(r.left[1] + r.width[1] + gap);
    return r;
}

// For code words and select letters the last sentence runs on into InstructionLine2, so the two
// texts must be changed together.
QString InstructionLine1(int game)
{
    switch (game) {
    case Scrambled: return QStringLiteral("Unscramble the words by clicking the letters in the bottom row.");
    case Code: return QStringLiteral("Click the alpha grid to select a letter.  Place it by clicking the");
    default: return QStringLiteral("Select a letter in the bottom grid. Place it by clicking the");
    }
}

QString InstructionLine2(int game)
{
    switch (game) {
    case Scrambled: return QStringLiteral("Click the top row to return a letter.");
    case Code: return QStringLiteral("bottom grid.  A number represents the same letter in all words.");
    default: return QStringLiteral("top grid.  Letters always remain in the same column.");
    }
}

namespace {

// Overwrites s.edges, so whatever needs the edges of the word rows must have run already.
void LayOutLegend(const SixWordInput& in, SixWord& s)
{
    Legend& g = s.legend;
    const int T = s.boardTop, H = s.boardH;
    // The alphabet takes three eighths of the height and the legend half; the last eighth makes
    // three gaps. A height of 480 gives 180, 240 and gaps of 20.
    g.alphaH = Px(3.0 * H / 8);
    g.legendH = Px(H / 2.0);
    const double gap = (H - g.alphaH - g.legendH) / 3.0;
    g.alphaTop = Px(T + gap);
    g.legendTop = Px(g.alphaTop + g.alphaH + gap);
    g.rows = LegendRows(in.nCodes);
    g.pairs = LegendPairs(in.nCodes);

    // The alphabet's edges start at entry 0 and the legend's at LegendEdge, so one Edges serves
    // the clicks on both grids.
    Edges& e = s.edges;
    const double col = s.sideW / 7.0;
    e.colStart[0] = s.sideLeft;
    for (int c = 1; c <= 7; ++c) e.colStart[c] = Px(e.colStart[c - 1] + col);
    e.rowStart[0] = float(g.alphaTop);
    for (int r = 1; r <= AlphabetRows; ++r)
        e.rowStart[r] = float(e.rowStart[r - 1] + double(g.alphaH) / AlphabetRows);

    // A pair's left edge lies 4 pixels right of its divider.
    constexpr int L = LegendEdge;
    // The legend lies under the middle five of the seven alphabet columns, hence the edges 1 and
    // 6.
    e.colStart[L] = e.colStart[1];
    for (int p = 1; p < g.pairs; ++p)
        e.colStart[L + p] = Px(e.colStart[1] + 4 + p * (e.colStart[6] - e.colStart[1]) / double(g.pairs));
    e.colStart[L + g.pairs] = e.colStart[6];
    e.rowStart[L] = float(g.legendTop);
    // Without codes there are no rows, the loop does not run and nothing is divided by 0.
    for (int i = 1; i <= g.rows; ++i)
        e.rowStart[L + i] = float(e.rowStart[L + i - 1] + double(g.legendH) / g.rows);

    g.legendLeft = Px(s.sideLeft + col);
    g.legendW = Px(s.sideW - 2 * col);
    // With columns of 42 from a side column at 0 and two pairs, the divider falls at 42 + 105 =
    // 147 and the second pair's click edge at 151.
    for (int p = 1; p < g.pairs; ++p) g.divider[std::size_t(p - 1)] = Px(s.sideLeft + col + p * 5 * col / g.pairs);
}

// Show English and the clue box share a place, since only one of them shows at a time. Code words
// and select letters take their places from the word rows' edges, so this must run before
// LayOutLegend.
void PlaceWordControls(const SixWordInput& in, SixWord& s)
{
    const Edges& e = s.edges;
    for (int i = 0; i < 6; ++i) {
        switch (in.game) {
        case Scrambled: {
            // Two button rows with gaps between: a pitch of 72 and buttons of 24 give gaps of 8.
            const double b = (s.pitch - 2 * in.checkH) / 3.0;
            const double bandTop = s.boardTop + i * s.pitch;
            const int top = Px(bandTop + b);
            const int rowTop = Px(bandTop + 2 * b + in.showEngH);
            s.showEng[i] = QPoint(Px(s.sideLeft + (s.sideW - in.showEngW) / 2.0), top);
            // Neighbours overlap by one pixel so that their borders fall together: buttons 80 wide
            // start at 0, 79 and 158.
            const int clueLeft = Px(s.sideLeft + (s.sideW - 3 * in.clueW) / 2.0);
            s.clue[i] = QPoint(clueLeft, rowTop);
            s.fill[i] = QPoint(clueLeft + in.clueW - 1, rowTop);
            s.check[i] = QPoint(clueLeft + 2 * in.clueW - 2, rowTop);
            s.details[i] = QPoint(s.sideLeft + s.sideW - in.detailsW - 1, top);
            s.engBox[i] = QRect(s.sideLeft, top, s.sideW - 2, in.detailsH);
            break;
        }
        case Code: {
            // One pixel below the code row's foot, whose line stays in view.
            const int top = Px(e.rowEnd[2 * i + 1]) + 1;
            s.showEng[i] = QPoint(e.colStart[0], top);
            s.details[i] = QPoint(e.colStart[0] + s.letterW - 10 - in.detailsW, top);
            s.engBox[i] = QRect(e.colStart[0], top, s.letterW - 10, in.detailsH);
            break;
        }
        default: {
            // Centred on the word's row in the top grid, to the right of the letters.
            const int top = Px(e.rowStart[i] + (e.rowEnd[i] - e.rowStart[i] - in.showEngH) / 2.0);
            s.showEng[i] = QPoint(s.sideLeft, top);
            s.details[i] = QPoint(s.sideLeft + s.sideW - in.detailsW, top);
            s.engBox[i] = QRect(s.sideLeft, top, s.sideW, in.detailsH);
            break;
        }
        }
    }
}

// A board wider than the page gives way, so that every letter stays on the
// page and can be clicked: first the side column, down to what its buttons
// need (its English clues are then drawn smaller), then the letter cells,
// down to the widest letter. Five pixels stay free at each side and, in code
// words, between the letters and the grids.
void FitAcross(const SixWordInput& in, SixWord& s)
{
    const int L = in.maxLen0;
    // Code words has a gap between letters and grids as well as the two at the sides. For another
    // game, a page of 800 with areas of 500 and 340 is over by 840 - 790 = 50.
    const int gaps = in.game == Code ? 3 : 2;
    int over = s.letterW + s.sideW - (in.pageW - 5 * gaps);
    if (over <= 0 || L <= 0) return;
    if (in.game != Code) {
        const int least = in.game == Scrambled ? std::max({3 * in.clueW, in.showEngW, 2 * in.detailsW}) + 10
                                               : std::max(in.showEngW, 2 * in.detailsW) + 10;
        // A column already below its least width makes this negative, and it is then left alone.
        const int give = std::min(over, s.sideW - least);
        if (give > 0) {
            s.sideW -= give;
            over -= give;
        }
    }
    if (over <= 0) return;
    // The same margins are used when the cells are cut: 10 pixels around the letters, 2 in select
    // letters. Leaving them out here would let cells fall below cellMin.
    const int margin = in.game == Select ? 2 : 10;
    int least = margin + L * in.cellMin;
    if (in.game == Code) least = std::max(least, in.showEngW + 10);
    const int give = std::min(over, s.letterW - least);
    if (give <= 0) return;
    s.letterW -= give;
    // Select letters needs whole cells: 250 pixels for 7 letters become 2 + 35 * 7 = 247.
    if (in.game == Select) s.letterW = margin + Quot(s.letterW - margin, L) * L;
}

} // namespace

// The order is fixed: widths, fitting, heights, edges, word controls, legend. Each step uses the
// results of those before it.
SixWord LayOutSixWord(const SixWordInput& in)
{
    SixWord s;
    const int L = in.maxLen0;

    // Across: letter area, side column, stretch, placement.
    s.letterW = 15 * L;
    if (in.game == Scrambled)
        s.sideW = std::max(4 * in.checkW, in.maxLen1 + in.detailsW);
    else if (in.game == Code)
        s.sideW = 3 * in.checkW;
    else
        s.sideW = in.maxLen1 + in.detailsW;
    // Spare width goes to the letters, at most 20 pixels each, and a board without letters must
    // not reach the division. With 8 letters, a page of 900 and a side column of 300, the share of
    // 57.5 is cut to 20 and the area grows from 120 to 280.
    if (L > 0) {
        const double e = (in.pageW - s.letterW - s.sideW - 20) / double(L);
        if (e > 0) s.letterW = Px(s.letterW + L * std::min(e, 20.0));
    }
    if (in.game == Code)
        s.letterW = std::max(s.letterW, in.maxLen1 + in.detailsW);
    else if (in.game == Select)
        s.letterW = 2 + Quot(s.letterW, L) * L;
    FitAcross(in, s);
    // Code words stands as two blocks with three equal margins; in the other games the side column
    // touches the letters and both are centred together.
    if (in.game == Code) {
        const double m = (in.pageW - s.letterW - s.sideW) / 3.0;
        s.boardLeft = Px(m);
        s.sideLeft = Px(s.boardLeft + s.letterW + m);
    } else {
        s.boardLeft = Px((in.pageW - s.letterW - s.sideW) / 2.0);
        s.sideLeft = s.boardLeft + s.letterW;
    }

    // Down: details row, board, button band.
    const int info = s.infoH = in.infoH;
    s.boardH = in.game == Code ? 6 * (in.showEngH + 2 * in.headHeight) : 6 * (2 * in.checkH + 12);
    s.bandH = 3 * in.bn0H;
    // The board grows first, by at most 20 pixels a word, and the gaps take what is left. With a
    // page of 800, details of 60, a board of 432 and a band of 90, the board becomes 552 and the
    // gap 24.5, so the three parts start at 24, 108 and 684.
    const double stretch = (in.pageH - info - s.boardH - s.bandH - 30) / 6.0;
    if (stretch > 0) s.boardH = Px(s.boardH + 6 * std::min(stretch, 20.0));
    const double gap = std::min((in.pageH - info - s.boardH - s.bandH) / 4.0, 40.0);
    s.infoTop = Px((in.pageH - info - s.boardH - s.bandH - 2 * gap) / 2);
    s.boardTop = Px(s.infoTop + info + gap);
    s.bandTop = Px(s.boardTop + s.boardH + gap);

    // Click rows and columns.
    Edges& e = s.edges;
    e.Reset();
    e.nRows = 2 * SelectGridRows;
    if (in.game == Select) {
        // A whole-number pitch keeps all rows equally high. The lower grid starts 6 pixels further
        // down, which parts it from the upper one.
        const int pitch = s.boardH / (2 * SelectGridRows);
        s.pitch = pitch;
        for (int r = 0; r < 2 * SelectGridRows; ++r) {
            e.rowStart[r] = float(s.boardTop + r * pitch + (r >= SelectGridRows ? 6 : 0));
            e.rowEnd[r] = e.rowStart[r] + float(pitch);
        }
    } else {
        s.pitch = s.boardH / 6.0;
        const bool code = in.game == Code;
        // Even rows hold the answer and odd rows the source. In code words the answer gets three
        // units and the numbers two: a pitch of 90 with a button of 30 gives units of 11, so rows
        // of 33 and 22, and the rest holds the clue. Scrambled words halves the pitch less 5
        // pixels above and below.
        const double unit = code ? (s.pitch - in.showEngH - 5) / 5.0 : (s.pitch - 10) / 2.0;
        for (int i = 0; i < 6; ++i) {
            const double top = s.boardTop + i * s.pitch + (code ? 0 : 5);
            const double mid = top + (code ? 3 : 1) * unit;
            e.rowStart[2 * i] = float(top);
            e.rowEnd[2 * i] = float(mid);
            e.rowStart[2 * i + 1] = float(mid);
            e.rowEnd[2 * i + 1] = float(mid + (code ? 2 : 1) * unit);
        }
    }
    // Quot gives cells of width 0 when there are no letters.
    s.cellW = in.game == Select ? Quot(s.letterW, L) : Quot(s.letterW - 10, L);
    e.colStart[0] = in.game == Select ? s.boardLeft : s.boardLeft + 5;
    e.nCols = L;
    for (int k = 1; k <= L && k < int(e.colStart.size()); ++k) e.colStart[k] = e.colStart[k - 1] + s.cellW;

    // The words are drawn from this copy, since LayOutLegend replaces the edges that the clicks
    // use.
    s.wordEdges = e;
    PlaceWordControls(in, s);
    if (in.game == Code) LayOutLegend(in, s);
    s.band = ButtonBand(in.pageW, s.bandTop, in.instrW, in.bn0W, in.bn0H, in.bn2W, in.game != Scrambled, in.textH);
    return s;
}

// A column needs a closing edge too, so there is one column fewer than the array has entries;
// nCols itself may be larger.
int LetterColumns(const Edges& e) { return std::min(e.nCols, int(e.colStart.size()) - 1); }

bool IsSelectCell(const Edges& e, int row, int col)
{
    return row >= 0 && row < 2 * SelectGridRows && col >= 0 && col < LetterColumns(e);
}

namespace {

// Select letters' click rows first..last across the letter columns.
QRect SelectRows(const Edges& e, int first, int last)
{
    // QRect takes its second corner as inside the rectangle, so the closing edge's pixel belongs
    // to it: from 100 to 347 is 248 wide.
    const auto right = std::size_t(std::max(LetterColumns(e), 0));
    return QRect(QPoint(e.colStart[0], int(e.rowStart[std::size_t(first)])),
                 QPoint(e.colStart[right], int(e.rowEnd[std::size_t(last)])));
}

} // namespace

QRect SelectAnswerGrid(const Edges& e) { return SelectRows(e, 0, SelectGridRows - 1); }
QRect SelectLetterGrid(const Edges& e) { return SelectRows(e, SelectGridRows, 2 * SelectGridRows - 1); }

bool IsAlphabetCell(int row, int col) { return row >= 0 && row < AlphabetRows && col >= 0 && col < AlphabetCols; }

QRect CodeAlphabet(const Edges& e)
{
    return QRect(QPoint(e.colStart[0], int(e.rowStart[0])),
                 QPoint(e.colStart[AlphabetCols], int(e.rowStart[AlphabetRows])));
}

// Gives an empty rectangle when there are no codes or the legend would run past the edge arrays.
// nCodes must be the count the edges were laid out with.
QRect CodeLegend(const Edges& e, int nCodes)
{
    const int rows = LegendRows(nCodes), pairs = LegendPairs(nCodes);
    if (rows <= 0 || LegendEdge + rows >= int(e.rowStart.size()) || LegendEdge + pairs >= int(e.colStart.size()))
        return {};
    return QRect(QPoint(e.colStart[LegendEdge], int(e.rowStart[LegendEdge])),
                 QPoint(e.colStart[std::size_t(LegendEdge + pairs)], int(e.rowStart[std::size_t(LegendEdge + rows)])));
}

QString MatchInstructionLine1() { return QStringLiteral("Match the words by clicking a word and then clicking the"); }
QString MatchInstructionLine2() { return QStringLiteral("space to move to.  Click the English for clue details."); }

MatchPage LayOutMatch(const MatchInput& in)
{
    MatchPage m;
    // At least one row is laid out, so the divisions by n hold for an empty board.
    const int W = in.pageW, H = in.pageH, n = std::max(in.rows, 1);
    m.englishW = in.englishW;
    m.answerW = m.spanishW = in.wordW;
    // Columns wider than the page give way: the answer and Spanish columns
    // down to their words, then the English column, whose prompts are then
    // drawn smaller. Five pixels stay free at each side and six between.
    int over = m.englishW + 2 * m.answerW - (W - 16);
    // On a page of 600 with columns of 300, 200 and 200 the excess is 116. If the words need 170,
    // each word column gives 30, and the English gives the other 56 and ends at 244. It stops at a
    // fifth of the page.
    if (over > 0) {
        const int give = std::clamp((over + 1) / 2, 0, std::max(0, m.answerW - in.wordMinW));
        m.answerW = m.spanishW = m.answerW - give;
        over -= 2 * give;
    }
    if (over > 0) m.englishW = std::max(m.englishW - over, W / 5);
    const double share = (W - m.englishW - m.answerW - m.spanishW - 30) / 3.0;
    if (share > 0) {
        const double s = std::min(share, 100.0);
        m.englishW = Px(m.englishW + s);
        m.answerW = Px(m.answerW + s);
        m.spanishW = Px(m.spanishW + s);
    }
    const int columns = m.englishW + m.answerW + m.spanishW;
    // Only the answer and Spanish columns are parted by this gap; the answers start where the
    // English ends.
    const double gap = std::min((W - columns) / 3.0, 20.0);
    const int x0 = Px((W - columns - gap) / 2);
    const int x1 = x0 + m.englishW;
    const int x2 = Px(x1 + m.answerW + gap);

    const int info = m.infoH = in.infoH;
    // Rows are at least 20 pixels high, and each may gain up to 10 more from spare height.
    m.boardH = std::max(20, in.rowMin) * n;
    const int B = 3 * in.bn0H;
    const double rowShare = (H - info - m.boardH - B - 30) / double(n);
    if (rowShare > 0) m.boardH = Px(m.boardH + n * std::min(rowShare, 10.0));
    const double v = std::min((H - info - m.boardH - B) / 4.0, 40.0);
    m.infoTop = Px((H - info - m.boardH - B - 2 * v) / 2);
    m.boardTop = Px(m.infoTop + info + v);
    m.bandTop = Px(m.boardTop + m.boardH + v);
    m.rowH = m.boardH / double(n);

    Edges& e = m.edges;
    e.Reset();
    e.nRows = n;
    // The extra start after the last row closes it, as the clicks read each row's end from the
    // next start.
    for (int k = 0; k <= n && k < int(e.rowStart.size()); ++k) e.rowStart[k] = float(m.boardTop + k * m.rowH);
    e.colStart[0] = x0;
    e.colEnd[0] = x1;
    e.colStart[1] = x1;
    e.colEnd[1] = x1 + m.answerW;
    e.colStart[2] = x2;
    e.colEnd[2] = x2 + m.spanishW;

    m.band = ButtonBand(W, m.bandTop, in.instrW, in.bn0W, in.bn0H, in.bn2W, true, in.textH);
    return m;
}

int MatchRows(const Edges& e) { return std::clamp(e.nRows, 0, int(e.rowStart.size()) - 1); }

bool IsMatchCell(const Edges& e, int row, int col)
{
    return row >= 0 && row < MatchRows(e) && col >= 0 && col <= 2;
}

// Runs from the English column to the end of the Spanish one, with the gap before the Spanish
// column included.
QRect MatchBoard(const Edges& e)
{
    return QRect(QPoint(e.colStart[0], int(e.rowStart[0])),
                 QPoint(e.colEnd[2], int(e.rowStart[std::size_t(MatchRows(e))])));
}

} // namespace WordGameLayout
