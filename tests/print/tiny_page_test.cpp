// Every job on a page far too small for its layout: each fitting step ends
// at its floor and the job still ends with a readable file, however odd
// the page looks.

#include "PrintFixture.h"

#include "generate/VerbTestData.h"
#include "generate/xwords/XWords.h"

class TinyPageTest : public QObject {
    Q_OBJECT
    PrintFixture f;
    WndMain* w = nullptr;

private slots:
    void init()
    {
        w = f.open();
        QVERIFY(w);
        f.layout = QPageLayout(QPageSize(QSizeF(12, 12), QPageSize::Millimeter), QPageLayout::Portrait,
                               QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    }
    void cleanup() { f.close(); }

    void everyJobEnds_data()
    {
        QTest::addColumn<int>("job");
        QTest::newRow("one tense") << 0;
        QTest::newRow("group A") << 7;
        QTest::newRow("group B") << 8;
        QTest::newRow("worksheet") << 9;
        QTest::newRow("crossword") << 10;
        QTest::newRow("word search answers") << 11;
    }
    void everyJobEnds()
    {
        QFETCH(int, job);
        for (int v = 0; v < VerbList::MaxVerbs; ++v) VerbList::InThis2[v] = v < 10;
        for (int i = 0; i <= 19; ++i) {
            VerbTestData::Index[i] = i;
            VerbTestData::EngTrans[i] = QStringLiteral("a rather long English phrase to translate");
            VerbTestData::Answer[i] = QStringLiteral("respuesta");
        }
        XWords::ThisGridSize = 15;
        XWords::nClueLines = 10;
        for (auto& l : XWords::CluesIdx) l.fill(1);
        const QString pdf = f.next(QStringLiteral("tiny-%1").arg(job));
        if (job <= 8) {
            Preferences::PrintIdx = job;
            w->cn1bnPrint_Action();
        } else if (job == 9) {
            w->VerbTests = true;
            w->PrintVT();
        } else {
            w->WordSearch = job == 11;
            w->PrintCW(job == 11);
        }
        QVERIFY(PrintFixture::Pages(pdf) >= 1);
        QVERIFY(f.messages.isEmpty());
    }
};

WINDOW_TEST_MAIN(TinyPageTest)
#include "tiny_page_test.moc"
