// Whether a word game is finished, for the questions before work is
// dropped: its board is full (and so marked right or wrong).

#include "ui/layout/WndMain.h"

#include "ui/pages/wordgames/CodeWords.h"
#include "ui/pages/wordgames/MatchWords.h"
#include "ui/pages/wordgames/ScrambledWords.h"
#include "ui/pages/wordgames/SelectLetters.h"

#include <algorithm>

bool WndMain::WordGameFinished(int screen) const
{
    using VerbTestData::Answer;
    const GameBoards& b = Boards();
    switch (screen) {
    case Screen::ScrambledWords: {
        const int words = std::clamp(VerbTestData::nVerbsInTest, 0, 6);
        for (int w = 0; w < words; ++w)
            if (!ScrambledWords::Full(b, Answer, w)) return false;
        return true;
    }
    case Screen::MatchWords: return MatchWords::Full(b, VerbTestData::nVerbsInTest);
    case Screen::CodeWords: return CodeWords::LegendFull(b, VerbTestData::nCodes);
    case Screen::SelectLetters: return SelectLetters::Full(b, Answer);
    default: return false;
    }
}
