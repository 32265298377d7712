// Whether a crossword or word search is finished, for the questions before
// work is dropped.

#include "ui/layout/WndMain.h"

#include "ui/pages/crossword/CrosswordPlay.h"
#include "ui/pages/crossword/WordSearchPlay.h"

bool WndMain::PuzzleFinished(int screen) const
{
    return screen == Screen::WordSearch ? WordSearchPlay::AllFound() : CrosswordPlay::Filled();
}
