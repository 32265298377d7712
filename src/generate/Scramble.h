#pragma once
// The scrambled answer of a scrambled-words item: each "="-separated word
// of the answer in a random order of its own letters, the "=" separators in
// their places. A scramble is never the answer itself while its letters have
// another order.

#include <QString>

namespace VerbTestData {

// True when some "="-separated word of the answer holds two different
// letters, so that its letters have an order other than the answer's.
bool HasOtherOrder(const QString& answer);

// The answer scrambled with draws from Preferences::RndNum. A draw that
// gives the answer's own order is drawn again; should the draws keep giving
// it (a scripted source), the first two different letters of the first word
// that has them are swapped. An answer without another order comes back
// unchanged.
QString Scramble(const QString& answer);

} // namespace VerbTestData
