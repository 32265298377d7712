#pragma once
// What a printed page looks like where its words meet the ruled lines of
// its tables: a page of a PDF file rendered without smoothing (pdftoppm),
// and the white between a word's letters and the rule below it, to its
// left and to its right, in points. Header-only.

#include "PdfOutput.h"

#include <QImage>
#include <QRectF>
#include <QTemporaryDir>

#include <cmath>

namespace PdfInk {

// Page n (1-based) of a PDF file as a grey picture of `dpi` dots an inch,
// crisp: every pixel is paper, grey fill or black. Null when it cannot be
// rendered.
inline QImage Render(const QString& pdf, int page, int dpi)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    PdfOutput::Run(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-gray"), QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"),
                    QStringLiteral("no"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                    QString::number(page), QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"),
                    pdf, base});
    return QImage(base + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

// The white round one word of a page, in points; -1 where no rule stands
// on that side (the page's edge, another word, or nothing near).
struct Clearance {
    double below = -1;
    double left = -1;
    double right = -1;
};

class Page {
public:
    Page(QImage image, int dpi) : img_(std::move(image)), scale_(dpi / 72.0) { }
    bool IsNull() const { return img_.isNull(); }

    // A word whose box (points from the sheet's top left, as pdftotext
    // gives it) holds its letters from ascent to descent.
    Clearance Around(const QRectF& box) const
    {
        Clearance c;
        const int x0 = int(std::ceil(box.left() * scale_)), x1 = int(std::floor(box.right() * scale_)) - 1;
        const int y0 = int(std::ceil(box.top() * scale_)) + 1, y1 = int(std::floor(box.bottom() * scale_)) - 1;
        if (x1 <= x0 || y1 <= y0) return c;
        const int reach = 3 * (y1 - y0);

        // Below: down from the middle of the line through the letters, then
        // through white to what comes next.
        int y = (y0 + y1) / 2;
        while (y < img_.height() && rowInk(y, x0, x1) && !rowFull(y, x0, x1)) ++y;
        if (y < img_.height() && rowFull(y, x0, x1)) {
            c.below = 0;
        } else {
            const int white = y;
            while (y < img_.height() && y - white <= reach && !rowInk(y, x0, x1)) ++y;
            if (y < img_.height() && y - white <= reach && rowFull(y, x0, x1)) c.below = (y - white) / scale_;
        }

        // Left and right: from the word's first and last inked column out.
        int left = x0, right = x1;
        while (left <= x1 && !colInk(left, y0, y1)) ++left;
        while (right >= x0 && !colInk(right, y0, y1)) --right;
        if (left > right) return c;
        c.left = side(left - 1, -1, y0, y1, reach);
        c.right = side(right + 1, 1, y0, y1, reach);
        return c;
    }

private:
    bool dark(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < img_.width() && y < img_.height() && img_.constScanLine(y)[x] < 100;
    }
    bool rowInk(int y, int x0, int x1) const
    {
        for (int x = x0; x <= x1; ++x)
            if (dark(x, y)) return true;
        return false;
    }
    bool rowFull(int y, int x0, int x1) const
    {
        for (int x = x0; x <= x1; ++x)
            if (!dark(x, y)) return false;
        return true;
    }
    bool colInk(int x, int y0, int y1) const
    {
        for (int y = y0; y <= y1; ++y)
            if (dark(x, y)) return true;
        return false;
    }
    bool colFull(int x, int y0, int y1) const
    {
        for (int y = y0; y <= y1; ++y)
            if (!dark(x, y)) return false;
        return true;
    }
    // White columns from x on, stepping by dx, up to a rule.
    double side(int x, int dx, int y0, int y1, int reach) const
    {
        const int from = x;
        while (x >= 0 && x < img_.width() && std::abs(x - from) <= reach && !colInk(x, y0, y1)) x += dx;
        if (x < 0 || x >= img_.width() || std::abs(x - from) > reach || !colFull(x, y0, y1)) return -1;
        return std::abs(x - from) / scale_;
    }

    QImage img_;
    double scale_;
};

} // namespace PdfInk
