#pragma once
// The builders' draws: a whole number from lo to hi, both included, from the
// program's one random source (Preferences::RndNum, which tests seed or script).

#include "settings/Preferences.h"

namespace VerbTestData {

inline int Rnd(int lo, int hi) { return Preferences::RndNum.InRange(lo, hi); }

} // namespace VerbTestData
