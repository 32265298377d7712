#pragma once
// The crossword and word-search builders as the generation driver calls
// them. They are the XWords operations unless a test puts stand-ins in their
// place.

#include <functional>

namespace VerbTestData {

struct PuzzleBuilders {
    std::function<int()> FillFreeGrid;
    std::function<void()> FillFreeClues;
    std::function<void(int sizeIdx, int templateNo)> GetGridFromStr;
    std::function<bool()> FillXWordGrid;
    std::function<int()> FillWordSearch;
};

// The builders the driver uses now.
PuzzleBuilders& CurrentPuzzleBuilders();
// Puts the XWords operations back.
void UseXWordsBuilders();

} // namespace VerbTestData
