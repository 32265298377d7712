#pragma once
// The one-question-at-a-time test as plain functions over the test items and
// score arrays of VerbTestData: answer checking, scoring, the show-answer and
// add buttons, review and advance, the running-score text and the marks
// beside the answer box. The page's handlers apply the results to the
// widgets; the same functions serve the buttons and the Return key.
//
// One answer comparison everywhere: the box's text is trimmed of white
// space at both ends (QString::trimmed) and compared letter for letter,
// accents and case included, with each text that counts for the question
// (AcceptedAnswers.h): the expected form in any of its correct spellings,
// and in a linked test, whose prompt is English alone, the first verb
// followed by the infinitive of any verb of the same meaning, each part
// judged word for word (LinkedPhrase.h). An empty answer (blanks only
// included) is a wrong one to "Check and continue", which scores it 0, and
// nothing at all to "Check the answer".

#include <QString>

namespace OneAtATime {

// The learner's answer as it is compared: the box's text without leading
// and trailing white space.
QString Trimmed(const QString& boxText);

// The whole expected text of item n: Answer(n), in a linked test followed
// directly by Infin(n).
QString FullAnswer(int n, bool linked);

// True when the trimmed text is a right answer: the whole expected text
// or another text that counts for it.
bool IsExact(int n, const QString& boxText, bool linked);

// Scores the current question (ThisTest) from the typed text; only parts
// still unscored (-1) are written. Verb test: 1 for a right answer, else 0.
// Linked test: each part judged Right by JudgePhrase scores its point.
void ScoreTyped(const QString& boxText, bool linked);

// "Check the answer": nothing when the trimmed text is empty (returns
// False); otherwise scores the typed text and returns True.
bool CheckAnswer(const QString& boxText, bool linked);

// "Show the answer" on the question shown: sets its three shown flags,
// scores its unscored parts 0 and returns the text to put in the box.
QString ShowAnswer(bool linked);

// What "Check and continue" (also "Show next verb") did.
enum class Step {
    Stayed,   // not exact (empty included): the typed text was scored, the question stays
    Advanced, // the next question is shown (ShowTestNo moved on)
    Finished  // the last question was answered exactly: show the final score
};
Step CheckAndContinue(const QString& boxText, bool linked);

// "Review last test verb". reviewing: the button caption reads "Show next
// verb". When the current question is shown, its untrimmed text is saved in
// typedSaved. Returns True when an earlier question is now shown.
bool ReviewLast(bool reviewing, const QString& boxText, QString& typedSaved);

// A text with the caret position to give to the box.
struct BoxEdit {
    QString text;
    int caret = 0;
};

// Quick add: the caption goes in at the caret (a selection is not
// replaced); the caret stands after it.
BoxEdit QuickAdd(const QString& text, int caret, const QString& caption);

// "Add first verb" on the question shown: the first verb and its space go in
// front of the text; its first part scores 0 when unscored.
BoxEdit AddFirstVerb(const QString& text);
// "Add infinitive": appended after one space, or for an empty text (spaces
// only included) a space and the infinitive with the caret at 0; the second
// part scores 0 when unscored.
BoxEdit AddInfinitive(const QString& text);

// The running score of the "Current score" box for question n.
QString ScoreText(int n, bool linked);

// The final message: "Your score is 14 out of 20".
QString FinalMessage();

// The marks beside the answer box for the question shown.
enum class Mark {
    None,
    Tick,
    Cross
};
struct Marks {
    bool blank = true;        // question unscored: nothing is drawn
    Mark first = Mark::None;  // verb test: the only mark
    Mark second = Mark::None; // linked test: the infinitive's slot
    QString score;            // "0", "1"; linked "1/-", "0/0" ...
};
Marks MarksFor(int q, const QString& boxText, bool linked);

} // namespace OneAtATime
