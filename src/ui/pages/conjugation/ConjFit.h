#pragma once
// Text sizes of the conjugation table. Each column is drawn at the largest
// size, up to the table's, at which its widest text fits with a blank on
// either side; the headers of one band share one size; nothing is made
// smaller than the smallest size a learner reads with ease.

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace ConjFit {

// The smallest text size of the table, and of the "Print options" caption.
constexpr int Floor = 10;

// The width of a text at a text size.
using WidthAt = std::function<int(int size, const QString& text)>;

// A text and the width of the cell it stands in.
using Cell = std::pair<QString, int>;

// The largest size from start down to Floor (or start, when smaller) at
// which every text, trimmed and with one blank on each side, is no wider
// than its cell.
int SharedSize(int start, const std::vector<Cell>& cells, const WidthAt& widthAt);

// The same for the cells of one column, all `width` wide; a column string
// (">"-separated) is taken cell by cell.
int ColumnSize(int start, int width, const QString& cells, const WidthAt& widthAt);

} // namespace ConjFit
