// Pictures of the conjugation page as a learner sees it: every band layout,
// both vosotros settings, the smallest window, a large one and the largest
// text size, the explanation and list boxes. Each picture is checked for
// controls that leave the page or overlap.

#include "ConjFixture.h"

#include "../qa/QaFixture.h"

class LooksTest : public QObject {
    Q_OBJECT
    ConjFixture f;

private slots:
    // Runs after each data row, even one that a failed QVERIFY left early, so every start() begins
    // with the last window torn down.
    void cleanup() { f.stop(); }

    void pictures_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("noVos");
        QTest::addColumn<int>("font");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("l1-800") << 1 << true << 14 << 800 << 578;
        QTest::newRow("l2-800") << 2 << true << 14 << 800 << 578;
        QTest::newRow("l3-800-vos") << 3 << false << 14 << 800 << 578;
        QTest::newRow("l3-1500") << 3 << true << 14 << 1500 << 1100;
        QTest::newRow("l2-1500-22") << 2 << true << 22 << 1500 << 1100;
        QTest::newRow("l3-1500-22-vos") << 3 << false << 22 << 1500 << 1100;
    }
    void pictures()
    {
        QFETCH(int, layout);
        QFETCH(bool, noVos);
        QFETCH(int, font);
        QFETCH(int, width);
        QFETCH(int, height);
        ConjFixture::Options o;
        // Layout 1 switches on the first tense group alone, 2 the first two, 3 the first three;
        // the fourth stays off.
        o.groups = {true, layout >= 2, layout == 3, false};
        o.noVos = noVos;
        o.font = font;
        o.width = width;
        o.height = height;
        // Set before start() opens the window, and larger than the biggest rows, 1500 by 1100.
        f.screen = QRect(0, 0, 1600, 1200);
        QVERIFY(f.start(o));
        WndMain* w = f.w;
        QVERIFY(f.show(ConjFixture::Verb(QStringLiteral("tener"))));
        const QString name = QStringLiteral("conj-%1").arg(QString::fromLatin1(QTest::currentDataTag()));
        if (layout == 3) {
            ConjFixture::Click(w->cn0cbShow(0));
            ConjFixture::Click(w->cn0cbShow(1));
        }
        // Taken ahead of the check, since QVERIFY2 returns at a fault and would leave no picture
        // of it.
        f.shot(name);
        QStringList faults = QaFixture::LayoutFaults(w);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        // cell() divides the table's width by this count, so it must match the columns of band 1:
        // 500 pixels over 5 columns put the press 50 in, on the first row under the header.
        const QPoint p = f.cell(1, layout == 3 ? 5 : 3, 1, 1);
        f.press(p.x(), p.y());
        QCOMPARE(w->ConjMode, 1);
        f.shot(name + QStringLiteral("-rule"));
        faults = QaFixture::LayoutFaults(w);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        // The right button on the same cell, with mode 1 still on: the page must go straight to
        // mode 2.
        f.press(p.x(), p.y(), true);
        QCOMPARE(w->ConjMode, 2);
        f.shot(name + QStringLiteral("-list"));
    }
};

WINDOW_TEST_MAIN(LooksTest)
#include "looks_test.moc"
