#include "help/HelpWindows.h"
#include "ui/AppInfo.h"
#include "ui/layout/WndMain.h"
#include "ui/shell/ControlsReady.h"
#include "ui/shell/TableReady.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The verb table needs nothing but the verb records: it is built on a
    // worker thread while the window comes up.
    TableReady::StartBuilding();
    QApplication app(argc, argv);
    AppInfo::ApplyLook(app);
    HelpWindows::Install();
    // The window comes up with the pages it opens on; the others follow
    // right after its first paint.
    ControlsReady::DeferHiddenPages(true);
    wndMain()->show();
    const int status = app.exec();
    // Never end while the worker may still be writing the table.
    TableReady::Ensure();
    return status;
}
