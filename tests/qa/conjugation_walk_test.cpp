// A learner on the conjugation page: every control of the page used, each
// band layout looked at with and without vosotros, every point of the table
// pressed with both buttons, and a long seeded run of random acts. Nothing
// may crash or print a Qt warning, and the page must stay laid out.

#include "QaWalk.h"

#include "generate/VerbTestData.h"

#include <QRandomGenerator>

// Drives the conjugation page of the real window with simulated clicks, keys and resizes, then
// compares the window's own state (cn0Idx, ConjMode, ThisScreen) with what each act should leave.
// One fixture serves all the tests: init gives each a fresh start, and cleanup checks the
// collected warnings before taking the window down. The acts go through Settle before state is
// read, so the order is act, settle, check. Preferences is global, so a test that changes it
// directly does so before the click that shows the page again.
class ConjugationWalkTest : public QObject {
    Q_OBJECT
    QaFixture f;

    // A failed QVERIFY2 returns only from the helper that holds it, so the calling test is marked
    // failed but runs on to its next step.
    static void layoutSound(WndMain* w, const QString& where)
    {
        QaWalk::LayoutSound(QaFixture::LayoutFaults(w), where);
    }

    // Presses a grid of points starting one pixel inside the canvas, with columns 4 pixels further
    // apart than rows: step 7 gives y = 1, 8, 15 and x = 1, 12, 23. The canvas size is read again
    // on every pass, so a resize caused by a press is followed. Settle runs once, after the last
    // press.
    static void PressEverywhere(WndMain* w, Qt::MouseButton button, int step)
    {
        for (int y = 1; y < w->cn0Canvas->height(); y += step)
            for (int x = 1; x < w->cn0Canvas->width(); x += step + 4)
                QTest::mouseClick(w->cn0Canvas, button, Qt::NoModifier, QPoint(x, y));
        QaFixture::Settle();
    }

private slots:
    void init() { f.setUp(); }
    // Qt Test calls this after every test and data row, failed or not. A warning makes NoWarnings
    // return early, but only from itself, so tearDown still runs.
    void cleanup() { QaWalk::Cleanup(f); }

