#pragma once
// Where a printed puzzle grid writes in its cells: the answer letters and
// the clue numbers at sizes a learner can read, each letter a point of
// white from the rules round its cell and clear of the cell's number. The
// screen's grid fits its own sizes to its cells (WndMain::DrawGrid); paper
// has a least size instead, so a cell is either large enough for it or the
// grid is not printed at that size.
//
// A cell c points square has its rules at 0 and c, each a point thick (0 to
// 1 and c to c + 1), as the grid painter draws them; every place below is
// in points from the cell's top left, fractions included: a whole point is
// too coarse a step for a small cell.

#include <QRectF>
#include <QString>
#include <functional>
#include <optional>

class QPaintDevice;

namespace GridLettering {

// No answer letter is smaller than 7 points and no clue number smaller
// than 6: the surface draws whole sizes, and 5.5 is the least a number is
// read at.
constexpr int LeastLetter = 7;
constexpr int LeastNumber = 6;
// The white between a letter and the rules round its cell; between a
// number and the rules, and between a number and the letter beside it.
constexpr double LetterClearance = 1.0;
constexpr double NumberClearance = 0.5;

// Every letter a grid can hold.
const QString& Letters();

// A text as the surface measures it at a size: its advance, and its ink
// about its origin on the baseline.
struct Measure {
    std::function<double(const QString& text, int size)> advance;
    std::function<QRectF(const QString& text, int size)> ink;
};

// The surface's own measure on a device (a printer): advances in its
// metrics, ink from the letters' outlines, which small sizes round.
Measure OnDevice(const QPaintDevice* device);

struct Lettering {
    int cell = 0;
    int letterSize = 0;
    double letterBaseline = 0;
    int numberSize = 0; // 0: a grid without numbers (a word search)
    double numberLeft = 0, numberBaseline = 0;
    // The foot and right edge of the widest number's ink: a letter that
    // reaches above numberBottom keeps right of numberRight.
    double numberRight = 0, numberBottom = 0;
};

// The left of a letter in its cell: centred, and in a cell with a number
// moved right where its ink reaches up beside the number.
double LetterLeft(const Lettering& l, double advance, const QRectF& ink, bool numbered);

// The largest lettering of a cell c points square, its letters from the
// size at which "XXX" is wider than the cell and its numbers (where
// `widestNumber` is not empty) from the size at which that number is
// narrower than 5/12 of the cell, each down to its least size; none where
// the least sizes do not fit.
std::optional<Lettering> Fit(int c, const QString& widestNumber, const Measure& m);

} // namespace GridLettering
