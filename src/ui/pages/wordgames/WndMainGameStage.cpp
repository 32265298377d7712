// How far a word game has come, for the questions before work is dropped:
// begun once a letter or word stands on the board, finished once the board
// is full (and so marked right or wrong).

#include "ui/layout/WndMain.h"

#include "ui/pages/wordgames/CodeWords.h"
#include "ui/pages/wordgames/MatchWords.h"
#include "ui/pages/wordgames/ScrambledWords.h"
#include "ui/pages/wordgames/SelectLetters.h"

#include <algorithm>

WorkStage WndMain::WordGameStage(int screen) const
{
    using VerbTestData::Answer;
    const GameBoards& b = Boards();
    switch (screen) {
    case Screen::ScrambledWords: {
        const int words = std::clamp(VerbTestData::nVerbsInTest, 0, 6);
        bool full = true;
        for (int w = 0; w < words; ++w) full = full && ScrambledWords::Full(b, Answer, w);
        return StageOf(ScrambledWords::Begun(b, Answer, words), full);
    }
    case Screen::MatchWords:
        return StageOf(MatchWords::Begun(b, VerbTestData::nVerbsInTest), MatchWords::Full(b, VerbTestData::nVerbsInTest));
    case Screen::CodeWords:
        return StageOf(CodeWords::Begun(b, VerbTestData::nCodes), CodeWords::LegendFull(b, VerbTestData::nCodes));
    case Screen::SelectLetters: return StageOf(SelectLetters::Begun(b, Answer), SelectLetters::Full(b, Answer));
    default: return WorkStage::NotBegun;
    }
}
