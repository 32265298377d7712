// The crossword and word-search page (page 5, TabPanelIndex 6), the word-game
// page (page 6, TabPanelIndex 7) and the match-words page (page 7,
// TabPanelIndex 8). Rows in each page's creation order; TabIndex rises with it.

#include "ui/layout/MemberOf.h"

const std::vector<ControlRow>& PuzzleRows()
{
    using namespace bind;
    constexpr int S = kNoIndex;
    const std::vector<Binding> cwScope = {Action(&WndMain::cw1bn1_Action)};
    const std::vector<Binding> cwCmd = {Action(&WndMain::cw1bn_Action)};
    const std::vector<Binding> showEng = {Action(&WndMain::wg1bnShowEng_Action)};
    const std::vector<Binding> details = {Action(&WndMain::wg1bnDetails_Action)};
    const std::vector<Binding> clue = {Action(&WndMain::wg1bnClue_Action)};
    const std::vector<Binding> fill = {Action(&WndMain::wg1bnFill_Action)};
    const std::vector<Binding> check = {Action(&WndMain::wg1bnCheck_Action)};
    const std::vector<Binding> wg1 = {Action(&WndMain::wg1bn_Action)};
    const std::vector<Binding> wg2 = {Action(&WndMain::wg2bn_Action)};
    // clang-format off
    static const std::vector<ControlRow> rows = {
        // member, index, creation (batch, step), left, top, width, height, TabPanelIndex, TabIndex, caption, differences, bindings
        // Crossword and word search. The canvas takes the focus and the Tab key.
        {Member<&WndMain::cw1Canvas>, S, {2, 2}, 60, 83, 211, 101, 6, 0, nullptr, {{"AcceptFocus", true}, {"AcceptTabs", true}}, {Paint(&WndMain::cw1Canvas_Paint), MouseDown(&WndMain::cw1Canvas_MouseDown), KeyDown(&WndMain::cw1Canvas_KeyDown), MouseUp(&WndMain::cw1Canvas_MouseUp), MouseDrag(&WndMain::cw1Canvas_MouseDrag)}},
        // Clear (0..2), Fill (3..5), Check (6..8), each by letter, word, all.
        {Member<&WndMain::cw1bn1>, 0, {2, 2}, 30, 529, 55, 25, 6, 1, "Letter", {}, cwScope},
        {Member<&WndMain::cw1bn1>, 1, {2, 2}, 88, 529, 55, 25, 6, 2, "Word", {}, cwScope},
        {Member<&WndMain::cw1bn1>, 2, {2, 2}, 138, 529, 55, 25, 6, 3, "All", {}, cwScope},
        {Member<&WndMain::cw1bn1>, 3, {2, 2}, 217, 529, 55, 25, 6, 4, "Letter", {}, cwScope},
        {Member<&WndMain::cw1bn1>, 4, {2, 2}, 274, 529, 55, 25, 6, 5, "Word", {}, cwScope},
        {Member<&WndMain::cw1bn1>, 5, {2, 2}, 333, 529, 55, 25, 6, 6, "All", {}, cwScope},
        {Member<&WndMain::cw1bn1>, 6, {2, 2}, 408, 529, 55, 25, 6, 7, "Letter", {}, cwScope},
        {Member<&WndMain::cw1bn1>, 7, {2, 2}, 467, 529, 55, 25, 6, 8, "Word", {}, cwScope},
        {Member<&WndMain::cw1bn1>, 8, {2, 2}, 526, 529, 55, 25, 6, 9, "All", {}, cwScope},
        {Member<&WndMain::cw1bn>, 0, {3, 10}, 383, 322, 122, 20, 6, 10, "Change options", {}, cwCmd},
        {Member<&WndMain::cw1bn>, 1, {3, 10}, 383, 354, 110, 20, 6, 11, "New puzzle", {}, cwCmd},
        {Member<&WndMain::cw1bn>, 2, {3, 10}, 395, 213, 80, 20, 6, 12, "Print", {}, cwCmd},
        {Member<&WndMain::cw1bn>, 3, {3, 10}, 395, 245, 98, 20, 6, 13, "Print answer", {}, cwCmd},
        {Member<&WndMain::cw1bn>, 4, {3, 10}, 518, 213, 59, 20, 6, 14, "Fill", {}, cwCmd},
        {Member<&WndMain::cw1bn>, 5, {3, 10}, 513, 245, 64, 20, 6, 15, "Clear", {}, cwCmd},

        // Scrambled words, code words, select letters: one row of buttons per word.
        {Member<&WndMain::wg1Canvas>, S, {2, 3}, 80, 103, 211, 101, 7, 0, nullptr, {}, {Paint(&WndMain::wg1Canvas_Paint), MouseDown(&WndMain::wg1Canvas_MouseDown)}},
        {Member<&WndMain::wg1bnShowEng>, 0, {2, 3}, 101, 216, 134, 25, 7, 1, "Show English", {}, showEng},
        {Member<&WndMain::wg1bnShowEng>, 1, {2, 3}, 101, 242, 134, 25, 7, 2, "Show English", {}, showEng},
        {Member<&WndMain::wg1bnShowEng>, 2, {2, 3}, 101, 268, 134, 25, 7, 3, "Show English", {}, showEng},
        {Member<&WndMain::wg1bnShowEng>, 3, {2, 3}, 101, 294, 134, 25, 7, 4, "Show English", {}, showEng},
        {Member<&WndMain::wg1bnShowEng>, 4, {2, 3}, 101, 320, 134, 25, 7, 5, "Show English", {}, showEng},
        {Member<&WndMain::wg1bnShowEng>, 5, {2, 3}, 101, 347, 134, 25, 7, 6, "Show English", {}, showEng},
        {Member<&WndMain::wg1bnDetails>, 0, {2, 3}, 247, 216, 57, 25, 7, 7, "Details", {}, details},
        {Member<&WndMain::wg1bnDetails>, 1, {2, 3}, 247, 242, 57, 25, 7, 8, "Details", {}, details},
        {Member<&WndMain::wg1bnDetails>, 2, {2, 3}, 247, 268, 57, 25, 7, 9, "Details", {}, details},
        {Member<&WndMain::wg1bnDetails>, 3, {2, 3}, 247, 294, 57, 25, 7, 10, "Details", {}, details},
        {Member<&WndMain::wg1bnDetails>, 4, {2, 3}, 247, 320, 57, 25, 7, 11, "Details", {}, details},
        {Member<&WndMain::wg1bnDetails>, 5, {2, 3}, 247, 347, 57, 25, 7, 12, "Details", {}, details},
        {Member<&WndMain::wg1bnClue>, 0, {2, 3}, 339, 216, 80, 25, 7, 13, "Clue", {}, clue},
        {Member<&WndMain::wg1bnClue>, 1, {2, 3}, 339, 242, 80, 25, 7, 14, "Clue", {}, clue},
        {Member<&WndMain::wg1bnClue>, 2, {2, 3}, 339, 268, 80, 25, 7, 15, "Clue", {}, clue},
        {Member<&WndMain::wg1bnClue>, 3, {2, 3}, 339, 294, 80, 25, 7, 16, "Clue", {}, clue},
        {Member<&WndMain::wg1bnClue>, 4, {2, 3}, 339, 320, 80, 25, 7, 17, "Clue", {}, clue},
        {Member<&WndMain::wg1bnClue>, 5, {2, 3}, 339, 347, 80, 25, 7, 18, "Clue", {}, clue},
        {Member<&WndMain::wg1bnFill>, 0, {2, 3}, 422, 216, 80, 25, 7, 19, "Fill", {}, fill},
        {Member<&WndMain::wg1bnFill>, 1, {2, 3}, 422, 242, 80, 25, 7, 20, "Fill", {}, fill},
        {Member<&WndMain::wg1bnFill>, 2, {2, 3}, 422, 268, 80, 25, 7, 21, "Fill", {}, fill},
        {Member<&WndMain::wg1bnFill>, 3, {2, 3}, 422, 294, 80, 25, 7, 22, "Fill", {}, fill},
        {Member<&WndMain::wg1bnFill>, 4, {2, 3}, 422, 320, 80, 25, 7, 23, "Fill", {}, fill},
        {Member<&WndMain::wg1bnFill>, 5, {2, 3}, 422, 347, 80, 25, 7, 24, "Fill", {}, fill},
        {Member<&WndMain::wg1bnCheck>, 0, {2, 3}, 504, 216, 80, 25, 7, 25, "Check", {}, check},
        {Member<&WndMain::wg1bnCheck>, 1, {2, 3}, 504, 242, 80, 25, 7, 26, "Check", {}, check},
        {Member<&WndMain::wg1bnCheck>, 2, {2, 3}, 504, 268, 80, 25, 7, 27, "Check", {}, check},
        {Member<&WndMain::wg1bnCheck>, 3, {2, 3}, 504, 294, 80, 25, 7, 28, "Check", {}, check},
        {Member<&WndMain::wg1bnCheck>, 4, {2, 3}, 504, 320, 80, 25, 7, 29, "Check", {}, check},
        {Member<&WndMain::wg1bnCheck>, 5, {2, 3}, 504, 347, 80, 25, 7, 30, "Check", {}, check},
        {Member<&WndMain::wg1bn>, 0, {3, 11}, 52, 439, 153, 20, 7, 31, "Change options", {}, wg1},
        {Member<&WndMain::wg1bn>, 1, {4, 0}, 30, 471, 117, 20, 7, 32, "New puzzle", {}, wg1},
        {Member<&WndMain::wg1bn>, 2, {4, 0}, 339, 419, 80, 20, 7, 33, "Fill", {}, wg1},
        {Member<&WndMain::wg1bn>, 3, {4, 0}, 431, 419, 80, 20, 7, 34, "Check", {}, wg1},

        // Match words.
        {Member<&WndMain::wg2Canvas>, S, {2, 4}, 100, 123, 211, 101, 8, 0, nullptr, {}, {Paint(&WndMain::wg2Canvas_Paint), MouseDown(&WndMain::wg2Canvas_MouseDown)}},
        {Member<&WndMain::wg2bn>, 0, {4, 1}, 115, 401, 153, 20, 8, 1, "Change options", {}, wg2},
        {Member<&WndMain::wg2bn>, 1, {4, 1}, 93, 433, 117, 20, 8, 2, "New puzzle", {}, wg2},
        {Member<&WndMain::wg2bn>, 2, {4, 1}, 402, 381, 80, 20, 8, 3, "Fill", {}, wg2},
        {Member<&WndMain::wg2bn>, 3, {4, 1}, 494, 381, 80, 20, 8, 4, "Check", {}, wg2},
    };
    // clang-format on
    return rows;
}
