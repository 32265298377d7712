#pragma once
// The text boxes' own work: telling the learner's changes from the
// program's. What Return does in a test's answer box belongs to that test's
// page.

class QLineEdit;

namespace TextBoxes {

// Starts telling the learner's changes of `box` apart from text the
// program writes; a box already watched, or none, is left as it is.
void Watch(QLineEdit* box);

// Whether the change being handled came from the learner (typing, pasting,
// composing); reading it clears it.
bool TakeLearnerChange(QLineEdit* box);

} // namespace TextBoxes
