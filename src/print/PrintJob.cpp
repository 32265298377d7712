#include "print/PrintJob.h"

#include "settings/Preferences.h"
#include "ui/shell/GraphicsTrace.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace PrintJobs {

namespace {
Chooser& CurrentChooser()
{
    static Chooser chooser;
    return chooser;
}

bool ShowDialog(QPrinter& printer)
{
    QPrintDialog dialog(&printer, nullptr);
    return dialog.exec() == QDialog::Accepted;
}
} // namespace

void SetChooser(Chooser chooser) { CurrentChooser() = std::move(chooser); }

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

bool PrintJob::Begin(const QString& title)
{
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setDocName(title);
    const PrintJobs::Chooser& choose = PrintJobs::CurrentChooser();
    const bool accepted = choose ? choose(*printer_) : PrintJobs::ShowDialog(*printer_);
    if (!accepted) {
        ok_ = false;
        return false;
    }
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
    return true;
}

bool PrintJob::NewPage()
{
    if (!open_) return false;
    if (!printer_->newPage()) {
        fail(QStringLiteral("A new page could not be started."));
        return false;
    }
    if (GraphicsTrace* t = GraphicsTraces::Current()) t->NewPage(g_.get());
    return true;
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
