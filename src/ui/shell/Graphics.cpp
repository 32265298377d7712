/*
 * Draws text, lines, boxes and pictures through a QPainter that a surface either owns or borrows.
 * The setters store colour, size, weight, underline and pen width, then rebuild the painter's
 * whole font or pen from them, so one setting never loses another. Drawing calls also report
 * frames, straight lines, texts and pictures to a single watcher shared by all surfaces, if one is
 * installed.
 */
#include "ui/shell/Graphics.h"

#include "ui/shell/GraphicsTrace.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QStringList>

namespace {

GraphicsTrace*& Watcher()
{
    // Returned by reference so that Install can replace it. Null means that nobody watches, which
    // callers test before each report.
    static GraphicsTrace* watcher = nullptr;
    return watcher;
}

// Saves the painter and sets it up for a smooth shape filled with c.
void BeginSmoothFill(QPainter* p, const QColor& c)
{
    // The save stays open here: the caller must restore after drawing, which brings back the plain
    // pen and empty brush that applyPen set.
    p->save();
    p->setRenderHint(QPainter::Antialiasing, true);
    p->setPen(Qt::NoPen);
    p->setBrush(c);
}

// Saves the painter and sets it up for a smooth outline in c, width wide.
void BeginSmoothOutline(QPainter* p, const QColor& c, int width)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing, true);
    QPen pen(c);
    pen.setWidthF(width);
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
}

// Tells the watcher of the four sides of a frame t wide round (x, y, w, h),
// each without the rounded corners of arcW x arcH (0 for square ones).
void TraceFrame(const Graphics* g, int x, int y, int w, int h, int t, int arcW = 0, int arcH = 0)
{
    GraphicsTrace* watcher = Watcher();
    if (!watcher) return;
    // An arc size spans two corners, so half of it is cut from each end: a frame 100 wide with
    // arcW 20 reports its top rule from x + 10, 80 wide. Where the corners use up a whole side,
    // that side has no straight part to report.
    const int rx = arcW / 2, ry = arcH / 2;
    if (w > 2 * rx) {
        watcher->Rule(g, QRect(x + rx, y, w - 2 * rx, t), t);
        watcher->Rule(g, QRect(x + rx, y + h - t, w - 2 * rx, t), t);
    }
    if (h > 2 * ry) {
        watcher->Rule(g, QRect(x, y + ry, t, h - 2 * ry), t);
        watcher->Rule(g, QRect(x + w - t, y + ry, t, h - 2 * ry), t);
    }
}

} // namespace

namespace GraphicsTraces {
void Install(GraphicsTrace* trace) { Watcher() = trace; }
GraphicsTrace* Current() { return Watcher(); }
} // namespace GraphicsTraces

