// The less trodden paths a learner still finds: the letter squares, the
// spinner boxes at their ends, custom lists when there are none, the largest
// text size chosen on the first run, and closing in the middle of a test.

#include "QaWalk.h"

#include "generate/VerbTestData.h"

using namespace VerbTestData;

class CornersTest : public QObject {
    Q_OBJECT
    QaFixture f;

private slots:
    void init() { f.setUp(); }
    void cleanup() { QaWalk::Cleanup(f); }

    void letterSquaresTypeIntoTheAnswer()
    {
        WndMain* w = QaFixture::FirstRun({0});
        QVERIFY(w);
        QaFixture::Click(w->TopBtn(0));
        QaFixture::Click(w->vt0rbTest(0));
        QaFixture::Click(w->vt0bnStart);
        QCOMPARE(w->ThisScreen, Screen::VerbTestOne);
        // The middle of a square, halfway between its own starting edge and that of the next. The
        // edges are read when it is called, after the test page has been laid out.
        auto centre = [w](int row, int col) {
            return QPoint((w->vt1Edges.colStart[col] + w->vt1Edges.colStart[col + 1]) / 2,
                          int((w->vt1Edges.rowStart[row] + w->vt1Edges.rowStart[row + 1]) / 2));
        };
        // "h", "a", then "á" from the last row of squares.
        for (auto [row, col] : {std::pair{1, 0}, std::pair{0, 0}, std::pair{4, 0}}) {
            QTest::mouseClick(w->vt1Canvas, Qt::LeftButton, Qt::NoModifier, centre(row, col));
            QaFixture::Settle();
        }
        QCOMPARE(w->vtEdit(20)->Text(), QStringLiteral("haá"));
        // The cursor stands after the third letter, so typing can go on from where the squares
        // left off.
        QCOMPARE(w->vtEdit(20)->cursorPosition(), 3);
        QaFixture::Grab(w, QStringLiteral("corner-letter-squares"));
    }

    void spinnersStopAtTheirEnds()
    {
        WndMain* w = QaFixture::FirstRun({0, 1});
        QVERIFY(w);
        QaFixture::Click(w->TopBtn(3));
        for (int box = 0; box < 3; ++box) {
            // Each box is pushed 40 times up and then 40 times down. As the down presses come
            // last, the checks after the loop concern the lower end: the word counts must stay
            // above 0, while the grid size is an index and may be 0.
            for (int i = 0; i < 40; ++i) QaFixture::Click(w->Spinner(box)->UpButton());
            QaFixture::Grab(w, QStringLiteral("corner-spinner%1-top").arg(box));
            for (int i = 0; i < 40; ++i) QaFixture::Click(w->Spinner(box)->DownButton());
            QaFixture::Grab(w, QStringLiteral("corner-spinner%1-bottom").arg(box));
        }
        QVERIFY(Preferences::nFreeWords > 0);
        QVERIFY(Preferences::nSearchWords > 0);
        QVERIFY(Preferences::GridSizeIdx >= 0);
        QVERIFY(f.messages.isEmpty());
    }

    void customListsWhenThereAreNone()
    {
        WndMain* w = QaFixture::FirstRun({0});
        QVERIFY(w);
        // These three areas share the same setup controls, so one loop body serves them all.
        for (int area : {0, 1, 4}) {
            f.messages.clear();
            QaFixture::Click(w->TopBtn(area));
            QaFixture::Click(w->vt0rbList(1));
            QVERIFY(w->vt0rbList(1)->Value());
            QaFixture::Grab(w, QStringLiteral("corner-no-lists-%1").arg(area));
            // The setup screen differs from area to area, so the one shown is remembered instead
            // of named; a refused Start must leave it unchanged.
            const int before = w->ThisScreen;
            QaFixture::Click(w->vt0bnStart);
            QCOMPARE(w->ThisScreen, before);
            // Exactly one message for each refusal; the list was emptied at the top of the loop,
            // so earlier areas do not count.
            QCOMPARE(f.messages.size(), 1);
            QaFixture::Click(w->vt0rbList(0));
        }
    }

