#pragma once
// Where the clickable cells of a page lie: the edges of its columns and rows
// as the page's placement last computed them. Each page with clickable cells
// keeps its own in the window (vt1Edges, vt2Edges, cn0Edges, cw1Edges,
// wg1Edges, wg2Edges), written by that page's placement alone (the puzzle
// page's by its layout, CreateCWBack, which every way onto the page and
// every resize run after the refresh) and read by that page's own handlers
// alone (its mouse handlers; the puzzle page's paint also draws the word
// search's chosen clue line on them), so a click is tested against the
// edges of the page it lands on. Canvas pixels; column c spans colStart[c]
// to colEnd[c], or to colStart[c + 1] on a page whose columns touch, and
// the rows likewise; nCols and nRows count the columns and rows in use.
// What a page's indexes mean is the page's own (its layout's header says).

#include <array>

struct ClickEdges {
    std::array<int, 51> colStart{};
    std::array<int, 31> colEnd{};
    std::array<float, 61> rowStart{};
    std::array<float, 31> rowEnd{};
    int nCols = 0;
    int nRows = 0;

    bool operator==(const ClickEdges&) const = default;

    // Entries 0..30 to -1, for a layout that writes only the edges it uses.
    void Reset()
    {
        for (int k = 0; k <= 30; ++k) {
            colStart[k] = -1;
            colEnd[k] = -1;
            rowStart[k] = -1.0f;
            rowEnd[k] = -1.0f;
        }
    }
};
