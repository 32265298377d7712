#pragma once

namespace VerbTestData {

// Change-mark summary of verb v in the tense of tense box k for category
// c (0..3): the summary row of the tense's irregularity table.
int TenseMark(int v, int k, int c);

} // namespace VerbTestData
