// A learner's first minutes on a real desktop: acting before the window has
// finished starting, typing with Caps Lock on through a whole test, and the
// pages at the largest text size. Nothing may crash or print a Qt warning.

#include "QaWalk.h"

#include "generate/VerbTestData.h"

using namespace VerbTestData;

class DesktopStartTest : public QObject {
    Q_OBJECT
    QaFixture f;

    static void layoutSound(WndMain* w, const QString& where)
    {
        QaWalk::LayoutSound(QaFixture::LayoutFaults(w), where);
    }

    // The window at the largest text size a 1600 x 1100 window takes.
    static void LargestText(WndMain* w)
    {
        QaFixture::ResizeTo(w, 1600, 1100);
        Preferences::MainFont = 22;
        w->Event_Resized();
        QaFixture::Settle();
    }

private slots:
    void init() { f.setUp(); }
    void cleanup() { QaWalk::Cleanup(f); }

    // Start pressed the moment the window appears, before anything else
    // has run: the test starts with real verbs.
    void startBeforeTheWindowSettles()
    {
        f.writeSettings(false, 40, 40, 1000, 678, [] { Preferences::TenseGroups = {true, true, false, false}; });
        QaFixture::FreshProcess();
        WndMain* w = wndMain();
        w->show();
        QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
        QVERIFY(w->vt0bnStart->isVisible());
        QaFixture::Click(w->vt0cbTense(0));
        QaFixture::Click(w->vt0rbTest(0));
        QaFixture::Click(w->vt0bnStart);
        QVERIFY2(w->ThisScreen == Screen::VerbTestOne, qPrintable(f.messages.join(QStringLiteral(" // "))));
        QVERIFY(nVerbsInTest > 0);
        QVERIFY(!Answer[0].isEmpty());
        QaFixture::Grab(w, QStringLiteral("desktop-start-early-start"));
    }

    // Caps Lock on from the first question to the last: every answer typed
    // in capitals arrives in small letters and scores.
    void capsLockThroughATest()
    {
        WndMain* w = QaFixture::FirstRun({0, 1});
        QVERIFY(w);
        QaFixture::Click(w->vt0rbTest(0));
        QaFixture::Click(w->vt0bnStart);
        QCOMPARE(w->ThisScreen, Screen::VerbTestOne);
        EditField* box = w->vtEdit(20);
        const int questions = nVerbsInTest;
        for (int q = 0; q < questions; ++q) {
            QCOMPARE(ShowTestNo, q);
            QaFixture::Type(box, QaFixture::Keys(Answer[q]).toUpper());
            QCOMPARE(box->Text(), Answer[q]);
            QTest::keyClick(box, Qt::Key_Return);
            QaFixture::Settle();
        }
        QCOMPARE(f.messages.size(), 1);
        QVERIFY2(f.messages.first().contains(QStringLiteral("%1 out of %1").arg(questions))
                     || f.messages.first().contains(QStringLiteral("%1 / %1").arg(questions))
                     || f.messages.first().contains(QString::number(questions)),
                 qPrintable(f.messages.first()));
        QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
    }

    // The one-question pages and the setup page of every mode at text 22.
    void largestTextPages()
    {
        WndMain* w = QaFixture::FirstRun({0, 1});
        QVERIFY(w);
        LargestText(w);
        QCOMPARE(Preferences::MainFont, 22);
        for (int area : {0, 1, 3, 4}) {
            QaFixture::Click(w->TopBtn(area));
            layoutSound(w, QStringLiteral("setup page of area %1 at text 22").arg(area));
            QaFixture::Grab(w, QStringLiteral("desktop-text22-setup-%1").arg(area));
        }
        for (int area : {0, 1}) {
            QaFixture::Click(w->TopBtn(area));
            if (area == 1 && !w->vt0cbLV(0)->Value()) QaFixture::Click(w->vt0cbLV(0));
            QaFixture::Click(w->vt0rbTest(0));
            QaFixture::Click(w->vt0bnStart);
            QCOMPARE(w->ThisScreen, area == 0 ? Screen::VerbTestOne : Screen::LinkedOne);
            layoutSound(w, QStringLiteral("one-question page of area %1 at text 22").arg(area));
            QaFixture::Grab(w, QStringLiteral("desktop-text22-question-%1").arg(area));
            // A few of the page's own acts, then Quit.
            QaFixture::Click(w->vt1bn(2));
            QaFixture::Click(w->vt1bn(7));
            QaFixture::Click(w->vt1bn(6));
        }
    }
};

QA_TEST_MAIN(DesktopStartTest)
#include "desktop_start_test.moc"
