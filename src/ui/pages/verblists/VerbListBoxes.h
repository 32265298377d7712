#pragma once
// The widget side of two verb lists with four move buttons between them:
// the rules of VerbListPair applied to a page's list boxes and buttons.
// The chosen verbs are VerbList::InThis2; a refill also leaves
// VerbList::InThis set for exactly the verbs that pass the filter. The page
// keeps its own count captions and whatever else a refill changes on it.

#include "ui/pages/verblists/VerbListPair.h"

#include <QString>

#include <array>
#include <functional>

class BevelButton;
class Listbox;

namespace VerbListBoxes {

struct Boxes {
    std::array<Listbox*, 2> lists{};     // 0 verbs to choose, 1 chosen verbs
    std::array<BevelButton*, 4> moves{}; // the four move buttons
};

// The two lists' text size and column widths. Any verb may stand in
// either list, so each column is as wide as the widest infinitive, or the
// widest English of a row ("to " and the short English infinitive), of the
// verb table, with 4 pixels on either side. The text keeps the main size
// unless both lists (the columns and 15 for frame and scroll bar each)
// and the move buttons between them would be wider than `room`; then it
// takes the largest size that fits, but not below 10.
struct Columns {
    int textSize = 0;
    int spanish = 0;
    int english = 0;
    int listWidth() const { return spanish + english + 15; }
};
Columns FitColumns(int mainFont, int room, int moveWidth);

// Sets both lists' text size, row height, column widths and size.
void SizeLists(const Boxes& b, int font, int rowHeight, int spanishColumn, int englishColumn, int width, int height);

// Both lists without a selected row, scrolled to the top and shown.
void ResetLists(const Boxes& b);

// Rebuilds both lists from the chosen verbs and the filter, enables the
// move buttons and puts the selection and the focus back: in list
// `listIdx`, which gives way to the left one when the right one became
// empty, at the row it had selected (its last row when it got shorter).
// Returns the rows shown; `listIdx` becomes the list that has the focus.
VerbListPair::Rows Refill(const Boxes& b, int& listIdx, const VerbListPair::VerbTypes& types);

// The first row of the left list selected and focused, as a page opens.
void StartAtFirstRow(const Boxes& b);

// The focused list's "Selected" button on, the other one off.
void ShowSelectedButtons(const Boxes& b, int list);

// Applies move button `index` to VerbList::InThis2 from the rows the lists
// show and their selection, selects the first row where an "All" move asks
// for it, and returns the list that keeps the selection; the page refills.
int ApplyMove(const Boxes& b, int index);

} // namespace VerbListBoxes
