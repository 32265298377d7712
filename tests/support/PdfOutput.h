#pragma once
// Print jobs sent to a PDF file instead of the print dialog's printer, and
// poppler's tools (pdfinfo, pdftotext, pdffonts, pdftoppm) to read the file
// back. Header-only.

#include <QDir>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace PdfOutput {

// Sets the printer to write a PDF file with this page layout.
inline void ToFile(QPrinter& p, const QString& file, const QPageLayout& layout)
{
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(file);
    p.setPageLayout(layout);
}

inline QString Run(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(60000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The file's page count, -1 when it cannot be read.
inline int Pages(const QString& pdf)
{
    for (const QString& line : Run(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
    return -1;
}

// The text of the whole file, or of page n (1-based).
inline QString Text(const QString& pdf, int page = 0)
{
    QStringList args;
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    args << pdf << QStringLiteral("-");
    // The font joins "fl" and "fi" into one glyph; read them as letters.
    return Run(QStringLiteral("pdftotext"), args)
        .replace(QChar(0xFB02), QStringLiteral("fl"))
        .replace(QChar(0xFB01), QStringLiteral("fi"));
}

inline bool HasBoldFont(const QString& pdf)
{
    return Run(QStringLiteral("pdffonts"), {pdf}).contains(QStringLiteral("Bold"));
}

// Page 1 as <dir>/<name>-1.png (nothing when dir is empty).
inline void Picture(const QString& pdf, const QString& dir, const QString& name)
{
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    Run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                     QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                     QStringLiteral("1"), pdf, dir + QLatin1Char('/') + name});
}

} // namespace PdfOutput
