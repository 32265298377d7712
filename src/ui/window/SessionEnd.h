#pragma once
// The program told to end with no question answered: a termination signal
// (SIGTERM, SIGHUP, SIGINT) or the desktop session's end. The settings are
// saved as closing saves them, with no question: a list being edited and
// not saved is kept beside the saved lists under a name that says it was
// not saved (or, where no slot is free, the error output names it); a
// test, puzzle or game not finished is dropped; where the settings file
// must not be written over, this run's settings go to a new file beside
// it. A signal then ends the program; the session's end leaves that to the
// session.

class QGuiApplication;

namespace SessionEnd {

// Call once, after the application object exists.
void Install(QGuiApplication& app);

// The list being edited kept, the settings saved, with no question.
void SaveWithoutQuestion();

// What a signal does: the settings saved, the event loops left.
void EndOnSignal();

} // namespace SessionEnd
