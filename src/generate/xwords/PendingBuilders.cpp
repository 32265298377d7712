// Builders not written yet.
#include "XWords.h"

namespace XWords {
void Init() {}
void GetGridFromStr(int, int) {}
const char* TemplateText(int, int) { return ""; }
void FillStartPosns() {}
void FillXWordList() {}
void AddToXWordList(const QString&, int, int, int) {}
// The fillers and the matcher report no result here: false for no filled grid, -1 for no matching
// candidate, 0 for no words laid.
bool FillXWordGrid() { return false; }
int MatchChars(int, int) { return -1; }
int FillFreeGrid() { return 0; }
void AddWordToGrid(int, bool, int, int, int) {}
void FillFreeClues() {}
int FillWordSearch() { return -1; }
} // namespace XWords
