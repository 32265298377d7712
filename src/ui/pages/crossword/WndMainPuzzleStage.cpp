// How far a crossword or word search has come, for the questions before
// work is dropped.

#include "ui/layout/WndMain.h"

#include "ui/pages/crossword/CrosswordPlay.h"
#include "ui/pages/crossword/WordSearchPlay.h"

WorkStage WndMain::PuzzleStage(int screen) const
{
    if (screen == Screen::WordSearch) return StageOf(WordSearchPlay::AnyFound(), WordSearchPlay::AllFound());
    return StageOf(CrosswordPlay::Begun(), CrosswordPlay::Filled());
}
