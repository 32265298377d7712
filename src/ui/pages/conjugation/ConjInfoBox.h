#pragma once
// The information box's geometry as plain functions: where the explanation's
// title and lines stand, and how the Spanish and English lists share the
// box's width.

#include <QString>
#include <functional>
#include <vector>

namespace ConjInfoBox {

struct Placed {
    QString text;
    int x = 0;
    int baseline = 0;
};

struct Explanation {
    Placed title;
    std::vector<Placed> lines; // empty fields take no line
};

// The title centred with its baseline headHeight + 2 below the top; the
// lines (text split at "*") centred, spread over (n + 2) text heights when
// the box has room, else over the whole height below the title band. A line
// count below 1 counts as 1.
Explanation Lay(const QString& title, const QString& text, int n, int top, int left, int height, int width,
                int headHeight, int th, const std::function<int(const QString&)>& widthOf);

// The English list's width in a box w wide: the width sample's when wider
// than half the box, else half; but never so wide that the Spanish list
// loses the room its widest entry needs (up to half the box).
int EnglishWidth(int w, int sampleWidth, int widestSpanish);

} // namespace ConjInfoBox
