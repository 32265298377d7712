#include "help/HelpWindows.h"
#include "ui/AppInfo.h"
#include "ui/layout/WndMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    AppInfo::ApplyLook(app);
    HelpWindows::Install();
    wndMain()->show();
    return app.exec();
}
