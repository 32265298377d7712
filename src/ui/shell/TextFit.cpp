#include "ui/shell/TextFit.h"

#include <algorithm>

namespace TextFit {

int CellHeight(int textHeight, int ascent, int descent)
{
    // The line, ascent over descent, stands centred in the cell below the
    // cell's top rule, which takes the one pixel more.
    return std::max(textHeight, ascent + descent) + 1;
}

int CellHeight(const Graphics& g) { return CellHeight(g.TextHeight(), g.TextAscent(), g.TextDescent()); }

int Largest(int start, int floor, const std::function<bool(int size)>& fits)
{
    int size = std::max(start, floor);
    while (size > floor && !fits(size)) --size;
    return size;
}

int FitCell(Graphics& g, int start, const QStringList& texts, int width, int height)
{
    const int size = Largest(start, Floor, [&](int s) {
        g.SetTextSize(s);
        if (CellHeight(g) > height) return false;
        return std::all_of(texts.begin(), texts.end(), [&](const QString& t) { return g.StringWidth(t) <= width; });
    });
    g.SetTextSize(size);
    return size;
}

} // namespace TextFit
