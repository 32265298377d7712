#pragma once
// Printing through the real window into a PDF file: the print dialog is
// replaced by a chooser that picks A4 with 10 mm margins and a file of the
// test's own, or cancels; poppler's tools read the file back.

#include "../support/WindowTestEnv.h"

#include "print/PrintJob.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>

struct PrintFixture : WindowTestEnv, WindowDriver<PrintFixture> {
    QTemporaryDir out;
    int jobs = 0;           // jobs the chooser was asked for
    bool cancel = false;    // the learner cancels the dialog
    QString file;           // where the next job goes

    static void Settle()
    {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    // A fresh home, the window open on a settings file of an earlier run,
    // and the chooser in place of the dialog.
    WndMain* open(const std::function<void()>& more = {})
    {
        setUp();
        jobs = 0;
        cancel = false;
        writeSettings(false, 20, 20, 1000, 700, more);
        FreshProcess();
        WndMain* w = OpenWindow();
        PrintJobs::SetChooser([this](QPrinter& p) {
            ++jobs;
            if (cancel) return false;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(file);
            p.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                        QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
            return true;
        });
        return w;
    }

    void close()
    {
        PrintJobs::SetChooser({});
        tearDown();
    }

    // The file of the next job, named for the test; any old one removed.
    QString next(const QString& name)
    {
        file = out.filePath(name + QStringLiteral(".pdf"));
        QFile::remove(file);
        return file;
    }

    static QString Run(const QString& tool, const QStringList& args)
    {
        QProcess p;
        p.start(tool, args);
        if (!p.waitForFinished(60000)) return QString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    static int Pages(const QString& pdf)
    {
        const QString info = Run(QStringLiteral("pdfinfo"), {pdf});
        for (const QString& line : info.split(QLatin1Char('\n')))
            if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
        return -1;
    }

    // The text of the whole file, or of page n (1-based).
    static QString Text(const QString& pdf, int page = 0)
    {
        QStringList args;
        if (page > 0) args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
        args << pdf << QStringLiteral("-");
        // The font joins "fl" and "fi" into one glyph; read them as letters.
        return Run(QStringLiteral("pdftotext"), args)
            .replace(QChar(0xFB02), QStringLiteral("fl"))
            .replace(QChar(0xFB01), QStringLiteral("fi"));
    }

    static bool HasBoldFont(const QString& pdf)
    {
        return Run(QStringLiteral("pdffonts"), {pdf}).contains(QStringLiteral("Bold"));
    }

    // Page 1 as a PNG beside the PDF when SCREENSHOT_DIR is set.
    static void Picture(const QString& pdf, const QString& name)
    {
        const QString dir = ShotDir();
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        Run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                         QStringLiteral("1"), pdf, dir + QLatin1Char('/') + name});
    }
};
