#pragma once
// The words of a printed PDF page with the boxes poppler gives them
// (pdftotext -bbox), in points from the sheet's top-left corner. Header-only.

#include "PdfOutput.h"

#include <QRectF>
#include <QRegularExpression>

#include <vector>

namespace PdfWords {

struct Word {
    QString text;
    QRectF box;
};

// The words of page n (1-based).
inline std::vector<Word> OnPage(const QString& pdf, int page)
{
    const QString xml = PdfOutput::Run(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                        QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    std::vector<Word> out;
    for (auto it = word.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QPointF a(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF b(m.captured(3).toDouble(), m.captured(4).toDouble());
        QString text = m.captured(5);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        out.push_back({text, QRectF(a, b)});
    }
    return out;
}

} // namespace PdfWords
