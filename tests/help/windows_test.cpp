// The docked help pane and the small help window, opened by the Help button
// of the real main window: placement, the page of each screen, paging,
// activation and closing, with the main window's height given back.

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

    void dockedPaneOpensUnderTheWindowAndFollowsTheScreen()
    {
        WndMain* w = f.start(QRect(0, 0, 1280, 1000), 100, 50, 1000, 678);
        QVERIFY(w);
        const QRect before = w->geometry();
        f.pressHelp();
        WndHints* pane = wndHints();
        QVERIFY(pane->isVisible());
        QVERIFY(!SmallHintsShown());
        QCOMPARE(w->geometry(), before);
        QCOMPARE(pane->geometry(), QRect(before.left(), before.bottom() + 1, before.width(), 200));
        QVERIFY(w->HintsShowing);
        QVERIFY(HelpFixture::Shows(pane, Screen::VerbTestSetup));
        QCOMPARE(pane->edHints->verticalScrollBar()->value(), 0);
        f.saveWithPane(QStringLiteral("help-docked-1000"));

        // Paging and the accents page.
        HelpFixture::ClickButton(pane->bnPrevNext[1]);
        HelpFixture::ClickButton(pane->bnPrevNext[1]);
        QVERIFY(HelpFixture::Shows(pane, Screen::VerbTestGrid));
        HelpFixture::ClickButton(pane->bnAccent);
        QVERIFY(HelpFixture::Shows(pane, HelpModel::AccentsPage));
        HelpFixture::ClickButton(pane->bnPrevNext[1]);
        QVERIFY(HelpFixture::Shows(pane, Screen::VerbTestSetup));
        HelpFixture::ClickButton(pane->bnPrevNext[0]);
        HelpFixture::ClickButton(pane->bnPrevNext[0]);
        QVERIFY(HelpFixture::Shows(pane, Screen::VerbSearch));

        // A screen change while help is active turns the pane at once.
        f.openArea(2);
        QCOMPARE(w->ThisScreen, Screen::Conjugation);
        QVERIFY(HelpFixture::Shows(pane, Screen::Conjugation));
        f.openArea(3);
        QVERIFY(HelpFixture::Shows(pane, Screen::CrosswordSetup));
        HelpFixture::ClickButton(pane->bnPrevNext[1]);
        QVERIFY(HelpFixture::Shows(pane, Screen::FreeCrossword));
        HelpFixture::ClickButton(pane->bnPrevNext[1]);
        QVERIFY(HelpFixture::Shows(pane, Screen::WordSearch));
        HelpFixture::ClickButton(pane->bnPrevNext[0]);
        QCOMPARE(pane->model.ThisHintsIdx, Screen::StandardCrossword);
        QVERIFY(HelpFixture::Shows(pane, Screen::FreeCrossword));

        // A new activation shows the current screen's page again; while
        // inactive, screen changes leave the page alone.
        pane->Event_Activate();
        QVERIFY(HelpFixture::Shows(pane, Screen::CrosswordSetup));
        pane->Event_Deactivate();
        QVERIFY(!w->HintsShowing);
        f.openArea(6);
        QVERIFY(HelpFixture::Shows(pane, Screen::CrosswordSetup));
        pane->Event_Activate();
        QVERIFY(HelpFixture::Shows(pane, Screen::Options));

        // The pane stays under the window when the window moves.
        w->move(w->pos() + QPoint(20, -10));
        HelpFixture::Settle();
        QCOMPARE(pane->geometry().topLeft(), QPoint(w->geometry().left(), w->geometry().bottom() + 1));

        // Closed, the window keeps the place the learner moved it to.
        HelpFixture::ClickButton(pane->bnClose);
        QVERIFY(!pane->isVisible());
        QVERIFY(!w->HintsShowing);
        QCOMPARE(w->geometry(), before.translated(20, -10));
    }

    void shortenedWindowGetsItsHeightBackAfterASecondPress()
    {
        WndMain* w = f.start(QRect(0, 0, 1280, 900), 10, 30, 900, 778);
        QVERIFY(w);
        const QRect before = w->geometry();
        QCOMPARE(before.height(), 778);
        f.pressHelp();
        QCOMPARE(w->height(), 667);
        QCOMPARE(wndHints()->height(), 200);
        // Pressed again while help is open: the height to give back is the
        // one before help, not the shortened one.
        f.pressHelp();
        QCOMPARE(w->height(), 667);
        QVERIFY(HelpFixture::Shows(wndHints(), Screen::VerbTestSetup));
        HelpFixture::ClickButton(wndHints()->bnClose);
        QCOMPARE(w->geometry(), before);

        // Once closed, the next press saves afresh: the window moved since.
        w->setGeometry(QRect(10, 40, 900, 600));
        HelpFixture::Settle();
        f.pressHelp();
        QCOMPARE(w->OldHeight, 600);
        QCOMPARE(w->OldTop, 40);
        QCOMPARE(w->height(), 600);
        QCOMPARE(w->geometry().top(), 40); // 40 + 600 + 22 + 200 + 11 fits in 900
        // Moved while open: closing gives the height of the press where the
        // learner moved the window.
        w->setGeometry(QRect(30, 20, 900, 600));
        HelpFixture::Settle();
        HelpFixture::ClickButton(wndHints()->bnClose);
        QCOMPARE(w->geometry(), QRect(30, 20, 900, 600));
    }

    void paneOf150OnAMiddleScreen()
    {
        WndMain* w = f.start(QRect(0, 0, 1280, 800), 0, 0, 900, 678);
        QVERIFY(w);
        f.pressHelp();
        QCOMPARE(wndHints()->height(), 150);
        QCOMPARE(w->height(), 617);
        QVERIFY(!SmallHintsShown());
        f.saveWithPane(QStringLiteral("help-docked-150"));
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
    // hangs under the window made shorter, and the page scrolls under the
    // top bar. Nothing the learner reads, types into or clicks on lies under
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
        QVERIFY(w->height() < 578);
        QVERIFY(!pane->geometry().intersects(w->geometry()));
        auto* bar = w->findChild<QScrollBar*>(QStringLiteral("PageScrollBar"));
        QVERIFY(bar && bar->isVisible());
        // The page keeps the smallest window's height: its layout is the same.
        QCOMPARE(w->Pages->height(), 578 - 60);
        QCOMPARE(bar->maximum(), 578 - w->height());

        // The part of the screen the page shows in, and whether all of a
        // control shows there, clear of the pane.
        const auto view = [&] {
            return QRect(w->mapToGlobal(QPoint(0, 60)), QSize(bar->x(), w->height() - 60));
        };
        const auto onScreen = [](const QWidget* c) { return QRect(c->mapToGlobal(QPoint(0, 0)), c->size()); };
        const auto shows = [&](const QRect& r) {
            return view().contains(r) && !pane->geometry().intersects(r);
        };
        const auto showsControl = [&](const QWidget* c) {
            if (shows(onScreen(c))) return true;
            qWarning("%s at %d,%d %dx%d is out of view", qPrintable(c->objectName()), onScreen(c).x(),
                     onScreen(c).y(), onScreen(c).width(), onScreen(c).height());
            return false;
        };
        // The control with the keyboard is in view, the button below it not yet.
        QVERIFY(showsControl(QApplication::focusWidget()));
        QVERIFY(!shows(onScreen(w->vt0bnStart)));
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
        QCOMPARE(w->geometry(), before);
        QCOMPARE(w->minimumHeight(), 578);
        QVERIFY(!bar->isVisible());
        QCOMPARE(w->Pages->geometry(), QRect(0, 60, 800, 578 - 60));
        QVERIFY(w->Pages->mask().isEmpty());
    }

    // Too short for a pane under the smallest window: the pane stands beside
    // the main window, which moves aside and gets narrower for it (not below
    // 800), covers nothing on any screen, and gives the window back its size
    // and place on closing; the settings keep the learner's own size
    // meanwhile.
    void paneStandsBesideTheWindowOnAShortScreen_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("moved"); // the main window while help is open
        QTest::addColumn<QRect>("pane");
        // The pretend screens stand right of the offscreen platform's origin,
        // where it keeps windows a frame's width from the edge.
        QTest::newRow("1024 x 600") << QRect(100, 0, 1024, 600) << QRect(212, 22, 800, 578)
                                    << QRect(100, 22, 800, 578) << QRect(900, 22, 224, 578);
        QTest::newRow("1280 x 720") << QRect(100, 0, 1280, 720) << QRect(240, 42, 1000, 678)
                                    << QRect(100, 42, 840, 678) << QRect(940, 42, 440, 678);
    }

    void paneStandsBesideTheWindowOnAShortScreen()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, window);
        QFETCH(QRect, moved);
        QFETCH(QRect, pane);
        WndMain* w = f.start(screen, window.left(), window.top(), window.width(), window.height());
        QVERIFY(w);
        QCOMPARE(w->geometry(), window);
        f.pressHelp();
        QVERIFY(!SmallHintsShown());
        WndHints* docked = wndHints();
        QVERIFY(docked->isVisible());
        QCOMPARE(w->geometry(), moved);
        QCOMPARE(docked->geometry(), pane);
        // The buttons stack in the column, none over another.
        const QList<QWidget*> row{docked->bnPrevNext[0], docked->bnPrevNext[1], docked->bnClose, docked->bnAccent,
                                  docked->edHead};
        for (QWidget* a : row) {
            QVERIFY(a->geometry().right() < docked->width());
            for (QWidget* b : row) QVERIFY(a == b || !a->geometry().intersects(b->geometry()));
        }
        // Every caption read whole, at 10 pixels or more: on two lines in
        // the narrow column where one does not hold it, the text below.
        for (int page : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23}) {
            docked->GetHints(page);
            const QLabel* head = docked->edHead;
            const int flags = Qt::AlignCenter | (head->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect text = head->fontMetrics().boundingRect(QRect(0, 0, head->width() - 6, 10000), flags, head->text());
            const QString what = QStringLiteral("%1 at %2 px in %3x%4")
                                     .arg(head->text())
                                     .arg(head->font().pixelSize())
                                     .arg(head->width())
                                     .arg(head->height());
            QVERIFY2(head->font().pixelSize() >= 10, qPrintable(what));
            QVERIFY2(text.width() <= head->width() - 6 && text.height() <= head->height(), qPrintable(what));
            QVERIFY2(head->geometry().bottom() < docked->edHints->geometry().top(), qPrintable(what));
            if (page == Screen::LinkedOne) f.saveWithPane(QStringLiteral("help-beside-%1x%2-caption").arg(screen.width()).arg(screen.height()));
        }
        // Quitting now would keep the learner's own size and place.
        QVERIFY(Preferences::WritePreferences(nullptr));
        QCOMPARE(QRect(Preferences::FormLeft, Preferences::FormTop, Preferences::FormWidth, Preferences::FormHeight),
                 window);
        // Every area, a test started, the list editor and the verb search:
        // help beside them all, over none.
        const auto clear = [&](const QString& where) {
            QVERIFY2(!docked->geometry().intersects(w->geometry()), qPrintable(where));
            QVERIFY2(screen.contains(docked->geometry()), qPrintable(where));
            f.saveWithPane(QStringLiteral("help-beside-%1x%2-%3").arg(screen.width()).arg(screen.height()).arg(where));
        };
        clear(QStringLiteral("setup"));
        for (int t : {0, 1, 2})
            if (!w->vt0cbTense(t)->Value()) HelpFixture::Click(w->vt0cbTense(t));
        HelpFixture::Click(w->vt0rbTest(0));
        HelpFixture::ClickButton(w->vt0bnStart);
        QCOMPARE(w->ThisScreen, Screen::VerbTestOne);
        clear(QStringLiteral("verb-test"));
        for (int area : {2, 3, 4, 5, 6}) {
            f.openArea(area);
            clear(QStringLiteral("area%1").arg(area));
        }
        HelpFixture::ClickButton(w->op0bnSearch);
        clear(QStringLiteral("search"));
        QVERIFY(HelpFixture::Shows(docked, Screen::VerbSearch));
        HelpFixture::ClickButton(docked->bnClose);
        QCOMPARE(w->geometry(), window);
    }

    // The learner moves the main window with the pane open: where the pane
    // cannot follow under it, it goes above it or beside it, never over it.
    void thePaneNeverCoversTheWindowWhenItMoves_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("pane");
        // 1600 x 1200, moved down to 480: no room under it, the pane above.
        QTest::newRow("moved low: above") << QRect(0, 0, 1600, 1200) << QRect(100, 100, 1000, 678) << QPoint(100, 480)
                                          << QRect(100, 280, 1000, 200);
        QTest::newRow("moved back up: under") << QRect(0, 0, 1600, 1200) << QRect(100, 480, 1000, 678)
                                              << QPoint(100, 100) << QRect(100, 778, 1000, 200);
        // 1366 x 768, a 150 pane under a window shortened to 585, moved to
        // the middle: beside.
        QTest::newRow("no room above or under: beside") << QRect(0, 0, 1366, 768) << QRect(183, 45, 1000, 678)
                                                        << QPoint(100, 60) << QRect(1100, 60, 266, 585);
        // 1024 x 600, the column on the right; the window moved right: the
        // column goes to its left.
        QTest::newRow("a column moves to the other side") << QRect(100, 0, 1024, 600) << QRect(212, 22, 800, 578)
                                                          << QPoint(324, 22) << QRect(100, 22, 224, 578);
    }

    void thePaneNeverCoversTheWindowWhenItMoves()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, window);
        QFETCH(QPoint, to);
        QFETCH(QRect, pane);
        WndMain* w = f.start(screen, window.left(), window.top(), window.width(), window.height());
        QVERIFY(w);
        f.pressHelp();
        WndHints* docked = wndHints();
        QVERIFY(docked->isVisible());
        w->setGeometry(QRect(to, w->size()));
        HelpFixture::Settle();
        QCOMPARE(w->geometry().topLeft(), to);
        QCOMPARE(docked->geometry(), pane);
        QVERIFY(!docked->geometry().intersects(w->geometry()));
        f.saveWithPane(QStringLiteral("help-moved-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    }

    void helpFollowsTheScreenWhereverTheKeyboardIs_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("window");
        QTest::newRow("page scrolled under the pane") << QRect(0, 0, 800, 600) << QRect(0, 22, 800, 578);
        QTest::newRow("pane beside") << QRect(0, 0, 1024, 600) << QRect(112, 22, 800, 578);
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

    // Moved, resized or made to fill the screen by the learner with the pane
    // open: the window stays where the learner put it (help asks for its
    // place only when it opens, at a maximise or a change of the screen),
    // the pane follows it, beside it where the screen has room (only a
    // window that leaves none has the pane over its bottom edge), and
    // closing help gives back the learner's window.
    void aWindowMovedOrResizedWithHelpOpenIsTheLearners_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("window");  // at the press
        QTest::addColumn<QRect>("changed"); // by the learner, help open
        QTest::addColumn<QRect>("pane");
        QTest::addColumn<QRect>("closed"); // once help closes
        const QRect tall(0, 0, 1600, 1200);
        const QRect laptop(0, 0, 1366, 768);
        // 1600 x 1200: grown, the pane under it made shorter; grown past
        // both, or moved low, the pane above it.
        QTest::newRow("grown downwards") << tall << QRect(100, 280, 1000, 678) << QRect(100, 280, 1000, 760)
                                         << QRect(100, 1040, 1000, 160) << QRect(100, 280, 1000, 760);
        QTest::newRow("grown past both") << tall << QRect(100, 280, 1000, 678) << QRect(100, 150, 1500, 1000)
                                         << QRect(100, 0, 1500, 150) << QRect(100, 150, 1500, 1000);
        QTest::newRow("moved low") << tall << QRect(100, 100, 1000, 678) << QRect(100, 480, 1000, 678)
                                   << QRect(100, 280, 1000, 200) << QRect(100, 480, 1000, 678);
        // 1366 x 768: help makes the 1000 x 678 window 585 high, a pane of
        // 150 under it. Moved to the middle: the pane beside it; closing
        // gives back the learner's height at the new place. Resized or
        // filling the screen: no room beside it, the pane over its bottom.
        QTest::newRow("moved to the middle") << laptop << QRect(183, 45, 1000, 678) << QRect(100, 60, 1000, 585)
                                             << QRect(1100, 60, 266, 585) << QRect(100, 60, 1000, 678);
        QTest::newRow("resized to 1200 x 700") << laptop << QRect(183, 45, 1000, 678) << QRect(100, 22, 1200, 700)
                                               << QRect(100, 618, 1200, 150) << QRect(100, 22, 1200, 700);
        QTest::newRow("filling the screen") << laptop.translated(100, 0) << QRect(283, 45, 1000, 678)
                                            << QRect(100, 22, 1366, 746) << QRect(100, 618, 1366, 150)
                                            << QRect(100, 22, 1366, 746);
        // 1024 x 600, the column on the right; moved right: the column goes
        // to its left.
        QTest::newRow("a column moves to the other side") << QRect(100, 0, 1024, 600) << QRect(212, 22, 800, 578)
                                                          << QRect(324, 22, 800, 578) << QRect(100, 22, 224, 578)
                                                          << QRect(324, 22, 800, 578);
    }

    void aWindowMovedOrResizedWithHelpOpenIsTheLearners()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, window);
        QFETCH(QRect, changed);
        QFETCH(QRect, pane);
        QFETCH(QRect, closed);
        WndMain* w = f.start(screen, window.left(), window.top(), window.width(), window.height());
        QVERIFY(w);
        QCOMPARE(w->geometry(), window);
        f.pressHelp();
        WndHints* docked = wndHints();
        QVERIFY(docked->isVisible());
        w->setGeometry(changed);
        HelpFixture::Settle();
        QTRY_COMPARE(docked->geometry(), pane);
        QCOMPARE(w->geometry(), changed);
        QVERIFY(screen.contains(docked->geometry()));
        // The text size the window fits, in the pane too.
        QCOMPARE(docked->edHints->font().pixelSize(), Preferences::MainFont);
        f.saveWithPane(QStringLiteral("help-learners-")
                       + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
        // Quitting now would keep the learner's size and place.
        QVERIFY(Preferences::WritePreferences(nullptr));
        QCOMPARE(QRect(Preferences::FormLeft, Preferences::FormTop, Preferences::FormWidth, Preferences::FormHeight),
                 closed);
        HelpFixture::ClickButton(docked->bnClose);
        QCOMPARE(w->geometry(), closed);
    }

    // A maximise with help open, or help opened on a maximised window: the
    // window stays maximised, the small window over its page clear of its
    // main buttons, so the learner's restore is the window manager's own;
    // restored, the window is the one from before the maximise and the pane
    // is back under it. Closing help on a maximised window leaves it so.
    void aMaximiseWithHelpOpenCanBeUndone_data()
    {
        QTest::addColumn<bool>("helpFirst");
        QTest::addColumn<bool>("restore");
        QTest::newRow("maximised with the pane open, restored") << true << true;
        QTest::newRow("maximised with the pane open, help closed") << true << false;
        QTest::newRow("help opened on a maximised window, restored") << false << true;
    }

    void aMaximiseWithHelpOpenCanBeUndone()
    {
        QFETCH(bool, helpFirst);
        QFETCH(bool, restore);
        const QRect learners(183, 45, 1000, 678);
        WndMain* w = f.start(QRect(0, 0, 1366, 768), learners.left(), learners.top(), learners.width(),
                             learners.height());
        QVERIFY(w);
        if (helpFirst) {
            f.pressHelp();
            QVERIFY(wndHints()->isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(!Looks(w)->isActive(), TestTime::Ms(20000));
        }
        // Where the window stands before the maximise: help's window for the
        // pane, or the learner's own.
        const QRect before = w->geometry();
        w->showMaximized();
        HelpFixture::Settle();
        if (!helpFirst) f.pressHelp();
        // Help has answered the maximise: the learner's maximise stands, for
        // the window manager's restore to undo.
        QTRY_VERIFY_WITH_TIMEOUT(!Looks(w)->isActive(), TestTime::Ms(20000));
        QVERIFY(w->isMaximized());
        QVERIFY(SmallHintsShown());
        QVERIFY(!wndHints()->isVisible());
        const HelpPlacement::PageView page = HelpPageView::Of(*w);
        const QRect small = wndHintsSmall()->geometry();
        QVERIFY(!HelpPlacement::CoversAMainButton(small, QMargins(), page));
        QVERIFY(!HelpPlacement::CoversTheWork(small, QMargins(), page));
        QVERIFY(w->geometry().contains(small));
        f.saveWithPane(QStringLiteral("help-maximised-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-').replace(',', '-'));
        if (!restore) {
            HelpFixture::ClickButton(wndHintsSmall()->bnClose);
            QVERIFY(!SmallHintsShown());
            QVERIFY(w->isMaximized());
            w->showNormal();
            QTRY_COMPARE_WITH_TIMEOUT(w->geometry(), learners, TestTime::Ms(20000));
            return;
        }
        w->showNormal();
        QTRY_VERIFY_WITH_TIMEOUT(wndHints()->isVisible(), TestTime::Ms(20000));
        QVERIFY(!SmallHintsShown());
        QVERIFY(!w->isMaximized());
        QTRY_VERIFY_WITH_TIMEOUT(!Looks(w)->isActive(), TestTime::Ms(20000));
        // The pane under the window, as the Help button places it: the
        // window made 585 high and moved up for a pane of 150.
        QCOMPARE(w->geometry(), QRect(183, 22, 1000, 585));
        if (helpFirst) QCOMPARE(w->geometry(), before);
        QVERIFY(!wndHints()->geometry().intersects(w->geometry()));
        HelpFixture::ClickButton(wndHints()->bnClose);
        QVERIFY(!w->isMaximized());
        QCOMPARE(w->geometry(), learners);
    }

    // A window manager's maximise whose new size reaches the window before
    // its new state (the window system reports the size, and help takes it
    // in, before the state) is no resize of the learner's: quitting
    // meanwhile keeps the learner's window; the restore gives back help's
    // window and the pane, and closing help the learner's window.
    void aWindowManagersMaximiseSizedFirstIsNotTheLearners()
    {
        const QRect area(0, 0, 1366, 768);
        const QRect learners(183, 45, 1000, 678);
        WndMain* w = f.start(area, learners.left(), learners.top(), learners.width(), learners.height());
        QVERIFY(w);
        f.pressHelp();
        QVERIFY(wndHints()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!Looks(w)->isActive(), TestTime::Ms(20000));
        const QRect helps = w->geometry();
        QCOMPARE(helps, QRect(183, 22, 1000, 585));
        // The window manager's size, the whole work area as a window fills
        // it, as the window system reports it; its state reported once help
        // has taken the size in (the pane has followed the window).
        const WindowFit::Geometry whole = WindowFit::ClampToScreen({area.left(), area.top(), area.width(), area.height()},
                                                                   area, WindowFrame(w));
        const QRect maximised(whole.left, whole.top, whole.width, whole.height);
        const QRect pane = wndHints()->geometry();
        w->windowHandle()->setGeometry(maximised);
        for (QDeadlineTimer wait(TestTime::Ms(20000)); wndHints()->geometry() == pane && !wait.hasExpired();)
            QCoreApplication::processEvents();
        QCOMPARE(w->geometry(), maximised);
        w->overrideWindowState(w->windowState() | Qt::WindowMaximized);
        QTRY_VERIFY_WITH_TIMEOUT(SmallHintsShown(), TestTime::Ms(20000));
        QTRY_VERIFY_WITH_TIMEOUT(!Looks(w)->isActive(), TestTime::Ms(20000));
        QVERIFY(w->isMaximized());
        QCOMPARE(w->geometry(), maximised);
        // Quitting now keeps the learner's window, not the maximised one.
        QVERIFY(Preferences::WritePreferences(nullptr));
        QCOMPARE(QRect(Preferences::FormLeft, Preferences::FormTop, Preferences::FormWidth, Preferences::FormHeight),
                 learners);
        // The window manager's restore: the window it had before.
        w->overrideWindowState(w->windowState() & ~Qt::WindowMaximized);
        w->windowHandle()->setGeometry(helps);
        QTRY_VERIFY_WITH_TIMEOUT(wndHints()->isVisible(), TestTime::Ms(20000));
        QTRY_VERIFY_WITH_TIMEOUT(!Looks(w)->isActive(), TestTime::Ms(20000));
        QCOMPARE(w->geometry(), helps);
        HelpFixture::ClickButton(wndHints()->bnClose);
        QCOMPARE(w->geometry(), learners);
    }

    // The looks that wait for the window manager's answers: running only
    // while help waits for one, or for the window to stand still after a
    // change of the screen; null where help has not opened yet.
    static QTimer* Looks(WndMain* w)
    {
        auto* docked = w->findChild<QObject*>(QStringLiteral("HelpDocked"), Qt::FindDirectChildrenOnly);
        return docked ? docked->findChild<QTimer*>() : nullptr;
    }

    // The pane open and untouched asks nothing of the window system: no
    // looks run. A learner's move is taken in from the window's own event;
    // a change of the screen runs the looks until help is placed again.
    void openHelpLooksOnlyWhileSomethingWaits()
    {
        WndMain* w = f.start(QRect(0, 0, 1366, 768), 183, 45, 1000, 678);
        QVERIFY(w);
        f.pressHelp();
        QVERIFY(wndHints()->isVisible());
        QTimer* looks = Looks(w);
        QVERIFY(looks);
        QTRY_VERIFY_WITH_TIMEOUT(!looks->isActive(), TestTime::Ms(20000));
        w->setGeometry(QRect(100, 60, 1000, 585));
        QTRY_COMPARE_WITH_TIMEOUT(wndHints()->geometry(), QRect(1100, 60, 266, 585), TestTime::Ms(20000));
        QTRY_VERIFY_WITH_TIMEOUT(!looks->isActive(), TestTime::Ms(20000));
        QVERIFY(HelpHooks::ScreenChanged());
        QVERIFY(looks->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!looks->isActive(), TestTime::Ms(20000));
        QVERIFY(wndHints()->isVisible());
        HelpFixture::ClickButton(wndHints()->bnClose);
        QCOMPARE(w->geometry(), QRect(100, 60, 1000, 678));
    }

    // The pane opened on the learner's window `learners` on a laptop
    // screen, and help's request answered: no looks run.
    void openThePaneOn(const QRect& learners, WndMain*& w)
    {
        w = f.start(QRect(0, 0, 1366, 768), learners.left(), learners.top(), learners.width(), learners.height());
        QVERIFY(w);
        f.pressHelp();
        QVERIFY(wndHints()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!Looks(w)->isActive(), TestTime::Ms(20000));
    }

    // The window manager answering a change of the screen moves and resizes
    // the main window before help places itself again: not the learner's
    // doing, so closing help gives back the learner's window, not the one
    // help made nor the manager's.
    void aWindowManagersAnswerToAChangeOfTheScreenIsNotTheLearners()
    {
        const QRect learners(183, 45, 1000, 678);
        WndMain* w = nullptr;
        openThePaneOn(learners, w);
        if (QTest::currentTestFailed()) return;
        QVERIFY(HelpHooks::ScreenChanged());
        w->setGeometry(QRect(150, 40, 916, 600));
        QTRY_VERIFY_WITH_TIMEOUT(!Looks(w)->isActive(), TestTime::Ms(20000));
        QVERIFY(!wndHints()->geometry().intersects(w->geometry()));
        HelpFixture::ClickButton(wndHints()->bnClose);
        QCOMPARE(w->geometry(), learners);
    }

    // A window manager may move the window for a new screen before the
    // program hears of the change; whatever reads the learner's window in
    // that moment (a settings save here) sees the move at the window system
    // only, and it is not the learner's either.
    void aWindowManagersMoveAheadOfTheScreenChangeIsNotTheLearners()
    {
        const QRect learners(183, 45, 1000, 678);
        WndMain* w = nullptr;
        openThePaneOn(learners, w);
        if (QTest::currentTestFailed()) return;
        const QRect helps = w->geometry();
        QVERIFY(helps != learners);
        // The platform's window moved; the widget hears of it with its event.
        w->windowHandle()->setGeometry(helps.translated(0, -35));
        QCOMPARE(w->geometry(), helps);
        QVERIFY(Preferences::WritePreferences(nullptr));
        QCOMPARE(QRect(Preferences::FormLeft, Preferences::FormTop, Preferences::FormWidth, Preferences::FormHeight),
                 learners);
        QVERIFY(HelpHooks::ScreenChanged());
        QTRY_VERIFY_WITH_TIMEOUT(!Looks(w)->isActive(), TestTime::Ms(20000));
        HelpFixture::ClickButton(wndHints()->bnClose);
        QCOMPARE(w->geometry(), learners);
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
        // What the window watches of its screen, told of each change.
        const auto change = [&](const QRect& area) {
            f.screen = area;
            emit w->screen()->availableGeometryChanged(area);
            HelpFixture::Settle();
        };
        change(QRect(0, 0, 800, 400));
        QTRY_VERIFY2_WITH_TIMEOUT(w->height() <= 400, qPrintable(QStringLiteral("%1 high").arg(w->height())), TestTime::Ms(20000));
        if (help) QTRY_VERIFY_WITH_TIMEOUT(SmallHintsShown(), TestTime::Ms(20000));
        change(large);
        if (help) {
            QTRY_VERIFY_WITH_TIMEOUT(wndHints()->isVisible(), TestTime::Ms(20000));
            HelpFixture::ClickButton(wndHints()->bnClose);
        }
        QTRY_COMPARE_WITH_TIMEOUT(w->size(), size, TestTime::Ms(20000));
        QCOMPARE(w->minimumSize(), QSize(800, 578));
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
        // 1000 x 678 cut to 578 by the screen; help beside makes it 800 wide.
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
        QVERIFY(w->geometry() != window);
        // The page drawn in the text size the shorter window holds.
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
        QTest::newRow("pane beside") << QRect(0, 0, 1600, 760) << QSize(1200, 700);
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
        for (const QRect screen : {QRect(0, 0, 1600, 1200), QRect(0, 0, 1600, 760)}) {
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
            // Each press plans from the window as help left it, and keeps it.
            QCOMPARE(w->height(), shortScreen ? 437 : 678);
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
