#pragma once
// A drawing surface that draws nothing and remembers what was drawn on it:
// every filled rectangle and every string with its font and baseline. A
// page painted through it can then be asked which strings stand outside
// the filled cell they were written into. Header-only.

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <vector>

namespace PaintRecorder {

struct Text {
    QString text;
    QFont font;
    QPointF baseline; // left end of the baseline, on the surface
    int order = 0;    // place in the drawing order
    // The line the string takes: its advance across, ascent to descent down.
    QRectF Box() const
    {
        const QFontMetricsF m(font);
        return QRectF(baseline.x(), baseline.y() - m.ascent(), m.horizontalAdvance(text), m.ascent() + m.descent());
    }
};

struct Fill {
    QRectF rect;
    int order = 0;
};

class Engine : public QPaintEngine {
public:
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) { }
    std::vector<Text> texts;
    std::vector<Fill> fills;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& s) override
    {
        if (s.state() & QPaintEngine::DirtyBrush) brush_ = s.brush();
        if (s.state() & QPaintEngine::DirtyTransform) transform_ = s.transform();
    }
    void drawRects(const QRectF* rects, int n) override
    {
        if (brush_.style() == Qt::NoBrush) return;
        for (int i = 0; i < n; ++i) fills.push_back({transform_.mapRect(rects[i]), next_++});
    }
    void drawRects(const QRect* rects, int n) override
    {
        for (int i = 0; i < n; ++i) {
            const QRectF r(rects[i]);
            drawRects(&r, 1);
        }
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        texts.push_back({item.text(), item.font(), transform_.map(p), next_++});
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
    void drawPath(const QPainterPath&) override { }
    void drawLines(const QLineF*, int) override { }

private:
    QBrush brush_;
    QTransform transform_;
    int next_ = 0;
};

class Device : public QPaintDevice {
public:
    Device(int width, int height) : w_(width), h_(height) { }
    ~Device() override = default;
    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<Text>& Texts() const { return engine_.texts; }
    const std::vector<Fill>& Fills() const { return engine_.fills; }
    void Clear()
    {
        engine_.texts.clear();
        engine_.fills.clear();
    }

    // The cell a string was written into: the smallest rectangle filled
    // before it (frames of a pixel or two apart) that holds the middle of
    // the string's start, the later of two alike (neighbouring cells share
    // their edge). Null when it stands on no fill.
    QRectF CellOf(const Text& t) const
    {
        const QRectF box = t.Box();
        const QPointF probe(box.left() + 2, box.center().y());
        QRectF best;
        for (const Fill& f : engine_.fills) {
            if (f.order > t.order || f.rect.width() <= 3 || f.rect.height() <= 3) continue;
            if (!f.rect.contains(probe)) continue;
            if (best.isNull() || f.rect.width() * f.rect.height() <= best.width() * best.height()) best = f.rect;
        }
        return best;
    }

    // Every string not inside its cell, one pixel allowed each side: the
    // string, its box and the cell. Strings on no fill are left out.
    QStringList Overflows(double slack = 1.0) const
    {
        QStringList out;
        for (const Text& t : engine_.texts) {
            if (t.text.trimmed().isEmpty()) continue;
            const QRectF cell = CellOf(t);
            if (cell.isNull()) continue;
            const QRectF box = t.Box();
            if (box.left() < cell.left() - slack || box.right() > cell.right() + slack
                || box.top() < cell.top() - slack || box.bottom() > cell.bottom() + slack)
                out << QStringLiteral("\"%1\" at %2px: %3,%4 %5x%6 in cell %7,%8 %9x%10")
                           .arg(t.text)
                           .arg(t.font.pixelSize())
                           .arg(box.x())
                           .arg(box.y())
                           .arg(box.width())
                           .arg(box.height())
                           .arg(cell.x())
                           .arg(cell.y())
                           .arg(cell.width())
                           .arg(cell.height());
        }
        return out;
    }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return w_;
        case PdmHeight: return h_;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        case PdmWidthMM: return w_ * 254 / 960;
        case PdmHeightMM: return h_ * 254 / 960;
        default: return 0;
        }
    }

private:
    int w_, h_;
    mutable Engine engine_;
};

} // namespace PaintRecorder
