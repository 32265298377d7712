// The crossword and word-search page, the six-word page of the word games and
// the match-words page. Rows in each page's creation order; TabIndex rises
// with it.

#include "ui/layout/MemberOf.h"
#include "ui/shell/PagePanels.h"

// Lays out three puzzle pages as one table that is filled on the first call and returned by
// reference from then on. Repeated buttons are arrays: the rows of one array share a binding list,
// and the index says which button was meant. Within a page the rows follow the creation steps, but
// the pages overlap in time, as cw1bn at {3, 10} is listed before wg1Canvas at {2, 3}. Each page
// opens with its canvas at TabIndex 0, and the buttons number on from there.
const std::vector<ControlRow>& PuzzleRows()
{
    using namespace bind;
    // Only the three canvases use this; the buttons on these pages are all array elements with a
    // real index.
    constexpr int S = kNoIndex;
    // The page of each row (its TabPanelIndex), named as its members are.
    constexpr int CW1 = Panel::TabPanelIndex(Panel::Puzzle);
    // The five button columns of six words number their tabs column by column, so TabIndex is 1 +
    // 6 * column + index. Fill is column 3, so its button for index 2 has 1 + 18 + 2 = 21. A
    // seventh word would shift the TabIndex of each later column and of the wg1bn buttons.
    constexpr int WG1 = Panel::TabPanelIndex(Panel::SixWords);
    // The smallest of the three pages: a canvas created at {2, 4} and four buttons that follow
    // only at {4, 1}.
    constexpr int WG2 = Panel::TabPanelIndex(Panel::MatchWords);
    // The index packs two choices as 3 * action + scope, with action 0 clear, 1 fill, 2 check and
    // scope 0 letter, 1 word, 2 all. Button 7 is 3 * 2 + 1, which checks a word. The captions name
    // the scope alone, so "Word" appears three times and cannot identify a button; the order of
    // the nine rows' indexes must stay as it is.
    const std::vector<Binding> cwScope = {Action(&WndMain::cw1bn1_Action)};
    // Six commands for the whole puzzle, told apart by index, with TabIndex equal to index + 10.
    // They are created at {3, 10}, well after the canvas and the cw1bn1 buttons at {2, 2}.
    const std::vector<Binding> cwCmd = {Action(&WndMain::cw1bn_Action)};
    // The index is the word's line on the page, 0 to 5, and means the same line in the Details,
    // Clue, Fill and Check arrays. The tops agree across the five arrays: index 3 stands at 294 in
    // each. Lines are 26 apart except the last, which is 27 below the fifth, so a top cannot be
    // computed from the index by one fixed step.
    const std::vector<Binding> showEng = {Action(&WndMain::wg1bnShowEng_Action)};
    const std::vector<Binding> details = {Action(&WndMain::wg1bnDetails_Action)};
    const std::vector<Binding> clue = {Action(&WndMain::wg1bnClue_Action)};
    // Fills a single word's line. The button captioned "Fill" below the lines is wg1bn index 2 and
    // goes to a different handler.
    const std::vector<Binding> fill = {Action(&WndMain::wg1bnFill_Action)};
    // Paired with wg1bn index 3 in the same way: these six act per line, that one stands apart
    // under the columns.
    const std::vector<Binding> check = {Action(&WndMain::wg1bnCheck_Action)};
    // Index 0 to 3 stand for change options, new puzzle, fill and check. The array is created in
    // two parts, index 0 at {3, 11} and the rest at {4, 0}, so for a time only its first button
    // exists.
    const std::vector<Binding> wg1 = {Action(&WndMain::wg1bn_Action)};
    // Uses the same index meanings as wg1bn. They do not carry over to cw1bn, where index 2 is
    // Print and Fill is index 4, so the three handlers cannot share one numbering.
    const std::vector<Binding> wg2 = {Action(&WndMain::wg2bn_Action)};
    // clang-format off
    static const std::vector<ControlRow> rows = {
        // member, index, creation (batch, step), left, top, width, height, TabPanelIndex, TabIndex, caption, differences, bindings
        // Crossword and word search. The canvas takes the focus and the Tab key.
        {Member<&WndMain::cw1Canvas>, S, {2, 2}, 60, 83, 211, 101, CW1, 0, nullptr, {{"AcceptFocus", true}, {"AcceptTabs", true}}, {Paint(&WndMain::cw1Canvas_Paint), MouseDown(&WndMain::cw1Canvas_MouseDown), KeyDown(&WndMain::cw1Canvas_KeyDown), MouseUp(&WndMain::cw1Canvas_MouseUp), MouseDrag(&WndMain::cw1Canvas_MouseDrag)}},
        // Clear (0..2), Fill (3..5), Check (6..8), each by letter, word, all.
        {Member<&WndMain::cw1bn1>, 0, {2, 2}, 30, 529, 55, 25, CW1, 1, "Letter", {}, cwScope},
        {Member<&WndMain::cw1bn1>, 1, {2, 2}, 88, 529, 55, 25, CW1, 2, "Word", {}, cwScope},
        {Member<&WndMain::cw1bn1>, 2, {2, 2}, 138, 529, 55, 25, CW1, 3, "All", {}, cwScope},
        {Member<&WndMain::cw1bn1>, 3, {2, 2}, 217, 529, 55, 25, CW1, 4, "Letter", {}, cwScope},
        {Member<&WndMain::cw1bn1>, 4, {2, 2}, 274, 529, 55, 25, CW1, 5, "Word", {}, cwScope},
        {Member<&WndMain::cw1bn1>, 5, {2, 2}, 333, 529, 55, 25, CW1, 6, "All", {}, cwScope},
        {Member<&WndMain::cw1bn1>, 6, {2, 2}, 408, 529, 55, 25, CW1, 7, "Letter", {}, cwScope},
        {Member<&WndMain::cw1bn1>, 7, {2, 2}, 467, 529, 55, 25, CW1, 8, "Word", {}, cwScope},
        {Member<&WndMain::cw1bn1>, 8, {2, 2}, 526, 529, 55, 25, CW1, 9, "All", {}, cwScope},
        {Member<&WndMain::cw1bn>, 0, {3, 10}, 383, 322, 122, 20, CW1, 10, "Change options", {}, cwCmd},
        {Member<&WndMain::cw1bn>, 1, {3, 10}, 383, 354, 110, 20, CW1, 11, "New puzzle", {}, cwCmd},
        {Member<&WndMain::cw1bn>, 2, {3, 10}, 395, 213, 80, 20, CW1, 12, "Print", {}, cwCmd},
        {Member<&WndMain::cw1bn>, 3, {3, 10}, 395, 245, 98, 20, CW1, 13, "Print answer", {}, cwCmd},
        {Member<&WndMain::cw1bn>, 4, {3, 10}, 518, 213, 59, 20, CW1, 14, "Fill", {}, cwCmd},
        {Member<&WndMain::cw1bn>, 5, {3, 10}, 513, 245, 64, 20, CW1, 15, "Clear", {}, cwCmd},

        // Scrambled words, code words, select letters: one row of buttons per word.
        {Member<&WndMain::wg1Canvas>, S, {2, 3}, 80, 103, 211, 101, WG1, 0, nullptr, {}, {Paint(&WndMain::wg1Canvas_Paint), MouseDown(&WndMain::wg1Canvas_MouseDown)}},
        {Member<&WndMain::wg1bnShowEng>, 0, {2, 3}, 101, 216, 134, 25, WG1, 1, "Show English", {}, showEng},
        {Member<&WndMain::wg1bnShowEng>, 1, {2, 3}, 101, 242, 134, 25, WG1, 2, "Show English", {}, showEng},
        {Member<&WndMain::wg1bnShowEng>, 2, {2, 3}, 101, 268, 134, 25, WG1, 3, "Show English", {}, showEng},
        {Member<&WndMain::wg1bnShowEng>, 3, {2, 3}, 101, 294, 134, 25, WG1, 4, "Show English", {}, showEng},
        {Member<&WndMain::wg1bnShowEng>, 4, {2, 3}, 101, 320, 134, 25, WG1, 5, "Show English", {}, showEng},
        {Member<&WndMain::wg1bnShowEng>, 5, {2, 3}, 101, 347, 134, 25, WG1, 6, "Show English", {}, showEng},
        {Member<&WndMain::wg1bnDetails>, 0, {2, 3}, 247, 216, 57, 25, WG1, 7, "Details", {}, details},
        {Member<&WndMain::wg1bnDetails>, 1, {2, 3}, 247, 242, 57, 25, WG1, 8, "Details", {}, details},
        {Member<&WndMain::wg1bnDetails>, 2, {2, 3}, 247, 268, 57, 25, WG1, 9, "Details", {}, details},
        {Member<&WndMain::wg1bnDetails>, 3, {2, 3}, 247, 294, 57, 25, WG1, 10, "Details", {}, details},
        {Member<&WndMain::wg1bnDetails>, 4, {2, 3}, 247, 320, 57, 25, WG1, 11, "Details", {}, details},
        {Member<&WndMain::wg1bnDetails>, 5, {2, 3}, 247, 347, 57, 25, WG1, 12, "Details", {}, details},
        {Member<&WndMain::wg1bnClue>, 0, {2, 3}, 339, 216, 80, 25, WG1, 13, "Clue", {}, clue},
        {Member<&WndMain::wg1bnClue>, 1, {2, 3}, 339, 242, 80, 25, WG1, 14, "Clue", {}, clue},
        {Member<&WndMain::wg1bnClue>, 2, {2, 3}, 339, 268, 80, 25, WG1, 15, "Clue", {}, clue},
        {Member<&WndMain::wg1bnClue>, 3, {2, 3}, 339, 294, 80, 25, WG1, 16, "Clue", {}, clue},
        {Member<&WndMain::wg1bnClue>, 4, {2, 3}, 339, 320, 80, 25, WG1, 17, "Clue", {}, clue},
        {Member<&WndMain::wg1bnClue>, 5, {2, 3}, 339, 347, 80, 25, WG1, 18, "Clue", {}, clue},
        {Member<&WndMain::wg1bnFill>, 0, {2, 3}, 422, 216, 80, 25, WG1, 19, "Fill", {}, fill},
        {Member<&WndMain::wg1bnFill>, 1, {2, 3}, 422, 242, 80, 25, WG1, 20, "Fill", {}, fill},
        {Member<&WndMain::wg1bnFill>, 2, {2, 3}, 422, 268, 80, 25, WG1, 21, "Fill", {}, fill},
        {Member<&WndMain::wg1bnFill>, 3, {2, 3}, 422, 294, 80, 25, WG1, 22, "Fill", {}, fill},
        {Member<&WndMain::wg1bnFill>, 4, {2, 3}, 422, 320, 80, 25, WG1, 23, "Fill", {}, fill},
        {Member<&WndMain::wg1bnFill>, 5, {2, 3}, 422, 347, 80, 25, WG1, 24, "Fill", {}, fill},
        {Member<&WndMain::wg1bnCheck>, 0, {2, 3}, 504, 216, 80, 25, WG1, 25, "Check", {}, check},
        {Member<&WndMain::wg1bnCheck>, 1, {2, 3}, 504, 242, 80, 25, WG1, 26, "Check", {}, check},
        {Member<&WndMain::wg1bnCheck>, 2, {2, 3}, 504, 268, 80, 25, WG1, 27, "Check", {}, check},
        {Member<&WndMain::wg1bnCheck>, 3, {2, 3}, 504, 294, 80, 25, WG1, 28, "Check", {}, check},
        {Member<&WndMain::wg1bnCheck>, 4, {2, 3}, 504, 320, 80, 25, WG1, 29, "Check", {}, check},
        {Member<&WndMain::wg1bnCheck>, 5, {2, 3}, 504, 347, 80, 25, WG1, 30, "Check", {}, check},
        {Member<&WndMain::wg1bn>, 0, {3, 11}, 52, 439, 153, 20, WG1, 31, "Change options", {}, wg1},
        {Member<&WndMain::wg1bn>, 1, {4, 0}, 30, 471, 117, 20, WG1, 32, "New puzzle", {}, wg1},
        {Member<&WndMain::wg1bn>, 2, {4, 0}, 339, 419, 80, 20, WG1, 33, "Fill", {}, wg1},
        {Member<&WndMain::wg1bn>, 3, {4, 0}, 431, 419, 80, 20, WG1, 34, "Check", {}, wg1},

        // Match words.
        {Member<&WndMain::wg2Canvas>, S, {2, 4}, 100, 123, 211, 101, WG2, 0, nullptr, {}, {Paint(&WndMain::wg2Canvas_Paint), MouseDown(&WndMain::wg2Canvas_MouseDown)}},
        {Member<&WndMain::wg2bn>, 0, {4, 1}, 115, 401, 153, 20, WG2, 1, "Change options", {}, wg2},
        {Member<&WndMain::wg2bn>, 1, {4, 1}, 93, 433, 117, 20, WG2, 2, "New puzzle", {}, wg2},
        {Member<&WndMain::wg2bn>, 2, {4, 1}, 402, 381, 80, 20, WG2, 3, "Fill", {}, wg2},
        {Member<&WndMain::wg2bn>, 3, {4, 1}, 494, 381, 80, 20, WG2, 4, "Check", {}, wg2},
    };
    // clang-format on
    return rows;
}