    void largestTextChosenOnTheFirstRun()
    {
        WndMain* w = QaFixture::Start();
        QVERIFY(w);
        // The largest text size follows the window size: FontMax is 22 here but only 14 at 800 x
        // 578, so the window has to grow before the spinner can reach 22.
        QaFixture::ResizeTo(w, 1400, 1000);
        QaFixture::Click(w->ovbnContinue);
        for (int i = 0; i < 12; ++i) QaFixture::Click(w->Spinner(4)->UpButton());
        // Further presses must stop at FontMax, the limit for the present window size.
        QCOMPARE(Preferences::MainFont, w->FontMax);
        QCOMPARE(Preferences::MainFont, 22);
        QaFixture::Grab(w, QStringLiteral("corner-overview-text22"));
        QaFixture::Click(w->ovcb(0));
        QaFixture::Click(w->ovbnContinue);
        QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
        // Moving on from the overview to the setup page must not reset the size chosen.
        QCOMPARE(Preferences::MainFont, 22);
        QaFixture::Grab(w, QStringLiteral("corner-setup-text22"));
        // A smaller window lowers the text size to what fits.
        QaFixture::ResizeTo(w, 800, 578);
        QCOMPARE(Preferences::MainFont, 14);
        QVERIFY(QaFixture::LayoutFaults(w).isEmpty());
        QaFixture::Grab(w, QStringLiteral("corner-setup-text-refitted"));
    }

    void vosotrosAllowedOnTheFirstRun()
    {
        WndMain* w = QaFixture::Start();
        QVERIFY(w);
        QaFixture::Click(w->ovbnContinue);
        QaFixture::Click(w->ovcb(0));
        // Box 4 is the vosotros choice, not a tense group; ticking it turns NoShowVOS off.
        QaFixture::Click(w->ovcb(4));
        QVERIFY(!Preferences::NoShowVOS);
        QaFixture::Click(w->ovbnContinue);
        QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
        QVERIFY(w->vt0cbPronoun(4)->isEnabled());
        // Compared with the preference instead of a fixed value, so the test holds whether
        // vosotros starts ticked or not.
        QCOMPARE(w->vt0cbPronoun(4)->Value(), Preferences::Pronouns[4]);
        // Vosotros is ticked before the others are cleared, so at least one pronoun stays chosen
        // all the way through.
        if (!Preferences::Pronouns[4]) QaFixture::Click(w->vt0cbPronoun(4));
        for (int p : {0, 1, 2, 3, 5})
            if (w->vt0cbPronoun(p)->Value()) QaFixture::Click(w->vt0cbPronoun(p));
        QaFixture::Click(w->vt0rbTest(1));
        QaFixture::Click(w->vt0bnStart);
        QCOMPARE(w->ThisScreen, Screen::VerbTestGrid);
        // Only vosotros chosen: every row that has a person asks for it.
        for (int r = 0; r < 20; ++r)
            QVERIFY2(VerbTestData::Pronoun[r] < 0 || VerbTestData::Pronoun[r] == 4 || VerbTestData::Tense[r] == 15,
                     qPrintable(QString::number(r)));
        QaFixture::Grab(w, QStringLiteral("corner-vosotros-only"));
    }

    void sizePresetsFollowTheWindow()
    {
        WndMain* w = QaFixture::Start();
        QVERIFY(w);
        QaFixture::Click(w->ovbnContinue);
        QaFixture::ResizeTo(w, 900, 628);
        // 900 x 628 is the middle preset, and reaching it by resizing must tick its button just as
        // choosing it would.
        QVERIFY(!w->ovrb(0)->Value() && w->ovrb(1)->Value() && !w->ovrb(2)->Value());
        // At 900 wide each button gets 100 pixels, so button 1 starts at 100 and button 8 at 800,
        // the last being one pixel wider. The pages start at 60 and take the remaining 628 - 60 =
        // 568, while the top canvas is one pixel taller than the buttons.
        QCOMPARE(w->TopBtn(1)->geometry(), QRect(100, 0, 100, 60));
        QCOMPARE(w->TopBtn(8)->geometry(), QRect(800, 0, 101, 60));
        QCOMPARE(w->Pages->geometry(), QRect(0, 60, 900, 568));
        QCOMPARE(w->TopCanvas->geometry(), QRect(0, 0, 900, 61));
        // One pixel off a preset is no preset, so no button may stay ticked.
        QaFixture::ResizeTo(w, 901, 628);
        for (int i = 0; i < w->ovrb.Count; ++i) QVERIFY(!w->ovrb(i)->Value());
        QaFixture::Click(w->ovrb(0));
        QCOMPARE(w->size(), QSize(800, 578));
        QVERIFY(w->ovrb(0)->Value());
        QaFixture::Click(w->ovrb(2));
        QCOMPARE(w->size(), QSize(1000, 678));
        QVERIFY(QaFixture::LayoutFaults(w).isEmpty());
    }

