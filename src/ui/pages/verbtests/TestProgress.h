#pragma once
// How far a verb test has come, on the score arrays of VerbTestData: a test
// whose every question has its mark is finished, its score settled, and
// nothing in it is lost when it goes.

namespace TestProgress {

// Every question 0..nQuestions - 1 is scored; bothParts: the infinitive
// part of a linked-verb question as well (one at a time, where the two
// parts are scored apart).
bool AllMarked(int nQuestions, bool bothParts);

} // namespace TestProgress
