// A dialog open over a change of the screen is brought within the new work
// area, and stays there whatever order the window manager's answers come
// in: a screen's size changes first and the manager's task bar takes its
// part a moment later, so the dialog is placed twice, the window manager
// moving it meanwhile.
#include "ui/shell/DialogsOnScreen.h"
#include "ui/shell/WindowOnScreen.h"

#include <QDialog>
#include <QWindow>
#include <QtTest>

namespace {

QString Where(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

} // namespace

class DialogsOnScreenTest : public QObject {
    Q_OBJECT

private slots:
    // The screen shrinks from 1920 x 1080 to 800 x 400; the dialog is
    // brought within the whole screen, then within the area the task bar
    // leaves (800 x 380). Between the two the window manager may move the
    // dialog on its own (as fluxbox does with a window whose middle the
    // smaller screen left out), before it takes the program's first
    // request: the window system then has the dialog within the area while
    // the request for the whole screen's place is still on its way, and
    // lands after. What the program last asked for must lie within the
    // area as much as where the dialog stands.
    void aDialogEndsWithinTheLastArea_data()
    {
        QTest::addColumn<QRect>("start");
        QTest::addColumn<QRect>("manager"); // its own move; empty for none
        QTest::addColumn<bool>("heard");    // the toolkit heard of it before the second area
        QTest::addColumn<QRect>("expected");
        const QRect centred(703, 441, 513, 158);
        QTest::newRow("no move of the manager's") << centred << QRect() << false << QRect(287, 222, 513, 158);
        QTest::newRow("the manager's move on top of a request on its way")
            << centred << QRect(10, 10, 513, 158) << false << QRect(10, 10, 513, 158);
        QTest::newRow("the manager's move, heard of") << centred << QRect(10, 10, 513, 158) << true
                                                      << QRect(10, 10, 513, 158);
        QTest::newRow("already within both areas") << QRect(100, 50, 513, 158) << QRect() << false
                                                   << QRect(100, 50, 513, 158);
    }

    void aDialogEndsWithinTheLastArea()
    {
        QFETCH(QRect, start);
        QFETCH(QRect, manager);
        QFETCH(bool, heard);
        QFETCH(QRect, expected);
        const QRect whole(0, 0, 800, 400), lessTheTaskBar(0, 0, 800, 380);
        QDialog box;
        box.setFixedSize(start.size());
        box.setGeometry(start);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTRY_COMPARE(StandsAt(&box), start);

        KeepWithin(&box, whole);
        if (!manager.isNull()) {
            // The window system reports the manager's move; the widget hears
            // of it with a later event.
            box.windowHandle()->setGeometry(manager);
            if (heard) QTRY_COMPARE(box.geometry(), manager);
        }
        KeepWithin(&box, lessTheTaskBar);
        // The place the program last asked for, which the window manager
        // takes last.
        QVERIFY2(lessTheTaskBar.contains(box.geometry()), qPrintable(Where(box.geometry())));
        QCOMPARE(box.geometry(), expected);
        QTRY_COMPARE(StandsAt(&box), expected);
    }
};

QTEST_MAIN(DialogsOnScreenTest)
#include "dialogs_on_screen_test.moc"
