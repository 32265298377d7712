#pragma once
// A watcher of what every Graphics surface draws, for checks that judge a
// page as a learner sees it: each text with the lines and frames drawn
// round it. Nothing is watched unless a watcher is installed; then every
// surface reports its own drawing in its own coordinates (points on a
// printed page, pixels elsewhere). Costs nothing while none is installed.

#include <QRect>
#include <QString>

class Graphics;
class QPaintDevice;

// One drawn text line: where it starts (left end of its baseline), its
// advance width, its line box above and below the baseline, and the
// rectangle its letters actually cover (blanks round them left out), all
// in surface coordinates.
struct TracedText {
    QString text;
    QPoint origin;
    int advance = 0;
    int ascent = 0;
    int descent = 0;
    QRect ink;
    int size = 0;
    bool bold = false;
};

class GraphicsTrace {
public:
    virtual ~GraphicsTrace() = default;
    // A surface opened on a device (a widget, a picture, a printer) of the
    // given size, and closed again.
    virtual void Opened(const Graphics* g, const QPaintDevice* device, QSize size) = 0;
    virtual void Closed(const Graphics* g) = 0;
    // The printer moved on to a fresh page of the same surface.
    virtual void NewPage(const Graphics* g) = 0;
    // Pixels covered by a straight line or the straight part of a frame's
    // side, drawn with a pen this wide.
    virtual void Rule(const Graphics* g, const QRect& pixels, int penWidth) = 0;
    virtual void Text(const Graphics* g, const TracedText& t) = 0;
    // A picture drawn into target; the picture may itself be a surface.
    virtual void Picture(const Graphics* g, const QPaintDevice* picture, const QRect& target) = 0;
};

namespace GraphicsTraces {
// Installs the watcher (null removes it); surfaces opened before keep
// reporting to whichever watcher is installed when they draw.
void Install(GraphicsTrace* trace);
GraphicsTrace* Current();
} // namespace GraphicsTraces
