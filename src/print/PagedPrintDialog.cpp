#include "print/PagedPrintDialog.h"

#include <QChildEvent>
#include <QComboBox>
#include <QPrinter>

PagedPrintDialog::PagedPrintDialog(QPrinter& printer, PageCounter pages)
    : QPrintDialog(&printer, nullptr), pages_(std::move(pages))
{
    setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange
               | QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
    setMinMax(1, pages_(printer));
}

void PagedPrintDialog::showEvent(QShowEvent* event)
{
    QPrintDialog::showEvent(event);
    if (watching_) return;
    watching_ = true;
    // Another printer may come with another paper.
    for (QComboBox* box : findChildren<QComboBox*>())
        connect(box, &QComboBox::currentIndexChanged, this, &PagedPrintDialog::followPaper, Qt::QueuedConnection);
}

void PagedPrintDialog::childEvent(QChildEvent* event)
{
    QPrintDialog::childEvent(event);
    // The Properties dialog, where the paper is chosen: counted again once
    // it has closed and the dialog has taken in what it chose.
    if (event->type() != QEvent::ChildPolished) return;
    if (auto* properties = qobject_cast<QDialog*>(event->child()))
        connect(properties, &QDialog::finished, this, &PagedPrintDialog::followPaper,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

void PagedPrintDialog::done(int result)
{
    if (reading_) return;
    QPrintDialog::done(result);
}

void PagedPrintDialog::followPaper()
{
    if (reading_ || !isVisible()) return;
    reading_ = true;
    QPrintDialog::accept();
    reading_ = false;
    QPrinter& p = *printer();
    const int pages = qMax(1, pages_(p));
    // The range keeps what was chosen, within the pages there are now.
    const bool ranged = p.printRange() == QPrinter::PageRange;
    const int from = ranged ? qBound(1, p.fromPage(), pages) : 1;
    const int to = ranged ? qBound(from, p.toPage(), pages) : pages;
    setMinMax(1, pages);
    p.setFromTo(from, to);
    // The range boxes take their bounds and values as the dialog shows.
    QPrintDialog::setVisible(true);
}
