#pragma once
// The text boxes' own work: telling the learner's changes from the
// program's. What Return does in a test's answer box belongs to that test's
// page (GridPage, OneAtATime).

class WndMain;
class QLineEdit;

namespace TextBoxes {

// Starts telling the learner's changes of the window's text boxes apart
// from text the program writes (once, when the window opens).
void Watch(WndMain& w);

// Whether the change being handled came from the learner (typing, pasting,
// composing); reading it clears it.
bool TakeLearnerChange(QLineEdit* box);

} // namespace TextBoxes
