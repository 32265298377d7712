// A message box the learner must answer stays on top of the program's
// windows: where the screen changes while it is open, help's small window
// does not stand over it. One that help would open waits, hidden, until
// the box is answered, and is then placed for the page; one open before
// the box came is moved, but not raised over it. A box that takes the
// keyboard from a page the learner scrolled leaves the page where it was.

#include "HelpFixture.h"
#include "help/HelpPageView.h"
#include "help/HelpPlacement.h"
#include "help/SmallWindowPlace.h"
#include "ui/messages/Messages.h"
#include "ui/shell/Screen.h"

#include <QMessageBox>
#include <QScrollBar>
#include <QTimer>

namespace {

QString Where(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

// Counts the requests to raise a window (each sends it a change of its
// stacking order).
struct Raises : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::ZOrderChange) ++count;
        return false;
    }
};

} // namespace

class UnderDialogsTest : public QObject {
    Q_OBJECT
    HelpFixture f;

private slots:
    void cleanup() { f.tearDown(); }

    void theSmallWindowStaysUnderAnOpenMessageBox_data()
    {
        QTest::addColumn<QRect>("screen");    // the screen help is opened on
        QTest::addColumn<QRect>("changed");   // the screen changed to while the box is open
        QTest::addColumn<bool>("smallFirst"); // the small window open before the box
        QTest::newRow("the pane open, the screen then too short for it")
            << QRect(0, 0, 1366, 768) << QRect(0, 0, 800, 400) << false;
        QTest::newRow("the pane open, a wide screen made short")
            << QRect(0, 0, 1920, 1080) << QRect(0, 0, 1024, 410) << false;
        QTest::newRow("the small window open, the screen shorter still")
            << QRect(0, 0, 800, 400) << QRect(0, 0, 800, 380) << true;
    }

    void theSmallWindowStaysUnderAnOpenMessageBox()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, changed);
        QFETCH(bool, smallFirst);
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')).remove(QLatin1Char(','));
        const QSize size = screen.height() >= 700 ? QSize(1000, 678) : QSize(800, 578);
        WndMain* w = f.start(screen, screen.left() + 20, screen.top() + 20, size.width(), size.height());
        QVERIFY(w);
        f.pressHelp();
        QCOMPARE(SmallHintsShown(), smallFirst);
        QCOMPARE(HintsExist() && wndHints()->isVisible(), !smallFirst);
        Raises raises;
        wndHintsSmall()->installEventFilter(&raises);

        Preferences::SetMessageHook({}); // the real box
        bool shown = false, helpOpen = false, smallVisible = false;
        int raisedUnderTheBox = 0;
        QTimer::singleShot(0, w, [&] {
            QWidget* box = nullptr;
            TestTime::WaitFor([&] {
                box = QApplication::activeModalWidget();
                return box && box->isVisible();
            });
            if (!box || !box->isVisible()) return;
            shown = true;
            const int before = raises.count;
            f.changeArea(changed);
            helpOpen = SmallHintsShown();
            smallVisible = wndHintsSmall()->isVisible();
            raisedUnderTheBox = raises.count - before;
            f.saveWithPane(QStringLiteral("underdialogs-%1-box-open").arg(name));
            qobject_cast<QDialog*>(box)->reject();
        });
        Preferences::OKCancelMessage(QStringLiteral("Confirmation : Start without finishing the verb test ?"),
                                     QStringLiteral("Press 'Cancel' to cancel the start request."), true);
        QVERIFY2(shown, "the message box never showed");
        QVERIFY2(helpOpen, "help closed by the change");
        // Not shown over the box: waiting, or under it as it was.
        QCOMPARE(smallVisible, smallFirst);
        QCOMPARE(raisedUnderTheBox, 0);

        // Answered: the small window shown, placed on the page as it stands.
        HelpFixture::Settle();
        QTRY_VERIFY_WITH_TIMEOUT(wndHintsSmall()->isVisible(), TestTime::Ms(5000));
        f.saveWithPane(QStringLiteral("underdialogs-%1-answered").arg(name));
        const QRect small = wndHintsSmall()->geometry();
        const HelpPlacement::PageView page = HelpPageView::Of(*w);
        QVERIFY2(changed.contains(small), qPrintable(Where(small)));
        QVERIFY2(!HelpPlacement::CoversAMainButton(small, SmallFrame(), page), qPrintable(Where(small)));
        QVERIFY2(!HelpPlacement::CoversTheWork(small, SmallFrame(), page), qPrintable(Where(small)));
        wndHintsSmall()->removeEventFilter(&raises);
        HelpFixture::ClickButton(wndHintsSmall()->bnClose);
        QVERIFY(!SmallHintsShown());
    }

    // The list editor at 800 x 400, scrolled by the learner to its foot
    // (the lists' tops out of view), a name typed; "Return without saving
    // changes" asks first, and the learner cancels: the page stays at its
    // foot, the name box and the buttons where the learner left them.
    void aBoxAnsweredLeavesThePageWhereTheLearnerScrolledIt()
    {
        WndMain* w = f.start(QRect(0, 0, 800, 400), 0, 0, 800, 578);
        QVERIFY(w);
        f.pressHelp();
        QVERIFY(SmallHintsShown());
        f.openArea(5);
        HelpFixture::ClickButton(w->cl0bnTop(0));
        QCOMPARE(w->ThisScreen, int(Screen::ListEditor));
        auto* bar = w->findChild<QScrollBar*>(QStringLiteral("PageScrollBar"));
        QVERIFY(bar && bar->isVisible());
        bar->setValue(bar->maximum());
        HelpFixture::Settle();
        const int foot = bar->value();
        QVERIFY(foot > 0);

        EditField* name = w->vtEdit(TextBox::ListName);
        QTest::mouseClick(name, Qt::LeftButton, Qt::NoModifier, QPoint(name->width() / 2, name->height() / 2));
        QTest::keyClicks(name, QStringLiteral("Mis Verbos"));
        HelpFixture::Settle();
        QCOMPARE(bar->value(), foot);

        Preferences::SetMessageHook({}); // the real box
        bool shown = false;
        QTimer::singleShot(0, w, [&] {
            QWidget* box = nullptr;
            TestTime::WaitFor([&] {
                box = QApplication::activeModalWidget();
                return box && box->isVisible();
            });
            if (!box || !box->isVisible()) return;
            shown = true;
            HelpFixture::Settle();
            qobject_cast<QDialog*>(box)->reject();
        });
        HelpFixture::ClickButton(w->cl1bnCancel);
        QVERIFY2(shown, "the message box never showed");
        HelpFixture::Settle();
        QTRY_VERIFY_WITH_TIMEOUT(wndHintsSmall()->isVisible(), TestTime::Ms(5000));
        f.saveWithPane(QStringLiteral("underdialogs-list-editor-cancelled"));
        QCOMPARE(w->ThisScreen, int(Screen::ListEditor));
        QCOMPARE(name->Text(), QStringLiteral("Mis Verbos"));
        QCOMPARE(bar->value(), foot);
    }
};

HELP_TEST_MAIN(UnderDialogsTest)
#include "underdialogs_test.moc"
