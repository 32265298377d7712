/*
 * Supplies empty bodies for the generation steps: the bool ones answer false whatever their
 * argument, and the void ones return without touching an item, list or board.
 */
#include "generate/VerbTestData.h"

namespace VerbTestData {
bool CheckAll() { return false; }
void GetVerbList() {}
bool GetTestDataInit() { return false; }
bool GetNextWord(int) { return false; }
bool GetNextMinWord(int, int) { return false; }
bool CheckVerbOK(int) { return false; }
void AllTenseCalc(int) {}
void CalcStem(int) {}
void ImperativeCalc(int) {}
void ParticipleCalc(int) {}
void InfinitiveCalc(int) {}
void LinkVerbsCalc(int) {}
bool GetTestDataMain() { return false; }
void FillScrambledBoard() {}
void FillMatchBoard() {}
void FillCodeBoard() {}
void FillSelectBoard() {}
} // namespace VerbTestData
