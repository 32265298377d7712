#pragma once
// The widget side of two verb lists with four move buttons between them:
// the rules of VerbListPair applied to a page's list boxes and buttons.
// The chosen verbs are VerbList::InThis2; a refill also leaves
// VerbList::InThis set for exactly the verbs that pass the filter. The page
// keeps its own count captions and whatever else a refill changes on it.

#include "ui/pages/verblists/VerbListPair.h"

#include <array>

class BevelButton;
class Listbox;

namespace VerbListBoxes {

struct Boxes {
    std::array<Listbox*, 2> lists{};      // 0 verbs to choose, 1 chosen verbs
    std::array<BevelButton*, 4> moves{};  // the four move buttons
};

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
