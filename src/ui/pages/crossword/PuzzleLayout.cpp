/*
 * Turns page size, font size and text measures into pixel positions, and pixels back into cells
 * and clue lines. Compute first settles the grid side and the clue font, because the band tops,
 * column widths and hit-test edges all derive from them. It stores grid lines at indices 0..n and
 * clue edges from n + 1 on; InGrid, CellColumn, CellRow and ClueAt read the same indices, so both
 * sides have to change together.
 */
#include "ui/pages/crossword/PuzzleLayout.h"

#include <algorithm>

namespace PuzzleLayout {

QString CrosswordInstruction()
{
    return QStringLiteral("Typing fills the orange highlighted letter. Click a word to show the verb details.");
}

QString WordSearchInstruction()
{
    return QStringLiteral(
        "Find words in the grid: drag from the first letter to the last, or click the first letter and then the last.");
}

int ButtonTextSize(int mainFont, int pagesWidth, const Measure& width)
{
    // The run of x widens the sample beyond the instruction itself, so a size that passes leaves
    // the instruction some slack.
    const QString sample = QStringLiteral("xxxxxxxxxxxxxxxxxxxxxxxx") + CrosswordInstruction();
    int size = mainFont;
    while (width(sample, size) >= pagesWidth - 10 && size >= 6) --size;
    return size;
}

Geometry Compute(const Input& in, const Measure& width, const CellHeight& cellHeight)
{
    Geometry g;
    const int W = in.pagesWidth;
    const int H = in.pagesHeight;
    const int n = std::max(1, in.gridSize);
    const int L = std::max(0, in.clueLines);

    g.height[1] = in.headHeight;
    g.height[3] = 30;
    g.height[4] = 3 * in.buttonHeight;

    // The grid side, and the clue font that leaves room for the widest clues.
    const QString sample = in.maxText[0] + "xx" + in.maxText[1] + "xx" + "x44" + "x44";
    // The 25 pixels held back give the five vertical gaps below at least 5 each, unless the cell
    // is forced up to its 2 pixel minimum.
    int s = H - g.height[1] - g.height[3] - g.height[4] - 25;
    int size = in.mainFont;
    // If the full-height grid and the widest clues do not fit side by side, the grid gives way
    // first, to at most 5/8 of the width, and then the font, down to 5.
    if (!(s <= int(W - width(sample, in.mainFont) - 20))) {
        if (5.0 * W / 8.0 < s) s = int(5.0 * W / 8.0);
        while (width(sample, size) + s + 20 >= W && size >= 6) --size;
    }
    // An even cell of at least 2 pixels, n cells a side.
    const int cell = std::max(2, int(int(double(s) / n) / 2.0) * 2);
    // With s = 500 and n = 15 the quotient is cut to 33, the cell to 32 and the side becomes 480.
    // As a whole number of cells, it puts each grid edge below on a whole pixel.
    const int side = cell * n;
    // Many clue lines on a low page: the font goes down until a line's
    // text, tails included, stays inside its line.
    if (cellHeight && L > 0) {
        // Crossword lists lose headHeight to their heading; this has to agree with lineHeight
        // below, or the font is fitted to the wrong line.
        const double line = (in.wordSearch ? side : side - in.headHeight) / double(L);
        while (cellHeight(size) > line && size >= 6) --size;
    }
    g.clueFont = size;
    g.height[2] = side;

    // Four bands with equal gaps, centred down the page.
    const int bands = g.height[1] + g.height[2] + g.height[3] + g.height[4];
    const double gap = std::min(20.0, (H - bands) / 5.0);
    // 100 spare pixels give gaps and margins of 20 each; with 200 the gaps stay at 20 and the top
    // margin grows to 70.
    g.top[1] = int((H - bands - 3 * gap) / 2);
    g.top[2] = int(g.top[1] + g.height[1] + gap);
    g.top[3] = int(g.top[2] + g.height[2] + gap);
    g.top[4] = int(g.top[3] + g.height[3] + gap);

    // Column widths at the clue font, with the spare width shared out.
    auto w = [&](const QString& t) { return width(t, size); };
    g.width[1] = side;
    int columns;
    if (!in.wordSearch) {
        columns = 5;
        g.width[2] = w("44x");
        // A list of short clues (or none) still has room for its heading.
        g.width[3] = std::max(w(in.maxText[0] + "xx"), w(QStringLiteral("Across Cluesxx")));
        g.width[4] = w("44x");
        g.width[5] = std::max(w(in.maxText[1] + "xx"), w(QStringLiteral("Down Cluesxx")));
        double e = (W - g.width[1] - g.width[2] - g.width[3] - g.width[4] - g.width[5] - 30) / 10.0;
        // The shares 1 + 4 + 1 + 4 add up to the divisor 10, as 2 + 3 + 1 add up to 6 for the word
        // search. Without spare width the columns keep their measured widths.
        if (e > 0) {
            e = std::min(e, 10.0);
            g.width[2] = int(g.width[2] + e);
            g.width[3] = int(g.width[3] + 4 * e);
            g.width[4] = int(g.width[4] + e);
            g.width[5] = int(g.width[5] + 4 * e);
        }
    } else {
        columns = 4;
        g.width[2] = w(in.maxText[0] + "xx");
        g.width[3] = w(in.maxText[1] + "xx");
        g.width[4] = w("44x");
        double e = (W - g.width[1] - g.width[2] - g.width[3] - g.width[4] - 20) / 6.0;
        if (e > 0) {
            e = std::min(e, 10.0);
            g.width[2] = int(g.width[2] + 2 * e);
            g.width[3] = int(g.width[3] + 3 * e);
            g.width[4] = int(g.width[4] + e);
        }
    }
    int sum = 0;
    for (int k = 1; k <= columns; ++k) sum += g.width[k];
    // Left margin, gap after the grid and right margin are equal until the gap reaches 40: 90
    // spare pixels give 30 each, 300 give 40 and two margins of 130.
    const double h = std::min(40.0, (W - sum) / 3.0);
    g.left[1] = int((W - sum - h) / 2);
    g.left[2] = int(g.left[1] + g.width[1] + h);
    for (int k = 2; k < columns; ++k) g.left[k + 1] = g.left[k] + g.width[k];

    // Hit-test edges: the grid lines, then the clue lines and columns.
    g.nCols = in.wordSearch ? n + 4 : n + 3;
    // The edge arrays hold 51 columns and 61 rows, so nCols must not pass 50 nor nRows 60.
    g.nRows = n + L + 1;
    const double c = double(g.width[1]) / n;
    g.rowStart[0] = float(g.top[2]);
    g.colStart[0] = g.left[1];
    for (int i = 1; i <= n; ++i) {
        g.rowStart[std::size_t(i)] = float(g.rowStart[0] + i * c);
        g.colStart[std::size_t(i)] = int(g.colStart[0] + i * c);
    }
    const double first = in.wordSearch ? g.top[2] : g.top[2] + in.headHeight;
    const double lineHeight = L > 0 ? (in.wordSearch ? double(g.height[2]) / L : double(g.height[2] - in.headHeight) / L) : 0;
    g.rowStart[std::size_t(n + 1)] = float(first);
    for (int i = 1; i <= L; ++i) g.rowStart[std::size_t(n + 1 + i)] = float(first + i * lineHeight);

    g.colStart[std::size_t(n + 1)] = g.left[2];
    if (!in.wordSearch) {
        // A number column and its clue text make one hit column, so ClueAt reports 0 for Across
        // and 1 for Down; the word search keeps three.
        g.colStart[std::size_t(n + 2)] = g.colStart[std::size_t(n + 1)] + g.width[2] + g.width[3];
        g.colStart[std::size_t(n + 3)] = g.colStart[std::size_t(n + 2)] + g.width[4] + g.width[5];
    } else {
        for (int k = 2; k <= 4; ++k)
            g.colStart[std::size_t(n + k)] = g.colStart[std::size_t(n + k - 1)] + g.width[k];
    }
    return g;
}

bool InGrid(const Edges& e, int x, int y)
{
    return e.n > 0 && e.col[0] <= x && x <= e.col[std::size_t(e.n)] && e.row[0] <= y
        && y <= e.row[std::size_t(e.n)];
}

int CellColumn(const Edges& e, int x)
{
    // The first cell's width serves for the whole row, as Compute spaces the edges evenly. With
    // col[0] = 100 and a pitch of 32, x = 170 gives column 2.
    const int pitch = e.col[1] - e.col[0];
    if (e.n <= 0 || pitch <= 0) return 0;
    return std::clamp(int(double(x - e.col[0]) / pitch), 0, e.n - 1);
}

int CellRow(const Edges& e, int y)
{
    const double pitch = double(e.row[1]) - e.row[0];
    if (e.n <= 0 || pitch <= 0) return 0;
    return std::clamp(int((y - double(e.row[0])) / pitch), 0, e.n - 1);
}

ClueHit ClueAt(const Edges& e, int lines, int x, int y)
{
    ClueHit hit;
    const auto first = std::size_t(e.n + 1);
    if (lines <= 0 || e.nCols <= e.n + 1) return hit;
    if (!(e.col[first] <= x && x <= e.col[std::size_t(e.nCols)] && e.row[first] <= y
          && y <= e.row[std::size_t(e.nRows)]))
        return hit;
    // The loop runs on after a match: on a shared edge both columns match and the later,
    // right-hand one stays.
    for (int k = e.n + 1; k <= e.nCols - 1; ++k)
        if (e.col[std::size_t(k)] <= x && x <= e.col[std::size_t(k + 1)]) hit.column = k - e.n - 1;
    const double pitch = double(e.row[first + 1]) - e.row[first];
    if (pitch <= 0) return ClueHit{};
    const int line = int((y - double(e.row[first])) / pitch);
    // The bottom edge passes the bounds test above but can divide to exactly `lines`, which is no
    // line; the column is then dropped too.
    hit.line = line >= 0 && line < lines ? line : -1;
    if (hit.line < 0) hit.column = -1;
    return hit;
}

} // namespace PuzzleLayout
