/*
 * Runs a print from the choice of printer to the last sheet, and supplies the paper measurements
 * the layouts are made with. PrintJob::Begin sets up a printer, lets the chooser or the dialog
 * change it, counts the pages on the paper that results and opens a painter scaled to points.
 * Print then turns the chosen pages, order and copies into one flat sequence and calls the drawing
 * function for each sheet. Begin has to succeed before Print or G() is used. The chooser and the
 * starting paper are program-wide settings that each new job reads.
 */
#include "print/PrintJob.h"

#include "print/PagedPrintDialog.h"
#include "print/PrintedLines.h"
#include "settings/Preferences.h"
#include "ui/messages/Messages.h"
#include "ui/shell/GraphicsTrace.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHash>
#include <QPageRanges>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <map>
#include <memory>

namespace PrintJobs {

namespace {
Chooser& CurrentChooser()
{
    static Chooser chooser;
    return chooser;
}

PaperSource& StartingPaper()
{
    static PaperSource paper;
    return paper;
}
} // namespace

// Stays in force for every later job until it is set again.
void SetChooser(Chooser chooser) { CurrentChooser() = std::move(chooser); }

void SetStartingPaper(PaperSource paper) { StartingPaper() = std::move(paper); }

std::unique_ptr<QPrinter> NewPrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // An empty source leaves the printer on its own default layout.
    if (const PaperSource& paper = StartingPaper()) printer->setPageLayout(paper());
    return printer;
}

QSize PrintableSize(const QPrinter& printer)
{
    // Fractions of a point are cut off, so 559.7 by 806.2 gives 559 by 806 and a layout never runs
    // past the printable area.
    const QRectF page = printer.pageRect(QPrinter::Point);
    return QSize(int(page.width()), int(page.height()));
}

// With H 800 and a text height of 17 this is 791.5, cut to 791.
int ConjugationFooterBaseline(int H, int textHeight) { return int(H - textHeight / 2.0); }

namespace {
// The widths of texts at the least type size in a printer's fonts, each
// text measured once for every printer of its resolution: the Print
// button's page count measures every verb's forms again on each change.
std::function<int(const QString&, bool)> LeastSizeWidths(const QPrinter& printer)
{
    // Entry 0 of widths holds the plain texts and entry 1 the bold ones.
    struct Known {
        QFontMetrics plain, bold;
        QHash<QString, int> widths[2];
    };
    // Lives as long as the program, so a printer made for a later job finds the widths already
    // measured at its resolution. The returned function shares ownership of its entry and needs no
    // printer to stay alive.
    static std::map<std::pair<int, int>, std::shared_ptr<Known>> byResolution;
    std::shared_ptr<Known>& known = byResolution[{printer.logicalDpiX(), printer.logicalDpiY()}];
    if (!known)
        known = std::make_shared<Known>(Known{QFontMetrics(TextFont(PrintedLines::LeastSize), &printer),
                                              QFontMetrics(TextFont(PrintedLines::LeastSize, true), &printer),
                                              {}});
    return [known](const QString& text, bool bold) {
        QHash<QString, int>& widths = known->widths[bold ? 1 : 0];
        const auto at = widths.constFind(text);
        if (at != widths.constEnd()) return *at;
        return *widths.insert(text, (bold ? known->bold : known->plain).horizontalAdvance(text));
    };
}
} // namespace

ConjugationSheet::Paper ConjugationPaper(const QPrinter& printer)
{
    // The printer's own font metrics, as the job's drawing surface has them.
    const QFontMetrics title(TextFont(16), &printer);
    const QFontMetrics footer(TextFont(14), &printer);
    const QSize size = PrintableSize(printer);
    ConjugationSheet::Paper paper;
    paper.W = size.width();
    paper.H = size.height();
    paper.titleHeight = title.height();
    // The baseline less the ascent is the top of the footer's letters: with H 800, height 17 and
    // ascent 13, 791 - 13 = 778.
    paper.footerTop = ConjugationFooterBaseline(paper.H, footer.height()) - footer.ascent();
    paper.leastRow = PrintedLines::LeastRow(&printer, PrintedLines::LeastSize);
    paper.width = LeastSizeWidths(printer);
    return paper;
}

