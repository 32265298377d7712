#pragma once
// The program told to end with no question answered: a termination signal
// (SIGTERM, SIGHUP, SIGINT), or the desktop session's save request before
// it ends. The settings are saved as closing saves them, with no question;
// where the settings file must not be written over or cannot be written,
// this run's settings go to the ".new" beside it, else the error output
// says what is lost. A list being edited and not saved is kept beside the
// saved lists under a name that says it was not saved (or, where no slot
// is free, the error output names it): where the program ends, in the run
// too; at a save request that may not end it (a logout the learner may
// cancel, a session manager's checkpoint), in the file alone, the editor
// left as it was, so that the run's next save writes the file without it.
// A test, puzzle or game not finished is dropped. A signal then ends the
// program; the session's end leaves that to the session.

class QGuiApplication;

namespace SessionEnd {

// Call once, after the application object exists.
void Install(QGuiApplication& app);

// Whether the program ends after the save: a signal's end, or the session
// manager's save request, after which it may go on.
enum class Ending { Ends,
                    MayGoOn };

// The list being edited kept, the settings saved, with no question.
void SaveWithoutQuestion(Ending ending);

// What a signal does: the settings saved, the event loops left.
void EndOnSignal();

} // namespace SessionEnd
