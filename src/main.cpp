#include "help/HelpWindows.h"
#include "settings/Preferences.h"
#include "ui/shell/AppInfo.h"
#include "ui/layout/WndMain.h"
#include "ui/shell/ControlsReady.h"
#include "ui/shell/OneCopy.h"
#include "ui/shell/StartupBuild.h"
#include "ui/window/SessionEnd.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The verb table needs nothing but the verb records: it is built on a
    // worker thread while the window comes up. Wanted from here on, so that
    // anything that reads it before the worker starts builds it on the spot.
    StartupBuild::StartBuilding(VerbList::TableGate::Where::FirstReader);
    QApplication app(argc, argv);
    AppInfo::ApplyLook(app);
    // One copy runs per settings file: a second start brings the first
    // window to the front and ends.
    OneCopy oneCopy(Preferences::PreferencesFilePath());
    switch (oneCopy.Begin()) {
    case OneCopy::Start::HandedOver: return 0;
    case OneCopy::Start::Blocked: oneCopy.TellBlocked(); return 1;
    case OneCopy::Start::Alone: break;
    }
    // A termination signal or the session's end saves the settings.
    SessionEnd::Install(app);
    HelpWindows::Install();
    // The window comes up with the pages it opens on; the others follow
    // right after its first paint.
    ControlsReady::DeferHiddenPages(true);
    WndMain* window = wndMain();
    oneCopy.RaiseOnRequest(window);
    StartupBuild::BuildOnWorker();
    window->show();
    const int status = app.exec();
    // Never end while the worker may still be writing the table.
    StartupBuild::Ensure();
    return status;
}
