#pragma once
// The text boxes' work that other pages share: telling the learner's own
// changes from the program's, and the one-at-a-time test's check, which the
// page's "Check and continue" button runs as well as Return in its box.

class WndMain;
class QLineEdit;

namespace TextBoxes {

// Starts telling the learner's changes of the window's text boxes apart
// from text the program writes (once, when the window opens).
void Watch(WndMain& w);

// Whether the change being handled came from the learner (typing, pasting,
// composing); reading it clears it.
bool TakeLearnerChange(QLineEdit* box);

// Checks the answer in the one-at-a-time box, scores it and moves on to the
// next question, or ends the test with its score.
void CheckOneAtATime(WndMain& w);

// Return in answer row r (0..19) of the translation grid.
void CheckGridRow(WndMain& w, int r);

} // namespace TextBoxes
