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
    // Not quit(): that closes the window, and closing asks its questions.
    QCoreApplication::exit(0);
}

} // namespace SessionEnd
