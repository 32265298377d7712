// The translation test printed as a worksheet: the twenty questions, the
// answer key and the notice line, for verb tests and linked-verb tests, on
// one page where the paper holds them readably and over more where it does
// not; the test on the screen stays as it was.

#include "PrintFixture.h"

#include "generate/TenseCodes.h"
#include "generate/VerbTestData.h"

#include <QRegularExpression>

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

    // Twenty questions made by the test's own item builders: a verb test
    // over every tense kind (the imperative of depender and conservar and
    // the future perfect of observar for tú first, each answerable for
    // several persons without its cue), or a linked-verb test over every
    // first verb and person; long verbs among them.
    void builtTest(bool linked)
    {
        const char* names[] = {"depender", "conservar", "observar", "comprometerse", "acostumbrarse",
                               "avergonzarse", "hablar", "tener", "levantarse", "ir"};
        using namespace TenseCode;
        const int tenses[] = {Imperative, Imperative, FuturePerfect, Present, Preterite, Imperfect, Future,
                              Conditional, PresentPerfect, PresentSubjunctive, PastSubjunctive, PastPerfect,
                              ConditionalPerfect, PresentPerfectSubjunctive, PluperfectSubjunctive, Imperative,
                              PresentParticiple, PastParticiple, Infinitive, Imperative};
        for (int i = 0; i <= 19; ++i) {
            Index[i] = PrintFixture::VerbIndex(names[i % 10]);
            QVERIFY(Index[i] >= 0);
            Infin[i].clear();
            if (linked) {
                Pronoun[i] = i % 6;
                LinkVerb[i] = i % 10;
                LinkVerbsCalc(i);
                continue;
            }
            Tense[i] = tenses[i];
            Pronoun[i] = i < 3 ? 1 : i % 5;
            Positive[i] = i % 2 == 0;
            if (Tense[i] == Imperative) {
                Pronoun[i] = i < 3 ? 0 : i % 5;
                ImperativeCalc(i);
            } else if (Tense[i] == PresentParticiple || Tense[i] == PastParticiple) {
                ParticipleCalc(i);
            } else if (Tense[i] == Infinitive) {
                InfinitiveCalc(i);
            } else {
                AllTenseCalc(i);
            }
        }
        w->VerbTests = !linked;
        w->LinkVerbs = linked;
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

    // Each question box shows, right of its English cues and left of the
    // empty answer column, the person the screen shows in its Pronoun
    // column, centred over the box like the question number.
    void everyQuestionCarriesItsPerson_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<int>("paper");
        QTest::newRow("verb test, A4") << false << int(QPageSize::A4);
        QTest::newRow("verb test, Letter") << false << int(QPageSize::Letter);
        QTest::newRow("linked-verb test, A4") << true << int(QPageSize::A4);
        QTest::newRow("linked-verb test, Letter") << true << int(QPageSize::Letter);
    }
    void everyQuestionCarriesItsPerson()
    {
        QFETCH(bool, linked);
        QFETCH(int, paper);
        builtTest(linked);
        if (!linked) {
            QCOMPARE(Answer[0], QStringLiteral("depende"));
            QCOMPARE(PronounStr[0], QStringLiteral("tú"));
        }
        f.layout.setPageSize(QPageSize(QPageSize::PageSizeId(paper)));
        const QString name = QStringLiteral("person-%1-%2")
                                 .arg(linked ? "linked" : "verbs", paper == QPageSize::A4 ? "a4" : "letter");
        const QString pdf = f.next(name);
        w->PrintVT();
        PrintFixture::Picture(pdf, QStringLiteral("print-") + name);
        QCOMPARE(PrintFixture::Pages(pdf), 1);

        const QList<PdfOutput::Word> words = PdfOutput::Words(pdf, 1);
        // The question number: the topmost of its words (the key's are lower).
        auto number = [&](int i) {
            const PdfOutput::Word* best = nullptr;
            for (const PdfOutput::Word& word : words)
                if (word.text == QString::number(i + 1) && (!best || word.box.top() < best->box.top())) best = &word;
            return best;
        };
        QVERIFY(number(0) && number(1));
        const double half = (number(1)->box.center().y() - number(0)->box.center().y()) * 5 / 11;
        for (int i = 0; i <= 19; ++i) {
            const PdfOutput::Word* n = number(i);
            QVERIFY(n);
            QList<PdfOutput::Word> box;
            for (const PdfOutput::Word& word : words)
                if (qAbs(word.box.center().y() - n->box.center().y()) < half && word.box.left() > n->box.right())
                    box.append(word);
            QVERIFY(!box.isEmpty());
            const auto person = std::max_element(box.begin(), box.end(), [](const auto& a, const auto& b) {
                return a.box.left() < b.box.left();
            });
            QVERIFY2(person->text == PronounStr[i], qPrintable(QStringLiteral("question %1: %2 for %3").arg(i + 1).arg(person->text, PronounStr[i])));
            QVERIFY(qAbs(person->box.center().y() - n->box.center().y()) < half / 4);
            for (const PdfOutput::Word& other : box)
                if (&other != &*person) QVERIFY(other.box.right() < person->box.left());
        }
    }

    // On paper too short or narrow for one readable page, the questions
    // come once each and in order over the pages the dialog offered, the
    // key once after them, and the notice line on every page.
    void everyQuestionOnceOverThePages_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<int>("paper");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("pages");
        QTest::newRow("verb test, A4") << false << int(QPageSize::A4) << false << 1;
        QTest::newRow("verb test, A4 landscape") << false << int(QPageSize::A4) << true << 1;
        QTest::newRow("verb test, A6") << false << int(QPageSize::A6) << false << 2;
        QTest::newRow("verb test, A6 landscape") << false << int(QPageSize::A6) << true << 3;
        QTest::newRow("linked-verb test, A5 landscape") << true << int(QPageSize::A5) << true << 2;
        QTest::newRow("linked-verb test, DL landscape") << true << int(QPageSize::DLE) << true << 3;
    }
    void everyQuestionOnceOverThePages()
    {
        QFETCH(bool, linked);
        QFETCH(int, paper);
        QFETCH(bool, landscape);
        QFETCH(int, pages);
        if (linked)
            linkedTest();
        else
            verbTest();
        for (int i = 0; i <= 19; ++i) EngTrans[i] = QStringLiteral("phrase number %1, a long one to translate").arg(i + 1);
        f.layout = QPageLayout(QPageSize(QPageSize::PageSizeId(paper)), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                               QMarginsF(10, 10, 10, 10), QPageLayout::Point);
        const QString pdf = f.next(QStringLiteral("pages-%1-%2-%3").arg(linked).arg(paper).arg(landscape));
        w->PrintVT();
        if (paper == QPageSize::A6 && !landscape) PrintFixture::Picture(pdf, QStringLiteral("print-worksheet-a6"));
        QCOMPARE(PrintFixture::Pages(pdf), pages);
        QCOMPARE(f.offered, pages);
        // The words of every page from the top down, each line from the left.
        QString text;
        for (QList<PdfOutput::Word> page : PdfOutput::WordsByPage(pdf)) {
            std::sort(page.begin(), page.end(), [](const PdfOutput::Word& a, const PdfOutput::Word& b) {
                return std::pair(qRound(a.box.bottom()), a.box.left()) < std::pair(qRound(b.box.bottom()), b.box.left());
            });
            for (const PdfOutput::Word& word : page) text += word.text + QLatin1Char(' ');
        }
        QCOMPARE(int(text.count(QStringLiteral("Quorel Spanish - Quorel Software"))), pages);
        qsizetype at = 0;
        for (int i = 1; i <= 20; ++i) {
            const QString phrase = QStringLiteral("phrase number %1,").arg(i);
            QCOMPARE(int(text.count(phrase)), 1);
            QVERIFY2(text.indexOf(phrase) > at, qPrintable(phrase + QStringLiteral(" out of order")));
            at = text.indexOf(phrase);
        }
        for (int i = 1; i <= 20; ++i) {
            const QString entry = linked ? QStringLiteral("quiero infin%1").arg(i) : QStringLiteral("answer%1").arg(i);
            QVERIFY2(text.count(QRegularExpression(QStringLiteral("\\b%1\\b").arg(entry))) == 1, qPrintable(entry));
            QVERIFY2(text.indexOf(entry) > at, qPrintable(entry + QStringLiteral(" before the last question")));
        }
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