PrintedLines::Paper SheetPaper(const QPrinter& printer)
{
    PrintedLines::Paper paper;
    const QSize size = PrintableSize(printer);
    paper.W = size.width();
    paper.H = size.height();
    paper.noticeHeight = QFontMetrics(TextFont(10), &printer).height();
    // Both functions below keep this plain pointer, so the printer must outlive the returned paper
    // and its copies.
    const QPrinter* device = &printer;
    paper.holds = [device](int s, int top, int height, int rows) {
        return PrintedLines::RowsHold(device, s, top, height, rows);
    };
    // Texts are measured by the hundred while a sheet is laid out: one set
    // of metrics a size.
    auto metrics = std::make_shared<std::map<int, QFontMetrics>>();
    paper.width = [device, metrics](const QString& t, int s) {
        // QFontMetrics has no default constructor, which rules out the map's operator[].
        auto it = metrics->find(s);
        if (it == metrics->end()) it = metrics->emplace(s, QFontMetrics(TextFont(s), device)).first;
        return it->second.horizontalAdvance(t);
    };
    return paper;
}

std::vector<bool> ChosenPages(const QPrinter& printer, int pages)
{
    // At least one page is assumed, so the result always has an entry 1 and at least one page to
    // print.
    const int n = qMax(1, pages);
    std::vector<bool> chosen(std::size_t(n) + 1, true);
    chosen[0] = false;
    if (printer.printRange() != QPrinter::PageRange) return chosen;
    const QPageRanges ranges = printer.pageRanges();
    bool any = false;
    // Pages of the range beyond n drop out: with 3 pages, a range of 2 to 5 chooses 2 and 3, while
    // 7 to 9 chooses none and so falls back to all three.
    for (int page = 1; page <= n; ++page) {
        chosen[std::size_t(page)] = ranges.contains(page);
        any = any || chosen[std::size_t(page)];
    }
    if (!any) std::fill(chosen.begin() + 1, chosen.end(), true);
    return chosen;
}

std::vector<int> PageSequence(const std::vector<bool>& chosen, bool reversed, int copies, bool collated)
{
    std::vector<int> pages;
    for (std::size_t page = 1; page < chosen.size(); ++page)
        if (chosen[page]) pages.push_back(int(page));
    // Reversing comes before the copies are made, so it holds within each set. Pages 1 and 3 in
    // two copies give 1, 3, 1, 3 collated and 1, 1, 3, 3 not; reversed and collated they give 3,
    // 1, 3, 1.
    if (reversed) std::reverse(pages.begin(), pages.end());
    copies = qMax(1, copies);
    std::vector<int> sequence;
    sequence.reserve(pages.size() * std::size_t(copies));
    if (collated) {
        for (int c = 0; c < copies; ++c) sequence.insert(sequence.end(), pages.begin(), pages.end());
    } else {
        for (int page : pages) sequence.insert(sequence.end(), std::size_t(copies), page);
    }
    return sequence;
}

int CopiesToMake(const QPrinter& printer)
{
    // Where the printer repeats the pages itself, repeating them here too would multiply the
    // copies.
    return printer.supportsMultipleCopies() ? 1 : qMax(1, printer.copyCount());
}

QString PaperTooSmallTitle() { return QStringLiteral("Paper too small"); }

QString PaperTooSmallText()
{
    return QStringLiteral("The paper chosen is too small for this print: its text would be too small to read. "
                          "Nothing was printed. Choose a larger paper and print again.");
}

QString ConjugationFooter() { return QStringLiteral("Printed by Quorel Software"); }
QString NoticeLine() { return QStringLiteral("Quorel Spanish - Quorel Software"); }

void DrawCentred(Graphics& g, int W, const QString& text, int y)
{
    // Measured in the surface's current font, so size and weight must be set before the call.
    g.DrawString(text, int((W - g.StringWidth(text)) / 2.0), y);
}

void DrawConjugationFooter(Graphics& g, int W, int H)
{
    g.SetBold(false);
    g.SetForeColor(Color(0));
    // Must come before TextHeight, from which the baseline is worked out.
    g.SetTextSize(14);
    DrawCentred(g, W, ConjugationFooter(), ConjugationFooterBaseline(H, g.TextHeight()));
}

void DrawNoticeLine(Graphics& g, int W, int H)
{
    g.SetBold(false);
    g.SetForeColor(Color(0));
    g.SetTextSize(10);
    DrawCentred(g, W, NoticeLine(), H - 2);
}

} // namespace PrintJobs

PrintJob::PrintJob() = default;

PrintJob::~PrintJob()
{
    // end() restores the cursor and clears cursor_, so the next line cannot restore it a second
    // time.
    if (open_) end();
    if (cursor_) QApplication::restoreOverrideCursor();
}

