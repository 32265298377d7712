#include "ui/window/SessionEnd.h"

#include "settings/Preferences.h"
#include "ui/layout/WndMain.h"
#include "ui/shell/QuitSignals.h"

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
} // namespace

void Install(QGuiApplication& app)
{
    QuitSignals::Install([](int) { EndOnSignal(); });
    // The session manager asks for a save before a logout, which may yet be
    // cancelled, and at its checkpoints: the program may go on after it.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [](QSessionManager&) { SaveWithoutQuestion(Ending::MayGoOn); });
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
    w->LeaveListEditor();
    if (!Preferences::WriteWithoutQuestion(&list)) tellLost(w->ListBeingEditedLost());
    Preferences::CustomListNo = chosenNo;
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
