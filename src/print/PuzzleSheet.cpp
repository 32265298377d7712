#include "print/PuzzleSheet.h"

#include "generate/VerbTestData.h"
#include "generate/xwords/XWords.h"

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

GridFit FitGrid(bool wordSearch, bool answers, int gridSize, int lines, int W, int H, int textHeight10)
{
    GridFit f;
    f.scale = wordSearch ? (answers ? 10.0f : 1.0f) : 1.5f;
    const int n = qMax(1, gridSize);
    const int D = qMax(1, int(f.scale * n + lines + 2));
    f.unit = float(double(H - textHeight10) / D);
    while (f.scale * f.unit * n >= W && f.scale * (f.unit - 0.1f) >= 1.0f) f.unit -= 0.1f;
    f.cell = qMax(1, int(f.scale * f.unit));
    f.side = f.cell * qMax(0, gridSize);
    f.left = int((W - f.side) / 2.0);
    return f;
}

std::vector<ClueTable> ClueTables(bool wordSearch, int lines)
{
    auto column = [&](const QString& heading, const std::function<QString(int j)>& cell) {
        QString s = heading + QLatin1Char('>');
        for (int j = 0; j < lines; ++j) s += cell(j) + QLatin1Char('>');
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

} // namespace PuzzleSheet
