// A learner who clicks everything: every point of the test pages' canvases,
// and a long seeded run of clicks, keys and resizes on whatever is shown.
// Nothing may crash, assert or print a Qt warning, and the page in view
// must stay laid out.

#include "QaWalk.h"

#include <QAbstractButton>
#include <QRandomGenerator>

class MischiefTest : public QObject {
    Q_OBJECT
    QaFixture f;

    static void StartTest(WndMain* w, int area, int kind)
    {
        QaFixture::ToSetup(w, area);
        if (area == 1 && !w->vt0cbLV(0)->Value()) QaFixture::Click(w->vt0cbLV(0));
        QaFixture::Click(w->vt0rbTest(kind));
        QaFixture::Click(w->vt0bnStart);
    }

private slots:
    void init() { f.setUp(); }
    void cleanup() { QaWalk::Cleanup(f); }

    void everyPointOfTheTestCanvases()
    {
        WndMain* w = QaFixture::FirstRun({0, 1, 2, 3});
        QVERIFY(w);
        Preferences::NoShowVOS = false;
        for (int area : {0, 1}) {
            for (int kind : {0, 1}) {
                StartTest(w, area, kind);
                QCOMPARE(w->ThisScreen, (area == 0 ? Screen::VerbTestOne : Screen::LinkedOne) + kind);
                QWidget* canvas = kind == 0 ? static_cast<QWidget*>(w->vt1Canvas) : w->vt2Canvas;
                for (int y = 1; y < canvas->height(); y += 9)
                    for (int x = 1; x < canvas->width(); x += 13)
                        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
                QaFixture::Settle();
                QVERIFY(QaFixture::LayoutFaults(w).isEmpty());
                QaFixture::Grab(w, QStringLiteral("mischief-canvas-%1-%2").arg(area).arg(kind));
            }
        }
    }

    void aLongRunOfRandomActs()
    {
        WndMain* w = QaFixture::FirstRun({0, 1, 2});
        QVERIFY(w);
        QRandomGenerator rnd(20261213);
        const QSize sizes[] = {{800, 578}, {1000, 678}, {1400, 1000}, {900, 700}};
        const QString keys[] = {QStringLiteral("a"), QStringLiteral("'e"), QStringLiteral("\"u"),
                                QStringLiteral("Xy1"), QStringLiteral("  "), QStringLiteral("'n")};
        for (int step = 0; step < 800; ++step) {
            const int what = int(rnd.bounded(100));
            if (what < 4) {
                const QSize s = sizes[rnd.bounded(4)];
                QaFixture::ResizeTo(w, s.width(), s.height());
                continue;
            }
            if (what < 12) {
                // Only the areas whose pages exist: a click elsewhere would
                // leave the learner on an empty page.
                const int areas[] = {0, 1, 3, 4};
                QaFixture::Click(w->TopBtn(areas[rnd.bounded(4)]));
                continue;
            }
            if (w->ThisScreen > Screen::LinkedGrid) {
                QaFixture::Click(w->TopBtn(0));
                continue;
            }
            std::vector<QWidget*> live = QaFixture::LiveControls(w);
            if (live.empty()) continue;
            QWidget* target = live[rnd.bounded(int(live.size()))];
            // The print dialog waits for a choice that no test can make.
            if (target == w->vt2bn(5)) continue;
            if (auto* box = qobject_cast<QLineEdit*>(target)) {
                QaFixture::Type(box, keys[rnd.bounded(6)]);
                if (rnd.bounded(3) == 0) QTest::keyClick(box, Qt::Key_Return);
            } else if (auto* arrows = dynamic_cast<UpDownArrows*>(target)) {
                QaFixture::Click(rnd.bounded(2) ? arrows->UpButton() : arrows->DownButton());
            } else {
                QaFixture::ClickAnywhere(target, rnd);
            }
            QCoreApplication::processEvents();
            if (step % 50 == 0) {
                const QStringList faults = QaFixture::LayoutFaults(w);
                QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("step %1 screen %2: %3").arg(step).arg(w->ThisScreen).arg(faults.join("; "))));
            }
        }
        QaFixture::Grab(w, QStringLiteral("mischief-end"));
    }
};

QA_TEST_MAIN(MischiefTest)
#include "mischief_test.moc"
