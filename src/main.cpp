#include "help/HelpWindows.h"
#include "ui/AppInfo.h"
#include "ui/layout/WndMain.h"
#include "ui/shell/ControlsReady.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    AppInfo::ApplyLook(app);
    HelpWindows::Install();
    // The window comes up with the pages it opens on; the others follow
    // right after its first paint.
    ControlsReady::DeferHiddenPages(true);
    wndMain()->show();
    return app.exec();
}
