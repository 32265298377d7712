// The window's cell-grid and box painters: the drawing itself lives in
// CellGrid; here the window hands it the state the pages share.

#include "ui/layout/WndMain.h"

#include "engine/VerbList.h"
#include "generate/VerbTestData.h"
#include "ui/shell/CellGrid.h"

void WndMain::DrawAll(Graphics& g, int leftAlign, int offset, const QString& cells, Color colour, int cols,
                      int rows, int top, int left, int height, int width)
{
    CellGrid::Context ctx;
    // The availability prefixes belong to the word-game boards: only a
    // word-game page reads them. Elsewhere (tables, prints) "++" stays bold
    // even while the word-game mode is still set.
    ctx.gamePrefixes = WordGames && Screen::IsWordGame(ThisScreen);
    ctx.cellColor = [this](int i) {
        return (i >= 0 && i < int(GridColors.size())) ? GridColors[i] : Color(0xFFFFFF);
    };
    ctx.onTick = [this](int i) {
        // A ticked score cell reveals its row's infinitive.
        if (i < 0 || i >= int(Show1[0].size()) || i >= int(VerbTestData::Index.size())) return;
        const int v = VerbTestData::Index[i];
        if (v >= 0 && v < VerbList::MaxVerbs) Show1[0][i] = VerbList::Infinitive[v];
    };
    CellGrid::Draw(g, ctx, leftAlign, offset, cells, colour, cols, rows, top, left, height, width);
}

void WndMain::DrawBox(Graphics& g, int x, int y, int w, int h, Color border, Color fill, const QString& title,
                      int titleHeight)
{
    CellGrid::Box(g, x, y, w, h, border, fill, title, titleHeight);
}
