#pragma once
// One drawing surface for every page, off-screen picture and printed page.
// A thin layer over QPainter with the operations the pages use: a drawing
// colour, a text size in pixels, bold and underline, a pen width, filled and
// framed (rounded) rectangles, lines, strings and pictures, and the string
// metrics that layouts are computed from. Text is always DejaVu Sans at a
// pixel size, so layouts come out the same on every machine.

#include <QColor>
#include <QFont>
#include <QString>
#include <QtGlobal>

#include <memory>

class QPaintDevice;
class QPainter;
class QPixmap;
class QImage;

// A 24-bit RGB colour written as 0xRRGGBB. Callers that give 0 a meaning of
// its own (a default, "no fill") test for it before drawing.
using Color = quint32;

inline QColor ToQColor(Color c)
{
    return QColor(int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF));
}
inline Color FromQColor(const QColor& c)
{
    return (Color(c.red()) << 16) | (Color(c.green()) << 8) | Color(c.blue());
}

// The family every text of the program is drawn in.
inline const char* const TextFamily = "DejaVu Sans";
// DejaVu Sans at a pixel size (at least 1).
QFont TextFont(int pixelSize, bool bold = false);

class Graphics {
public:
    // Opens its own painter on the device (a widget in its paint event, an
    // image, a pixmap or a printer) and closes it when destroyed.
    explicit Graphics(QPaintDevice* device);
    // Draws through a painter someone else has open (a printer page).
    explicit Graphics(QPainter& painter);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // Size of the surface in pixels (device-independent).
    int Width() const;
    int Height() const;

    // Drawing colour for every later fill, frame, line and string.
    void SetForeColor(Color c);
    void SetForeColor(const QColor& c);
    Color ForeColor() const;

    // Text size in pixels, bold, underline. Changing them keeps the others.
    // A new surface starts at DefaultTextSize, plain.
    static constexpr int DefaultTextSize = 14;
    void SetTextSize(int pixels);
    int TextSize() const { return size_; }
    void SetBold(bool on);
    bool Bold() const { return bold_; }
    void SetUnderline(bool on);
    bool Underline() const { return underline_; }

    // Width of the lines of frames and lines (1 unless set).
    void SetPenWidth(int w);
    int PenWidth() const { return penWidth_; }

    // Metrics in the current text size and weight.
    int StringWidth(const QString& s) const;
    int TextHeight() const; // line height: ascent + descent
    int TextAscent() const;
    int TextDescent() const;

    // Rectangles cover the pixels x .. x+w-1, y .. y+h-1; frames are drawn
    // inside that area.
    void FillRect(int x, int y, int w, int h);
    void DrawRect(int x, int y, int w, int h);
    // Rounded corners of arcW x arcH (the corner ellipse's full size).
    void FillRoundRect(int x, int y, int w, int h, int arcW, int arcH);
    void DrawRoundRect(int x, int y, int w, int h, int arcW, int arcH);
    // A line from (x1, y1) to (x2, y2), both ends included.
    void DrawLine(int x1, int y1, int x2, int y2);

    // A string with its baseline at y. With wrapWidth > 0 the text is broken
    // between words into lines no wider than wrapWidth (a single word wider
    // than that stands alone on its line), one TextHeight apart.
    void DrawString(const QString& s, int x, int y, int wrapWidth = 0);

    // A picture at its natural size, top-left corner at (x, y); or scaled
    // into w x h.
    void DrawPicture(const QPixmap& p, int x, int y);
    void DrawPicture(const QPixmap& p, int x, int y, int w, int h);
    void DrawPicture(const QImage& p, int x, int y);

    // The painter underneath, for the rare operation not covered here.
    QPainter& Painter() { return *painter_; }

private:
    void applyFont();
    void applyPen();
    void drawLineOfText(const QString& s, int x, int y);

    std::unique_ptr<QPainter> own_;
    QPainter* painter_ = nullptr;
    QColor color_ = Qt::black;
    int size_ = DefaultTextSize;
    bool bold_ = false;
    bool underline_ = false;
    int penWidth_ = 1;
};
