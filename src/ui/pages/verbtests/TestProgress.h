#pragma once
// How far a verb test has come, on the score arrays of VerbTestData and the
// text in its answer boxes: a test whose every question has its mark is
// finished, its score settled, and nothing in it is lost when it goes; a
// test in which the learner has done nothing yet is not begun, and nothing
// in it is lost either.

#include "ui/shell/WorkStage.h"

#include <QString>

#include <vector>

namespace TestProgress {

// Every question 0..nQuestions - 1 is scored; bothParts: the infinitive
// part of a linked-verb question as well (one at a time, where the two
// parts are scored apart).
bool AllMarked(int nQuestions, bool bothParts);

// The four pages of a test.
struct Page {
    bool grid = false;   // the translation grid; otherwise one question at a time
    bool linked = false; // linked verbs; otherwise a verb test
};

// Whether the learner has begun the test on `page`, whose answer boxes
// hold `typed` (the one box, or the grid's rows): a question marked
// (checked, its answer shown, a part added, either part of a linked one),
// an answer box holding more than blanks, or in a verb test's grid a row's
// verb shown (Ctrl+i, "Show verbs"). Going on to the next question takes
// a mark, so every move counts through the marks.
bool Begun(const Page& page, int nQuestions, const std::vector<QString>& typed);

// Begun and finished together, for the questions before a test goes.
WorkStage Stage(const Page& page, int nQuestions, const std::vector<QString>& typed);

} // namespace TestProgress