QFont TextFont(int pixelSize, bool bold)
{
    QFont f(QString::fromLatin1(TextFamily));
    // QFont refuses a pixel size of 0 or less, so the smallest is 1.
    f.setPixelSize(qMax(1, pixelSize));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

Graphics::Graphics(QPaintDevice* device)
    : own_(std::make_unique<QPainter>(device)), painter_(own_.get())
{
    applyFont();
    applyPen();
    if (GraphicsTrace* t = Watcher()) t->Opened(this, device, QSize(Width(), Height()));
}

// The caller's painter must outlive this surface, and keeps the font, pen and brush last set here,
// as nothing restores them.
Graphics::Graphics(QPainter& painter) : painter_(&painter)
{
    applyFont();
    applyPen();
    // A printer's painter is scaled to points: the surface is the page in points.
    if (GraphicsTrace* t = Watcher())
        t->Opened(this, painter.device(),
                  painter.transform().inverted().mapRect(QRect(0, 0, Width(), Height())).size());
}

Graphics::~Graphics()
{
    // Told before the members go, so an owned painter still exists while the watcher is called.
    if (GraphicsTrace* t = Watcher()) t->Closed(this);
}

int Graphics::Width() const
{
    const QPaintDevice* d = painter_->device();
    // In logical units: a pixmap 400 pixels wide with a ratio of 2 gives 200. A painter with no
    // device gives 0.
    return d ? int(d->width() / d->devicePixelRatioF()) : 0;
}

int Graphics::Height() const
{
    const QPaintDevice* d = painter_->device();
    return d ? int(d->height() / d->devicePixelRatioF()) : 0;
}

void Graphics::SetForeColor(Color c) { SetForeColor(ToQColor(c)); }

void Graphics::SetForeColor(const QColor& c)
{
    color_ = c;
    applyPen();
}

Color Graphics::ForeColor() const { return FromQColor(color_); }

void Graphics::SetTextSize(int pixels)
{
    size_ = qMax(1, pixels);
    applyFont();
}

void Graphics::SetBold(bool on)
{
    bold_ = on;
    applyFont();
}

void Graphics::SetUnderline(bool on)
{
    underline_ = on;
    applyFont();
}

void Graphics::SetPenWidth(int w)
{
    penWidth_ = qMax(1, w);
    applyPen();
}

void Graphics::applyFont()
{
    QFont f = TextFont(size_, bold_);
    // TextFont knows nothing of underlining, so it is added to each font built here.
    f.setUnderline(underline_);
    painter_->setFont(f);
}

void Graphics::applyPen()
{
    QPen pen(color_);
    pen.setWidth(penWidth_);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_->setPen(pen);
    // Keeps outlines unfilled; the filling methods pass their colour themselves or set a brush for
    // the time of the call.
    painter_->setBrush(Qt::NoBrush);
}

int Graphics::StringWidth(const QString& s) const
{
    return painter_->fontMetrics().horizontalAdvance(s);
}

int Graphics::TextHeight() const { return painter_->fontMetrics().height(); }
int Graphics::TextAscent() const { return painter_->fontMetrics().ascent(); }
int Graphics::TextDescent() const { return painter_->fontMetrics().descent(); }

void Graphics::FillRect(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0) return;
    painter_->fillRect(x, y, w, h, color_);
}

void Graphics::DrawRect(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0) return;
    // The sides lie wholly inside the rectangle. A pen wider than the box is cut to its smaller
    // side: with pen 6, a 10 x 4 box gets t = 4 and is simply filled.
    const int t = qMin(penWidth_, qMin(w, h));
    painter_->fillRect(x, y, w, t, color_);
    painter_->fillRect(x, y + h - t, w, t, color_);
    painter_->fillRect(x, y, t, h, color_);
    painter_->fillRect(x + w - t, y, t, h, color_);
    TraceFrame(this, x, y, w, h, t);
}

void Graphics::FillRoundRect(int x, int y, int w, int h, int arcW, int arcH)
{
    if (w <= 0 || h <= 0) return;
    BeginSmoothFill(painter_, color_);
    // The arc sizes are whole diameters and Qt wants radii, so an arc of 20 becomes a radius of
    // 10.
    painter_->drawRoundedRect(QRectF(x, y, w, h), arcW / 2.0, arcH / 2.0);
    painter_->restore();
}

void Graphics::DrawRoundRect(int x, int y, int w, int h, int arcW, int arcH)
{
    if (w <= 0 || h <= 0) return;
    // A stroke lies half on each side of its path, so the path is moved in by half a pen to keep
    // the outline within the box. With w = 100 and pen 4 it starts at x + 2 and is 96 wide; an arc
    // of 20 gets radius 8, so that the outer edge still curves at 10.
    const double half = penWidth_ / 2.0;
    BeginSmoothOutline(painter_, color_, penWidth_);
    painter_->drawRoundedRect(QRectF(x + half, y + half, w - penWidth_, h - penWidth_),
                              qMax(0.0, arcW / 2.0 - half), qMax(0.0, arcH / 2.0 - half));
    painter_->restore();
    TraceFrame(this, x, y, w, h, qMin(penWidth_, qMin(w, h)), arcW, arcH);
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2)
{
    if (GraphicsTrace* t = Watcher(); t && (x1 == x2 || y1 == y2)) {
        // The rectangle reported covers the pen's thickness and its square ends. Pen 3 adds one
        // pixel on each side; pen 4 adds two before and one after. Slanting lines are not
        // reported.
        const int before = penWidth_ / 2;
        t->Rule(this, QRect(QPoint(qMin(x1, x2), qMin(y1, y2)), QPoint(qMax(x1, x2), qMax(y1, y2))).adjusted(-before, -before, penWidth_ - 1 - before, penWidth_ - 1 - before),
                penWidth_);
    }
    if (penWidth_ == 1) {
        // Exact pixels, both ends included.
        if (x1 == x2) {
            // Ends may come in either order: from 3 to 7 or from 7 to 3 fills 5 pixels.
            painter_->fillRect(x1, qMin(y1, y2), 1, qAbs(y2 - y1) + 1, color_);
            return;
        }
        if (y1 == y2) {
            painter_->fillRect(qMin(x1, x2), y1, qAbs(x2 - x1) + 1, 1, color_);
            return;
        }
    }
    painter_->drawLine(x1, y1, x2, y2);
}

