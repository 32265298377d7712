// The puzzle page's presses, drags, keys and buttons: each changes the
// puzzle tables or the selection and asks for a repaint.

#include "ui/layout/WndMain.h"

#include "generate/SetupSelection.h"
#include "generate/xwords/XWords.h"
#include "settings/Preferences.h"
#include "ui/pages/crossword/CrosswordPlay.h"
#include "ui/pages/crossword/PuzzlePage.h"
#include "ui/pages/crossword/WordSearchPlay.h"
#include "ui/shell/Generation.h"
#include "ui/window/KeptWork.h"

#include <QGuiApplication>

#include <cmath>

using namespace XWords;

bool WndMain::cw1Canvas_MouseDown(int x, int y)
{
    // A press between a letter and Backspace: Backspace works from the cell
    // selected now.
    CrosswordPlay::ForgetLastKey();
    const PuzzleLayout::Edges e = PuzzlePage::Edges(*this);
    const int N = ThisGridSize;
    if (N <= 0) {
        cw1Canvas->setFocus();
        return false;
    }
    if (PuzzleLayout::InGrid(e, x, y)) {
        const int col = PuzzleLayout::CellColumn(e, x);
        const int row = PuzzleLayout::CellRow(e, y);
        if (WordSearch) {
            // A click on the last letter after a click on the first marks the
            // run between them, as a drag to here would; otherwise the press
            // starts a drag, or marks the first letter of two clicks.
            const bool second = WordSearchPlay::StartWaiting();
            if (second) WordSearchPlay::PressEnd();
            else WordSearchPlay::Press(col, row);
            // The centre of the start cell, measured now: a resize between
            // two clicks moves it.
            const ClickEdges& edges = cw1Edges;
            MidX = int(edges.colStart[std::size_t(SelectedCol)] + (edges.colStart[1] - edges.colStart[0]) / 2.0);
            MidY = int(edges.rowStart[std::size_t(SelectedRow)] + (edges.rowStart[1] - edges.rowStart[0]) / 2.0);
            FinalCol = -1;
            FinalRow = -1;
            if (second) cw1Canvas_MouseDrag(x, y);
            else cw1Canvas->Refresh();
            return true;
        }
        if (col >= MaxCrossSide || row >= MaxCrossSide || GridColor[col][row] == 1) return false;
        if (col == SelectedCol && row == SelectedRow) {
            SelectedAcross = !SelectedAcross;
        } else {
            SelectedCol = col;
            SelectedRow = row;
            SelectedAcross = true;
        }
        if (SelectedAcross && StartColPosn[col][row] < 0) SelectedAcross = false;
        if (!SelectedAcross && StartRowPosn[col][row] < 0) SelectedAcross = true;
        if (SelectedAcross) {
            SelectedClueCol = 0;
            const int s = StartColPosn[col][row];
            SelectedClueRow = s >= 0 ? ClueNoIdx[0][s][row] : 0;
        } else {
            SelectedClueCol = 1;
            const int t = StartRowPosn[col][row];
            SelectedClueRow = t >= 0 ? ClueNoIdx[1][col][t] : 0;
        }
        cw1Canvas->Refresh();
        cw1Canvas->setFocus();
        return false;
    }

    const PuzzleLayout::ClueHit hit = PuzzleLayout::ClueAt(e, std::clamp(nClueLines, 0, MaxClueLines), x, y);
    const bool inLists = e.col[std::size_t(N + 1)] <= x && x <= e.col[std::size_t(std::clamp(e.nCols, 0, 50))]
        && e.row[std::size_t(N + 1)] <= y && y <= e.row[std::size_t(std::clamp(e.nRows, 0, 60))];
    if (hit.column < 0) {
        // Past the last line counts as an empty line; elsewhere the press
        // only gives the canvas the focus.
        if (!inLists) cw1Canvas->setFocus();
        return false;
    }
    const int column = hit.column;
    const int line = hit.line;
    if (!WordSearch || column < 2) {
        const int list = WordSearch ? 0 : column;
        if (CluesIdx[list][line] < 0) return false;
    }
    SelectedClueCol = column;
    SelectedClueRow = line;
    if (!WordSearch) {
        SelectedAcross = column == 0;
        SelectedCol = ClueToGridCol[column][line];
        SelectedRow = ClueToGridRow[column][line];
    } else if (column == 0) {
        ShowSpanish[line] = true;
    } else if (column == 2) {
        WordSearchPlay::ShowHint(line, [](int lo, int hi) { return Preferences::RndNum.InRange(lo, hi); });
    }
    cw1Canvas->Refresh();
    cw1Canvas->setFocus();
    return false;
}

void WndMain::cw1Canvas_MouseDrag(int x, int y)
{
    if (!WordSearch || SelectedRow < 0) return;
    const PuzzleLayout::Edges e = PuzzlePage::Edges(*this);
    const auto kind = WordSearchPlay::DragKind(std::abs(x - MidX), std::abs(y - MidY));
    const WordSearchPlay::Cell end = WordSearchPlay::Drag(kind, PuzzleLayout::CellColumn(e, x), PuzzleLayout::CellRow(e, y));
    FinalCol = end.col;
    FinalRow = end.row;
    cw1Canvas->Refresh();
}

void WndMain::cw1Canvas_MouseUp(int, int)
{
    if (!WordSearch) return;
    // A click on the first letter keeps it marked for the click on the last.
    if (!WordSearchPlay::KeepStart({FinalCol, FinalRow})) WordSearchPlay::Release({FinalCol, FinalRow});
    FinalCol = -1;
    FinalRow = -1;
    cw1Canvas->Refresh();
}

bool WndMain::cw1Canvas_KeyDown(const QString& key)
{
    // The word search takes no typing.
    if (WordSearch) return false;
    // The modifiers as the keyboard holds them while the key is handled.
    const CrosswordPlay::KeyResult r = CrosswordPlay::TypeKey(key, QGuiApplication::keyboardModifiers());
    if (r.repaint) cw1Canvas->Refresh();
    return r.consumed;
}

void WndMain::CheckClue() { CrosswordPlay::CheckClue(); }
void WndMain::CheckCW() { CrosswordPlay::CheckCW(); }

void WndMain::cw1bn1_Action(int index)
{
    CrosswordPlay::Button(index);
    cw1Canvas->Refresh();
}

void WndMain::cw1bn_Action(int index)
{
    CrosswordPlay::ForgetLastKey();
    switch (index) {
    case 0:
        // The puzzle waits for the top bar's Crosswords, as when the top
        // bar is used, and Start asks before it replaces it.
        KeptWork::Leave(*this);
        ShowScreen(Screen::CrosswordSetup);
        break;
    case 1: {
        int screen = Screen::CrosswordSetup;
        // A new puzzle takes the grid size the setup page shows now, the
        // rest of the set-up from its Start.
        CurrentSelection().GridSizeIdx = Preferences::GridSizeIdx;
        if (Generation::NewActivity()) {
            if (vt0rbXWord(0)->Value()) screen = Screen::FreeCrossword;
            else if (vt0rbXWord(1)->Value()) screen = Screen::StandardCrossword;
            else screen = Screen::WordSearch;
        }
        ShowScreen(screen);
        if (Crosswords) CreateCWBack();
        cw1Canvas->Refresh();
        break;
    }
    case 2:
    case 3:
        PrintCW(index == 3);
        // Printed or cancelled, the keyboard goes back to the grid.
        SetTheFocus();
        cw1Canvas->Refresh();
        break;
    case 4:
    case 5:
        WordSearchPlay::MarkAll(index == 4);
        cw1Canvas->Refresh();
        break;
    default:
        break;
    }
}
