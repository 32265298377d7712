#include "engine/VerbList.h"
#include "ui/AppInfo.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    VerbList::BuildTable();
    QWidget w;
    w.setWindowTitle(QString::fromUtf8(AppInfo::Title));
    w.resize(800, 578);
    w.show();
    return app.exec();
}
