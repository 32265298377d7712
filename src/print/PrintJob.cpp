#include "print/PrintJob.h"

#include "settings/Preferences.h"
#include "ui/shell/GraphicsTrace.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPageRanges>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

namespace PrintJobs {

namespace {
Chooser& CurrentChooser()
{
    static Chooser chooser;
    return chooser;
}

bool ShowDialog(QPrinter& printer, int pages)
{
    return MakeDialog(printer, pages)->exec() == QDialog::Accepted;
}
} // namespace

void SetChooser(Chooser chooser) { CurrentChooser() = std::move(chooser); }

std::unique_ptr<QPrintDialog> MakeDialog(QPrinter& printer, int pages)
{
    auto dialog = std::make_unique<QPrintDialog>(&printer, nullptr);
    dialog->setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange
                       | QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
    dialog->setMinMax(1, qMax(1, pages));
    return dialog;
}

std::vector<bool> ChosenPages(const QPrinter& printer, int pages)
{
    const int n = qMax(1, pages);
    std::vector<bool> chosen(std::size_t(n) + 1, true);
    chosen[0] = false;
    if (printer.printRange() != QPrinter::PageRange) return chosen;
    const QPageRanges ranges = printer.pageRanges();
    bool any = false;
    for (int page = 1; page <= n; ++page) {
        chosen[std::size_t(page)] = ranges.contains(page);
        any = any || chosen[std::size_t(page)];
    }
    if (!any) std::fill(chosen.begin() + 1, chosen.end(), true);
    return chosen;
}

QString ConjugationFooter() { return QStringLiteral("Printed by Quorel Software"); }
QString NoticeLine() { return QStringLiteral("Quorel Spanish - Quorel Software"); }

int FitSize(int start, const std::function<bool(int size)>& fits)
{
    int size = qMax(1, start);
    while (size > 1 && !fits(size)) --size;
    return size;
}

void DrawCentred(Graphics& g, int W, const QString& text, int y)
{
    g.DrawString(text, int((W - g.StringWidth(text)) / 2.0), y);
}

void DrawConjugationFooter(Graphics& g, int W, int H)
{
    g.SetBold(false);
    g.SetForeColor(Color(0));
    g.SetTextSize(14);
    DrawCentred(g, W, ConjugationFooter(), int(H - g.TextHeight() / 2.0));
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
    if (open_) End();
    if (cursor_) QApplication::restoreOverrideCursor();
}

bool PrintJob::Begin(const QString& title, int pages)
{
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setDocName(title);
    pages = qMax(1, pages);
    printer_->setFromTo(1, pages);
    const PrintJobs::Chooser& choose = PrintJobs::CurrentChooser();
    const bool accepted = choose ? choose(*printer_) : PrintJobs::ShowDialog(*printer_, pages);
    if (!accepted) {
        ok_ = false;
        return false;
    }
    chosen_ = PrintJobs::ChosenPages(*printer_, pages);
    // Let the window repaint where the dialog stood before the long job.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cursor_ = true;

    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        fail(QStringLiteral("The printer could not begin the job."));
        return false;
    }
    open_ = true;
    // Page units are points, whatever the printer's resolution.
    const QRectF page = printer_->pageRect(QPrinter::Point);
    w_ = int(page.width());
    h_ = int(page.height());
    const double scale = printer_->resolution() / 72.0;
    painter_->scale(scale, scale);
    g_ = std::make_unique<Graphics>(*painter_);
    g_->SetForeColor(Color(0));
    page_ = 1;
    sheetInUse_ = prints(page_);
    showPage(sheetInUse_);
    return true;
}

bool PrintJob::NewPage()
{
    if (!open_) return false;
    ++page_;
    if (GraphicsTrace* t = GraphicsTraces::Current()) t->NewPage(g_.get());
    if (!prints(page_)) {
        showPage(false);
        return true;
    }
    // The first chosen page goes on the sheet the printer began with.
    if (sheetInUse_ && !printer_->newPage()) {
        fail(QStringLiteral("A new page could not be started."));
        return false;
    }
    sheetInUse_ = true;
    showPage(true);
    return true;
}

bool PrintJob::prints(int page) const
{
    if (page >= 1 && page < int(chosen_.size())) return chosen_[std::size_t(page)];
    // A page past the count the job announced prints with a full print.
    return std::all_of(chosen_.begin() + 1, chosen_.end(), [](bool b) { return b; });
}

void PrintJob::showPage(bool shown)
{
    // An empty clip keeps every stroke and letter of a page left out off
    // the printer, while the page is still laid out and measured as in a
    // full print.
    if (shown) painter_->setClipping(false);
    else painter_->setClipRect(QRect(), Qt::ReplaceClip);
}

bool PrintJob::End()
{
    if (!open_) return false;
    open_ = false;
    g_.reset();
    const bool ended = painter_->end();
    if (!ended && ok_) fail(QStringLiteral("The job could not be finished."));
    if (cursor_) {
        QApplication::restoreOverrideCursor();
        cursor_ = false;
    }
    return ended && ok_;
}

void PrintJob::fail(const QString& what)
{
    const bool first = ok_;
    ok_ = false;
    if (open_) {
        open_ = false;
        g_.reset();
        painter_->end();
    }
    if (cursor_) {
        QApplication::restoreOverrideCursor();
        cursor_ = false;
    }
    if (first) Preferences::OKCancelMessage(QStringLiteral("Printing failed"), what, false);
}