    void everyControlOfThePage()
    {
        WndMain* w = QaFixture::FirstRun({0, 1});
        // FirstRun gives null when no window could be started, so this must come before any use of
        // w.
        QVERIFY(w);
        QaFixture::Click(w->TopBtn(2));
        QCOMPARE(w->ThisScreen, Screen::Conjugation);
        QVERIFY(w->cn0Idx >= 0);
        QaFixture::GrabTwoSizes(w, QStringLiteral("conjugate-first"));
        layoutSound(w, QStringLiteral("conjugation page"));

        // The go-to box: typed letters, an accent typed with an apostrophe, Clear.
        QaFixture::Type(w->vtEdit(22), QStringLiteral("est"));
        // Typing moves the selection to a verb that begins with the letters typed, and cn0Idx
        // follows it.
        QVERIFY(VerbList::Infinitive[w->cn0Idx].startsWith(QStringLiteral("est")));
        QaFixture::Type(w->vtEdit(22), QStringLiteral("'a"));
        // The apostrophe and the a join into one letter, so "est" plus two key presses ends as
        // four letters, not five.
        QCOMPARE(w->vtEdit(22)->Text(), QStringLiteral("está"));
        QaFixture::Click(w->cn0bnClear);
        QCOMPARE(w->vtEdit(22)->Text(), QString());
        QCOMPARE(w->cn0lbVerbs->ListIndex(), 0);

        // Every verb-type box off and on again, then the other list mode.
        for (int i = 0; i < w->cn0cbVerbTypes.Count; ++i) {
            // Two clicks leave the box as it was, so each type is tried alone and the full list is
            // back for the row numbers used further down.
            QaFixture::Click(w->cn0cbVerbTypes(i));
            QaFixture::Click(w->cn0cbVerbTypes(i));
        }
        QaFixture::Click(w->cn0rbList(1));
        QCOMPARE(w->cn0lbVerbs->ListCount(), 0); // no custom list yet
        // An empty list leaves no verb, marked by -1; code that uses cn0Idx as an index has to
        // allow for it.
        QCOMPARE(w->cn0Idx, -1);
        // No list chosen: -1, or the file's index where a save of the
        // settings came meanwhile (on a busy machine the walk outlasts the
        // save's delay), which names no list either.
        QVERIFY(Preferences::CustomListNo < 0 || Preferences::CustomListNo >= Preferences::nCustomLists);
        // Presses on a table with no verb must do no harm. Step 23 is a coarse grid: y = 1, 24, 47
        // and x = 1, 28, 55.
        PressEverywhere(w, Qt::LeftButton, 23);
        QaFixture::Grab(w, QStringLiteral("conjugate-no-verb"));
        QaFixture::Click(w->cn0rbList(0));
        QVERIFY(w->cn0Idx >= 0);

        // Start on the setup page still refuses an empty custom-list choice.
        QaFixture::Click(w->TopBtn(0));
        QaFixture::Click(w->vt0rbList(1));
        // Emptied here so that the check below sees only a message raised by this press of Start.
        f.messages.clear();
        QaFixture::Click(w->vt0bnStart);
        QVERIFY(!f.messages.isEmpty());
        QaFixture::Click(w->vt0rbList(0));
        QaFixture::Click(w->TopBtn(2));

        // Rows of the list, each shown; a press opens the box and Close shuts it.
        for (int r : {0, 5, 40, 300}) {
            w->cn0lbVerbs->SetListIndex(r);
            QaFixture::Settle();
            // cn0Idx is an index into all verbs, not a row of the list; VerbsInCnList turns the
            // row into that index. Row 300 needs the full list, which is why list mode 0 was
            // restored above.
            QCOMPARE(w->cn0Idx, VerbTestData::VerbsInCnList[std::size_t(r)]);
            // The point lies 4 pixels right of and 3 below the corner of the cell at row 1, column
            // 1, so it falls inside the cell and not on its edge.
            QTest::mouseClick(w->cn0Canvas, Qt::LeftButton, Qt::NoModifier,
                              QPoint(w->cn0Edges.colStart[1] + 4, int(w->cn0Edges.rowStart[1]) + 3));
            QaFixture::Settle();
            QCOMPARE(w->ConjMode, 1);
            layoutSound(w, QStringLiteral("explanation box"));
            QaFixture::Click(w->cn0bnClose);
            QCOMPARE(w->ConjMode, 0);
        }
    }

    // Each row gives the tense groups to tick and the value for NoShowVOS, so true means vosotros
    // is hidden. The row's name also goes into the names of the pictures.
    void everyBandLayoutPressedEverywhere_data()
    {
        QTest::addColumn<QList<int>>("groups");
        QTest::addColumn<bool>("noVos");
        QTest::newRow("major") << QList<int>{0} << true;
        QTest::newRow("minor, vosotros") << QList<int>{0, 1} << false;
        QTest::newRow("all") << QList<int>{0, 1, 2, 3} << true;
        QTest::newRow("all, vosotros") << QList<int>{0, 1, 2, 3} << false;
    }
    void everyBandLayoutPressedEverywhere()
    {
        QFETCH(QList<int>, groups);
        QFETCH(bool, noVos);
        WndMain* w = QaFixture::Start();
        QVERIFY(w);
        // The first run is clicked through by hand because FirstRun takes an initializer list,
        // which cannot be made from the fetched QList.
        QaFixture::Click(w->ovbnContinue);
        for (int g : groups) QaFixture::Click(w->ovcb(g));
        QaFixture::Click(w->ovbnContinue);
        // Set before the top button opens the page, so that the page is first shown with the
        // wanted setting.
        Preferences::NoShowVOS = noVos;
        QaFixture::Click(w->TopBtn(2));
        if (w->cn0cbShow(0)->isVisible()) {
            QaFixture::Click(w->cn0cbShow(0));
            QaFixture::Click(w->cn0cbShow(1));
        }
        // Makes the row's name fit for a file: "minor, vosotros" becomes
        // "conjugate-minor-vosotros".
        const QString name = QStringLiteral("conjugate-%1").arg(QString::fromLatin1(QTest::currentDataTag())).replace(QLatin1Char(' '), QLatin1Char('-')).remove(QLatin1Char(','));
        QaFixture::GrabTwoSizes(w, name);
        layoutSound(w, name);
        // GrabTwoSizes left the window at 1000 x 678, so the check above was for that size; the
        // smallest size gets its own check, and the presses below happen there.
        QaFixture::ResizeTo(w, 800, 578);
        layoutSound(w, name + QStringLiteral(" at 800x578"));
        w->cn0lbVerbs->SetListIndex(100);
        QaFixture::Settle();
        PressEverywhere(w, Qt::LeftButton, 7);
        layoutSound(w, name + QStringLiteral(" after left presses"));
        PressEverywhere(w, Qt::RightButton, 7);
        QaFixture::Grab(w, name + QStringLiteral("-list"));
        layoutSound(w, name + QStringLiteral(" after right presses"));
    }

