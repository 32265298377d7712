#include "ui/window/SessionEnd.h"

#include "settings/Preferences.h"
#include "ui/shell/QuitSignals.h"

#include <QGuiApplication>
#include <QSessionManager>

namespace SessionEnd {

void Install(QGuiApplication& app)
{
    QuitSignals::Install([](int) { EndOnSignal(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                     [](QSessionManager&) { Preferences::WriteWithoutQuestion(); });
}

void EndOnSignal()
{
    Preferences::WriteWithoutQuestion();
    // Nothing is written after this: a question open as the signal came
    // closes without an answer, and what its caller goes on to do (a list
    // deleted, say) must not reach the file.
    Preferences::ProgramOK = false;
    // Not quit(): that closes the window, and closing asks its questions.
    QCoreApplication::exit(0);
}

} // namespace SessionEnd
