#pragma once
// The program told to end with no question answered: a termination signal
// (SIGTERM, SIGHUP, SIGINT), the desktop session's save request before it
// ends and the session's end itself, or the X server gone. The settings are saved as closing saves them, with no question;
// where the settings file must not be written over or cannot be written,
// this run's settings go to the ".new" beside it, else the error output
// says what is lost. A list being edited and not saved is kept beside the
// saved lists under a name that says it was not saved (or, where no slot
// is free, the error output names it): where the program ends, in the run
// too; at a save request that may not end it (a logout the learner may
// cancel, a session manager's checkpoint), in the file alone, the editor
// left as it was, so that the run's next save writes the file without it.
// A test, puzzle or game not finished is dropped. A signal and the
// session's end then end the program; after the save request the session
// decides; with the X server gone the toolkit ends it, and nothing is
// shown. A session manager that goes away leaves the program running.

class QGuiApplication;

namespace SessionEnd {

// Call once, after the application object exists.
void Install(QGuiApplication& app);

// The session's part of Install alone: its save request, its end, and its
// manager going away.
void FollowSession(QGuiApplication& app);

// Whether the program ends after the save: a signal's end, or the session
// manager's save request, after which it may go on.
enum class Ending { Ends,
                    MayGoOn };

// The list being edited kept, the settings saved, with no question.
void SaveWithoutQuestion(Ending ending);

// What a signal and the session's end do: the settings saved, the event
// loops left.
void EndOnSignal();

// What the X server's end does before the toolkit ends the program: the
// settings saved, nothing written after.
void EndWithTheDisplay();

// Held by the window's own confirmed close as it ends the program, so that
// its end is not taken for the session's.
class OwnEnd {
public:
    OwnEnd();
    ~OwnEnd();
    OwnEnd(const OwnEnd&) = delete;
    OwnEnd& operator=(const OwnEnd&) = delete;
};

} // namespace SessionEnd
