#pragma once
// How the printed worksheet falls on the paper chosen: twenty ruled
// question boxes, the answer key and the notice line. On a page of usual
// size the boxes, two lines high with the answer column beside the cues,
// and the key fill one page, the page's height shared out in 250 units. A
// page that cannot hold them at the least type size, with a point of white
// between every line and its rules, gets taller units and holds fewer
// boxes, the rest going on to more pages; a page too narrow for the answer
// column beside the cues gives the answer a line of its own under them
// (and, narrower still, the tense and the infinitive a line each, then the
// person too), and a key too wide for four items a row takes two, or one.

#include "print/PrintedLines.h"
#include "print/WorksheetText.h"

#include <QString>
#include <array>
#include <vector>

namespace Worksheet {

// The paper and its fonts.
using Paper = PrintedLines::Paper;

// One printed page: its boxes (from `first`, `count` of them) and whether
// the key stands below them.
struct Page {
    int first = 0, count = 0;
    bool key = false;
};

// How a question box is laid out, from the widest paper to the narrowest.
enum class Box {
    Beside,      // the tense and infinitive, then the phrase; the person and the answer in columns beside them
    AnswerBelow, // the answer on a line of its own under the cues
    TenseAbove,  // and the tense and the infinitive a line each (verb tests)
    PersonBelow, // and the person on a line of its own, above the answer
};

struct Sheet {
    float u = 0; // the unit: a box line is 5 units, boxes 1 unit apart
    Box box = Box::Beside;
    int lines = 2; // lines of a box
    int body = 0;  // the text size of the boxes
    int keySize = 0;
    int keyPairs = 4; // items in a key row: 4, 2 or 1
    // Box edges: number E0..E1, cues E1..E3 (the tense E1..E2 beside the
    // infinitive on the first line), the person E3..personRight where it
    // has a column, and the answer column personRight..E4 where it has
    // one.
    std::array<int, 5> E{};
    int personRight = 0;
    QString widestKey;
    // None where the paper is too small to hold a box or the key at the
    // least type size.
    std::vector<Page> pages;

    bool PersonColumn() const { return box != Box::PersonBelow; }
    int KeyRows() const { return 20 / keyPairs; }
    // A box's height and the step from one box to the next, in units.
    int BoxUnits() const { return 5 * lines; }
    int PitchUnits() const { return 5 * lines + 1; }
    // The key's top on a page below `boxes` boxes, in units.
    int KeyTopUnits(int boxes) const { return boxes == 0 ? 0 : boxes * PitchUnits() + 4; }
};

// The worksheet of the current test on a paper, for a verb test (with a
// tense column) or a linked-verb test (whose key entries carry their
// infinitives).
Sheet Lay(const Paper& paper, bool verbTest, bool linked);

} // namespace Worksheet
