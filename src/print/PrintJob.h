#pragma once
// One print job: a fresh printer, the print dialog, the printable page in
// points, a drawing surface on the printer, page breaks and the end of the
// job. Nothing of a job outlives it.
//
// Every print of the program goes through this class, so a test that swaps
// the dialog for its own chooser (a PDF file of a set page size, or a
// cancel) prints through exactly the learner's code path.

#include "ui/shell/Graphics.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPrintDialog;
class QPrinter;

namespace PrintJobs {

// Asks for the printer of a job and sets it up; False when the learner
// cancels. The default shows the print dialog with no parent window. The
// printer comes with the job's pages as its range, from 1 to the page
// count; a chooser that prints some of them sets the range as the dialog
// does (QPrinter::PageRange and the first and last page).
using Chooser = std::function<bool(QPrinter& printer)>;

// Replaces the print dialog (tests); an empty function restores it.
void SetChooser(Chooser chooser);

// The print dialog of a job of `pages` pages: a range from 1 to `pages`,
// copies and collation, the page size and printing to a file; no
// selection and no current page, which a job cannot print.
std::unique_ptr<QPrintDialog> MakeDialog(QPrinter& printer, int pages);

// Which of the pages 1..pages print (entry 0 unused): the range chosen on
// the printer, or every page when all were chosen or the range holds none
// of them.
std::vector<bool> ChosenPages(const QPrinter& printer, int pages);

// The footer of the conjugation tables, and the notice line of the
// worksheets and puzzles.
QString ConjugationFooter();
QString NoticeLine();

// Lowers size one point at a time, from start, while fits(size) is False;
// never below 1 point, so the loop ends on a page of any size.
int FitSize(int start, const std::function<bool(int size)>& fits);

// A line centred across a page W wide, its baseline at y.
void DrawCentred(Graphics& g, int W, const QString& text, int y);

// The footer of a conjugation page (size 14, plain, half a line above the
// page's foot) and the notice line of a worksheet or puzzle (size 10,
// plain, black, baseline 2 above the foot). Both leave the size changed.
void DrawConjugationFooter(Graphics& g, int W, int H);
void DrawNoticeLine(Graphics& g, int W, int H);

} // namespace PrintJobs

class PrintJob {
public:
    PrintJob();
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Makes the printer and asks the chooser, offering the job's `pages`
    // pages; on O.K. opens the first page and shows the wait cursor until
    // the job ends. False when the learner cancelled (nothing printed, no
    // message) or the printer could not begin (the learner is told).
    //
    // The job draws every page as in a full print; only the pages chosen
    // reach the printer, the others are drawn nowhere.
    bool Begin(const QString& title, int pages);

    // The printable width and height in points, and the first page's surface.
    int W() const { return w_; }
    int H() const { return h_; }
    Graphics& G() { return *g_; }

    // Starts the next page; False (and the learner told) when the printer
    // refuses, after which the job is over.
    bool NewPage();

    // Sends the job to the printer; False (and the learner told) when it
    // fails. Called by the destructor when a job is left open.
    bool End();

    // False once any step has failed.
    bool Ok() const { return ok_; }

private:
    void fail(const QString& what);
    bool prints(int page) const;
    // Lets the drawing of the current page reach the printer, or not.
    void showPage(bool shown);

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<Graphics> g_;
    int w_ = 0;
    int h_ = 0;
    std::vector<bool> chosen_;
    int page_ = 1;
    bool sheetInUse_ = false; // a chosen page is on the printer's sheet
    bool open_ = false;
    bool ok_ = true;
    bool cursor_ = false;
};
