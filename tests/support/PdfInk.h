#pragma once
// What a printed page looks like where its words meet the ruled lines of
// its tables: a page of a PDF file rendered without smoothing (pdftoppm),
// and the white between a word's letters and the rule below it, to its
// left and to its right, in points. Header-only.

#include "PdfOutput.h"

#include "ui/shell/Graphics.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRectF>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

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

// The white between a word's letters and the ruled lines above and below
// it, in points.
struct Gaps {
    std::optional<double> above, below;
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

    // The white between a word's letters and the rules above and below it:
    // the rules are the rows dark from half a point before the word's box
    // to half a point after it (no letter fills a row out to there), found
    // from the box's middle up and down; the letters, the word's ink
    // between them. Empty on a side where no rule runs near.
    // Ink inside `masks` (the boxes of other words, such as a grid cell's
    // number beside its letter) is not the word's.
    Gaps LettersToRules(const QRectF& box, const QList<QRectF>& masks = {}) const
    {
        Gaps g;
        const int x0 = int(std::floor((box.left() - 0.5) * scale_)), x1 = int(std::ceil((box.right() + 0.5) * scale_));
        const int l0 = int(std::ceil(box.left() * scale_)), l1 = int(std::floor(box.right() * scale_)) - 1;
        const int mid = int(box.center().y() * scale_);
        const int reach = int(2 * box.height() * scale_) + 2;
        int above = -1, below = -1;
        for (int y = mid; y >= 0 && mid - y <= reach && above < 0; --y)
            if (rowFull(y, x0, x1)) above = y;
        for (int y = mid; y < img_.height() && y - mid <= reach && below < 0; ++y)
            if (rowFull(y, x0, x1)) below = y;
        if (above >= 0 && above == below) { // the word's middle on a rule
            g.above = g.below = 0;
            return g;
        }
        const int from = above >= 0 ? above + 1 : int(box.top() * scale_);
        const int to = below >= 0 ? below - 1 : int(box.bottom() * scale_);
        std::vector<QRect> masked;
        for (const QRectF& m : masks)
            masked.push_back(QRect(QPoint(int(std::floor(m.left() * scale_)), int(std::floor(m.top() * scale_))),
                                   QPoint(int(std::ceil(m.right() * scale_)), int(std::ceil(m.bottom() * scale_)))));
        auto ink = [&](int y) {
            for (int x = l0; x <= l1; ++x)
                if (dark(x, y) && std::none_of(masked.begin(), masked.end(), [&](const QRect& r) { return r.contains(x, y); }))
                    return true;
            return false;
        };
        int top = from, bottom = to;
        while (top <= to && !ink(top)) ++top;
        while (bottom >= from && !ink(bottom)) --bottom;
        if (top > bottom) return g;
        if (above >= 0) g.above = (top - from) / scale_;
        if (below >= 0) g.below = (to - bottom) / scale_;
        return g;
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

// The type size of a word, from its box: pdftotext gives a word the
// height of its font's line, ascent to descent.
inline double TypeSize(const QRectF& box)
{
    static const double line = [] {
        const QFontMetricsF m(TextFont(1000));
        return (m.ascent() + m.descent()) / 1000;
    }();
    return box.height() / line;
}

// What a learner finds hard to read on printed pages: a word smaller than
// 6.5 points, or one whose letters come within a point of a rule above or
// below them; with the least size and white found and what was measured.
struct Reading {
    static constexpr double LeastType = 6.5;
    static constexpr double Clearance = 1.0;
    QStringList faults;
    int words = 0; // words whose size was read
    int ruled = 0; // words read between rules
    double smallest = 1e9, closest = 1e9;

    // The sizes of a page's words; `skip` leaves words out (a puzzle's grid).
    void Sizes(const QList<PdfOutput::Word>& page, const QString& where,
               const std::function<bool(const PdfOutput::Word&)>& skip = {})
    {
        for (const PdfOutput::Word& word : page) {
            if (skip && skip(word)) continue;
            ++words;
            const double size = TypeSize(word.box);
            smallest = std::min(smallest, size);
            if (size < LeastType) fault(where, word, QStringLiteral("%1 pt type").arg(size, 0, 'f', 1));
        }
    }
    // The white between the letters of a page's words and their rules, on
    // the page rendered.
    void Clearances(const Page& ink, const QList<PdfOutput::Word>& page, const QString& where,
                    const std::function<bool(const PdfOutput::Word&)>& skip = {})
    {
        for (const PdfOutput::Word& word : page) {
            if (skip && skip(word)) continue;
            const Gaps g = ink.LettersToRules(word.box);
            if (!g.above || !g.below) continue;
            ++ruled;
            closest = std::min({closest, *g.above, *g.below});
            if (*g.above < Clearance) fault(where, word, QStringLiteral("%1 pt below the rule above").arg(*g.above, 0, 'f', 2));
            if (*g.below < Clearance) fault(where, word, QStringLiteral("%1 pt above the rule below").arg(*g.below, 0, 'f', 2));
        }
    }
    // A puzzle grid's words: its answer letters at least 7 points and a
    // point clear of the rules round their cells, above, below and beside
    // them (the cell's number left out); its clue numbers at least 5.5.
    static constexpr double LeastGridLetter = 6.95; // 7 points, as read from a word's box
    static constexpr double LeastGridNumber = 5.5;
    int letters = 0, numbers = 0; // grid words read
    double smallestLetter = 1e9, smallestNumber = 1e9, closestLetter = 1e9;
    void Grid(const Page& ink, const QList<PdfOutput::Word>& grid, const QString& where)
    {
        QList<QRectF> numberBoxes;
        for (const PdfOutput::Word& word : grid)
            if (IsNumber(word.text)) numberBoxes << word.box;
        for (const PdfOutput::Word& word : grid) {
            const double size = TypeSize(word.box);
            if (IsNumber(word.text)) {
                ++numbers;
                smallestNumber = std::min(smallestNumber, size);
                if (size < LeastGridNumber) fault(where, word, QStringLiteral("a %1 pt grid number").arg(size, 0, 'f', 1));
                continue;
            }
            ++letters;
            smallestLetter = std::min(smallestLetter, size);
            if (size < LeastGridLetter) fault(where, word, QStringLiteral("a %1 pt grid letter").arg(size, 0, 'f', 1));
            const Gaps g = ink.LettersToRules(word.box, numberBoxes);
            const PdfInk::Clearance c = ink.Around(word.box);
            const std::pair<std::optional<double>, const char*> sides[] = {
                {g.above, "the rule above"}, {g.below, "the rule below"}, {c.left >= 0 ? std::optional<double>(c.left) : std::nullopt, "the rule to the left"}, {c.right >= 0 ? std::optional<double>(c.right) : std::nullopt, "the rule to the right"}};
            for (const auto& [gap, rule] : sides) {
                if (!gap) continue;
                closestLetter = std::min(closestLetter, *gap);
                if (*gap < Clearance) fault(where, word, QStringLiteral("%1 pt from %2").arg(*gap, 0, 'f', 2).arg(QLatin1String(rule)));
            }
        }
    }
    QString GridFigures() const
    {
        return QStringLiteral("grid: %1 letters from %2 pt, %3 pt from a rule; %4 numbers from %5 pt")
            .arg(letters)
            .arg(smallestLetter, 0, 'f', 1)
            .arg(closestLetter, 0, 'f', 2)
            .arg(numbers)
            .arg(smallestNumber, 0, 'f', 1);
    }
    static bool IsNumber(const QString& text)
    {
        return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    }

    QString Figures() const
    {
        return QStringLiteral("%1 words from %2 pt, %3 between rules from %4 pt of white")
            .arg(words)
            .arg(smallest, 0, 'f', 1)
            .arg(ruled)
            .arg(closest, 0, 'f', 2);
    }

private:
    void fault(const QString& where, const PdfOutput::Word& word, const QString& what)
    {
        faults << QStringLiteral("%1\"%2\" at %3,%4: %5")
                      .arg(where, word.text)
                      .arg(word.box.left(), 0, 'f', 1)
                      .arg(word.box.top(), 0, 'f', 1)
                      .arg(what);
    }
};

} // namespace PdfInk
