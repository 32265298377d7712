// Storing the grid templates and parsing one into the current grid.

#include "GridTemplates.h"
#include "XWords.h"

#include "engine/TableGate.h"

#include <QStringList>

namespace XWords {

// Copies the built-in template texts into CrossGrid and turns one of them into the current grid.
// Init fills the whole table before it parses, because GetGridFromStr takes its text from
// CrossGrid and not from TemplateText. Each parse writes to the same shared grid tables, replacing
// the grid parsed before it. SetStep files the fill steps found in the cells by their number in
// FillOrder.
const char* TemplateText(int sizeIdx, int templateNo)
{
    if (sizeIdx < 0 || sizeIdx >= NumSizes || templateNo < 0 || templateNo >= NumTemplates)
        return "";
    return GridTemplates[sizeIdx][templateNo];
}

void Init()
{
    for (int s = 0; s < NumSizes; ++s) {
        for (int t = 0; t < NumTemplates; ++t)
            CrossGrid[s][t] = QString::fromLatin1(TemplateText(s, t));
        CrossGrid[s][15].clear();
    }
    for (int s = 0; s < NumSizes; ++s)
        for (int t = 0; t < NumTemplates; ++t)
            GetGridFromStr(s, t);
}

namespace {

// Records a fill step; steps outside the table are ignored.
void SetStep(const QString& digits, int col, int row, bool across)
{
    if (digits.isEmpty())
        return;
    bool ok = false;
    const int step = digits.toInt(&ok);
    // Steps 1 to 59 are taken, so entry 60 keeps the -1 that GetGridFromStr wrote and the order
    // has an end mark even when full.
    if (!ok || step < 1 || step >= MaxFillSteps - 1)
        return;
    FillOrder[step].FillCol = col;
    FillOrder[step].FillRow = row;
    FillOrder[step].FillAcross = across;
}

} // namespace

void GetGridFromStr(int sizeIdx, int templateNo)
{
    // The templates may still be being stored and parsed with the verb table.
    VerbList::TableGate::Pass();
    if (sizeIdx < 0 || sizeIdx >= NumSizes || templateNo < 0 || templateNo > 15)
        return;
    const QString& text = CrossGrid[sizeIdx][templateNo];
    const QStringList cells = text.mid(1).split(QLatin1Char(','));
    const int n = SideOfSize(sizeIdx);
    ThisGridSize = n;
    // Without this reset, a template with fewer steps than the one before would run on into old
    // entries.
    for (auto& f : FillOrder) {
        f.FillCol = -1;
        f.FillRow = -1;
    }
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < n; ++r)
            ClueNo[c][r] = 0;

    const int count = std::min<int>(cells.size(), n * n);
    for (int k = 0; k < count; ++k) {
        // Cells run along each row: with side 11, k = 13 is column 2, row 1.
        const int col = k % n;
        const int row = k / n;
        const QString& cell = cells[k];
        if (cell == QLatin1String("B")) {
            GridColor[col][row] = 1;
            continue;
        }
        GridColor[col][row] = 0;
        const QString rest = cell.mid(1);
        // For a rest of 5A12D7 the clue number is 5, the across step 12 and the down step 7.
        int at = rest.indexOf(QLatin1Char('A'));
        if (at < 0)
            at = rest.indexOf(QLatin1Char('D'));
        // A white cell with neither letter keeps the clue number 0 set above and adds no step.
        if (at < 0)
            continue;
        ClueNo[col][row] = rest.left(at).toInt();
        if (rest[at] == QLatin1Char('A')) {
            const int d = rest.indexOf(QLatin1Char('D'), at + 1);
            if (d >= 0) {
                SetStep(rest.mid(at + 1, d - at - 1), col, row, true);
                SetStep(rest.mid(d + 1), col, row, false);
            } else {
                SetStep(rest.mid(at + 1), col, row, true);
            }
        } else {
            SetStep(rest.mid(at + 1), col, row, false);
        }
    }
}

} // namespace XWords
