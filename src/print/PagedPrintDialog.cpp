#include "print/PagedPrintDialog.h"

#include "ui/shell/DialogsOnScreen.h"

#include <QChildEvent>
#include <QComboBox>
#include <QPrinter>
#include <QSpinBox>

PagedPrintDialog::PagedPrintDialog(QPrinter& printer, PageCounter pages)
    : QPrintDialog(&printer, nullptr), pages_(std::move(pages))
{
    setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange
               | QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
    setMinMax(1, pages_(printer));
    KeepDialogOnScreen(this);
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
    // it has closed and the dialog has taken in what it chose; kept within
    // the work area from when it opens.
    if (event->type() != QEvent::ChildPolished) return;
    if (auto* properties = qobject_cast<QDialog*>(event->child())) {
        connect(properties, &QDialog::finished, this, &PagedPrintDialog::followPaper,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        KeepDialogOnScreen(properties);
    }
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
    const int pages = qMax(1, pages_(*printer()));
    if (pages == maxPage()) return;
    const bool all = printer()->printRange() != QPrinter::PageRange;
    setMinMax(1, pages);
    // The range boxes take the new last page; a range already chosen keeps
    // what lies within it, and with every page chosen the range shown runs
    // to the last.
    for (QSpinBox* box : findChildren<QSpinBox*>()) {
        const bool to = box->objectName() == QStringLiteral("to");
        if (!to && box->objectName() != QStringLiteral("from")) continue;
        box->setMaximum(pages);
        if (to && all) box->setValue(pages);
    }
}
