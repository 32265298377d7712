/*
 * Draws ruled grids of text cells and rounded, optionally titled boxes on a Graphics surface. Draw
 * splits one string into cells and makes three passes over them: fills, then rules, then texts
 * with their marks, so that no fill covers a rule or a letter. RuleY and TextBaseline divide the
 * height through the same RowHeight, which keeps text in step with the rules around it. Positions
 * are worked out in real numbers and cut to whole pixels at the end.
 */
#include "ui/shell/CellGrid.h"

#include "ui/shell/Pictures.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QStringList>

namespace CellGrid {

namespace {
// Real coordinates become whole pixels by truncation, once per expression.
int Px(double v) { return int(v); }

// Markup inside a cell's text: bold counts only at the start, while tick and cross are found
// anywhere in it.
const QString kBold = QStringLiteral("++");
const QString kTick = QStringLiteral("**");
const QString kCross = QStringLiteral("##");
// The height of one of `rows` rows, as the grid divides it.
float RowHeight(int height, int rows) { return float(double(height) / rows); }
} // namespace

// Centres the line in the space below the cell's top rule, hence the 1 added to the top and taken
// from the height. A cell at 100, 25 high, with a line of 16 and an ascent of 13 gives 100 + 1 + 4
// + 13 = 118.
int Baseline(double cellTop, float height, double textHeight, double ascent)
{
    return Px(cellTop + 1 + (height - 1 - textHeight) / 2.0 + ascent);
}

int RuleY(int top, int height, int rows, int r)
{
    // The last rule is taken from the full height, because rounding in the row height could lose a
    // pixel. With top 10, height 100 and 3 rows, the rules fall at 10, 43, 76 and 110, where the
    // product would give 109 for the last.
    return r == rows ? top + height : Px(top + r * double(RowHeight(height, rows)));
}

int TextBaseline(Graphics& g, int top, int height, int rows, int r)
{
    // A screen's line is whole pixels; on paper, where nothing is rounded
    // to pixels, the line is the font's own, so small type keeps clear of
    // the rules above and below it.
    double ascent = g.TextAscent(), line = g.TextHeight();
    const QPainter& p = g.Painter();
    if (p.device() && p.device()->devType() == QInternal::Printer) {
        const QFontMetricsF m(p.font(), p.device());
        ascent = m.ascent();
        line = m.ascent() + m.descent();
    }
    return TextBaseline(line, ascent, top, height, rows, r);
}

// Needs no surface, only the line's measures. The row's top stays unrounded until Baseline cuts
// the final sum.
int TextBaseline(double line, double ascent, int top, int height, int rows, int r)
{
    const float h = RowHeight(height, rows);
    return Baseline(top + r * double(h), h, line, ascent);
}

// Cells run down the first column, then the next: with 4 rows, cell 6 is in column 1, row 2. Texts
// beyond cols * rows are dropped, and places without a text get rules only.
void Draw(Graphics& g, const Context& ctx, int leftAlign, int offset, const QString& cells,
          Color colour, int cols, int rows, int top, int left, int height, int width)
{
    if (cols < 1 || rows < 1) return;
    const QStringList texts = cells.split(QLatin1Char('>'));
    const float w = float(double(width) / cols);
    const float h = RowHeight(height, rows);
    const int count = qMin(int(texts.size()), cols * rows);

    // Fills.
    for (int i = 0; i < count; ++i) {
        // An empty cell is left unfilled, so whatever was drawn beneath it still shows.
        if (texts[i].isEmpty()) continue;
        const int c = i / rows;
        const int r = i - c * rows;
        // Colour 0 means "ask the context for each cell", so black cannot be passed as a fill.
        // Stripes follow the cell index: an even number of rows gives matching stripes across
        // columns, an odd number a checkerboard.
        if (colour == 0)
            g.SetForeColor(ctx.cellColor ? ctx.cellColor(i) : Color(0xFFFFFF));
        else if (colour == Striped)
            g.SetForeColor(i % 2 == 0 ? Color(0xFFFFFF) : ctx.stripe);
        else
            g.SetForeColor(colour);
        g.FillRect(Px(left + c * double(w)), Px(top + r * double(h)), Px(w), Px(h));
    }

    // Grid lines, after every fill and before any text.
    g.SetForeColor(Color(0));
    for (int k = 0; k <= cols; ++k) {
        const int x = k == cols ? left + width : Px(left + k * double(w));
        g.DrawLine(x, top, x, top + height);
    }
    for (int k = 0; k <= rows; ++k) {
        const int y = RuleY(top, height, rows, k);
        g.DrawLine(left, y, left + width, y);
    }

    const int markWidth = PictureWidth(VTCorrectSmall());
    // Splits the space left by one character and its mark into three equal gaps. A cell 60 wide
    // with a "0" of 9 and a mark of 15 has gaps of 12: the character starts at 12 and the mark at
    // 33.
    const int gap = Px((w - g.StringWidth(QStringLiteral("0")) - markWidth) / 3.0);

    // Texts.
    for (int i = 0; i < count; ++i) {
        QString t = texts[i];
        if (t.isEmpty()) continue;
        const int c = i / rows;
        const int r = i - c * rows;
        g.SetForeColor(Color(0));
        // Bold is reset for each cell, as the one before may have turned it on.
        g.SetBold(false);
        // With game prefixes on, one leading "+" or "-" is a state and is removed, "-" also
        // turning the text grey. Such a cell skips the bold markup.
        if (ctx.gamePrefixes && (t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-')))) {
            if (t.startsWith(QLatin1Char('-'))) g.SetForeColor(Color(0x999999));
            t.remove(0, 1);
        } else {
            // Repeated pairs are all removed, while a single "+" left over is drawn as text.
            while (t.startsWith(kBold)) {
                g.SetBold(true);
                t.remove(0, 2);
            }
        }
        int mark = 0; // 1 tick, 2 cross
        if (t.contains(kTick)) {
            // Only the first character of a marked cell is drawn: "a**" shows "a" and a tick. The
            // tick is tested first, so it wins if both marks are present.
            t = t.left(1);
            mark = 1;
        } else if (t.contains(kCross)) {
            t = t.left(1);
            mark = 2;
        }
        // Called during drawing, so a callback runs again each time the ticked cell is redrawn.
        if (mark == 1 && ctx.onTick) ctx.onTick(i);

        const int y = TextBaseline(g, top, height, rows, r);
        const double cellLeft = left + offset + c * double(w);
        if (mark != 0) {
            g.DrawString(t, Px(cellLeft + gap), y);
            const QPixmap& pic = mark == 1 ? VTCorrectSmall() : VTWrongSmall();
            const int px = Px(cellLeft + 2.0 * gap + g.StringWidth(QStringLiteral("0")));
            const int py = Px(top + r * double(h) + (h - PictureHeight(pic)) / 2.0);
            g.DrawPicture(pic, px, py);
        } else if (leftAlign != 0) {
            g.DrawString(t, Px(left + offset + double(g.StringWidth(QStringLiteral("X")))), y);
        } else {
            g.DrawString(t, Px(cellLeft + (w - g.StringWidth(t)) / 2.0), y);
        }
    }
}

// A fill of 0 leaves the inside undrawn, and an empty title leaves out the title band and its
// line.
void Box(Graphics& g, int x, int y, int w, int h, Color border, Color fill, const QString& title,
         int titleHeight)
{
    constexpr int corner = 20;
    if (fill != 0) {
        g.SetForeColor(fill);
        g.FillRoundRect(x, y, w, h, corner, corner);
    }
    if (!title.isEmpty()) {
        g.SetForeColor(Color(0xFFFBBA));
        g.FillRoundRect(x, y, w, titleHeight, corner, corner);
        // Squares off the band's lower corners so that it meets the line beneath it.
        g.FillRect(x, Px(y + titleHeight - 10.0), w, 10);
        g.SetForeColor(Color(0));
        g.DrawLine(x, y + titleHeight, x + w - 1, y + titleHeight);
        const int tx = Px(x + (w - g.StringWidth(title)) / 2.0);
        const int ty = Px(y + (titleHeight - g.TextHeight()) / 2.0 + g.TextHeight() - 2);
        g.DrawString(title, tx, ty);
    }
    // The border goes last because the fills above would cover it.
    g.SetForeColor(border);
    g.DrawRoundRect(x, y, w, h, corner, corner);
}

} // namespace CellGrid
