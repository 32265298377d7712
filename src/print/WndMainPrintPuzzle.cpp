// The crossword or word search of the crossword page printed: the grid
// drawn by the page's own painter, the clue lists under it or on pages of
// their own, or the solved grid alone for the answers.

#include "ui/layout/WndMain.h"

#include "generate/VerbTestData.h"
#include "generate/xwords/XWords.h"
#include "print/PrintJob.h"
#include "print/PuzzleSheet.h"

#include <QPrinter>
#include <algorithm>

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

// The pages of the crossword page's puzzle: the widest clue measured at
// the surface's first text size, as the job's drawing surface starts.
PuzzleSheet::Pages LayPuzzle(const WndMain& w, const QPrinter& printer, bool answers)
{
    const PuzzleSheet::Paper paper = PrintJobs::SheetPaper(printer);
    const int lines = qBound(0, XWords::nClueLines, XWords::MaxClueLines);
    const int first = Graphics::DefaultTextSize;
    const QString widest = PuzzleSheet::WidestClue(w.WordSearch, lines, [&](const QString& s) { return paper.width(s, first); });
    // A crossword's cells hold its highest clue number; a word search's
    // cells hold letters alone.
    int highest = 0;
    const int n = w.WordSearch ? 0 : std::clamp(int(XWords::ThisGridSize), 0, XWords::MaxCrossSide);
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < n; ++r) highest = std::max(highest, int(XWords::ClueNo[std::size_t(c)][std::size_t(r)]));
    const QString number = highest > 0 ? QString::number(highest) : QString();
    const GridLettering::Measure measure = GridLettering::OnDevice(&printer);
    const auto lettering = [&](int cell) { return GridLettering::Fit(cell, number, measure); };
    return PuzzleSheet::Lay(paper, w.WordSearch, answers, XWords::ThisGridSize, lines, widest, lettering);
}

// Page p of a puzzle print: the grid on the first, drawn by the crossword
// page's own painter in the lettering laid out for paper, and the clue
// tables where they stand.
void DrawPuzzlePage(WndMain& w, Graphics& g, const PuzzleSheet::Pages& pages, int p, bool answers)
{
    if (p == 1) {
        g.SetTextSize(10);
        PuzzleStateKeeper keep(w, !w.WordSearch, answers);
        w.DrawGrid(g, 0, pages.grid.left, pages.grid.side, true, &pages.lettering);
        if (w.WordSearch && answers) {
            XWords::ShowClue.fill(true);
            w.DrawWordSearch(g, 0, pages.grid.left, pages.grid.side);
        }
    }
    g.SetTextSize(pages.clueSize);
    g.SetBold(false);
    for (const PuzzleSheet::PlacedTable& t : pages.clues[std::size_t(p - 1)])
        w.DrawAll(g, 0, 0, t.cells, 0xFFFFFF, 1, t.rows, t.top, t.left, t.height, t.width);
}

} // namespace

void WndMain::PrintCW(bool answers)
{
    PrintJob job;
    const auto count = [this, answers](const QPrinter& p) { return int(LayPuzzle(*this, p, answers).clues.size()); };
    if (!job.Begin(answers ? QStringLiteral("Puzzle answers") : QStringLiteral("Puzzle"), count)) return;
    const PuzzleSheet::Pages pages = LayPuzzle(*this, job.Printer(), answers);
    // Each page drawn again for each copy the job makes.
    job.Print([&](int p) {
        DrawPuzzlePage(*this, job.G(), pages, p, answers);
        PrintJobs::DrawNoticeLine(job.G(), job.W(), job.H());
    });
}
