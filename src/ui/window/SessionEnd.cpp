#include "ui/window/SessionEnd.h"

#include "settings/Preferences.h"
#include "ui/layout/WndMain.h"
#include "ui/shell/DisplayLoss.h"
#include "ui/shell/QuitSignals.h"
#include "ui/shell/SessionLink.h"

#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>

#include <cstdio>

namespace SessionEnd {

namespace {
void tellLost(const QString& lost)
{
    if (lost.isEmpty()) return;
    std::fputs(lost.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

// Set while the window's own confirmed close ends the program.
bool ownEnd = false;

// The session manager ends the program by asking the application to quit,
// which would close the window as the learner's close does, questions and
// all. A quit the window did not ask for while it stands is the session's
// end: it ends the program as a signal does.
class SessionsEnd : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::Quit || watched != QCoreApplication::instance() || ownEnd) return false;
        WndMain* w = ExistingMainWindow();
        if (!w || !w->isVisible()) return false;
        EndOnSignal();
        return true;
    }
};
} // namespace

OwnEnd::OwnEnd() { ownEnd = true; }
OwnEnd::~OwnEnd() { ownEnd = false; }

void Install(QGuiApplication& app)
{
    QuitSignals::Install([](int) { EndOnSignal(); });
    FollowSession(app);
    // The X server gone: the toolkit ends the program; the run is kept
    // first, as a signal keeps it.
    DisplayLoss::Install([] { EndWithTheDisplay(); });
}

void FollowSession(QGuiApplication& app)
{
    // The session manager asks for a save before a logout, which may yet be
    // cancelled, and at its checkpoints: the program may go on after it.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [](QSessionManager&) { SaveWithoutQuestion(Ending::MayGoOn); });
    app.installEventFilter(new SessionsEnd(&app));
    // A session manager that goes away leaves the program as if none had
    // been there.
    SessionLink::Install();
}

void SaveWithoutQuestion(Ending ending)
{
    if (!Preferences::ProgramOK) return;
    WndMain* w = ExistingMainWindow();
    if (ending == Ending::Ends) {
        // The list being edited joins the lists the settings keep; where it
        // cannot, the error output says so.
        if (w) tellLost(w->KeepListBeingEdited());
        Preferences::WriteWithoutQuestion();
        return;
    }
    // The program may go on: the list being edited goes to the file alone,
    // with the list chosen as the editor opened chosen there, and the editor
    // stays as it was.
    Preferences::ListForTheFile list;
    if (!w || !w->ListBeingEdited(list)) {
        Preferences::WriteWithoutQuestion();
        return;
    }
    const int chosenNo = Preferences::CustomListNo;
    w->GiveChoiceBackFromEditor();
    if (!Preferences::WriteWithoutQuestion(&list)) tellLost(w->ListBeingEditedLost());
    // The run goes on with the editor's own choice: none, for a new list
    // or a copy.
    Preferences::CustomListNo = chosenNo;
}

void EndWithTheDisplay()
{
    SaveWithoutQuestion(Ending::Ends);
    // Nothing is written after this: the toolkit ends the program as this
    // returns.
    Preferences::ProgramOK = false;
}

void EndOnSignal()
{
    SaveWithoutQuestion(Ending::Ends);
    // Nothing is written after this: a question open as the signal came
    // closes without an answer, and what its caller goes on to do (a list
    // deleted, say) must not reach the file.
    Preferences::ProgramOK = false;
    // Not quit(): that closes the window, and closing asks its questions.
    QCoreApplication::exit(0);
}

} // namespace SessionEnd
