// The puzzle grid and the outlines of found words, drawn on any surface: the
// page's background picture, the page itself and the printed page.

#include "ui/layout/WndMain.h"

#include "generate/xwords/XWords.h"
#include "ui/pages/crossword/GridLettering.h"
#include "ui/pages/crossword/PuzzlePage.h"
#include "ui/shell/Graphics.h"
#include "ui/shell/TextFit.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace XWords;
using namespace PuzzlePage;

namespace {

// A crossword letter stands this many pixels right of its cell's centre
// line; a word-search letter one.
constexpr int CrosswordInset = 2;

// Letters: the first size from the entry size up at which "XXX" is wider
// than the cell; then, in cells too small for the entry size, down until
// the widest letter and its tails stay inside the part of the cell below
// the clue numbers (`band` high). Numbers: the first size from the entry
// size down at which "22" is narrower than 5/12 of the cell, never below 1.
int LetterSize(Graphics& g, int s0, int c, int band)
{
    int size = s0;
    g.SetTextSize(size);
    while (g.StringWidth(QStringLiteral("XXX")) <= c && size < 4 * c + 8) g.SetTextSize(++size);
    while (size > TextFit::Floor
           && (TextFit::CellHeight(g) > c - band || g.StringWidth(QStringLiteral("m")) > c - 2))
        g.SetTextSize(--size);
    return size;
}

int NumberSize(Graphics& g, int s0, int c)
{
    int size = s0;
    g.SetTextSize(size);
    while (g.StringWidth(QStringLiteral("22")) >= 5.0 * c / 12.0 && size > 1) g.SetTextSize(--size);
    return size;
}

// Where a crossword cell's letter and clue number put their ink, from the
// cell's top left: every letter a learner can type (a waiting mark
// included) at the letters' size and place, and every clue number of the
// grid at the numbers' size and place.
QRect CellInk(Graphics& g, int c, int band, int inset, int letterSize, int numberSize)
{
    QRect ink;
    g.SetTextSize(letterSize);
    const QFontMetrics letters(TextFont(letterSize));
    const int baseline = int(band + (c - band - g.TextHeight()) / 2.0 + g.TextAscent());
    for (QChar ch : QStringLiteral("abcdefghijklmnopqrstuvwxyzáéíóúñü'\"")) {
        const QString s(ch);
        ink |= letters.tightBoundingRect(s).translated(int(inset + (c - g.StringWidth(s)) / 2.0), baseline);
    }
    g.SetTextSize(numberSize);
    const QFontMetrics numbers(TextFont(numberSize));
    // A number is written after a space.
    const int numberLeft = g.StringWidth(QStringLiteral(" "));
    const int n = std::min(int(ThisGridSize), MaxCrossSide);
    for (int col = 0; col < n; ++col)
        for (int row = 0; row < n; ++row)
            if (ClueNo[col][row] > 0)
                ink |= numbers.tightBoundingRect(QString::number(ClueNo[col][row]))
                           .translated(numberLeft, g.TextHeight());
    return ink;
}

// A text with its baseline's start at a point given to a fraction: the
// surface takes whole points, the painter the rest.
void DrawAt(Graphics& g, const QString& text, double x, double y)
{
    const int wholeX = int(std::floor(x)), wholeY = int(std::floor(y));
    QPainter& p = g.Painter();
    p.save();
    p.translate(x - wholeX, y - wholeY);
    g.DrawString(text, wholeX, wholeY);
    p.restore();
}

// The check frame's thickness: 3 pixels, fewer where a thicker frame would
// cut into a letter or a clue number (small cells); at 1 it only colours
// the cell's own grid lines. A frame t thick covers the cell's first t
// pixels and its last t up to the next grid line, c.
int FrameWidth(int c, const QRect& ink)
{
    const int room = std::min({ink.left(), ink.top(), c - ink.right(), c - ink.bottom()});
    return std::clamp(room, 1, 3);
}

} // namespace

