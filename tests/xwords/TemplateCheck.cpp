/*
 * Parse() turns a comma-separated template into a Parsed record, and the other functions work from
 * its size and white grid alone. Problems in the text are collected as messages in errors, so a
 * caller looks there before relying on the rest. Runs() finds the white stretches that Words()
 * filters, while Regions() and HalfTurnSymmetric() examine the grid's shape.
 */
#include "TemplateCheck.h"

#include <QRegularExpression>
#include <QStringList>

namespace TemplateCheck {

Parsed Parse(const QString& text, int n)
{
    Parsed p;
    p.n = n;
    // Sized before any early return, so even a rejected text leaves an n by n grid, all black,
    // that the other functions can index.
    p.white.assign(n, std::vector<bool>(n, false));
    if (!text.startsWith(QLatin1Char(','))) {
        p.errors.push_back("does not start with ','");
        return p;
    }
    // Dropping the leading comma keeps split() from producing an empty first cell.
    const QStringList cells = text.mid(1).split(QLatin1Char(','));
    if (cells.size() != n * n) {
        p.errors.push_back("cell count " + std::to_string(cells.size()));
        return p;
    }
    // The anchors make the whole cell match: without the final one, "W12A3" would stop at the bare
    // W. In "W5A3D4" group 2 is the clue number 5, group 3 the across step 3 and group 4 the down
    // step 4.
    static const QRegularExpression cellRe(
        QStringLiteral("^(B|W|W([1-9][0-9]*)(?:A([1-9][0-9]*))?(?:D([1-9][0-9]*))?)$"));
    for (int k = 0; k < n * n; ++k) {
        // Cells run row by row: with n = 11, k = 13 is column 2 of row 1.
        const int c = k % n, r = k / n;
        const auto m = cellRe.match(cells[k]);
        if (!m.hasMatch()) {
            p.errors.push_back("bad cell text " + cells[k].toStdString());
            // A bad cell stays black and reading goes on, so one call reports every bad cell.
            continue;
        }
        if (cells[k] == QLatin1String("B"))
            continue;
        p.white[r][c] = true;
        if (m.captured(2).isEmpty())
            continue;
        if (m.captured(3).isEmpty() && m.captured(4).isEmpty())
            p.errors.push_back("clue number without a step");
        p.numbers[{c, r}] = m.captured(2).toInt();
        if (!m.captured(3).isEmpty()) {
            const int s = m.captured(3).toInt();
            if (p.steps.count(s))
                p.errors.push_back("step twice");
            // A repeated step is reported, and the later cell replaces the earlier one in the map.
            p.steps[s] = {c, r, true};
        }
        if (!m.captured(4).isEmpty()) {
            const int s = m.captured(4).toInt();
            if (p.steps.count(s))
                p.errors.push_back("step twice");
            p.steps[s] = {c, r, false};
        }
    }
    return p;
}

std::vector<Word> Runs(const Parsed& p)
{
    std::vector<Word> out;
    const int n = p.n;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n;) {
            // The loop header has no increment because both branches move c. For white, white,
            // black, white the runs are (start 0, length 2) and (start 3, length 1).
            if (!p.white[r][c]) {
                ++c;
                continue;
            }
            const int s = c;
            while (c < n && p.white[r][c]) ++c;
            out.push_back({s, r, true, c - s});
        }
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < n;) {
            if (!p.white[r][c]) {
                ++r;
                continue;
            }
            const int s = r;
            while (r < n && p.white[r][c]) ++r;
            out.push_back({c, s, false, r - s});
        }
    return out;
}

std::vector<Word> Words(const Parsed& p)
{
    std::vector<Word> out;
    // Keeps the order of Runs(): across words by row, then down words by column.
    for (const Word& w : Runs(p))
        if (w.len >= 3)
            out.push_back(w);
    return out;
}

std::vector<std::vector<int>> Regions(const Parsed& p, int& count)
{
    const int n = p.n;
    std::vector<std::vector<int>> reg(n, std::vector<int>(n, -1));
    count = 0;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            // Each unnumbered white cell starts a new region, so regions are numbered from 0 in
            // reading order and count ends as their total, 0 for an all-black grid.
            if (!p.white[r][c] || reg[r][c] >= 0)
                continue;
            std::vector<std::pair<int, int>> stack{{c, r}};
            reg[r][c] = count;
            while (!stack.empty()) {
                auto [x, y] = stack.back();
                stack.pop_back();
                const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
                for (int k = 0; k < 4; ++k) {
                    const int u = x + dx[k], v = y + dy[k];
                    if (u >= 0 && v >= 0 && u < n && v < n && p.white[v][u] && reg[v][u] < 0) {
                        // Numbered when pushed, not when popped, so no cell enters the stack
                        // twice. Only the four side neighbours join; touching corners do not.
                        reg[v][u] = count;
                        stack.push_back({u, v});
                    }
                }
            }
            ++count;
        }
    return reg;
}

bool HalfTurnSymmetric(const Parsed& p)
{
    // With n = 11, row 0 column 1 is compared with row 10 column 9.
    const int n = p.n;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (p.white[r][c] != p.white[n - 1 - r][n - 1 - c])
                return false;
    return true;
}

} // namespace TemplateCheck
