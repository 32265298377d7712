#pragma once
// Print jobs sent to a PDF file instead of the print dialog's printer, and
// poppler's tools (pdfinfo, pdftotext, pdffonts, pdftoppm) to read the file
// back. Header-only.

#include "TestTime.h"

#include <QDir>
#include <QList>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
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
    if (!p.waitForFinished(TestTime::Ms(60000))) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The font joins letter runs such as "ff", "fi", "ffi" and "fl" into one
// glyph (U+FB00 to U+FB06), which pdftotext gives back as that glyph; read
// them as their letters.
inline QString Letters(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() >= 0xFB00 && c.unicode() <= 0xFB06)
            out += QString(c).normalized(QString::NormalizationForm_KC);
        else
            out += c;
    }
    return out;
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
    return Letters(Run(QStringLiteral("pdftotext"), args));
}

// One word of a page and where it stands, in points from the top left.
struct Word {
    QString text;
    QRectF box;
};

// The words of pdftotext's -bbox output with their boxes.
inline QList<Word> WordsIn(const QString& html)
{
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re"));
    QList<Word> words;
    for (auto m = word.globalMatch(html); m.hasNext();) {
        const auto w = m.next();
        const QPointF from(w.captured(1).toDouble(), w.captured(2).toDouble());
        const QPointF to(w.captured(3).toDouble(), w.captured(4).toDouble());
        QString text = w.captured(5);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.append({Letters(text), QRectF(from, to)});
    }
    return words;
}

// The words of page n (1-based) with their boxes (pdftotext -bbox); a word
// drawn partly off the sheet has a negative coordinate.
inline QList<Word> Words(const QString& pdf, int page)
{
    return WordsIn(Run(QStringLiteral("pdftotext"),
                       {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                        QString::number(page), pdf, QStringLiteral("-")}));
}

// The words of every page of the file, page by page, read in one run.
inline QList<QList<Word>> WordsByPage(const QString& pdf)
{
    const QString html = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QList<QList<Word>> pages;
    const QStringList parts = html.split(QStringLiteral("<page "));
    for (qsizetype i = 1; i < parts.size(); ++i) pages.append(WordsIn(parts[i]));
    return pages;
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
    Run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf, dir + QLatin1Char('/') + name});
}

} // namespace PdfOutput
