#pragma once
// Working data of the standard-crossword filler that sits beside the
// published tables: every candidate's letters as code points, so that the
// search compares numbers and never decodes a string in its inner loop.

#include "XWords.h"

#include <QString>
#include <array>

namespace XWords::Fill {

// Letters of candidate (len, idx): Codes[len][idx * len + i], i 0..len-1.
extern std::array<std::array<char32_t, (MaxListWords + 1) * MaxWordLen>, MaxWordLen + 1> Codes;

// The fixed letters of the slot being filled, as code points (1..k).
extern std::array<char32_t, MaxWordLen + 1> MatchCode;

// MatchChars on MatchCode instead of CharsToMatch.
int MatchCodes(int length, int k);

// A one-letter string for a code point, shared between calls.
const QString& LetterString(char32_t code);

// The code point of a one-letter string (0 for "" or " ").
char32_t LetterCode(const QString& s);

} // namespace XWords::Fill