    void aLongRunOfRandomActs()
    {
        WndMain* w = QaFixture::FirstRun({0, 1, 2, 3});
        QVERIFY(w);
        QaFixture::Click(w->TopBtn(2));
        // A fixed seed draws the same numbers on every run, which helps to meet a failure again.
        QRandomGenerator rnd(20261213);
        const QSize sizes[] = {{800, 578}, {1000, 678}, {1400, 1000}, {900, 700}};
        for (int step = 0; step < 600; ++step) {
            // A number from 0 to 99, so the gaps between the limits below are percentages: 45 for
            // a press on the table, 15 for a row of the list, 5 for a resize.
            const int what = int(rnd.bounded(100));
            if (what < 45) {
                const QPoint p(int(rnd.bounded(w->cn0Canvas->width())), int(rnd.bounded(w->cn0Canvas->height())));
                QTest::mouseClick(w->cn0Canvas, rnd.bounded(2) ? Qt::RightButton : Qt::LeftButton, Qt::NoModifier, p);
            } else if (what < 60) {
                // The custom list has no rows, and a row cannot be drawn from none.
                if (w->cn0lbVerbs->ListCount() > 0)
                    w->cn0lbVerbs->SetListIndex(int(rnd.bounded(w->cn0lbVerbs->ListCount())));
            } else if (what < 70) {
                CheckBox* b = w->cn0cbVerbTypes(int(rnd.bounded(8)));
                if (b->isVisible() && b->isEnabled()) QaFixture::Click(b);
            } else if (what < 75) {
                QaFixture::Click(w->cn0cbShow(int(rnd.bounded(2))));
            } else if (what < 82) {
                w->cn0lbVerbs->setFocus();
                QTest::keyClick(w->cn0lbVerbs, char('a' + rnd.bounded(26)));
            } else if (what < 86) {
                if (w->cn0bnClose->isVisible()) QaFixture::Click(w->cn0bnClose);
            } else if (what < 89) {
                QaFixture::Click(w->cn0bnClear);
            } else if (what < 92) {
                Preferences::NoShowVOS = !Preferences::NoShowVOS;
                QaFixture::Click(w->TopBtn(2));
            } else if (what < 95) {
                QaFixture::Click(w->cn0rbList(int(rnd.bounded(2))));
            } else {
                const QSize s = sizes[rnd.bounded(4)];
                QaFixture::ResizeTo(w, s.width(), s.height());
            }
            // Checked after every act, so a failure shows at the act that caused it. The Close
            // button must be visible exactly when ConjMode is not 0.
            QaFixture::Settle();
            QCOMPARE(w->ThisScreen, Screen::Conjugation);
            QVERIFY(w->cn0Idx >= -1 && w->cn0Idx < VerbList::nVerbs);
            QVERIFY(w->ConjMode >= 0 && w->ConjMode <= 2);
            QCOMPARE(w->cn0bnClose->Visible(), w->ConjMode != 0);
        }
        layoutSound(w, QStringLiteral("after the random run"));
    }
};

// Also installs the warning handler; without it nothing would be collected and cleanup could never
// fail on a warning.
QA_TEST_MAIN(ConjugationWalkTest)
#include "conjugation_walk_test.moc"