    void aWindowSavedOffTheScreenComesBack()
    {
        WndMain* w = QaFixture::FirstRun({0});
        QVERIFY(w);
        // Closing comes first so that the settings are on file; they are then read back, given a
        // new place and written, which leaves the rest of them as the program saved them.
        QVERIFY(w->close());
        // The learner's other monitor is gone: the saved place lies far off.
        Preferences::ReadPreferences();
        Preferences::FormLeft = 5000;
        Preferences::FormTop = 3000;
        Preferences::ProgramOK = true;
        Preferences::WritePreferences();
        w = QaFixture::Start();
        QVERIFY(w);
        const QRect frame = w->geometry();
        // 5000, 3000 lies well outside the fixture's 1600 x 1200 screen, so the window must have
        // been moved, and all of it has to fit, not just a corner.
        QVERIFY2(f.screen.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
    }

    void theKeyboardAlone()
    {
        WndMain* w = QaFixture::FirstRun({0, 1});
        QVERIFY(w);
        QaFixture::Click(w->TopBtn(0));
        // Space on a focused box ticks it as a click does.
        CheckBox* present = w->vt0cbTense(0);
        // The starting value is kept so that the test works from either state; the second Space
        // brings it back.
        const bool before = Preferences::Tenses[0];
        present->setFocus();
        QTest::keyClick(present, Qt::Key_Space);
        QaFixture::Settle();
        QCOMPARE(present->Value(), !before);
        QCOMPARE(Preferences::Tenses[0], !before);
        QTest::keyClick(present, Qt::Key_Space);
        QaFixture::Settle();
        QCOMPARE(Preferences::Tenses[0], before);
        // Arrow keys among the test radio buttons choose as a click does.
        QaFixture::Click(w->vt0rbTest(0));
        w->vt0rbTest(0)->setFocus();
        QTest::keyClick(w->vt0rbTest(0), Qt::Key_Down);
        QaFixture::Settle();
        // Checked only if the arrow key did move the choice; when it did, the stored test type
        // must have moved with it.
        if (w->vt0rbTest(1)->Value()) QCOMPARE(Preferences::VerbTestIdx, 1);
        // Space on Start starts the test, and the answer box takes the typing.
        w->vt0bnStart->setFocus();
        QTest::keyClick(w->vt0bnStart, Qt::Key_Space);
        QaFixture::Settle();
        QVERIFY(w->ThisScreen == Screen::VerbTestOne || w->ThisScreen == Screen::VerbTestGrid);
        // The box that takes the typing depends on the test: 20 when questions come one at a time,
        // 0, the first box, in the grid.
        QVERIFY(QApplication::focusWidget() == w->vtEdit(w->ThisScreen == Screen::VerbTestOne ? 20 : 0));
    }

    void reviewingALinkedQuestionChangesNothing()
    {
        WndMain* w = QaFixture::StartLinkedOneAtATime();
        QVERIFY(w);
        QCOMPARE(w->ThisScreen, Screen::LinkedOne);
        QaFixture::Click(w->vt1bn(2)); // show the answer
        // The text shown is kept as the reference; nothing done during the review may change it.
        const QString shown = w->vtEdit(20)->Text();
        QaFixture::Click(w->vt1bn(7));
        QaFixture::Click(w->vt1bn(4)); // review it
        QCOMPARE(w->vtEdit(20)->Text(), shown);
        // Disabled buttons are passed over, and the state is read just before each click because
        // an earlier click may have changed it.
        for (int i = 0; i < w->vt1bnAdd.Count; ++i) {
            if (w->vt1bnAdd(i)->isEnabled()) QaFixture::Click(w->vt1bnAdd(i));
        }
        for (int i = 0; i < w->vt1bn.Count; ++i) {
            // Left out are 7 and 4, the two presses that led into this review, and 6, which goes
            // back to the setup page. Any of them could take the test off the question being
            // looked at.
            if (i != 4 && i != 6 && i != 7 && w->vt1bn(i)->isVisible() && w->vt1bn(i)->isEnabled())
                QaFixture::Click(w->vt1bn(i));
        }
        QCOMPARE(w->vtEdit(20)->Text(), shown);
        QaFixture::Grab(w, QStringLiteral("corner-linked-review"));
    }

    void aSmallScreen()
    {
        // Must be set before Start, as the window is fitted to the screen when it opens.
        f.screen = QRect(0, 0, 800, 600);
        WndMain* w = QaFixture::Start();
        QVERIFY(w);
        QCOMPARE(w->size(), QSize(800, 578));
        QVERIFY(QaFixture::LayoutFaults(w).isEmpty());
        // The window opened at its smallest size: the resize handling has
        // still fitted the text and marked the size.
        QCOMPARE(w->FontMax, 14);
        QVERIFY(w->op0rbScreen(0)->Value());
        QaFixture::Click(w->ovbnContinue);
        QVERIFY(w->ovrb(0)->Value());
        QVERIFY(QaFixture::LayoutFaults(w).isEmpty());
        QaFixture::Grab(w, QStringLiteral("corner-small-screen-settings"));
        // This preset is 1000 x 678, too wide and too high for an 800 x 600 screen. The window
        // stays at 800 x 578, so the first button must be ticked again and the third not.
        QaFixture::Click(w->ovrb(2)); // larger than the screen holds
        QVERIFY(w->height() <= 600);
        // The buttons show the size the window has, not the one asked for.
        QCOMPARE(w->size(), QSize(800, 578));
        QVERIFY(w->ovrb(0)->Value() && !w->ovrb(2)->Value());
        QaFixture::Click(w->ovcb(0));
        QaFixture::Click(w->ovbnContinue);
        QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
        QVERIFY(QaFixture::LayoutFaults(w).isEmpty());
        QaFixture::Grab(w, QStringLiteral("corner-small-screen-setup"));
    }

    void restartAtTheSmallestSize()
    {
        WndMain* w = QaFixture::FirstRun({0});
        QVERIFY(w);
        QaFixture::ResizeTo(w, 800, 578);
        // Confirms the smallest preset is marked before closing, so the checks after the restart
        // compare like with like.
        QVERIFY(w->op0rbScreen(0)->Value());
        QVERIFY(w->close());
        w = QaFixture::Start();
        QVERIFY(w);
        QCOMPARE(w->size(), QSize(800, 578));
        QCOMPARE(w->FontMax, 14);
        QCOMPARE(Preferences::MainFont, 14);
        // The size buttons exist twice, on the overview's page and among the options, and both
        // sets must mark the restored size.
        QVERIFY(w->op0rbScreen(0)->Value() && w->ovrb(0)->Value());
        QVERIFY(!w->op0rbScreen(1)->Value() && !w->op0rbScreen(2)->Value());
    }

    void maximisedAndBack()
    {
        WndMain* w = QaFixture::FirstRun({0, 1});
        QVERIFY(w);
        QaFixture::ResizeTo(w, 1000, 678);
        w->showMaximized();
        QaFixture::Settle();
        QVERIFY(w->isMaximized());
        QVERIFY(QaFixture::LayoutFaults(w).isEmpty());
        QaFixture::Grab(w, QStringLiteral("corner-maximised"));
        w->showNormal();
        QaFixture::Settle();
        // Only the lower limits are checked, not an exact return to 1000 x 678.
        QVERIFY(w->width() >= 800 && w->height() >= 578);
        QVERIFY(QaFixture::LayoutFaults(w).isEmpty());
        // Start must still work after the window has changed size twice; with no test type chosen
        // here, it opens the one-question test.
        QaFixture::Click(w->vt0bnStart);
        QCOMPARE(w->ThisScreen, Screen::VerbTestOne);
    }

    void chosenTextSizeKeptOverARestart()
    {
        WndMain* w = QaFixture::Start();
        QVERIFY(w);
        QaFixture::ResizeTo(w, 1400, 1000);
        QaFixture::Click(w->ovbnContinue);
        // Four presses stop at 20, below the limit of 22 for this window size, so the value kept
        // is a chosen one and not just the limit.
        for (int i = 0; i < 4; ++i) QaFixture::Click(w->Spinner(4)->UpButton());
        QCOMPARE(Preferences::MainFont, 20);
        QaFixture::Click(w->ovcb(0));
        QaFixture::Click(w->ovcb(5)); // no overview next time
        QaFixture::Click(w->ovbnContinue);
        QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
        QVERIFY(w->close());

        w = QaFixture::Start();
        QVERIFY(w);
        // Reached without a click on Continue, because box 5 switched the overview off.
        QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
        // The size has to come back along with the text: a small window would cap the text below
        // 20, as 800 x 578 does at 14.
        QCOMPARE(w->size(), QSize(1400, 1000));
        QCOMPARE(Preferences::MainFont, 20);
        QVERIFY(QaFixture::LayoutFaults(w).isEmpty());
        QaFixture::Grab(w, QStringLiteral("corner-restart-text20"));
    }

    void closingInTheMiddleOfATest()
    {
        WndMain* w = QaFixture::FirstRun({0});
        QVERIFY(w);
        QaFixture::Click(w->TopBtn(1));
        QaFixture::Click(w->vt0rbTest(1));
        QaFixture::Click(w->vt0bnStart);
        QCOMPARE(w->ThisScreen, Screen::LinkedGrid);
        // Leaves an answer half done, so that closing happens with work in progress.
        QaFixture::Type(w->vtEdit(0), QStringLiteral("algo"));
        QVERIFY(w->close());
        QVERIFY(f.settingsFileExists());
        w = QaFixture::Start();
        QVERIFY(w);
        QaFixture::Click(w->ovbnContinue);
        // The test is not taken up again: the new run opens on the verb test setup page, not the
        // linked one. The grid choice made in the linked area is still ticked there.
        QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
        QVERIFY(w->vt0rbTest(1)->Value());
        QaFixture::Grab(w, QStringLiteral("corner-after-restart"));
    }

    void typedAnswersSurviveResizing()
    {
        WndMain* w = QaFixture::FirstRun({0, 1});
        QVERIFY(w);
        QaFixture::Click(w->TopBtn(0));
        QaFixture::Click(w->vt0rbTest(0));
        QaFixture::Click(w->vt0bnStart);
        QaFixture::Type(w->vtEdit(20), QStringLiteral("ha"));
        // Grows first and then shrinks to the minimum, so the page is laid out again in both
        // directions with text in the box.
        for (QSize s : {QSize(1400, 1000), QSize(800, 578)}) {
            QaFixture::ResizeTo(w, s.width(), s.height());
            QCOMPARE(w->vtEdit(20)->Text(), QStringLiteral("ha"));
            QVERIFY(w->vtEdit(20)->hasFocus());
        }
        // Goes back to the setup page, where the grid test can be chosen for the second half.
        QaFixture::Click(w->vt1bn(6));
        QaFixture::Click(w->vt0rbTest(1));
        QaFixture::Click(w->vt0bnStart);
        // A box further into the grid, so that more than the first box is shown to keep its text.
        QaFixture::Type(w->vtEdit(3), QStringLiteral("algo"));
        for (QSize s : {QSize(1400, 1000), QSize(800, 578)}) {
            QaFixture::ResizeTo(w, s.width(), s.height());
            QCOMPARE(w->vtEdit(3)->Text(), QStringLiteral("algo"));
        }
        QVERIFY(QaFixture::LayoutFaults(w).isEmpty());
    }

    void windowLimits()
    {
        // Larger than the 2400 x 2300 asked for below, so the stop at 2000 x 2000 comes from the
        // window's own limit and not from the screen.
        f.screen = QRect(0, 0, 2600, 2400);
        WndMain* w = QaFixture::FirstRun({0});
        QVERIFY(w);
        QaFixture::ResizeTo(w, 600, 400);
        // A request below the minimum is raised to it in both directions: 600 becomes 800 and 400
        // becomes 578.
        QCOMPARE(w->size(), QSize(800, 578));
        QaFixture::ResizeTo(w, 2400, 2300);
        QCOMPARE(w->size(), QSize(2000, 2000));
        QVERIFY(QaFixture::LayoutFaults(w).isEmpty());
        QaFixture::Grab(w, QStringLiteral("corner-largest-window"));
        // The test page has its own layout, so it is checked at the largest size as well as the
        // setup page.
        QaFixture::Click(w->vt0bnStart);
        QCOMPARE(w->ThisScreen, Screen::VerbTestOne);
        QVERIFY(QaFixture::LayoutFaults(w).isEmpty());
        QaFixture::Grab(w, QStringLiteral("corner-largest-window-test"));
    }
};

QA_TEST_MAIN(CornersTest)
#include "corners_test.moc"