void Graphics::DrawString(const QString& s, int x, int y, int wrapWidth)
{
    // Here y is a baseline, not the top of the text.
    if (wrapWidth <= 0) {
        drawLineOfText(s, x, y);
        return;
    }
    const QStringList words = s.split(QLatin1Char(' '));
    QString line;
    int baseline = y;
    const int step = TextHeight();
    for (const QString& w : words) {
        const QString candidate = line.isEmpty() ? w : line + QLatin1Char(' ') + w;
        // A line is broken before the word that would pass wrapWidth. With wrapWidth 100, words
        // 60, 30 and 40 wide and blanks of 5, the first two take 95 and the third starts a new
        // line. A single word wider than wrapWidth is drawn whole, since an empty line takes any
        // word.
        if (!line.isEmpty() && StringWidth(candidate) > wrapWidth) {
            drawLineOfText(line, x, baseline);
            baseline += step;
            line = w;
        } else {
            line = candidate;
        }
    }
    if (!line.isEmpty()) drawLineOfText(line, x, baseline);
}

void Graphics::drawLineOfText(const QString& s, int x, int y)
{
    painter_->drawText(x, y, s);
    GraphicsTrace* watcher = Watcher();
    if (!watcher) return;
    const QFontMetrics m = painter_->fontMetrics();
    TracedText t;
    t.text = s;
    t.origin = QPoint(x, y);
    t.advance = m.horizontalAdvance(s);
    t.ascent = m.ascent();
    t.descent = m.descent();
    // The letters alone: blanks before the text move them right.
    const QString letters = s.trimmed();
    // For two blanks and then a word, lead is the width of those two blanks. A text of blanks
    // alone has no letters to find, so it gets 0.
    const int lead = letters.isEmpty() ? 0 : m.horizontalAdvance(s.left(s.indexOf(letters)));
    // The tight rectangle is relative to a baseline origin at (0, 0), hence the shift to where the
    // letters were drawn.
    t.ink = m.tightBoundingRect(letters).translated(x + lead, y);
    t.size = size_;
    t.bold = bold_;
    watcher->Text(this, t);
}

void Graphics::DrawPicture(const QPixmap& p, int x, int y)
{
    if (p.isNull()) return;
    painter_->drawPixmap(x, y, p);
    // The size reported is the one covered on the surface, not the stored pixels: a picture of 64
    // pixels with ratio 2 covers 32.
    if (GraphicsTrace* t = Watcher()) t->Picture(this, &p, QRect(QPoint(x, y), p.deviceIndependentSize().toSize()));
}

void Graphics::DrawPicture(const QPixmap& p, int x, int y, int w, int h)
{
    if (p.isNull()) return;
    // Stretched to exactly w x h, whatever the picture's own proportions.
    painter_->drawPixmap(QRect(x, y, w, h), p);
    if (GraphicsTrace* t = Watcher()) t->Picture(this, &p, QRect(x, y, w, h));
}

void Graphics::DrawPicture(const QImage& p, int x, int y)
{
    if (p.isNull()) return;
    painter_->drawImage(x, y, p);
    if (GraphicsTrace* t = Watcher()) t->Picture(this, &p, QRect(QPoint(x, y), p.deviceIndependentSize().toSize()));
}
