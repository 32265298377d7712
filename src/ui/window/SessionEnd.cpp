#include "ui/window/SessionEnd.h"

#include "settings/Preferences.h"
#include "ui/layout/WndMain.h"
#include "ui/shell/QuitSignals.h"

#include <QGuiApplication>
#include <QSessionManager>

#include <cstdio>

namespace SessionEnd {

void Install(QGuiApplication& app)
{
    QuitSignals::Install([](int) { EndOnSignal(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [](QSessionManager&) { SaveWithoutQuestion(); });
}

void SaveWithoutQuestion()
{
    if (!Preferences::ProgramOK) return;
    // The list being edited joins the lists the settings keep; where it
    // cannot, the error output says so.
    if (WndMain* w = ExistingMainWindow()) {
        const QString lost = w->KeepListBeingEdited();
        if (!lost.isEmpty()) {
            std::fputs(lost.toLocal8Bit().constData(), stderr);
            std::fflush(stderr);
        }
    }
    Preferences::WriteWithoutQuestion();
}

void EndOnSignal()
{
    SaveWithoutQuestion();
    // Nothing is written after this: a question open as the signal came
    // closes without an answer, and what its caller goes on to do (a list
    // deleted, say) must not reach the file.
    Preferences::ProgramOK = false;
    // Not quit(): that closes the window, and closing asks its questions.
    QCoreApplication::exit(0);
}

} // namespace SessionEnd