void WndMain::DrawGrid(Graphics& g, int top, int left, int cellSize, bool printing,
                       const GridLettering::Lettering* printed)
{
    // cellSize is the grid's side; printing is the full flag (black cells,
    // word-search letters and lines), set for the background and the page.
    const int side = cellSize;
    const bool full = printing;
    const int n = std::clamp(int(ThisGridSize), 0, MaxSearchSide);
    if (n <= 0) return;
    const int c = int(double(side) / n);
    const int s0 = g.TextSize();
    const int numberSize = printed ? printed->numberSize : NumberSize(g, s0, c);
    // A crossword's letters stand below its clue numbers' line, so that a
    // tall letter never runs into a two-figure number.
    const int band = WordSearch ? 0 : g.TextHeight();
    g.SetTextSize(s0);
    const int letterSize = printed ? printed->letterSize : LetterSize(g, s0, c, band);
    const GridLettering::Measure measure = printed ? GridLettering::OnDevice(g.Painter().device()) : GridLettering::Measure();
    g.SetTextSize(letterSize);

    const int crossN = std::min(n, MaxCrossSide);
    const int sc = SelectedCol;
    const int sr = SelectedRow;
    const bool selection = !WordSearch && sc >= 0 && sr >= 0 && sc < crossN && sr < crossN;
    auto black = [&](int col, int row) { return !WordSearch && GridColor[col][row] == 1; };
    auto inSelectedWord = [&](int col, int row) {
        if (!selection) return false;
        if (SelectedAcross) {
            const int a = StartColPosn[sc][row];
            return row == sr && a >= 0 && a <= col && col <= a + nCharsAns[0][a][row] - 1;
        }
        const int b = StartRowPosn[sc][sr];
        return col == sc && b >= 0 && b <= row && row <= b + nCharsAns[1][col][b] - 1;
    };

    for (int row = 0; row < n; ++row) {
        for (int col = 0; col < n; ++col) {
            const int x = left + col * c;
            const int y = top + row * c;
            if (black(col, row)) {
                if (!full) continue;
                g.SetForeColor(Colour::Black);
                g.FillRect(x, y, c + 1, c + 1);
                g.SetForeColor(Colour::White);
                if (col > 0 && black(col - 1, row)) g.DrawLine(x, y, x, y + c);
                if (row > 0 && black(col, row - 1)) g.DrawLine(x, y, x + c, y);
                continue;
            }
            Color fill = Colour::White;
            if (WordSearch) {
                if (LetterTyped[col][row] == QLatin1String("+")) fill = Colour::Run;
                else if (LetterTyped[col][row] == QLatin1String("*")) fill = Colour::Band;
            } else if (selection && col == sc && row == sr) {
                fill = Colour::Selected;
            } else if (inSelectedWord(col, row)) {
                fill = Colour::Chosen;
            }
            g.SetForeColor(fill);
            g.FillRect(x, y, c + 1, c + 1);
            if (WordSearch && !full) continue;

            g.SetForeColor(Colour::Black);
            const QString letter = WordSearch ? LetterActual[col][row] : LetterTyped[col][row];
            if (printed) {
                // Where the printed lettering puts it, clear of the number.
                const bool numbered = !WordSearch && col < crossN && row < crossN && ClueNo[col][row] > 0;
                const double left = GridLettering::LetterLeft(*printed, measure.advance(letter, letterSize),
                                                              measure.ink(letter, letterSize), numbered);
                DrawAt(g, letter, x + left, y + printed->letterBaseline);
            } else {
                const int inset = WordSearch ? 1 : CrosswordInset;
                g.DrawString(letter, int(x + inset + (c - g.StringWidth(letter)) / 2.0),
                             int(y + band + (c - band - g.TextHeight()) / 2.0 + g.TextAscent()));
            }
            if (col > 0 && !black(col - 1, row)) g.DrawLine(x, y, x, y + c);
            if (row > 0 && !black(col, row - 1)) g.DrawLine(x, y, x + c, y);
        }
    }

    if (!WordSearch) {
        g.SetForeColor(Colour::Black);
        g.SetTextSize(numberSize);
        for (int row = 0; row < crossN; ++row)
            for (int col = 0; col < crossN; ++col) {
                if (black(col, row) || ClueNo[col][row] <= 0) continue;
                if (printed)
                    DrawAt(g, QString::number(ClueNo[col][row]), left + col * c + printed->numberLeft,
                           top + row * c + printed->numberBaseline);
                else
                    g.DrawString(QStringLiteral(" ") + QString::number(ClueNo[col][row]), left + col * c,
                                 top + row * c + g.TextHeight());
            }
        g.SetPenWidth(FrameWidth(c, CellInk(g, c, band, CrosswordInset, letterSize, numberSize)));
        for (int row = 0; row < crossN; ++row) {
            for (int col = 0; col < crossN; ++col) {
                const QString typed = LetterTyped[col][row].trimmed();
                if (black(col, row) || !CheckMode[col][row] || typed.isEmpty()) continue;
                g.SetForeColor(typed == LetterActual[col][row] ? Colour::Right : Colour::Wrong);
                g.DrawRect(left + col * c, top + row * c, c + 1, c + 1);
            }
        }
    }

    g.SetPenWidth(1);
    g.SetTextSize(s0);
    g.SetBold(false);
    g.SetForeColor(Colour::Black);
    g.DrawRect(left, top, side + 1, side + 1);
}

