#pragma once
// The print dialog of a job of three pages, shown, its printer writing a
// PDF file into a folder of its own.

#include "print/PagedPrintDialog.h"

#include <QPrinter>
#include <QTemporaryDir>

#include <memory>

class ShownPrintDialog {
public:
    ShownPrintDialog()
    {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(out_.filePath(QStringLiteral("page.pdf")));
        dialog_ = std::make_unique<PagedPrintDialog>(printer_, [](const QPrinter&) { return 3; });
        dialog_->show();
    }
    PagedPrintDialog& Dialog() { return *dialog_; }

private:
    QTemporaryDir out_;
    QPrinter printer_{QPrinter::HighResolution};
    std::unique_ptr<PagedPrintDialog> dialog_;
};
