// The translation test printed as a worksheet: one page with the twenty
// questions, the answer key and the notice line, for verb tests and
// linked-verb tests; the test on the screen stays as it was.

#include "PrintFixture.h"

#include "generate/VerbTestData.h"

using namespace VerbTestData;

class WorksheetPrintTest : public QObject {
    Q_OBJECT
    PrintFixture f;
    WndMain* w = nullptr;

    // Twenty items of a verb test on real verbs; item 6 is reflexive.
    void verbTest()
    {
        const int hablar = PrintFixture::VerbIndex("hablar"), levantarse = PrintFixture::VerbIndex("levantarse");
        QVERIFY(hablar >= 0 && levantarse >= 0);
        for (int i = 0; i <= 19; ++i) {
            Index[i] = i == 6 ? levantarse : hablar;
            TenseStr[i] = i % 2 ? QStringLiteral("Preterite") : QStringLiteral("Present");
            EngTrans[i] = QStringLiteral("phrase number %1").arg(i + 1);
            Answer[i] = QStringLiteral("answer%1").arg(i + 1);
            Infin[i].clear();
        }
        w->VerbTests = true;
        w->LinkVerbs = false;
    }

    void linkedTest()
    {
        verbTest();
        for (int i = 0; i <= 19; ++i) {
            Answer[i] = QStringLiteral("quiero ");
            Infin[i] = QStringLiteral("infin%1").arg(i + 1);
        }
        w->VerbTests = false;
        w->LinkVerbs = true;
    }

private slots:
    void init()
    {
        w = f.open();
        QVERIFY(w);
    }
    void cleanup() { f.close(); }

    void verbTestWorksheet()
    {
        verbTest();
        w->Longest.fill(0);
        const QString pdf = f.next(QStringLiteral("worksheet"));
        w->PrintVT();
        PrintFixture::Picture(pdf, QStringLiteral("print-worksheet"));
        QCOMPARE(PrintFixture::Pages(pdf), 1);
        const QString text = PrintFixture::Text(pdf);
        for (int i = 1; i <= 20; ++i) {
            QVERIFY(text.contains(QStringLiteral("phrase number %1").arg(i)));
            QVERIFY(text.contains(QStringLiteral("answer%1").arg(i)));
        }
        QVERIFY(text.contains(QStringLiteral("phrase number 7 (reflexive)")));
        QVERIFY(text.contains(QStringLiteral("Preterite")));
        QVERIFY(text.contains(QStringLiteral("to speak")));
        QVERIFY(text.contains(QStringLiteral("Quorel Spanish - Quorel Software")));
    }

    // The screen's column measurements are not trusted: a linked-verb test
    // has no tense column measured (-1) and prints all the same.
    void linkedWorksheetWithoutScreenMeasurements()
    {
        linkedTest();
        w->Longest.fill(-1);
        const auto answers = Answer;
        const QString pdf = f.next(QStringLiteral("linked"));
        w->PrintVT();
        PrintFixture::Picture(pdf, QStringLiteral("print-worksheet-linked"));
        QCOMPARE(PrintFixture::Pages(pdf), 1);
        const QString text = PrintFixture::Text(pdf);
        QVERIFY(text.contains(QStringLiteral("quiero infin20")));
        QVERIFY(!text.contains(QStringLiteral("Preterite")));
        QVERIFY(text.contains(QStringLiteral("Quorel Spanish - Quorel Software")));
        QVERIFY(Answer == answers);
        QVERIFY(w->Longest == (std::array<int, 8>{-1, -1, -1, -1, -1, -1, -1, -1}));
    }

    void cancelledWorksheet()
    {
        verbTest();
        f.cancel = true;
        const QString pdf = f.next(QStringLiteral("none"));
        w->PrintVT();
        QCOMPARE(f.jobs, 1);
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(f.messages.isEmpty());
    }
};

WINDOW_TEST_MAIN(WorksheetPrintTest)
#include "worksheet_print_test.moc"
