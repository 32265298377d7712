#pragma once
// The scrambled answer of a scrambled-words item: each "="-separated word
// of the answer in a random order of its own letters, the "=" separators in
// their places. No word is left in its own order while its letters have
// another ("he" always comes as "eh"; "aa" can only stay).

#include <QString>

namespace VerbTestData {

// The answer scrambled with draws from Preferences::RndNum, word by word.
// A draw that gives a word its own order while its letters have another is
// drawn again; should the draws keep giving it (a scripted source), the
// word's first letter is swapped with the first letter unlike it. A word
// without another order comes back unchanged.
QString Scramble(const QString& answer);

} // namespace VerbTestData
