#pragma once
// Parts of a page the small help window leaves visible, worked out from the
// page's own layout (canvas pixels): a crossword's selected word with its
// clue, and the conjugation table's heading rows. Pure arithmetic on the
// pages' edges; HelpPageView puts them on the screen.

#include "ui/layout/ClickEdges.h"
#include "ui/pages/conjugation/ConjLayout.h"

#include <QRect>

#include <utility>
#include <vector>

namespace HelpRegions {

// A crossword's cells from (c0, r0) to (c1, r1) of a grid of side n.
QRect CrosswordCells(const ClickEdges& e, int c0, int r0, int c1, int r1);

// The line of a crossword's clue list `list` (0 across, 1 down) that holds
// clue `line`, its number and its clue; null where the edges hold no such
// line.
QRect ClueLine(const ClickEdges& e, int n, int list, int line);

// The context of a crossword's selected word: its cells, first to last,
// and the line of its clue (in the across list for a word typed across,
// else in the down list), which the learner reads while filling it.
std::vector<QRect> CrosswordWord(const ClickEdges& e, int n, const std::vector<std::pair<int, int>>& word, bool across,
                                 int clueLine);

// The conjugation table's heading rows: the first row of every band shown,
// which names its tenses (band 1's holds "Print options").
std::vector<QRect> ConjugationHeadings(const ConjLayout& l);

} // namespace HelpRegions
