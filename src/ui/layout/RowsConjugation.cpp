// The conjugation page and the print-selection page. Rows in each page's
// creation order. On the conjugation page the go-to box vtEdit(TextBox::GoTo) and the
// custom-list menu share one TabIndex.

#include "ui/layout/MemberOf.h"
#include "ui/shell/PagePanels.h"

// The table is a function-local static, built on the first call, and later calls return the same
// vector. The (batch, step) pairs never go down within a page, but they fall from {5, 10} back to
// {4, 2} where the second page begins, so the table as a whole is not sorted by creation. As an
// example, the row for cn0cbVerbTypes element 1 belongs to batch 0, step 3, and gives a control 80
// wide and 20 high at left 151, top 215, with TabIndex 2.
const std::vector<ControlRow>& ConjugationRows()
{
    using namespace bind;
    // Stands in the index column for members that hold a single control. The create function in
    // MemberOf.h still passes it to the control's constructor but does not use it to pick a slot;
    // rows for control arrays need a real element index, because that is where the control is
    // stored.
    constexpr int S = kNoIndex;
    // The page of each row (its TabPanelIndex), named as its members are.
    constexpr int CN0 = Panel::TabPanelIndex(Panel::Conjugation);
    // Rows of the second half carry this number and rows of the first half CN0. TabIndex starts
    // again from 0 on each page, so a TabIndex identifies a row only together with its page.
    constexpr int CN1 = Panel::TabPanelIndex(Panel::PrintSelection);
    // Shared by the eight cn0cbVerbTypes rows, which differ by element index. Elements 6 and 7 are
    // created in batch 3, step 2, well after elements 0 to 5 in batch 0, step 3, so the array is
    // only partly filled in between.
    const std::vector<Binding> types0 = {Action(&WndMain::cn0cbVerbTypes_Action)};
    // One action for both cn0cbShow elements, " Group 1" and " Group 2".
    const std::vector<Binding> show = {Action(&WndMain::cn0cbShow_Action)};
    // Both cn0rbList rows have empty captions, so only their place shows what they go with:
    // element 0 at top 215 is level with the middle row of verb types, and element 1 at top 290 is
    // beside the custom-list menu at top 289.
    const std::vector<Binding> list = {Action(&WndMain::cn0rbList_Action)};
    // Shared by the twelve cn1cbVerbTypes rows. Element indexes here do not match the first page
    // beyond 5: element 6 is " Regular verbs" here but " Normal verbs" in cn0cbVerbTypes, which is
    // element 10 here. The rows alternate between the two halves of the array (6, 0, 7, 1 and so
    // on), and TabIndex 1 to 12 follows the rows, not the indexes or the positions on the page.
    const std::vector<Binding> types1 = {Action(&WndMain::cn1cbVerbTypes_Action)};
    // Both cn1lbVerbs lists report only focus, unlike cn0lbVerbs, which binds Change and KeyDown.
    // Element 0 is the left list, above the "Verbs to choose" text, and element 1 the right one,
    // above "Verbs to print".
    const std::vector<Binding> verbs1 = {GotFocus(&WndMain::cn1lbVerbs_GotFocus)};
    // Shared by the nine cn1rbTense rows, of which only element 0, " Present", is given a true
    // Value. They fill three columns of three from top to bottom: element 5 is in column 5 / 3 = 1
    // and row 5 % 3 = 2, hence left 211, top 420. Elements 7 and 8 stand for groups of tenses, not
    // single ones.
    const std::vector<Binding> tense = {Action(&WndMain::cn1rbTense_Action)};
    // The four cn1bnMove buttons share this action, and their captions repeat, so the index is
    // what tells them apart: 0 and 1 have the right arrow for "Selected" and "All", 2 and 3 the
    // left arrow for the same two. Element 3 is listed before element 2 and so has the lower
    // TabIndex.
    const std::vector<Binding> move = {Action(&WndMain::cn1bnMove_Action)};
    // Kept in one place so the four move buttons look alike. The direction of the arrow is not
    // part of it; each row gives that in its last field.
    const std::vector<Setting> moveLook = {{"CaptionPlacement", 4}, {"IconAlign", 1}};
    // clang-format off
    static const std::vector<ControlRow> rows = {
        // member, index, creation (batch, step), left, top, width, height, TabPanelIndex, TabIndex, caption, differences, bindings
        // Conjugation tables.
        {Member<&WndMain::cn0Canvas>, S, {0, 3}, 217, 69, 76, 66, CN0, 0, nullptr, {}, {Paint(&WndMain::cn0Canvas_Paint), MouseDown(&WndMain::cn0Canvas_MouseDown)}},
        {Member<&WndMain::cn0cbVerbTypes>, 0, {0, 3}, 151, 190, 80, 20, CN0, 1, " AR verbs", {}, types0},
        {Member<&WndMain::cn0cbVerbTypes>, 1, {0, 3}, 151, 215, 80, 20, CN0, 2, " ER verbs", {}, types0},
        {Member<&WndMain::cn0cbVerbTypes>, 2, {0, 3}, 151, 239, 80, 20, CN0, 3, " IR verbs", {}, types0},
        {Member<&WndMain::cn0cbVerbTypes>, 3, {0, 3}, 238, 190, 120, 20, CN0, 4, " Common verbs", {}, types0},
        {Member<&WndMain::cn0cbVerbTypes>, 4, {0, 3}, 238, 215, 120, 20, CN0, 5, " Less common", {}, types0},
        {Member<&WndMain::cn0cbVerbTypes>, 5, {0, 3}, 238, 239, 120, 20, CN0, 6, " Uncommon", {}, types0},
        {Member<&WndMain::cn0cbShow>, 0, {0, 3}, 210, 366, 77, 20, CN0, 7, " Group 1", {}, show},
        {Member<&WndMain::cn0cbShow>, 1, {0, 3}, 314, 366, 78, 20, CN0, 8, " Group 2", {}, show},
        {Member<&WndMain::cn0lbVerbs>, S, {3, 2}, 30, 69, 100, 100, CN0, 9, nullptr, {{"ColumnCount", 1}, {"GridLinesHorizontal", 0}, {"GridLinesVertical", 0}, {"TextSize", 0}, {"SelectionType", 0}}, {Change(&WndMain::cn0lbVerbs_Change), KeyDown(&WndMain::cn0lbVerbs_KeyDown)}},
        {Member<&WndMain::cn0lbPerfect>, S, {3, 2}, 66, 372, 145, 20, CN0, 10, "Show Perfect Tenses", {}, {}},
        {Member<&WndMain::cn0cbVerbTypes>, 6, {3, 2}, 375, 190, 120, 20, CN0, 11, " Normal verbs", {}, types0},
        {Member<&WndMain::cn0cbVerbTypes>, 7, {3, 2}, 375, 215, 120, 20, CN0, 12, " Reflexive verbs", {}, types0},
        {Member<&WndMain::cn0bnClear>, S, {3, 4}, 116, 173, 39, 22, CN0, 13, "Clear", {{"IconAlign", 1}}, {Action(&WndMain::cn0bnClear_Action)}},
        {Member<&WndMain::cn0bnPrint>, S, {4, 3}, 375, 247, 144, 20, CN0, 14, "Print options", {}, {Action(&WndMain::cn0bnPrint_Action)}},
        {Member<&WndMain::cn0bnClose>, S, {4, 5}, 341, 112, 51, 22, CN0, 15, "Close", {}, {Action(&WndMain::cn0bnClose_Action)}},
        {Member<&WndMain::vtEdit>, TextBox::GoTo, {5, 8}, 30, 173, 80, 16, CN0, 16, "", {{"Border", true}, {"UseFocusRing", true}, {"Alignment", 1}}, TextBoxBindings()},
        {Member<&WndMain::cn0pmCustomLists>, S, {5, 10}, 152, 289, 310, 20, CN0, 16, nullptr, {}, {Change(&WndMain::cn0pmCustomLists_Change)}},
        {Member<&WndMain::cn0rbList>, 0, {5, 10}, 91, 215, 19, 20, CN0, 17, "", {}, list},
        {Member<&WndMain::cn0rbList>, 1, {5, 10}, 94, 290, 16, 20, CN0, 18, "", {}, list},

        // Print selection.
        {Member<&WndMain::cn1Canvas>, S, {4, 2}, 204, 298, 100, 55, CN1, 0, nullptr, {{"UseFocusRing", true}}, {Paint(&WndMain::cn1Canvas_Paint)}},
        {Member<&WndMain::cn1cbVerbTypes>, 6, {4, 2}, 34, 208, 120, 20, CN1, 1, " Regular verbs", {}, types1},
        {Member<&WndMain::cn1cbVerbTypes>, 0, {4, 2}, 34, 68, 120, 20, CN1, 2, " AR verbs", {}, types1},
        {Member<&WndMain::cn1cbVerbTypes>, 7, {4, 2}, 34, 229, 120, 20, CN1, 3, " Stem changing", {}, types1},
        {Member<&WndMain::cn1cbVerbTypes>, 1, {4, 2}, 34, 88, 120, 20, CN1, 4, " ER verbs", {}, types1},
        {Member<&WndMain::cn1cbVerbTypes>, 8, {4, 2}, 34, 249, 120, 20, CN1, 5, " Rule changing", {}, types1},
        {Member<&WndMain::cn1cbVerbTypes>, 2, {4, 2}, 34, 108, 120, 20, CN1, 6, " IR verbs", {}, types1},
        {Member<&WndMain::cn1cbVerbTypes>, 9, {4, 2}, 34, 270, 120, 20, CN1, 7, " Irregular verbs", {}, types1},
        {Member<&WndMain::cn1cbVerbTypes>, 3, {4, 2}, 34, 140, 120, 20, CN1, 8, " Common verbs", {}, types1},
        {Member<&WndMain::cn1cbVerbTypes>, 10, {4, 2}, 34, 311, 120, 20, CN1, 9, " Normal verbs", {}, types1},
        {Member<&WndMain::cn1cbVerbTypes>, 4, {4, 2}, 34, 157, 120, 20, CN1, 10, " Less common", {}, types1},
        {Member<&WndMain::cn1cbVerbTypes>, 11, {4, 2}, 34, 330, 120, 20, CN1, 11, " Reflexive verbs", {}, types1},
        {Member<&WndMain::cn1cbVerbTypes>, 5, {4, 2}, 34, 178, 120, 20, CN1, 12, " Uncommon", {}, types1},
        {Member<&WndMain::cn1bnPrint>, S, {4, 2}, 436, 506, 124, 20, CN1, 13, "Print", {}, {Action(&WndMain::cn1bnPrint_Action)}},
        {Member<&WndMain::cn1bnReturn>, S, {4, 2}, 148, 506, 193, 20, CN1, 14, "Return to conjugation", {}, {Action(&WndMain::cn1bnReturn_Action)}},
        {Member<&WndMain::cn1lbVerbs>, 0, {4, 2}, 226, 101, 210, 157, CN1, 15, nullptr, {}, verbs1},
        {Member<&WndMain::cn1lbVerbs>, 1, {4, 2}, 543, 101, 213, 157, CN1, 16, nullptr, {{"HeadingIndex", 0}}, verbs1},
        {Member<&WndMain::cn1CanvasHeader>, 0, {4, 2}, 307, 68, 100, 25, CN1, 17, nullptr, {}, {}},
        {Member<&WndMain::cn1CanvasHeader>, 1, {4, 2}, 544, 68, 100, 25, CN1, 18, nullptr, {}, {}},
        {Member<&WndMain::cn1Text>, 0, {4, 2}, 257, 261, 132, 20, CN1, 19, "Verbs to choose : 33", {}, {}},
        {Member<&WndMain::cn1Text>, 1, {4, 2}, 586, 261, 126, 20, CN1, 20, "Verbs to print : 33", {}, {}},
        {Member<&WndMain::cn1rbTense>, 0, {4, 4}, 83, 376, 100, 20, CN1, 21, " Present", {{"Value", true}}, tense},
        {Member<&WndMain::cn1rbTense>, 1, {4, 4}, 83, 398, 100, 20, CN1, 22, " Preterite", {}, tense},
        {Member<&WndMain::cn1rbTense>, 2, {4, 4}, 83, 420, 100, 20, CN1, 23, " Imperfect", {}, tense},
        {Member<&WndMain::cn1rbTense>, 3, {4, 4}, 211, 376, 100, 20, CN1, 24, " Future", {}, tense},
        {Member<&WndMain::cn1rbTense>, 4, {4, 4}, 211, 398, 154, 20, CN1, 25, " Conditional", {}, tense},
        {Member<&WndMain::cn1rbTense>, 5, {4, 4}, 211, 420, 160, 20, CN1, 26, " Present subjunctive", {}, tense},
        {Member<&WndMain::cn1rbTense>, 6, {4, 4}, 383, 376, 300, 20, CN1, 27, " Past subjunctive", {}, tense},
        {Member<&WndMain::cn1rbTense>, 7, {4, 4}, 383, 398, 300, 20, CN1, 28, " Group A : Present + Preterite + Imperfect", {}, tense},
        {Member<&WndMain::cn1rbTense>, 8, {4, 4}, 383, 420, 300, 20, CN1, 29, " Group B : All tenses (no perfect tenses)", {}, tense},
        {Member<&WndMain::cn1bnMove>, 0, {4, 4}, 448, 104, 70, 35, CN1, 30, "Selected", moveLook, move, RowPicture::ArrowRight},
        {Member<&WndMain::cn1bnMove>, 1, {4, 4}, 447, 140, 70, 35, CN1, 31, "All", moveLook, move, RowPicture::ArrowRight},
        {Member<&WndMain::cn1bnMove>, 3, {4, 4}, 447, 223, 70, 35, CN1, 32, "All", moveLook, move, RowPicture::ArrowLeft},
        {Member<&WndMain::cn1bnMove>, 2, {4, 4}, 447, 189, 70, 35, CN1, 33, "Selected", moveLook, move, RowPicture::ArrowLeft},
    };
    // clang-format on
    return rows;
}
