// The printed grid's lettering without a printer, on a font measured like
// the program's (advances and ink per point of size): from the least cell
// that holds a 7-point letter beside a 6-point clue number up, every
// letter keeps a point of white from its cell's rules and stands clear of
// the number; a smaller cell holds no lettering at all.

#include "ui/pages/crossword/GridLettering.h"

#include <gtest/gtest.h>

namespace {
using GridLettering::Lettering;

// Letters and figures as wide and as tall as the program's font makes
// them, per point: accents and ascenders reach 0.8 up, x-height letters
// 0.56, figures 0.74; tails 0.21 down.
GridLettering::Measure Font()
{
    GridLettering::Measure m;
    auto wide = [](QChar c) { return c == QLatin1Char('m') || c == QLatin1Char('w') || c == QLatin1Char('X'); };
    m.advance = [wide](const QString& text, int size) {
        double a = 0;
        for (QChar c : text) a += (wide(c) ? 0.95 : c.isDigit() ? 0.636
                                                                : 0.62)
            * size;
        return a;
    };
    m.ink = [wide](const QString& text, int size) {
        const QString tall = QStringLiteral("áéíóúüñbdfhklt"), tails = QStringLiteral("gjpqy");
        double top = 0, bottom = 0, right = 0;
        double x = 0;
        for (QChar c : text) {
            top = std::min(top, c.isDigit() ? -0.74 : tall.contains(c) ? -0.8
                                                                       : -0.56);
            bottom = std::max(bottom, tails.contains(c) ? 0.21 : 0.015);
            right = x + (wide(c) ? 0.89 : 0.56);
            x += wide(c) ? 0.95 : c.isDigit() ? 0.636
                                              : 0.62;
        }
        return QRectF(QPointF(0.06 * size, top * size), QPointF(right * size, bottom * size));
    };
    return m;
}

// Every letter of the grid, in a cell with a number and in one without, as
// the painter places it: the white between its ink and the rules round
// the cell, and whether it keeps clear of the number.
struct Placed {
    double white = 1e9;
    bool clearOfNumber = true;
};
Placed PlaceAll(const Lettering& l, const GridLettering::Measure& m)
{
    Placed p;
    for (QChar ch : GridLettering::Letters())
        for (bool numbered : {false, true}) {
            const QString s(ch);
            const QRectF ink = m.ink(s, l.letterSize);
            const double x = GridLettering::LetterLeft(l, m.advance(s, l.letterSize), ink, numbered);
            const QRectF at = ink.translated(x, l.letterBaseline);
            // The cell's inside runs from 1 (below and right of its own
            // rules) to c (the next rules).
            p.white = std::min({p.white, at.left() - 1, at.top() - 1, l.cell - at.right(), l.cell - at.bottom()});
            if (numbered && l.numberSize > 0 && at.top() < l.numberBottom && at.left() < l.numberRight)
                p.clearOfNumber = false;
        }
    return p;
}
} // namespace

TEST(GridLettering, LeastSizesFromTheLeastCellUp)
{
    const GridLettering::Measure m = Font();
    // clang-format off
    const struct { const char* numbers; int least; } grids[] = {
        {"60", 14}, // a crossword: 19 cells across A6 portrait
        {"", 11},   // a word search: 25 cells across A6 portrait
    };
    // clang-format on
    for (const auto& [numbers, least] : grids) {
        const QString widest = QString::fromLatin1(numbers);
        EXPECT_FALSE(GridLettering::Fit(least - 1, widest, m)) << numbers << " in " << least - 1;
        int letters = 0;
        for (int c = least; c <= 40; ++c) {
            const std::optional<Lettering> l = GridLettering::Fit(c, widest, m);
            ASSERT_TRUE(l) << numbers << " in " << c;
            EXPECT_GE(l->letterSize, GridLettering::LeastLetter) << c;
            EXPECT_GE(l->letterSize, letters) << "a larger cell, letters as large or larger: " << c;
            letters = l->letterSize;
            if (widest.isEmpty()) {
                EXPECT_EQ(l->numberSize, 0) << c;
            } else {
                EXPECT_GE(l->numberSize, GridLettering::LeastNumber) << c;
                EXPECT_GE(l->numberLeft + m.ink(widest, l->numberSize).left(), 1 + GridLettering::NumberClearance) << c;
            }
            const Placed p = PlaceAll(*l, m);
            EXPECT_GE(p.white, GridLettering::LetterClearance) << numbers << " in " << c;
            EXPECT_TRUE(p.clearOfNumber) << c;
        }
    }
}

// A letter that reaches up beside the number stands right of it in a cell
// with a number, and centred in one without.
TEST(GridLettering, OnlyANumberedCellMovesItsLetter)
{
    const GridLettering::Measure m = Font();
    const Lettering l = GridLettering::Fit(14, QStringLiteral("60"), m).value();
    const QString accented = QStringLiteral("é"), low = QStringLiteral("a");
    const double centred = (l.cell + 1 - m.advance(accented, l.letterSize)) / 2.0;
    EXPECT_DOUBLE_EQ(GridLettering::LetterLeft(l, m.advance(accented, l.letterSize), m.ink(accented, l.letterSize), false), centred);
    EXPECT_GT(GridLettering::LetterLeft(l, m.advance(accented, l.letterSize), m.ink(accented, l.letterSize), true), centred);
    // A letter that stays below the number's foot stays centred.
    const Lettering big = GridLettering::Fit(30, QStringLiteral("60"), m).value();
    EXPECT_DOUBLE_EQ(GridLettering::LetterLeft(big, m.advance(low, big.letterSize), m.ink(low, big.letterSize), true),
                     (big.cell + 1 - m.advance(low, big.letterSize)) / 2.0);
}
