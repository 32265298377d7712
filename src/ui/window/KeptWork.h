#pragma once
// Work left half-done through the top bar: a verb test, a crossword or word
// search, or a word game stays as the learner left it, and the area's button
// brings it back; finished work is not kept, and its area opens on its first
// screen. One unfinished activity is kept at a time, so starting another
// one elsewhere replaces it; the setup page's Start asks first, and so does
// closing the window. Work not begun (nothing typed, chosen or moved) and
// work finished go without a question (WorkStage).

#include "ui/shell/WorkStage.h"

#include <QString>

class WndMain;

namespace KeptWork {

// The top-bar button (0 Verb Tests, 1 Linked Verbs, 3 Crosswords, 4 Word
// Games) of the area whose work a screen shows; -1 for any other screen.
int AreaOf(int screen);

// The work a screen shows, in the learner's words ("crossword"); "" for a
// screen that shows none.
QString NameOf(int screen);

// The question asked before Start replaces kept work: its message and
// explanation, for the work on `screen` kept in the area whose button is
// captioned `areaCaption`.
struct Question {
    QString message;
    QString explanation;
};
Question QuestionFor(int screen, const QString& areaCaption);

// The question asked before closing the window drops the unfinished work on
// `screen`.
Question CloseQuestionFor(int screen);

// How far the work on `screen` has come: begun once the learner typed,
// chose or moved something in it; finished once every answer is given and
// marked, the grid filled, every word found, the board full.
WorkStage Stage(const WndMain& w, int screen);

// Called by the top bar before it leaves the current screen, and by
// "Change options" under the translation grid, a puzzle or a word game: the
// work the screen shows, if any, is kept, with how far it had come; work
// finished is not kept (nothing is then kept at all).
void Leave(WndMain& w);

// Called by the top bar for the area button `area` once the mode flags and
// the highlighted button are set: when the area's work is kept, shows it
// as it was left and returns True; False leaves the switch to the caller.
bool Resume(WndMain& w, int area);

// Called by the setup page's Start once the new activity is checked and
// made, just before it replaces the current one: with work begun and not
// finished kept, asks whether to drop it. False for Cancel; True when
// nothing is kept, the work kept is not begun or finished, or the learner
// agreed (the work is then no longer kept).
bool ConfirmReplace(WndMain& w);

// Called as the window closes: with work begun and not finished on the
// screen or kept, asks whether to close without finishing it. False for
// Cancel.
bool ConfirmClose(WndMain& w);

// The screen of the work kept, -1 when none.
int KeptScreen(const WndMain& w);

} // namespace KeptWork
