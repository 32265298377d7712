#pragma once
// The text boxes' own work: telling the learner's changes from the
// program's, and the doubled space a space typed before another leaves,
// which stays only while the caret stands between its two spaces. What
// Return does in a test's answer box belongs to that test's page.

class QLineEdit;

namespace TextBoxes {

// Starts telling the learner's changes of `box` apart from text the
// program writes, and settling its spaces when the caret moves or the box
// loses the focus; a box already watched, or none, is left as it is.
void Watch(QLineEdit* box);

// Whether the change being handled came from the learner (typing, pasting,
// composing); reading it clears it.
bool TakeLearnerChange(QLineEdit* box);

// While one is alive, the box's text is being rewritten by its own
// handling: the changes it makes are not looked at again, and the caret's
// passing moves settle nothing.
class Rewriting {
public:
    explicit Rewriting(QLineEdit* box);
    ~Rewriting();
    Rewriting(const Rewriting&) = delete;
    Rewriting& operator=(const Rewriting&) = delete;
    static bool Active(const QLineEdit* box);

private:
    QLineEdit* box_;
    bool was_;
};

// The box's text as the learner leaves it: every doubled space loses its
// second, the caret (and a selection) staying by the same letters. Checks
// of what was typed, and the box losing the focus, run it.
void SettleSpaces(QLineEdit* box);

} // namespace TextBoxes
