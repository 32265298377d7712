#pragma once
// One print job: a fresh printer, the print dialog, the printable page in
// points, a drawing surface on the printer, the pages the learner asked
// for (the chosen ones, in the order and the number of copies asked) and
// the end of the job. Nothing of a job outlives it.
//
// Every print of the program goes through this class, so a test that swaps
// the dialog for its own chooser (a PDF file of a set page size, or a
// cancel) prints through exactly the learner's code path.

#include "print/ConjugationSheet.h"
#include "print/PrintedLines.h"
#include "ui/shell/Graphics.h"

#include <QPageLayout>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;

namespace PrintJobs {

// Asks for the printer of a job and sets it up; False when the learner
// cancels. The default shows the print dialog with no parent window. The
// printer comes with the job's pages as its range, from 1 to the page
// count on the paper it starts on; a chooser that prints some of them sets
// the range as the dialog does (QPrinter::PageRange and the first and last
// page), and one that changes the paper does what the dialog's Properties
// do.
using Chooser = std::function<bool(QPrinter& printer)>;

// Replaces the print dialog (tests); an empty function restores it.
void SetChooser(Chooser chooser);

// The paper a new printer starts on: the system's default unless replaced
// (tests); an empty function restores the default.
using PaperSource = std::function<QPageLayout()>;
void SetStartingPaper(PaperSource paper);

// A new printer, on the paper a job starts on.
std::unique_ptr<QPrinter> NewPrinter();

// The printable width and height of a printer's paper, whole points.
QSize PrintableSize(const QPrinter& printer);

// The conjugation layouts' paper: the printable area, and the title, the
// footer, the least row and the widths of texts at the least type size
// measured in the printer's own fonts.
ConjugationSheet::Paper ConjugationPaper(const QPrinter& printer);

// The worksheets' and puzzles' paper: the printable area and the
// printer's own fonts.
PrintedLines::Paper SheetPaper(const QPrinter& printer);

// Counts a job's pages on the paper a printer is set to: 0 where the
// paper is too small to hold the job at the least type size.
using PageCounter = std::function<int(const QPrinter& printer)>;

// What the learner is told where the paper chosen is too small for a job.
QString PaperTooSmallTitle();
QString PaperTooSmallText();

// Which of the pages 1..pages print (entry 0 unused): the range chosen on
// the printer, or every page when all were chosen or the range holds none
// of them.
std::vector<bool> ChosenPages(const QPrinter& printer, int pages);

// The pages to send, in order: the chosen ones, last first when reversed,
// and `copies` times each, the whole set over again when collated, each
// page repeated in place when not.
std::vector<int> PageSequence(const std::vector<bool>& chosen, bool reversed, int copies, bool collated);

// The copies the job makes itself: those the printer cannot make (a PDF
// file makes none of its own), one where the printer makes them.
int CopiesToMake(const QPrinter& printer);

// The footer of the conjugation tables, and the notice line of the
// worksheets and puzzles.
QString ConjugationFooter();
QString NoticeLine();

// A line centred across a page W wide, its baseline at y.
void DrawCentred(Graphics& g, int W, const QString& text, int y);

// The footer of a conjugation page (size 14, plain, half a line above the
// page's foot) and the notice line of a worksheet or puzzle (size 10,
// plain, black, baseline 2 above the foot). Both leave the size changed.
void DrawConjugationFooter(Graphics& g, int W, int H);
void DrawNoticeLine(Graphics& g, int W, int H);
// The baseline of the conjugation footer on a page H high, for a footer
// line of this text height.
int ConjugationFooterBaseline(int H, int textHeight);

} // namespace PrintJobs

class PrintJob {
public:
    PrintJob();
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Makes the printer and asks the chooser, offering the pages that
    // `pages` counts on the paper shown (the dialog counts again when the
    // learner changes the paper in it); on O.K. counts the pages on the
    // paper chosen, opens the first page and shows the wait cursor until
    // the job ends. False when the learner cancelled (nothing printed, no
    // message), or the paper chosen is too small for the job or the
    // printer could not begin (nothing printed, the learner is told).
    bool Begin(const QString& title, const PrintJobs::PageCounter& pages);

    // The printable width and height in points, the printer, and the
    // drawing surface.
    int W() const { return w_; }
    int H() const { return h_; }
    const QPrinter& Printer() const { return *printer_; }
    Graphics& G() { return *g_; }

    // Prints the pages asked for and ends the job: draw(page) draws page
    // `page` (from 1 to the count on the paper chosen) whole, footer and all, and is called once for
    // each sheet, so a page is drawn again for each copy the job makes.
    // False (and the learner told) when the printer failed.
    bool Print(const std::function<void(int page)>& draw);

    // False once any step has failed.
    bool Ok() const { return ok_; }

private:
    bool newPage();
    bool end();
    void fail(const QString& what);

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<Graphics> g_;
    int w_ = 0;
    int h_ = 0;
    std::vector<bool> chosen_;
    bool open_ = false;
    bool ok_ = true;
    bool cursor_ = false;
};
