#include "print/PuzzleSheet.h"

#include "generate/VerbTestData.h"
#include "generate/xwords/XWords.h"
#include "print/PrintJob.h"
#include "print/PrintedLines.h"
#include "ui/shell/TextFit.h"

#include <algorithm>
#include <array>

namespace PuzzleSheet {

namespace {
// The item on line j of list l, or -1.
int ItemAt(int l, int j)
{
    if (j < 0 || j >= XWords::MaxClueLines) return -1;
    const int item = XWords::CluesIdx[l][j];
    return (item >= 0 && item < int(VerbTestData::EngTrans.size())) ? item : -1;
}

QString ClueText(int item) { return item < 0 ? QString() : VerbTestData::EngTrans[item]; }
} // namespace

QString WidestClue(bool wordSearch, int lines, const std::function<int(const QString&)>& width)
{
    // No qualifying clue: line 0 of list 0, which may itself hold none.
    int bestItem = ItemAt(0, 0);
    int bestW = -1;
    for (int j = 0; j < lines; ++j) {
        for (int l = 0; l <= (wordSearch ? 0 : 1); ++l) {
            const int item = ItemAt(l, j);
            if (item < 0) continue;
            const int w = width(ClueText(item));
            if (w > bestW) {
                bestW = w;
                bestItem = item;
            }
        }
    }
    return ClueText(bestItem);
}

GridFit FitGrid(bool wordSearch, int gridSize, int lines, int W, int H, int textHeight10)
{
    GridFit f;
    f.scale = wordSearch ? 1.0f : 1.5f;
    const int n = qMax(1, gridSize);
    const int D = qMax(1, int(f.scale * n + lines + 2));
    f.unit = float(double(H - textHeight10) / D);
    while (f.scale * f.unit * n >= W && f.scale * (f.unit - 0.1f) >= 1.0f) f.unit -= 0.1f;
    f.cell = qMax(1, int(f.scale * f.unit));
    f.side = f.cell * qMax(0, gridSize);
    f.left = int((W - f.side) / 2.0);
    return f;
}

GridFit FitAlone(int gridSize, int W, int H, int noticeHeight)
{
    GridFit f;
    const int n = qMax(1, gridSize);
    // The right rule inside the page, the foot a point above the notice
    // line.
    f.cell = qMax(1, qMin((W - 1) / n, (H - noticeHeight - 2) / n));
    f.unit = float(f.cell);
    f.side = f.cell * qMax(0, gridSize);
    f.left = int((W - f.side) / 2.0);
    return f;
}

std::vector<ClueTable> ClueTables(bool wordSearch, int from, int to)
{
    auto column = [&](const QString& heading, const std::function<QString(int j)>& cell) {
        QString s = heading + QLatin1Char('>');
        for (int j = from; j < to; ++j) s += cell(j) + QLatin1Char('>');
        return s;
    };
    auto number = [](int l) {
        return [l](int j) {
            const int item = ItemAt(l, j);
            return item < 0 ? QStringLiteral(" ") : QString::number(VerbTestData::ClueNo[item]);
        };
    };
    auto clue = [](int l) {
        return [l](int j) {
            const int item = ItemAt(l, j);
            return item < 0 ? QStringLiteral(" ") : VerbTestData::EngTrans[item];
        };
    };
    if (wordSearch)
        return {{1, 2, column(QStringLiteral("Clues"), clue(0))},
                {3, 4, column(QStringLiteral("Answers"), [](int) { return QStringLiteral(" "); })}};
    return {{0, 1, column(QStringLiteral(" "), number(0))},
            {1, 2, column(QStringLiteral("Across clues"), clue(0))},
            {2, 3, column(QStringLiteral(" "), number(1))},
            {3, 4, column(QStringLiteral("Down clues"), clue(1))}};
}

std::vector<ClueTable> ClueTables(bool wordSearch, int lines) { return ClueTables(wordSearch, 0, lines); }

namespace {
constexpr int Least = PrintedLines::LeastSize;

// One past the last line of list l that holds a clue.
int ListLength(int l, int lines)
{
    for (int j = lines - 1; j >= 0; --j)
        if (ItemAt(l, j) >= 0) return j + 1;
    return 0;
}

// The column edges at a size: the numbers (a crossword's) from edge 0 to
// edge 1, the first clue column to edge 2 (`middle`), the second list's
// numbers to edge 3 and its clues, or a word search's answer boxes, to
// edge 4.
std::array<int, 5> Edges(const Paper& paper, bool wordSearch, int size, int middle)
{
    std::array<int, 5> edge{};
    edge[1] = wordSearch ? 0 : paper.width(QStringLiteral(" 20. "), size);
    edge[2] = middle;
    edge[3] = edge[2] + edge[1];
    edge[4] = paper.W - 1;
    return edge;
}

// The tables of lines [from, to) side by side at top, `height` high.
void SideBySide(std::vector<PlacedTable>& page, const std::array<int, 5>& edge, bool wordSearch, int from, int to,
                int top, int height)
{
    for (const ClueTable& t : ClueTables(wordSearch, from, to))
        page.push_back({t.cells, edge[t.fromEdge], edge[t.toEdge] - edge[t.fromEdge], top, height, to - from + 1});
}

// A crossword's lists one above the other, each across the page, in rows
// `row` high, `perPage` rows a page; a list that goes on over a page has
// its heading again, and one list ends a row above the next.
void Stacked(std::vector<std::vector<PlacedTable>>& pages, const std::array<int, 5>& edge, int lines, int row,
             int perPage)
{
    int used = perPage; // rows taken on the current page: none begun yet
    for (int l = 0; l <= 1; ++l) {
        const int length = ListLength(l, lines);
        for (int j = 0; j < length;) {
            const int gap = used == 0 ? 0 : 1;
            if (used + gap + 2 > perPage) {
                pages.emplace_back();
                used = 0;
                continue;
            }
            const int take = std::min(length - j, perPage - used - gap - 1);
            const std::vector<ClueTable> tables = ClueTables(false, j, j + take);
            const int top = (used + gap) * row, height = (take + 1) * row;
            for (int k = 0; k <= 1; ++k) {
                const ClueTable& t = tables[std::size_t(2 * l + k)];
                pages.back().push_back({t.cells, edge[k], edge[k + 1] - edge[k], top, height, take + 1});
            }
            used += gap + 1 + take;
            j += take;
        }
    }
}
} // namespace

Pages Lay(const Paper& paper, bool wordSearch, bool answers, int gridSize, int lines, const QString& widestClue,
          const CellLettering& lettering)
{
    Pages out;
    const int W = paper.W, H = paper.H;
    // The grid alone, as large as the page allows: on a page of its own,
    // and the whole of an answer print.
    auto alone = [&]() -> Pages& {
        out.grid = FitAlone(gridSize, W, H, paper.noticeHeight);
        const auto letters = lettering(out.grid.cell);
        if (letters) {
            out.lettering = *letters;
            out.clues.resize(1);
        } else {
            out.clues.clear();
        }
        return out;
    };
    // A crossword's answers: the grid the puzzle print has, as large as
    // there, without its clues, so the two prints lie one on the other.
    // Where the paper holds no puzzle print, the grid alone.
    if (answers && !wordSearch && lines > 0) {
        Pages puzzle = Lay(paper, false, false, gridSize, lines, widestClue, lettering);
        if (puzzle.clues.empty()) return alone();
        puzzle.clues.assign(1, {});
        puzzle.ownPages = false;
        puzzle.clueSize = 0;
        return puzzle;
    }
    if (answers || lines <= 0) return alone();
    auto clueWidth = [&](int size) { return paper.width(QStringLiteral(" 20.x ") + widestClue, size); };

    // The usual page: the tables one line height below the grid, sharing
    // out the height it leaves.
    out.grid = FitGrid(wordSearch, gridSize, lines, W, H, paper.noticeHeight);
    const auto letters = lettering(out.grid.cell);
    const int G = out.grid.side;
    const float P = float(double(H - G) / (lines + 2));
    const int top = int(P + G), height = int(P * lines + 1);
    const int usual = TextFit::Largest(16, 1, [&](int s) {
        return paper.holds(s, top, height, lines + 1) && clueWidth(s) < W / 2.0;
    });
    if (letters && usual >= Least) {
        out.lettering = *letters;
        out.clues.resize(1);
        out.clueSize = usual;
        SideBySide(out.clues[0], Edges(paper, wordSearch, usual, int(W / 2.0)), wordSearch, 0, lines, top, height);
        return out;
    }

    // The grid's page to itself, and the clues on pages of their own.
    out.ownPages = true;
    if (alone().clues.empty()) return out;
    int middle = int(W / 2.0);
    bool stacked = false;
    if (clueWidth(Least) >= middle) {
        if (wordSearch)
            middle = std::min(int(W * 2.0 / 3.0), clueWidth(Least) + 1);
        else
            stacked = true;
    }
    const int limit = stacked ? W - 1 : middle;
    const int rows = stacked ? ListLength(0, lines) + 1 + (ListLength(1, lines) > 0 ? ListLength(1, lines) + 2 : 0)
                             : lines + 1;
    // Rows that hold the least size, or share out the page where they are
    // few.
    const int avail = H - paper.noticeHeight;
    const int row = std::max(PrintedLines::LeastRow(paper, Least), (avail - 1) / std::max(1, rows));
    out.clueSize = TextFit::Largest(16, 1, [&](int s) { return paper.holds(s, 0, row, 1) && clueWidth(s) < limit; });
    // A clue wider than the page at the least size, or a heading and a
    // line taller than it: no readable print.
    if (out.clueSize < Least || 2 * row + 1 > avail) {
        out.clues.clear();
        return out;
    }
    const std::array<int, 5> edge = Edges(paper, wordSearch, out.clueSize, limit);
    const int perPage = std::max(2, (avail - 1) / row);
    if (stacked) {
        Stacked(out.clues, edge, lines, row, perPage);
    } else {
        for (int from = 0; from < lines; from += perPage - 1) {
            const int to = std::min(lines, from + perPage - 1);
            out.clues.emplace_back();
            SideBySide(out.clues.back(), edge, wordSearch, from, to, 0, (to - from + 1) * row);
        }
    }
    return out;
}

} // namespace PuzzleSheet