void WndMain::DrawWordSearch(Graphics& g, int top, int left, int cellSize)
{
    const int side = cellSize;
    const int n = std::clamp(int(ThisGridSize), 0, MaxSearchSide);
    if (n <= 0) return;
    const int c = int(double(side) / n);
    const int h = int(c / 2.0);
    const int e = c - 2;
    g.SetForeColor(Colour::Wrong);
    for (int i = 0; i < nClueLines && i < MaxClueLines; ++i) {
        if (!ShowClue[i]) continue;
        const int x1 = left + c * ClueToGridCol[0][i];
        const int y1 = top + c * ClueToGridRow[0][i];
        const int x2 = left + c * ClueToGridCol[1][i];
        const int y2 = top + c * ClueToGridRow[1][i];
        const int dir = AnsDir[i];
        if (dir == 1 || dir == 2 || dir == 5 || dir == 6) {
            g.SetPenWidth(2);
            switch (dir) {
            case 1: g.DrawRoundRect(x1 + 1, y1 + 1, c - 1, y2 + c - y1 - 1, 20, 20); break;
            case 2: g.DrawRoundRect(x1 + 1, y1 + 1, x2 + c - x1 - 1, c - 1, 20, 20); break;
            case 5: g.DrawRoundRect(x2 + 1, y2 + 1, c - 1, y1 + c - y2 - 1, 20, 20); break;
            default: g.DrawRoundRect(x2 + 1, y2 + 1, x1 + c - x2 - 1, c - 1, 20, 20); break;
            }
            continue;
        }
        std::array<std::pair<int, int>, 6> v;
        switch (dir) {
        case 3:
            v = {{{x1 + 1, y1 + h}, {x2 + h, y2 + 1}, {x2 + e, y2 + 1}, {x2 + e, y2 + h}, {x1 + h, y1 + e}, {x1 + 1, y1 + e}}};
            break;
        case 4:
            v = {{{x1 + 1, y1 + h}, {x1 + 1, y1 + 1}, {x1 + h, y1 + 1}, {x2 + e, y2 + h}, {x2 + e, y2 + e}, {x2 + h, y2 + e}}};
            break;
        case 7:
            v = {{{x1 + e, y1 + e}, {x1 + h, y1 + e}, {x2 + 1, y2 + h}, {x2 + 1, y2 + 1}, {x2 + h, y2 + 1}, {x1 + e, y1 + h}}};
            break;
        case 8:
            v = {{{x1 + e, y1 + 1}, {x1 + e, y1 + h}, {x2 + h, y2 + e}, {x2 + 1, y2 + e}, {x2 + 1, y2 + h}, {x1 + h, y1 + 1}}};
            break;
        default:
            continue; // no direction: no outline
        }
        g.SetPenWidth(3);
        for (std::size_t k = 0; k < v.size(); ++k) {
            const auto& [ax, ay] = v[k];
            const auto& [bx, by] = v[(k + 1) % v.size()];
            g.DrawLine(ax, ay, bx, by);
        }
    }
    g.SetPenWidth(1);
}
