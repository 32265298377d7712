// The docked help pane inside the main window and the small help window,
// opened by the Help button of the real main window: the sizes the button
// gives, the page of each screen, paging, activation and closing, with the
// learner's window given back.

#include "../support/DrawnTexts.h"
#include "HelpFixture.h"
#include "help/HelpModel.h"
#include "help/HelpPageView.h"
#include "help/HelpPlacement.h"
#include "generate/VerbTestData.h"
#include "ui/pages/verbtests/QuestionPage.h"
#include "ui/shell/Graphics.h"
#include "ui/shell/HelpHooks.h"
#include "ui/shell/Screen.h"
#include "ui/shell/WindowFit.h"
#include "ui/shell/WindowFrame.h"

#include <QScreen>
#include <QDeadlineTimer>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>

class HelpWindowsTest : public QObject {
    Q_OBJECT
    HelpFixture f;

private slots:
    void cleanup() { f.tearDown(); }

    // The pane inside the window along its foot, as wide as it; the window
    // made taller for it, or as tall as the screen holds with a page of 600
    // or more, and moved up where the screen needs it; a pane of 130 where
    // that leaves less. Paging, the accents page and the screen's page as
    // the learner moves on; closing gives back the window as it was.
    void thePaneOpensInsideTheWindow_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<int>("pane");
        QTest::addColumn<QRect>("withHelp");
        QTest::newRow("room for both") << QRect(0, 22, 1600, 1000) << QRect(100, 100, 1000, 578) << 200
                                       << QRect(100, 100, 1000, 778);
        // Without a window manager, a window within 22 pixels of the area's
        // foot stands on it, as the window keeps itself on the screen.
        QTest::newRow("shortened and moved up") << QRect(0, 22, 1600, 900) << QRect(50, 100, 900, 778) << 200
                                                << QRect(50, 55, 900, 867);
        QTest::newRow("pane 150") << QRect(0, 0, 1600, 800) << QRect(10, 30, 900, 678) << 150
                                  << QRect(10, 33, 900, 767);
        QTest::newRow("pane 130 on a laptop") << QRect(100, 0, 1366, 768) << QRect(283, 45, 1000, 678) << 130
                                              << QRect(283, 33, 1000, 735);
    }

    void thePaneOpensInsideTheWindow()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, window);
        QFETCH(int, pane);
        QFETCH(QRect, withHelp);
        WndMain* w = f.start(screen, window.left(), window.top(), window.width(), window.height());
        QVERIFY(w);
        QCOMPARE(w->geometry(), window);
        f.pressHelp();
        WndHints* hints = wndHints();
        QVERIFY(hints->isVisible());
        QVERIFY(!hints->isWindow());
        QVERIFY(!SmallHintsShown());
        QCOMPARE(w->geometry(), withHelp);
        QCOMPARE(hints->geometry(), QRect(0, withHelp.height() - pane, withHelp.width(), pane));
        // The page above it, clear of it.
        QCOMPARE(w->Pages->geometry().bottom() + 1, withHelp.height() - pane);
        QCOMPARE(w->learners.Normal(), window);
        QVERIFY(w->HintsShowing);
        QVERIFY(HelpFixture::Shows(hints, Screen::VerbTestSetup));
        QCOMPARE(hints->edHints->verticalScrollBar()->value(), 0);
        f.saveWithPane(QStringLiteral("help-docked-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));

        // Paging and the accents page.
        HelpFixture::ClickButton(hints->bnPrevNext[1]);
        HelpFixture::ClickButton(hints->bnPrevNext[1]);
        QVERIFY(HelpFixture::Shows(hints, Screen::VerbTestGrid));
        HelpFixture::ClickButton(hints->bnAccent);
        QVERIFY(HelpFixture::Shows(hints, HelpModel::AccentsPage));
        HelpFixture::ClickButton(hints->bnPrevNext[1]);
        QVERIFY(HelpFixture::Shows(hints, Screen::VerbTestSetup));
        HelpFixture::ClickButton(hints->bnPrevNext[0]);
        HelpFixture::ClickButton(hints->bnPrevNext[0]);
        QVERIFY(HelpFixture::Shows(hints, Screen::VerbSearch));

        // A screen change while help is active turns the pane at once.
        f.openArea(2);
        QCOMPARE(w->ThisScreen, Screen::Conjugation);
        QVERIFY(HelpFixture::Shows(hints, Screen::Conjugation));
        f.openArea(3);
        QVERIFY(HelpFixture::Shows(hints, Screen::CrosswordSetup));
        HelpFixture::ClickButton(hints->bnPrevNext[1]);
        QVERIFY(HelpFixture::Shows(hints, Screen::FreeCrossword));
        HelpFixture::ClickButton(hints->bnPrevNext[1]);
        QVERIFY(HelpFixture::Shows(hints, Screen::WordSearch));
        HelpFixture::ClickButton(hints->bnPrevNext[0]);
        QCOMPARE(hints->model.ThisHintsIdx, Screen::StandardCrossword);
        QVERIFY(HelpFixture::Shows(hints, Screen::FreeCrossword));

        // A new activation shows the current screen's page again; while
        // inactive, screen changes leave the page alone.
        hints->Event_Activate();
        QVERIFY(HelpFixture::Shows(hints, Screen::CrosswordSetup));
        hints->Event_Deactivate();
        QVERIFY(!w->HintsShowing);
        f.openArea(6);
        QVERIFY(HelpFixture::Shows(hints, Screen::CrosswordSetup));
        hints->Event_Activate();
        QVERIFY(HelpFixture::Shows(hints, Screen::Options));

        // Closed: the window as it was, its page the whole of it again.
        HelpFixture::ClickButton(hints->bnClose);
        QVERIFY(!hints->isVisible());
        QVERIFY(!w->HintsShowing);
        QCOMPARE(w->geometry(), window);
        QCOMPARE(w->Pages->geometry(), QRect(0, 60, window.width(), window.height() - 60));
    }

    // What the learner does to the window with the pane open is the
    // learner's: a move keeps the learner's size at the new place, a resize
    // the window less the pane; a second press of Help, or a maximise the
    // learner undoes, changes nothing of it. The settings keep that window
    // while help is open, and closing help gives it back.
    void theLearnersChangesWithHelpOpen_data()
    {
        QTest::addColumn<QString>("act");
        QTest::addColumn<QRect>("closed");
        const QRect window(100, 100, 1000, 678); // 878 high with the pane
        QTest::newRow("untouched") << QString() << window;
        QTest::newRow("Help pressed again") << QStringLiteral("again") << window;
        QTest::newRow("moved") << QStringLiteral("move") << QRect(150, 60, 1000, 678);
        QTest::newRow("resized") << QStringLiteral("resize") << QRect(100, 100, 1200, 700);
        QTest::newRow("moved, then Help pressed again") << QStringLiteral("move again") << QRect(150, 60, 1000, 678);
        QTest::newRow("maximised and restored") << QStringLiteral("maximise") << window;
        // Shorter than the window can be once the pane's room goes: as
        // short as it can be.
        QTest::newRow("resized to a page under 578") << QStringLiteral("shrink") << QRect(100, 100, 1000, 578);
    }

    void theLearnersChangesWithHelpOpen()
    {
        QFETCH(QString, act);
        QFETCH(QRect, closed);
        WndMain* w = f.start(QRect(0, 0, 1600, 1200), 100, 100, 1000, 678);
        QVERIFY(w);
        f.pressHelp();
        QCOMPARE(w->geometry(), QRect(100, 100, 1000, 878));
        if (act.startsWith(QLatin1String("move"))) w->setGeometry(QRect(150, 60, 1000, 878));
        if (act == QLatin1String("resize")) w->setGeometry(QRect(100, 100, 1200, 900));
        if (act == QLatin1String("shrink")) w->setGeometry(QRect(100, 100, 1000, 650));
        if (act.endsWith(QLatin1String("again"))) f.pressHelp();
        if (act == QLatin1String("maximise")) {
            w->showMaximized();
            QTRY_VERIFY(w->isMaximized());
            QCOMPARE(wndHints()->geometry().bottom(), w->height() - 1);
            w->showNormal();
            QTRY_VERIFY(!w->isMaximized());
        }
        HelpFixture::Settle();
        QVERIFY(wndHints()->isVisible());
        QCOMPARE(wndHints()->geometry().bottom(), w->height() - 1);
        QCOMPARE(w->learners.Normal(), closed);
        HelpFixture::ClickButton(wndHints()->bnClose);
        QCOMPARE(w->geometry(), closed);
    }

    // Help closed while the window is maximised: it stays maximised, and the
    // restore that comes later gives back the learner's window, not the one
    // help made taller for the pane, which the window manager restores.
    void aRestoreAfterHelpClosedGivesBackTheLearnersWindow()
    {
        const QRect window(100, 100, 1000, 678);
        WndMain* w = f.start(QRect(0, 0, 1600, 1200), window.left(), window.top(), window.width(), window.height());
        QVERIFY(w);
        f.pressHelp();
        QCOMPARE(w->height(), 878);
        w->showMaximized();
        QTRY_VERIFY(w->isMaximized());
        HelpFixture::ClickButton(wndHints()->bnClose);
        QVERIFY(w->isMaximized());
        w->showNormal();
        QTRY_VERIFY(!w->isMaximized());
        HelpFixture::Settle();
        QCOMPARE(w->geometry(), window);
        // Once only: the learner's own maximise and restore later are the
        // window manager's to give back.
        w->setGeometry(QRect(120, 80, 900, 700));
        HelpFixture::Settle();
        w->showMaximized();
        QTRY_VERIFY(w->isMaximized());
        w->showNormal();
        QTRY_VERIFY(!w->isMaximized());
        HelpFixture::Settle();
        QCOMPARE(w->geometry(), QRect(120, 80, 900, 700));
    }

    // The learner's window is one record: help opened and closed, pressed
    // again, maximises and restores, screens changed with the window
    // maximised or in steps, and a window manager's late answers to what
    // the program asked (help's window given back by the restore, the
    // window fitted to a screen that has gone) all leave it, and the
    // window comes back as the learner had it, in the settings too.
    void theLearnersWindowSurvivesEverySequence_data()
    {
        QTest::addColumn<QStringList>("acts");
        const auto row = [](const char* name, const char* acts) {
            QTest::newRow(name) << QString::fromLatin1(acts).split(QLatin1Char(' '));
        };
        row("help, maximise, close, restore", "help maximise close restore");
        row("help, maximise, close, restore, help's window late", "help maximise close restore late-help");
        row("help, maximise, help again, close, restore", "help maximise help close restore");
        row("help, maximise, screen changes, close, restore",
            "help maximise area:1366x768 area:1920x1080 close restore");
        row("help, maximise, restore with help open, close", "help maximise restore close");
        row("screen shrunk in steps and grown back",
            "area:1366x768 area:1024x600 area:800x578 area:800x400 area:800x578 area:1024x600 area:1366x768 "
            "area:1920x1080");
        row("screen shrunk and grown, the last fit late",
            "area:1024x600 area:1920x1080 late-fit");
        row("screen shrunk with help open, grown back, closed", "help area:800x400 area:1920x1080 close");
    }

    void theLearnersWindowSurvivesEverySequence()
    {
        QFETCH(QStringList, acts);
        const QRect learners(100, 100, 1000, 678);
        WndMain* w = f.start(QRect(0, 0, 1920, 1080), learners.left(), learners.top(), learners.width(),
                             learners.height());
        QVERIFY(w);
        QRect helps, lastFit;
        for (const QString& act : acts) {
            if (act == QLatin1String("help")) {
                f.pressHelp();
                if (!w->isMaximized() && wndHints()->isVisible()) helps = w->geometry();
            } else if (act == QLatin1String("close")) {
                HintsWindow* shown = HelpFixture::Shown();
                QVERIFY(shown->isVisible());
                HelpFixture::ClickButton(shown->bnClose);
            } else if (act == QLatin1String("maximise")) {
                w->showMaximized();
                QTRY_VERIFY(w->isMaximized());
            } else if (act == QLatin1String("restore")) {
                w->showNormal();
                QTRY_VERIFY(!w->isMaximized());
            } else if (act == QLatin1String("late-help")) {
                // The window manager's restore lands after the program's
                // ask: the window help made, as it stood before the maximise.
                QVERIFY(!helps.isNull());
                w->setGeometry(helps);
            } else if (act == QLatin1String("late-fit")) {
                QVERIFY(!lastFit.isNull());
                w->setGeometry(lastFit);
            } else if (act.startsWith(QLatin1String("area:"))) {
                const QStringList wh = act.mid(5).split(QLatin1Char('x'));
                if (!w->isMaximized()) lastFit = w->geometry();
                f.changeArea(QRect(0, 0, wh[0].toInt(), wh[1].toInt()));
            }
            HelpFixture::Settle();
        }
        QTRY_COMPARE_WITH_TIMEOUT(w->geometry(), learners, TestTime::Ms(20000));
        QCOMPARE(w->learners.Normal(), learners);
        QVERIFY(Preferences::WritePreferences());
        QCOMPARE(QRect(Preferences::FormLeft, Preferences::FormTop, Preferences::FormWidth, Preferences::FormHeight),
                 learners);
    }

    // A maximised window stays maximised: the pane takes its foot, the page
    // above it, and closing leaves it maximised with the whole page.
    void aMaximisedWindowKeepsItsState()
    {
        WndMain* w = f.start(QRect(0, 0, 1600, 1200), 100, 100, 1000, 678);
        QVERIFY(w);
        w->showMaximized();
        QTRY_VERIFY(w->isMaximized());
        HelpFixture::Settle();
        const QRect maximised = w->geometry();
        const QRect page = w->Pages->geometry();
        f.pressHelp();
        QVERIFY(w->isMaximized());
        QCOMPARE(w->geometry(), maximised);
        const int pane = HelpPlacement::PaneWithin(maximised.height());
        QVERIFY(pane > 0);
        QCOMPARE(wndHints()->geometry(), QRect(0, maximised.height() - pane, maximised.width(), pane));
        QVERIFY(w->Pages->geometry().bottom() < maximised.height() - pane);
        HelpFixture::ClickButton(wndHints()->bnClose);
        QVERIFY(w->isMaximized());
        QCOMPARE(w->geometry(), maximised);
        QCOMPARE(w->Pages->geometry(), page);
    }

    // Stretched to fill the screen with help open, the window keeps the pane
    // at its foot, and the page above it keeps a test's buttons and the
    // answer box with the keyboard in view. On a netbook's screen the page
    // scrolls: the answer box and the question stay in view, the buttons
    // within the scroll.
    void aWindowFillingTheScreenKeepsTheTestInView_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("filled");
        QTest::addColumn<bool>("buttons"); // the buttons in view too
        QTest::newRow("1366 x 768") << QRect(100, 0, 1366, 768) << QRect(283, 45, 1000, 678)
                                    << QRect(100, 22, 1366, 746) << true;
        QTest::newRow("1920 x 1080") << QRect(100, 0, 1920, 1080) << QRect(560, 201, 1000, 678)
                                     << QRect(100, 22, 1920, 1058) << true;
        QTest::newRow("1024 x 600, the page scrolls") << QRect(100, 0, 1024, 600) << QRect(212, 22, 800, 578)
                                                      << QRect(100, 22, 1024, 578) << false;
    }

    void aWindowFillingTheScreenKeepsTheTestInView()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, window);
        QFETCH(QRect, filled);
        QFETCH(bool, buttons);
        WndMain* w = f.start(screen, window.left(), window.top(), window.width(), window.height(),
                             [] { Preferences::NoShowVOS = false; });
        QVERIFY(w);
        for (int t : {0, 1, 2})
            if (!w->vt0cbTense(t)->Value()) HelpFixture::Click(w->vt0cbTense(t));
        HelpFixture::Click(w->vt0rbTest(0));
        HelpFixture::ClickButton(w->vt0bnStart);
        QCOMPARE(w->ThisScreen, Screen::VerbTestOne);
        f.pressHelp();
        QVERIFY(wndHints()->isVisible());
        w->setGeometry(filled);
        HelpFixture::Settle();
        QCOMPARE(w->geometry(), filled);
        const QRect pane(wndHints()->mapToGlobal(QPoint(0, 0)), wndHints()->size());
        QCOMPARE(pane.bottom(), w->mapToGlobal(QPoint(0, w->height() - 1)).y());
        QCOMPARE(pane.width(), w->width());
        // The part of the window the page shows in.
        const QRegion mask = w->Pages->mask();
        const QRect shown = mask.isEmpty() ? w->Pages->rect() : mask.boundingRect();
        const QRect view(w->Pages->mapToGlobal(shown.topLeft()), shown.size());
        QVERIFY(view.bottom() < pane.top());
        QVERIFY(view.top() >= w->mapToGlobal(QPoint(0, 60)).y());
        const auto onScreen = [](const QWidget* c) { return QRect(c->mapToGlobal(QPoint(0, 0)), c->size()); };
        QStringList hidden;
        std::vector<const QWidget*> needed = {w->vtEdit(20)};
        if (buttons)
            for (int i = 2; i <= 7; ++i) needed.push_back(w->vt1bn(i));
        for (const QWidget* c : needed)
            if (!view.contains(onScreen(c)) || onScreen(c).intersects(pane)) hidden << c->objectName();
        f.saveWithPane(QStringLiteral("help-filled-") + QString::fromLatin1(QTest::currentDataTag()).left(10).replace(' ', '-'));
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QLatin1Char(' '))));
        // Typing goes on in the answer box.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->vtEdit(20)));
    }

    // The pane takes no keyboard: its buttons pressed, the answer box keeps
    // it, and what the learner types goes there.
    void typingGoesToThePageWithHelpOpen()
    {
        WndMain* w = f.start(QRect(0, 0, 1600, 1200), 100, 100, 1000, 678);
        QVERIFY(w);
        for (int t : {0, 1, 2})
            if (!w->vt0cbTense(t)->Value()) HelpFixture::Click(w->vt0cbTense(t));
        HelpFixture::Click(w->vt0rbTest(0));
        HelpFixture::ClickButton(w->vt0bnStart);
        EditField* answer = w->vtEdit(20);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(answer));
        f.pressHelp();
        WndHints* hints = wndHints();
        for (QAbstractButton* b : {static_cast<QAbstractButton*>(hints->bnPrevNext[1]),
                                   static_cast<QAbstractButton*>(hints->bnAccent),
                                   static_cast<QAbstractButton*>(hints->bnPrevNext[0])})
            HelpFixture::ClickButton(b);
        QTest::mouseClick(hints->edHints->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(answer));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ha"));
        QCOMPARE(answer->Text(), QStringLiteral("ha"));
    }

    // Nor does the small window, on a screen too short for the pane: none of
    // its controls can take the keyboard, clicks on its caption and text
    // leave it in the answer box, and what the learner types goes there.
    void theSmallWindowTakesNoKeyboard()
    {
        WndMain* w = f.start(QRect(0, 30, 800, 390), 0, 40, 800, 578);
        QVERIFY(w);
        for (int t : {0, 1, 2})
            if (!w->vt0cbTense(t)->Value()) HelpFixture::Click(w->vt0cbTense(t));
        HelpFixture::Click(w->vt0rbTest(0));
        HelpFixture::ClickButton(w->vt0bnStart);
        EditField* answer = w->vtEdit(20);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(answer));
        f.pressHelp();
        QVERIFY(SmallHintsShown());
        WndHintsSmall* small = wndHintsSmall();
        QStringList takers;
        QList<QWidget*> all = small->findChildren<QWidget*>();
        all.prepend(small);
        for (const QWidget* c : all)
            if (c->focusPolicy() != Qt::NoFocus)
                takers << QStringLiteral("%1 (%2)").arg(c->objectName(), QString::fromLatin1(c->metaObject()->className()));
        QVERIFY2(takers.isEmpty(), qPrintable(takers.join(QStringLiteral(", "))));
        for (QWidget* c : {static_cast<QWidget*>(small->edHead), small->edHints->viewport()}) {
            QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(c->width() / 2, c->height() / 2));
            HelpFixture::Settle();
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(answer));
        }
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ha"));
        QCOMPARE(answer->Text(), QStringLiteral("ha"));
    }

    void smallWindowOnAShortScreen()
    {
        // A panel of 30 pixels along the top of a screen 800 wide and 420
        // high: too narrow for a pane beside the window, too short for one
        // under it even with the window made shorter.
        WndMain* w = f.start(QRect(0, 30, 800, 390), 0, 40, 800, 578);
        QVERIFY(w);
        const QRect before = w->geometry();
        f.pressHelp();
        QVERIFY(SmallHintsShown());
        WndHintsSmall* small = wndHintsSmall();
        // Over the page under the top bar, the page scrolled as little as
        // brings "Start the test" into view below it.
        const QRect start(w->vt0bnStart->mapToGlobal(QPoint(0, 0)), w->vt0bnStart->size());
        const QRect view = w->geometry().adjusted(0, 60, 0, 0);
        QCOMPARE(small->geometry().size(), QSize(790, 200));
        QCOMPARE(small->geometry().left(), w->geometry().left() + 5);
        QCOMPARE(small->geometry().top(), view.top());
        QVERIFY(view.contains(start));
        QCOMPARE(start.bottom(), view.bottom());
        QVERIFY(!small->geometry().intersects(start));
        QVERIFY(HintsExist());
        QVERIFY(!wndHints()->isVisible());
        QCOMPARE(w->geometry(), before);
        QVERIFY(w->HintsShowing);
        QVERIFY(HelpFixture::Shows(small, Screen::VerbTestSetup));
        HelpFixture::SaveShot(small, QStringLiteral("help-small"));

        // The small window steps the docked window's page model and leaves
        // the docked window's own fields alone.
        const QString dockedHead = wndHints()->edHead->text();
        const QString dockedText = wndHints()->edHints->toPlainText();
        HelpFixture::ClickButton(small->bnPrevNext[0]);
        QVERIFY(HelpFixture::Shows(small, HelpModel::AccentsPage));
        QCOMPARE(wndHints()->model.ThisHintsIdx, HelpModel::AccentsPage);
        HelpFixture::ClickButton(small->bnPrevNext[0]);
        QVERIFY(HelpFixture::Shows(small, Screen::VerbSearch));
        HelpFixture::ClickButton(small->bnAccent);
        QVERIFY(HelpFixture::Shows(small, HelpModel::AccentsPage));
        QCOMPARE(wndHints()->edHead->text(), dockedHead);
        QCOMPARE(wndHints()->edHints->toPlainText(), dockedText);

        // A screen change turns the small window to the new screen's page;
        // "Next" then steps from it.
        f.openArea(4);
        QCOMPARE(w->ThisScreen, Screen::WordGameSetup);
        QVERIFY(HelpFixture::Shows(small, Screen::WordGameSetup));
        QCOMPARE(wndHints()->model.ThisHintsIdx, Screen::WordGameSetup);
        HelpFixture::ClickButton(small->bnPrevNext[1]);
        QVERIFY(HelpFixture::Shows(small, Screen::ScrambledWords));
        small->Event_Activate();
        QVERIFY(HelpFixture::Shows(small, Screen::WordGameSetup));

        // Button widths do not follow the main text size; the text does.
        const int closeWidth = small->bnClose->width();
        Preferences::MainFont = 22;
        small->resize(small->width() - 40, small->height());
        HelpFixture::Settle();
        QCOMPARE(small->bnClose->width(), closeWidth);
        QCOMPARE(small->edHints->font().pixelSize(), 22);
        QCOMPARE(small->bnPrevNext[1]->geometry().right(), small->width() - 1);
        HelpFixture::SaveShot(small, QStringLiteral("help-small-text22"));
        // The small window's activation sets the docked window's measuring size.
        small->Event_Activate();
        QCOMPARE(wndHints()->canvasFont.pixelSize(), 22);

        HelpFixture::ClickButton(small->bnClose);
        QVERIFY(!SmallHintsShown());
        QVERIFY(!w->HintsShowing);
        QCOMPARE(w->geometry(), before);
    }

    // 800 x 422, too short for any pane: the small window lies where it
    // hides none of the buttons a learner needs on each screen, on the setup
    // page "Start the test".
    void smallWindowLeavesTheMainButtonsVisible()
    {
        WndMain* w = f.start(QRect(0, 0, 800, 422), 0, 22, 800, 578);
        QVERIFY(w);
        f.pressHelp();
        QVERIFY(SmallHintsShown());
        WndHintsSmall* small = wndHintsSmall();
        const auto onScreen = [](const QWidget* c) { return QRect(c->mapToGlobal(QPoint(0, 0)), c->size()); };
        const auto clear = [&](std::initializer_list<const QWidget*> buttons) {
            for (const QWidget* b : buttons)
                if (small->geometry().intersects(onScreen(b))) return false;
            return true;
        };
        QVERIFY(clear({w->vt0bnStart}));
        // It lies below the top bar, the page scrolled to bring "Start the
        // test" into view beside it.
        QVERIFY(small->geometry().top() >= w->geometry().top() + 60);
        QVERIFY(w->geometry().adjusted(0, 60, 0, 0).contains(onScreen(w->vt0bnStart)));
        HelpFixture::SaveShot(w, QStringLiteral("help-small-1024-setup"));
        for (int t : {0, 1, 2})
            if (!w->vt0cbTense(t)->Value()) HelpFixture::Click(w->vt0cbTense(t));
        HelpFixture::Click(w->vt0rbTest(0));
        HelpFixture::ClickButton(w->vt0bnStart);
        QCOMPARE(w->ThisScreen, Screen::VerbTestOne);
        QVERIFY(clear({w->vt1bn(3), w->vt1bn(7)}));
        f.openArea(5);
        QCOMPARE(w->ThisScreen, Screen::CustomLists);
        QVERIFY(clear({w->cl0bnTop(0), w->cl0bnTop(1), w->cl0bnTop(2), w->cl0bnTop(3)}));
        f.openArea(6);
        QVERIFY(clear({w->op0bnSearch}));
        HelpFixture::ClickButton(w->op0bnSearch);
        QCOMPARE(w->ThisScreen, Screen::VerbSearch);
        // The search's box and buttons stand in the page's upper part: help
        // moves below them.
        QVERIFY(clear({w->vtEdit(21), w->op1bnSearch(0), w->op1bnSearch(1)}));
        QVERIFY(HelpFixture::Shows(small, Screen::VerbSearch));
        f.openArea(0);
        QVERIFY(clear({w->vt0bnStart}));
    }

    // 800 x 578, the screen no larger than the smallest window: the pane
    // takes the window's foot, and the page above it scrolls under the top
    // bar. Nothing the learner reads, types into or clicks on lies under
    // the pane; Tab and typing bring what has the keyboard into view, the
    // scroll bar and the wheel the rest; closing gives everything back.
    void aShortScreenScrollsThePageUnderThePane()
    {
        WndMain* w = f.start(QRect(0, 0, 800, 578), 0, 22, 800, 578, [] {
            Preferences::NoShowVOS = false;
            Preferences::MainFont = 14;
        });
        QVERIFY(w);
        const QRect before = w->geometry();
        for (int t : {0, 1, 2})
            if (!w->vt0cbTense(t)->Value()) HelpFixture::Click(w->vt0cbTense(t));
        HelpFixture::Click(w->vt0rbTest(0));
        f.pressHelp();
        QVERIFY(!SmallHintsShown());
        WndHints* pane = wndHints();
        QVERIFY(pane->isVisible());
        QCOMPARE(pane->height(), 130);
        const int page = w->height() - pane->height();
        QVERIFY(page < 578);
        QCOMPARE(pane->y(), page);
        auto* bar = w->findChild<QScrollBar*>(QStringLiteral("PageScrollBar"));
        QVERIFY(bar && bar->isVisible());
        // The page keeps the smallest window's height: its layout is the same.
        QCOMPARE(w->Pages->height(), 578 - 60);
        QCOMPARE(bar->maximum(), 578 - page);

        // The part of the screen the page shows in, and whether all of a
        // control shows there, clear of the pane.
        const auto view = [&] {
            return QRect(w->mapToGlobal(QPoint(0, 60)), QSize(bar->x(), page - 60));
        };
        const auto onScreen = [](const QWidget* c) { return QRect(c->mapToGlobal(QPoint(0, 0)), c->size()); };
        const auto shows = [&](const QRect& r) {
            return view().contains(r) && !onScreen(pane).intersects(r);
        };
        const auto showsControl = [&](const QWidget* c) {
            if (shows(onScreen(c))) return true;
            qWarning("%s at %d,%d %dx%d is out of view", qPrintable(c->objectName()), onScreen(c).x(),
                     onScreen(c).y(), onScreen(c).width(), onScreen(c).height());
            return false;
        };
        // The control with the keyboard is in view, and the button that
        // starts the test, scrolled to beside the pane.
        QVERIFY(showsControl(QApplication::focusWidget()));
        QVERIFY(showsControl(w->vt0bnStart));
        const QPoint start = onScreen(w->vt0bnStart).center() + QPoint(0, bar->value());
        f.saveWithPane(QStringLiteral("help-scrolled-setup"));

        // The wheel that the controls under the pointer leave to the page
        // scrolls it (a wheel event the program sends itself is not passed
        // from control to page, so it goes to the page here); the scroll bar
        // takes it to its foot.
        QWheelEvent down(QPointF(100, 100), w->Pages->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, -120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        bar->setValue(0);
        QApplication::sendEvent(w->Pages.get(), &down);
        QVERIFY(bar->value() > 0);
        const int wheeled = bar->value();
        QApplication::sendEvent(w->Pages.get(), &down);
        QVERIFY(bar->value() > wheeled);
        // A mouse's notch scrolls the desktop's lines (20 pixels each)
        // whatever pixel distance an X server attaches to it.
        QWheelEvent notch(QPointF(100, 100), w->Pages->mapToGlobal(QPointF(100, 100)), QPoint(0, -12),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        bar->setValue(0);
        QApplication::sendEvent(w->Pages.get(), &notch);
        QCOMPARE(bar->value(), std::min(bar->maximum(), QApplication::wheelScrollLines() * 20));
        bar->setValue(bar->maximum());
        HelpFixture::Settle();
        QVERIFY(showsControl(w->vt0bnStart));
        QCOMPARE(onScreen(w->vt0bnStart).center(), start - QPoint(0, bar->maximum()));
        // What the pointer finds there is the button: the page is not hidden
        // behind anything, nor the top bar behind the page.
        QCOMPARE(QApplication::widgetAt(onScreen(w->vt0bnStart).center()), static_cast<QWidget*>(w->vt0bnStart));
        QCOMPARE(QApplication::widgetAt(w->mapToGlobal(QPoint(40, 30))), static_cast<QWidget*>(w->TopBtn(0)));
        f.saveWithPane(QStringLiteral("help-scrolled-setup-foot"));
        HelpFixture::ClickButton(w->vt0bnStart);
        QCOMPARE(w->ThisScreen, Screen::VerbTestOne);
        QVERIFY(HelpFixture::Shows(pane, Screen::VerbTestOne));

        // A page shown anew starts at its top, the answer box in view with
        // the keyboard in it, and the verb box above the question.
        EditField* answer = w->vtEdit(20);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(answer));
        QVERIFY(showsControl(answer));
        QImage measureOn(1, 1, QImage::Format_RGB32);
        Graphics g(&measureOn);
        g.SetTextSize(Preferences::MainFont);
        const int n = VerbTestData::ShowTestNo;
        const QuestionLayout::Layout l = QuestionPage::Place(*w, g, QuestionPage::TableOf(*w, n));
        const QRect verbBox(w->vt1Canvas->mapToGlobal(l.title.topLeft()), l.title.size());
        QVERIFY(shows(verbBox));
        f.saveWithPane(QStringLiteral("help-scrolled-question"));

        // Tab goes through the page in its order, each control scrolled
        // into view as it takes the keyboard: "Check the answer", then on to
        // "Check and continue".
        bool checkMet = false;
        for (int k = 0; k < 16 && QApplication::focusWidget() != w->vt1bn(7); ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            HelpFixture::Settle();
            QWidget* now = QApplication::focusWidget();
            QVERIFY(now && w->Pages->isAncestorOf(now));
            QVERIFY(showsControl(now));
            checkMet = checkMet || now == w->vt1bn(3);
        }
        QVERIFY(checkMet);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->vt1bn(7)));
        f.saveWithPane(QStringLiteral("help-scrolled-question-foot"));

        // On the grid of twenty answers, scrolled to its foot, the first
        // answer box comes back into view as it is typed into.
        HelpFixture::ClickButton(w->vt1bn(6)); // "Quit this test"
        QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
        HelpFixture::Click(w->vt0rbTest(1));
        bar->setValue(bar->maximum());
        HelpFixture::ClickButton(w->vt0bnStart);
        QCOMPARE(w->ThisScreen, Screen::VerbTestGrid);
        EditField* first = w->vtEdit(0);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(first));
        QVERIFY(showsControl(first));
        bar->setValue(bar->maximum());
        HelpFixture::Settle();
        QVERIFY(!shows(onScreen(first)));
        QTest::keyClicks(first, QStringLiteral("a"));
        HelpFixture::Settle();
        QVERIFY(showsControl(first));
        QCOMPARE(first->Text(), QStringLiteral("a"));
        f.saveWithPane(QStringLiteral("help-scrolled-grid"));

        // Closing gives back the window, whole, with no scroll bar.
        HelpFixture::ClickButton(pane->bnClose);
        // The window kept on the screen as it keeps itself (the platform
        // put it a frame's width off it).
        QCOMPARE(w->size(), before.size());
        QVERIFY(f.screen.contains(w->geometry()));
        QCOMPARE(w->minimumHeight(), 578);
        QVERIFY(!bar->isVisible());
        QCOMPARE(w->Pages->geometry(), QRect(0, 60, 800, 578 - 60));
        QVERIFY(w->Pages->mask().isEmpty());
    }

    void helpFollowsTheScreenWhereverTheKeyboardIs_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("window");
        QTest::newRow("page scrolled above the pane") << QRect(0, 0, 800, 600) << QRect(0, 22, 800, 578);
        QTest::newRow("netbook") << QRect(0, 0, 1024, 600) << QRect(112, 22, 800, 578);
        QTest::newRow("docked pane") << QRect(0, 0, 1600, 1200) << QRect(100, 50, 1000, 678);
    }

    // The walk of a learner: help on the setup page, then other areas, a page
    // turned in help, and Help pressed again. The keyboard is with another
    // window meanwhile, as when the learner has clicked elsewhere: help is
    // open all the same and follows every screen.
    void helpFollowsTheScreenWhereverTheKeyboardIs()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, window);
        WndMain* w = f.start(screen, window.left(), window.top(), window.width(), window.height());
        QVERIFY(w);
        f.pressHelp();
        HintsWindow* h = HelpFixture::Shown();
        QCOMPARE(h, static_cast<HintsWindow*>(wndHints()));
        QVERIFY(h->isVisible());
        QVERIFY(HelpFixture::Shows(h, Screen::VerbTestSetup));

        QWidget elsewhere;
        elsewhere.setWindowTitle(QStringLiteral("another window"));
        elsewhere.resize(200, 100);
        elsewhere.show();
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere, TestTime::Ms(5000)));
        QVERIFY(w->HintsShowing);

        struct Act {
            int area;
            int next;
            int page;
        };
        // area: a top-bar button (8 is Help); next: "Next" pressed that often.
        const Act acts[] = {{2, 0, 6}, {5, 0, 17}, {-1, 1, 18}, {6, 0, 19}, {-1, 1, 20}, {8, 0, 19}};
        for (const Act& a : acts) {
            if (a.area >= 0) f.openArea(a.area);
            for (int k = 0; k < a.next; ++k) HelpFixture::ClickButton(h->bnPrevNext[1]);
            QVERIFY2(HelpFixture::Shows(h, a.page), qPrintable(QString::number(a.page)));
        }
        QCOMPARE(w->ThisScreen, Screen::Options);
        QVERIFY(w->HintsShowing);

        // Closed, help no longer turns; opened again, it shows the screen's page.
        HelpFixture::ClickButton(h->bnClose);
        QVERIFY(!w->HintsShowing);
        f.openArea(3);
        QVERIFY(HelpFixture::Shows(h, Screen::Options));
        f.pressHelp();
        QVERIFY(HelpFixture::Shows(h, Screen::CrosswordSetup));
    }

    // A screen shorter than the smallest window makes the window shorter
    // only while it is so: on a larger screen again, the window gets back
    // the size it had before (no smaller than the smallest window), with
    // help closed all the while, or open over the change and closed after.
    void aWindowAShortScreenShrankGetsItsSizeBack_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("help");
        QTest::newRow("smallest, help closed") << QSize(800, 578) << false;
        QTest::newRow("larger, help closed") << QSize(1000, 678) << false;
        QTest::newRow("smallest, help open") << QSize(800, 578) << true;
        QTest::newRow("larger, help open") << QSize(1000, 678) << true;
    }

    void aWindowAShortScreenShrankGetsItsSizeBack()
    {
        QFETCH(QSize, size);
        QFETCH(bool, help);
        const QRect large(0, 0, 1366, 768);
        WndMain* w = f.start(large, 183, 45, size.width(), size.height());
        QVERIFY(w);
        if (help) f.pressHelp();
        f.changeArea(QRect(0, 0, 800, 400));
        QTRY_VERIFY2_WITH_TIMEOUT(w->height() <= 400, qPrintable(QStringLiteral("%1 high").arg(w->height())), TestTime::Ms(20000));
        if (help) QTRY_VERIFY_WITH_TIMEOUT(SmallHintsShown(), TestTime::Ms(20000));
        f.changeArea(large);
        if (help) {
            QTRY_VERIFY_WITH_TIMEOUT(wndHints()->isVisible(), TestTime::Ms(20000));
            HelpFixture::ClickButton(wndHints()->bnClose);
        }
        QTRY_COMPARE_WITH_TIMEOUT(w->size(), size, TestTime::Ms(20000));
        QCOMPARE(w->minimumSize(), QSize(800, 578));
    }

    // A screen changed with help open: its size comes first and its work
    // area after (a task bar's room taken later), and help places the
    // window for each. A window manager that answers the first of those
    // asks late, as asked or fitted to the work area, gives the window a
    // size the learner never chose: closing help gives back the learner's
    // window all the same.
    void aLateAnswerToHelpsAskIsNotTheLearners_data()
    {
        QTest::addColumn<bool>("fitted");
        QTest::newRow("as asked") << false;
        QTest::newRow("fitted to the work area") << true;
    }

    void aLateAnswerToHelpsAskIsNotTheLearners()
    {
        QFETCH(bool, fitted);
        const QRect learners(361, 59, 1000, 640);
        const QRect laptop(0, 0, 1366, 748);
        WndMain* w = f.start(laptop, learners.left(), learners.top(), learners.width(), learners.height());
        QVERIFY(w);
        QCOMPARE(w->geometry(), learners);
        f.pressHelp();
        QVERIFY(wndHints()->isVisible());
        f.changeArea(QRect(0, 0, 1920, 1060));
        // Back to the laptop's screen: its size, then its task bar.
        f.changeArea(QRect(0, 0, 1366, 768));
        const QRect first = w->geometry();
        f.changeArea(laptop);
        const QRect late = fitted ? WindowFit::ClampToScreen(first, laptop, WindowFrame(w)) : first;
        // The late answer is neither what help asked last nor its size.
        QVERIFY2(late.size() != w->geometry().size(), qPrintable(QStringLiteral("%1 high").arg(late.height())));
        w->setGeometry(late);
        HelpFixture::Settle();
        QVERIFY(wndHints()->isVisible());
        QCOMPARE(w->learners.Normal(), learners);
        HelpFixture::ClickButton(wndHints()->bnClose);
        QTRY_COMPARE_WITH_TIMEOUT(w->geometry(), learners, TestTime::Ms(20000));
    }

    // While help has made the window smaller, the options page shows the
    // learner's own window size and text size, as it does with help closed.
    void optionsShowTheLearnersSizesWhileHelpIsOpen_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<int>("font");
        QTest::addColumn<int>("preset"); // the size button ticked; -1 none
        QTest::addColumn<QString>("note");
        QTest::newRow("1366 x 768, text 16") << QRect(0, 0, 1366, 768) << QRect(183, 45, 1000, 678) << 16 << 2
                                             << QString();
        // 1000 x 678 cut to 578 by the screen; help's pane of 130 makes its page scroll.
        QTest::newRow("1024 x 600, cut") << QRect(100, 0, 1024, 600) << QRect(112, 22, 1000, 578) << 14 << -1
                                         << QStringLiteral("Cut to fit the screen: 1000 x 578");
    }

    void optionsShowTheLearnersSizesWhileHelpIsOpen()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, window);
        QFETCH(int, font);
        QFETCH(int, preset);
        QFETCH(QString, note);
        WndMain* w = f.start(screen, window.left(), window.top(), window.width(), window.height(),
                             [font] { Preferences::MainFont = font; });
        QVERIFY(w);
        f.openArea(6);
        QCOMPARE(w->ThisScreen, Screen::Options);
        const auto shown = [&] {
            QStringList texts;
            {
                DrawnTexts drawn;
                w->SpinCanvas(3)->grab();
                w->op0Canvas->grab();
                texts = drawn.texts;
            }
            QStringList ticked;
            for (int i = 0; i < w->op0rbScreen.Count; ++i)
                if (w->op0rbScreen(i)->Value()) ticked << QString::number(i);
            return QStringLiteral("size %1, text %2%3")
                .arg(ticked.isEmpty() ? QStringLiteral("none") : ticked.join(QLatin1Char(',')))
                .arg(texts.contains(QStringLiteral(" %1 ").arg(font)) ? font : 0)
                .arg(note.isEmpty() || texts.contains(note) ? QString() : QStringLiteral(", no note"));
        };
        const QString learners = QStringLiteral("size %1, text %2")
                                     .arg(preset < 0 ? QStringLiteral("none") : QString::number(preset))
                                     .arg(font);
        QCOMPARE(shown(), learners);
        f.pressHelp();
        QVERIFY(wndHints()->isVisible());
        QVERIFY(w->Pages->mask().boundingRect().height() < window.height() - 60);
        // The page drawn in the text size the page above the pane holds.
        QCOMPARE(Preferences::MainFont, 14);
        QCOMPARE(shown(), learners);
        f.saveWithPane(QStringLiteral("help-options-") + QString::fromLatin1(QTest::currentDataTag()).left(8).replace(' ', '-'));
        HelpFixture::ClickButton(wndHints()->bnClose);
        QCOMPARE(w->geometry(), window);
        QCOMPARE(shown(), learners);
        QCOMPARE(Preferences::MainFont, font);
    }

    void helpTakesTheTextSizeOfTheResizedWindow_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QSize>("large");
        QTest::newRow("docked pane") << QRect(0, 0, 1600, 1200) << QSize(1500, 960);
        QTest::newRow("shorter screen") << QRect(0, 0, 1600, 1000) << QSize(1200, 700);
    }

    // From the largest text to the smallest window and back: help shows
    // the text size the window has just fitted, never the one before.
    void helpTakesTheTextSizeOfTheResizedWindow()
    {
        QFETCH(QRect, screen);
        QFETCH(QSize, large);
        WndMain* w = f.start(screen, 0, 0, large.width(), large.height());
        QVERIFY(w);
        Preferences::MainFont = 22;
        HelpFixture::ResizeTo(w, large.width() - 1, large.height());
        f.pressHelp();
        HintsWindow* h = HelpFixture::Shown();
        QCOMPARE(h, wndHints());
        QCOMPARE(h->edHints->font().pixelSize(), Preferences::MainFont);
        const int largeFont = Preferences::MainFont;
        for (const QSize size : {QSize(800, 578), large, QSize(800, 578)}) {
            HelpFixture::ResizeTo(w, size.width(), size.height());
            QCOMPARE(h->edHints->font().pixelSize(), Preferences::MainFont);
            // The captions are read whole, in their buttons.
            for (QAbstractButton* b : {static_cast<QAbstractButton*>(h->bnClose),
                                       static_cast<QAbstractButton*>(h->bnAccent)})
                QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) + 8 <= b->width(), qPrintable(b->text()));
            QVERIFY(!h->edHead->geometry().intersects(h->bnAccent->geometry()));
            HelpFixture::SaveShot(h, QStringLiteral("help-resized-%1-%2").arg(size.width()).arg(QTest::currentDataTag()));
        }
        QCOMPARE(Preferences::MainFont, 14);
        QVERIFY(largeFont > 16);
    }

    // The text size chosen in Options reaches open help at once, as a
    // resize does.
    void helpTakesTheTextSizeChosenInOptions()
    {
        for (const QRect screen : {QRect(0, 0, 1600, 1200), QRect(0, 0, 1600, 1000)}) {
            WndMain* w = f.start(screen, 0, 0, 1200, 700);
            QVERIFY(w);
            f.openArea(5);
            f.pressHelp();
            HintsWindow* h = SmallHintsShown() ? static_cast<HintsWindow*>(wndHintsSmall()) : wndHints();
            const int first = Preferences::MainFont;
            QCOMPARE(h->edHints->font().pixelSize(), first);
            for (int step = 0; step < 3; ++step) {
                f.Click(w->Spinner(3)->UpButton());
                QCOMPARE(h->edHints->font().pixelSize(), Preferences::MainFont);
            }
            QVERIFY(Preferences::MainFont > first);
            f.Click(w->Spinner(3)->DownButton());
            QCOMPARE(h->edHints->font().pixelSize(), Preferences::MainFont);
            f.tearDown();
        }
    }

    void helpOnEveryScreenShowsThatScreensPage()
    {
        for (const bool shortScreen : {false, true}) {
            WndMain* w = shortScreen ? f.start(QRect(0, 0, 800, 600), 0, 0, 800, 578)
                                     : f.start(QRect(0, 0, 1280, 1000), 0, 0, 1000, 678);
            QVERIFY(w);
            // The areas of the top bar, opened as a learner opens them.
            const int areas[][2] = {{0, 0}, {1, 3}, {2, 6}, {3, 8}, {4, 12}, {5, 17}, {6, 19}};
            for (const auto& a : areas) {
                f.openArea(a[0]);
                QCOMPARE(w->ThisScreen, a[1]);
                f.pressHelp();
                HintsWindow* h = HelpFixture::Shown();
                h->Event_Activate();
                QVERIFY2(HelpFixture::Shows(h, a[1]), qPrintable(QString::number(a[1])));
            }
            // Every other screen, as the pages inside the areas reach them.
            for (int s = 0; s <= 20; ++s) {
                w->ThisScreen = s;
                f.pressHelp();
                HintsWindow* h = HelpFixture::Shown();
                h->Event_Activate();
                QCOMPARE(h->edHead->text(), HelpFixture::Caption(s == 10 ? 9 : s));
            }
            // Each press plans from the learner's window, and keeps it: the
            // page and the pane as the first press made them.
            QCOMPARE(w->height(), shortScreen ? 578 : 678 + 200);
            f.tearDown();
        }
    }

    void nothingInHelpIsReadAsMarkup()
    {
        QVERIFY(f.start(QRect(0, 0, 1280, 1000), 0, 0, 1000, 678));
        f.pressHelp();
        HelpModel::PageModel m;
        m.ThisCaption = QStringLiteral("<b>Caption</b> & <i>more</i>");
        m.Lines[1] = QStringLiteral("1 < 2 and <b>this</b> is not bold");
        m.nRows = 1;
        wndHints()->HintsWindow::ShowHints(m);
        QCOMPARE(wndHints()->edHead->text(), m.ThisCaption);
        QCOMPARE(wndHints()->edHints->toPlainText(), m.Lines[1] + QLatin1Char(' '));
    }

    // Taking the window down (as the program ends, or a test restarts it)
    // with help open, or opened once and closed, leaves no window behind:
    // no second main window built while the first is being destroyed.
    void closingWithHelpOpenLeavesNoWindow_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<bool>("closeHelpFirst");
        QTest::newRow("pane shown") << QRect(0, 0, 1280, 1000) << QRect(100, 50, 1000, 678) << false;
        QTest::newRow("small window shown") << QRect(0, 30, 800, 760) << QRect(0, 40, 800, 578) << false;
        QTest::newRow("pane closed again") << QRect(0, 0, 1280, 1000) << QRect(100, 50, 1000, 678) << true;
    }

    void closingWithHelpOpenLeavesNoWindow()
    {
        QFETCH(QRect, area);
        QFETCH(QRect, window);
        QFETCH(bool, closeHelpFirst);
        WndMain* w = f.start(area, window.left(), window.top(), window.width(), window.height());
        QVERIFY(w);
        f.pressHelp();
        QVERIFY(w->HintsShowing);
        if (closeHelpFirst) {
            HelpFixture::ClickButton(HelpFixture::Shown()->bnClose);
            QVERIFY(!w->HintsShowing);
        }
        delete w;
        HelpFixture::Settle();
        for (QWidget* top : QApplication::topLevelWidgets())
            QVERIFY2(!qobject_cast<WndMain*>(top), "a main window was built while the last one was destroyed");
        QVERIFY(!HintsExist());
        QVERIFY(!HelpInstance<WndHintsSmall>());
    }

    void looksRightAtEverySizeAndTextSize()
    {
        struct Look {
            const char* name;
            QRect area;
            QSize window;
            int font;
        };
        for (const Look& l : {Look{"help-800", QRect(0, 0, 1280, 1000), QSize(800, 578), 14},
                              Look{"help-large", QRect(0, 0, 1600, 1200), QSize(1400, 900), 16},
                              Look{"help-text22", QRect(0, 0, 1600, 1200), QSize(1400, 900), 22}}) {
            WndMain* w = f.start(l.area, 0, 0, l.window.width(), l.window.height());
            QVERIFY(w);
            Preferences::MainFont = l.font;
            f.openArea(3);
            f.pressHelp();
            WndHints* pane = wndHints();
            pane->Event_Activate();
            pane->resize(pane->width(), pane->height()); // no change: the layout keeps
            QCOMPARE(pane->edHints->font().pixelSize(), l.font);
            // The row: paging buttons at the edges, nothing overlapping.
            QCOMPARE(pane->bnPrevNext[0]->x(), 0);
            QCOMPARE(pane->bnPrevNext[1]->geometry().right(), pane->width() - 1);
            const QList<QWidget*> row{pane->bnPrevNext[0], pane->bnClose, pane->edHead, pane->bnAccent,
                                      pane->bnPrevNext[1]};
            for (int i = 0; i + 1 < row.size(); ++i)
                QVERIFY(row[i]->geometry().right() < row[i + 1]->geometry().left());
            for (QAbstractButton* b : {static_cast<QAbstractButton*>(pane->bnClose),
                                       static_cast<QAbstractButton*>(pane->bnAccent)})
                QVERIFY(b->fontMetrics().horizontalAdvance(b->text()) + 8 <= b->width());
            // Every caption is read whole, made smaller where it would not fit.
            for (int page : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23}) {
                pane->GetHints(page);
                QVERIFY2(pane->edHead->fontMetrics().horizontalAdvance(pane->edHead->text())
                             <= pane->edHead->width() - 6,
                         qPrintable(pane->edHead->text()));
            }
            pane->GetHints(Screen::CrosswordSetup);
            f.saveWithPane(QString::fromLatin1(l.name));
            f.tearDown();
        }
    }
};

HELP_TEST_MAIN(HelpWindowsTest)
#include "windows_test.moc"
