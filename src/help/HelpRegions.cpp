/*
 * Turns a page's edge arrays and table layout into rectangles in the page's own pixels.
 * CrosswordWord joins the results of CrosswordCells and ClueLine, which return a null rectangle
 * for a place the edges do not hold, and leaves the null ones out. Nothing here keeps state.
 */
#include "help/HelpRegions.h"

namespace HelpRegions {

namespace {

// Edge k of the rows, or nothing past the array.
bool HasRow(int k) { return k >= 0 && k < int(ClickEdges{}.rowStart.size()); }
bool HasCol(int k) { return k >= 0 && k < int(ClickEdges{}.colStart.size()); }

} // namespace

QRect CrosswordCells(const ClickEdges& e, int c0, int r0, int c1, int r1)
{
    if (!HasCol(c0) || !HasCol(c1 + 1) || !HasRow(r0) || !HasRow(r1 + 1)) return {};
    // Cell c1 ends where edge c1 + 1 starts. QRect counts both corners in, so edges 10 and 40 give
    // a width of 31.
    return QRect(QPoint(e.colStart[std::size_t(c0)], int(e.rowStart[std::size_t(r0)])),
                 QPoint(e.colStart[std::size_t(c1 + 1)], int(e.rowStart[std::size_t(r1 + 1)])));
}

QRect ClueLine(const ClickEdges& e, int n, int list, int line)
{
    // The lists' columns follow the grid's: list c from edge n + 1 + c, its
    // lines from row edge n + 1 down.
    const int col = n + 1 + list, row = n + 1 + line;
    if (list < 0 || list > 1 || line < 0 || col + 1 > e.nCols || row + 1 > e.nRows || !HasCol(col + 1)
        || !HasRow(row + 1))
        return {};
    const int top = int(e.rowStart[std::size_t(row)]), bottom = int(e.rowStart[std::size_t(row + 1)]);
    // A line without height gives null, so CrosswordWord adds no clue for it.
    if (bottom <= top) return {};
    return QRect(QPoint(e.colStart[std::size_t(col)], top), QPoint(e.colStart[std::size_t(col + 1)], bottom));
}

std::vector<QRect> CrosswordWord(const ClickEdges& e, int n, const std::vector<std::pair<int, int>>& word, bool across,
                                 int clueLine)
{
    if (word.empty() || n <= 0) return {};
    // Only the two end cells are read, so the word must run straight, first cell at the top left.
    const auto [c0, r0] = word.front();
    const auto [c1, r1] = word.back();
    std::vector<QRect> context;
    if (const QRect cells = CrosswordCells(e, c0, r0, c1, r1); !cells.isNull()) context.push_back(cells);
    if (const QRect clue = ClueLine(e, n, across ? 0 : 1, clueLine); !clue.isNull()) context.push_back(clue);
    return context;
}

std::vector<QRect> ConjugationHeadings(const ConjLayout& l)
{
    std::vector<QRect> rows;
    if (l.rowHeight <= 0 || l.tableWidth <= 0) return rows;
    // Band 1 counts as shown whatever its flag says.
    for (int b = 1; b <= 4; ++b)
        if (b == 1 || l.bandShown[std::size_t(b)])
            rows.emplace_back(l.tableLeft, l.bandTop[std::size_t(b)], l.tableWidth, l.rowHeight);
    return rows;
}

} // namespace HelpRegions