bool PrintJob::Begin(const QString& title, const PrintJobs::PageCounter& pages)
{
    // The dialog needs a range of at least one page, so a count of 0 is raised to 1 here; the
    // check after the dialog calls `pages` itself to see the 0. Holding `pages` by reference is
    // sound because the dialog ends within this function.
    auto count = [&pages](const QPrinter& p) { return qMax(1, pages(p)); };
    printer_ = PrintJobs::NewPrinter();
    printer_->setDocName(title);
    printer_->setFromTo(1, count(*printer_));
    const PrintJobs::Chooser& choose = PrintJobs::CurrentChooser();
    const bool accepted = choose ? choose(*printer_) : PagedPrintDialog(*printer_, count).exec() == QDialog::Accepted;
    if (!accepted) {
        ok_ = false;
        return false;
    }
    // The pages as they fall on the paper chosen, which may not be the
    // paper the dialog opened on; none where it cannot hold the job
    // readably, which is said rather than printed in type too small to read.
    const int onPaper = pages(*printer_);
    if (onPaper <= 0) {
        // A cancel and too small a paper also make Ok() false. Neither goes through fail(), as
        // nothing is open yet and the cursor is unchanged.
        ok_ = false;
        Preferences::OKCancelMessage(PrintJobs::PaperTooSmallTitle(), PrintJobs::PaperTooSmallText(), false);
        return false;
    }
    chosen_ = PrintJobs::ChosenPages(*printer_, onPaper);
    // Let the window repaint where the dialog stood before the long job.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Qt stacks override cursors, so this one needs exactly one restore; cursor_ records that it
    // is still owed.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cursor_ = true;

    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        // open_ is still false here, so fail() leaves the painter alone and only restores the
        // cursor and tells the learner.
        fail(QStringLiteral("The printer could not begin the job."));
        return false;
    }
    open_ = true;
    // Page units are points, whatever the printer's resolution.
    const QSize page = PrintJobs::PrintableSize(*printer_);
    w_ = page.width();
    h_ = page.height();
    // A point is 1/72 inch: at 600 dots an inch one page unit becomes 8.33 device units.
    const double scale = printer_->resolution() / 72.0;
    painter_->scale(scale, scale);
    g_ = std::make_unique<Graphics>(*painter_);
    g_->SetForeColor(Color(0));
    return true;
}

bool PrintJob::Print(const std::function<void(int page)>& draw)
{
    if (!open_) return false;
    // Never empty, since ChosenPages leaves at least one page chosen and the copies are at least
    // one.
    const std::vector<int> sequence = PrintJobs::PageSequence(chosen_, printer_->pageOrder() == QPrinter::LastPageFirst,
                                                              PrintJobs::CopiesToMake(*printer_), printer_->collateCopies());
    // The printer begins with a sheet of its own: the first page goes on it.
    bool first = true;
    for (int page : sequence) {
        // Three sheets therefore ask for two new pages, and no blank sheet follows the last.
        if (!first && !newPage()) return false;
        first = false;
        draw(page);
        if (!open_) return false;
    }
    return end();
}

bool PrintJob::newPage()
{
    // The trace is told before the printer is asked, so it hears of a break the printer then
    // refuses.
    if (GraphicsTrace* t = GraphicsTraces::Current()) t->NewPage(g_.get());
    if (!printer_->newPage()) {
        fail(QStringLiteral("A new page could not be started."));
        return false;
    }
    return true;
}

bool PrintJob::end()
{
    if (!open_) return false;
    // Cleared first, so that a fail() from below does not end the painter again.
    open_ = false;
    // The surface draws through the painter, so it goes before the painter ends.
    g_.reset();
    const bool ended = painter_->end();
    // fail() also restores the cursor and clears cursor_, and the block below is then skipped.
    if (!ended && ok_) fail(QStringLiteral("The job could not be finished."));
    if (cursor_) {
        QApplication::restoreOverrideCursor();
        cursor_ = false;
    }
    return ended && ok_;
}

void PrintJob::fail(const QString& what)
{
    // Only the first failure of a job shows a message; later ones just tidy up.
    const bool first = ok_;
    ok_ = false;
    if (open_) {
        open_ = false;
        g_.reset();
        painter_->end();
    }
    // Done before the message, which would otherwise stand under the wait cursor.
    if (cursor_) {
        QApplication::restoreOverrideCursor();
        cursor_ = false;
    }
    if (first) Preferences::OKCancelMessage(QStringLiteral("Printing failed"), what, false);
}
