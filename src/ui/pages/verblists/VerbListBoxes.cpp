/*
 * Fills the two list boxes from the verb table and the chosen flags, and reads them back when a
 * button is pressed. Each row carries its verb's index as a tag, so ShownRows can recover the
 * displayed verbs without a copy of them being kept here. A move goes through ApplyMove, which
 * changes VerbList::InThis2 but not the rows; Refill then splits the verbs anew, rebuilds both
 * lists and restores selection, focus and buttons. VerbListPair takes the decisions, and the
 * functions here carry them out on the widgets.
 */
#include "ui/pages/verblists/VerbListBoxes.h"

#include "engine/VerbList.h"
#include "ui/layout/Controls.h"
#include "ui/shell/Graphics.h"

#include <QFontMetrics>
#include <QHeaderView>

#include <algorithm>

namespace VerbListBoxes {

namespace {

// A row's English: "to " and the verb's short English infinitive.
QString EnglishCell(std::size_t v) { return QStringLiteral("to ") + VerbList::EngInfShort[v]; }

// One row per verb: the infinitive, "to " and the English, the verb's
// index as the row's tag.
void FillRows(Listbox* box, const std::vector<int>& verbs)
{
    box->DeleteAllRows();
    box->setRowCount(int(verbs.size()));
    for (int row = 0; row < int(verbs.size()); ++row) {
        const auto v = std::size_t(verbs[std::size_t(row)]);
        box->SetCell(row, 0, VerbList::Infinitive[v]);
        box->SetCell(row, 1, EnglishCell(v));
        box->SetRowTag(row, int(v));
    }
}

// The verbs each list shows, read from the rows' tags.
VerbListPair::Rows ShownRows(const Boxes& b)
{
    // The vectors keep the order of the rows, so a row number from SelectedRows is also an index
    // into the matching vector. Apply depends on this.
    VerbListPair::Rows r;
    for (int i = 0; i < 2; ++i) {
        const Listbox* box = b.lists[std::size_t(i)];
        std::vector<int>& verbs = i == 0 ? r.left : r.right;
        verbs.reserve(std::size_t(box->ListCount()));
        for (int row = 0; row < box->ListCount(); ++row) verbs.push_back(box->RowTag(row).toInt());
    }
    return r;
}

std::vector<int> SelectedRows(const Listbox* box)
{
    std::vector<int> rows;
    for (int row = 0; row < box->ListCount(); ++row)
        if (box->Selected(row)) rows.push_back(row);
    return rows;
}

// The widest of the texts of all verbs, at one text size.
int Widest(const QFontMetrics& fm, const std::function<QString(std::size_t v)>& text)
{
    int most = 0;
    // The count is limited to the table's size, so a wrong nVerbs cannot index past its arrays.
    const int n = std::clamp(int(VerbList::nVerbs), 0, VerbList::MaxVerbs);
    for (int v = 0; v < n; ++v) most = std::max(most, fm.horizontalAdvance(text(std::size_t(v))));
    return most;
}

} // namespace

Columns FitColumns(int mainFont, int room, int moveWidth)
{
    constexpr int margin = 4;
    constexpr int floor = 10;
    Columns c;
    // Tries one size after another, from mainFont downwards, and measures the whole verb table at
    // each. A mainFont of 10 or less is returned after the first pass, whether it fits or not.
    for (int size = mainFont;; --size) {
        const QFontMetrics fm(TextFont(size));
        c.textSize = size;
        c.spanish = Widest(fm, [](std::size_t v) { return VerbList::Infinitive[v]; }) + 2 * margin;
        c.english = Widest(fm, EnglishCell) + 2 * margin;
        // With columns of 108 and 152 a list is 275 wide, so two lists and 100 for the buttons
        // need 650: a room of 640 sends the loop on to the next smaller size.
        if (2 * c.listWidth() + moveWidth <= room || size <= floor) return c;
    }
}

void SizeLists(const Boxes& b, int font, int rowHeight, int spanishColumn, int englishColumn, int width, int height)
{
    for (Listbox* box : b.lists) {
        box->SetTextSize(font);
        // Lowered before the row height is set, so that the header's own minimum does not stand in
        // the way of a small rowHeight.
        box->verticalHeader()->setMinimumSectionSize(1);
        box->verticalHeader()->setDefaultSectionSize(rowHeight);
        box->setColumnWidth(0, spanishColumn);
        box->setColumnWidth(1, englishColumn);
        box->SetWidth(width);
        box->SetHeight(height);
    }
}

void ResetLists(const Boxes& b)
{
    for (Listbox* box : b.lists) {
        // Refill calls this after filling, so it also brings back the lists that were hidden
        // there.
        box->SetListIndex(-1);
        box->SetScrollPosition(0);
        box->SetVisible(true);
    }
}

VerbListPair::Rows Refill(const Boxes& b, int& listIdx, const VerbListPair::VerbTypes& types)
{
    // The selected row has to be read before FillRows deletes the rows. A listIdx other than 1
    // counts as the left list.
    const int r0 = b.lists[listIdx == 1 ? 1 : 0]->ListIndex();
    for (Listbox* box : b.lists) box->SetVisible(false);

    const int n = std::clamp(int(VerbList::nVerbs), 0, VerbList::MaxVerbs);
    // Passing InThis as the last argument makes Split record the filter's result for chosen verbs
    // too, not just for those in the left list.
    const VerbListPair::Rows rows = VerbListPair::Split(n, VerbList::InThis2.data(), types, VerbList::InThis.data());
    FillRows(b.lists[0], rows.left);
    FillRows(b.lists[1], rows.right);
    ResetLists(b);

    const std::array<bool, 4> enabled = VerbListPair::MoveButtonsAfterRefill(rows);
    for (std::size_t i = 0; i < 4; ++i) b.moves[i]->SetEnabled(enabled[i]);
    b.moves[2]->Refresh();

    // Decided from the new rows. When the right list has become empty, its old row number r0 is
    // carried over to the left list.
    listIdx = VerbListPair::ActiveList(listIdx, rows);
    Listbox* box = b.lists[std::size_t(listIdx)];
    // If row 7 was selected and 5 rows remain, row 4 is selected; if nothing was selected, row 0
    // is.
    box->SetListIndex(VerbListPair::RowAfterRefill(r0, box->ListCount()));
    box->setFocus();
    // The focus may already be in this list, and then no focus event comes:
    // the "Selected" buttons follow the active list here.
    ShowSelectedButtons(b, listIdx);
    return rows;
}

void StartAtFirstRow(const Boxes& b)
{
    if (b.lists[0]->ListCount() > 0) b.lists[0]->SetListIndex(0);
    b.lists[0]->setFocus();
    ShowSelectedButtons(b, 0);
}

void ShowSelectedButtons(const Boxes& b, int list)
{
    if (list < 0 || list > 1) return;
    const VerbListPair::SelectedButtons on = VerbListPair::ButtonsFor(list, ShownRows(b));
    // The active list's button is only ever turned on here; when that list is empty, its button
    // stays as the caller left it.
    if (list == 0 && on.in) b.moves[0]->SetEnabled(true);
    if (list == 1 && on.out) b.moves[2]->SetEnabled(true);
    BevelButton* other = b.moves[list == 0 ? 2 : 0];
    other->SetEnabled(false);
    other->Refresh();
}

int ApplyMove(const Boxes& b, int index)
{
    // Shown rows and selected row numbers are read from the same filling of the lists, so this
    // must run before any refill.
    const VerbListPair::MoveResult m = VerbListPair::Apply(VerbListPair::Move(index), ShownRows(b), SelectedRows(b.lists[0]),
                                                           SelectedRows(b.lists[1]), VerbList::InThis2.data());
    if (m.selectRow >= 0) {
        Listbox* box = b.lists[std::size_t(m.listIdx)];
        // The list still has its old rows here. If "All" in finds the right list empty, the
        // selection becomes -1, which a following Refill of that list turns into row 0.
        box->SetListIndex(m.selectRow < box->ListCount() ? m.selectRow : -1);
    }
    return m.listIdx;
}

} // namespace VerbListBoxes
