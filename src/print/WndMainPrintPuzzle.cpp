// The crossword or word search of the crossword page printed on one page:
// the grid drawn by the page's own painter, then the clue lists, or the
// solved grid alone for the answers.

#include "ui/layout/WndMain.h"

#include "generate/VerbTestData.h"
#include "generate/xwords/XWords.h"
#include "print/PrintJob.h"
#include "print/PrintedLines.h"
#include "print/PuzzleSheet.h"
#include "ui/shell/TextFit.h"

namespace {

// Sets the puzzle state aside while the grid is printed and puts every
// entry back when it goes, also when drawing stops part-way.
class PuzzleStateKeeper {
public:
    PuzzleStateKeeper(WndMain& w, bool crossword, bool answers)
        : w_(w), row_(w.SelectedRow), col_(w.SelectedCol), letters_(XWords::LetterTyped),
          found_(XWords::ShowClue)
    {
        w_.SelectedRow = -1;
        w_.SelectedCol = -1;
        if (crossword) {
            for (int c = 0; c < XWords::MaxSearchSide; ++c)
                for (int r = 0; r < XWords::MaxSearchSide; ++r)
                    XWords::LetterTyped[c][r] = answers ? XWords::LetterActual[c][r] : QString();
        }
    }
    ~PuzzleStateKeeper()
    {
        XWords::LetterTyped = letters_;
        XWords::ShowClue = found_;
        w_.SelectedRow = row_;
        w_.SelectedCol = col_;
    }
    PuzzleStateKeeper(const PuzzleStateKeeper&) = delete;
    PuzzleStateKeeper& operator=(const PuzzleStateKeeper&) = delete;

private:
    WndMain& w_;
    int row_, col_;
    XWords::Grid<QString, XWords::MaxSearchSide> letters_;
    std::array<bool, XWords::MaxClueLines> found_;
};

// The page of a puzzle print, at the surface's first text size: the grid,
// then the clue lists, or the solved grid alone for the answers.
void DrawPuzzle(WndMain& w, Graphics& g, int W, int H, bool answers)
{
    const bool search = w.WordSearch;
    const int side = XWords::ThisGridSize;
    const int lines = qBound(0, XWords::nClueLines, XWords::MaxClueLines);

    // The widest clue, at the surface's first text size.
    const QString widest = PuzzleSheet::WidestClue(search, lines, [&](const QString& s) { return g.StringWidth(s); });

    // The grid's scale and cell size.
    g.SetTextSize(10);
    const PuzzleSheet::GridFit fit = PuzzleSheet::FitGrid(search, answers, side, lines, W, H, g.TextHeight());
    const int G = fit.side;
    const int x = fit.left;

    {
        PuzzleStateKeeper keep(w, !search, answers);
        w.DrawGrid(g, 0, x, G, true);
        if (search && answers) {
            XWords::ShowClue.fill(true);
            w.DrawWordSearch(g, 0, x, G);
        }
    }

    if (!answers && lines > 0) {
        const float P = float(double(H - G) / (lines + 2));
        // The heading and the lines share the tables' height: each row is
        // a little less than P, and its text, tails included, fits the row.
        const int height = int(P * lines + 1);
        const double row = double(height) / (lines + 1);
        const int top = int(P + G);
        const int size = PrintJobs::FitSize(16, [&](int s) {
            g.SetTextSize(s);
            return TextFit::CellHeight(g) <= row
                && PrintedLines::RowGaps(g, top, height, lines + 1).Least() >= PrintedLines::Clearance
                && g.StringWidth(QStringLiteral(" 20.x ") + widest) < W / 2.0;
        });
        g.SetTextSize(size);
        g.SetBold(false);
        std::array<int, 5> edge{};
        edge[0] = 0;
        edge[1] = search ? 0 : int(g.StringWidth(QStringLiteral(" 20. ")));
        edge[2] = int(W / 2.0);
        edge[3] = edge[2] + edge[1];
        edge[4] = W - 1;
        for (const PuzzleSheet::ClueTable& t : PuzzleSheet::ClueTables(search, lines)) {
            const int left = edge[t.fromEdge];
            w.DrawAll(g, 0, 0, t.cells, 0xFFFFFF, 1, lines + 1, top, left, height, edge[t.toEdge] - left);
        }
    }

    PrintJobs::DrawNoticeLine(g, W, H);
}

} // namespace

void WndMain::PrintCW(bool answers)
{
    PrintJob job;
    if (!job.Begin(answers ? QStringLiteral("Puzzle answers") : QStringLiteral("Puzzle"),
                   [](const QPrinter&) { return 1; }))
        return;
    Graphics& g = job.G();
    const int firstSize = g.TextSize();
    // The one page, drawn again for each copy the job makes.
    job.Print([&](int) {
        g.SetTextSize(firstSize);
        DrawPuzzle(*this, g, job.W(), job.H(), answers);
    });
}
