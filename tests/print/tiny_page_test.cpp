// Every job on papers too small for some of them: a job the paper holds at
// a readable size prints at that size; one it cannot hold is not printed
// in type a learner cannot read, and the learner is told the paper is too
// small, once, before anything is printed.

#include "../support/PdfInk.h"
#include "PrintFixture.h"

#include "generate/VerbTestData.h"
#include "generate/xwords/XWords.h"
#include "print/ConjugationPages.h"

class TinyPageTest : public QObject {
    Q_OBJECT
    PrintFixture f;
    WndMain* w = nullptr;

private slots:
    void init()
    {
        w = f.open();
        QVERIFY(w);
    }
    void cleanup() { f.close(); }

    void readableOrSaidToBeTooSmall_data()
    {
        QTest::addColumn<int>("job");
        QTest::addColumn<QSizeF>("paper"); // millimetres, no margins
        QTest::addColumn<bool>("prints");
        // clang-format off
        const struct { const char* name; int job; } jobs[] = {
            {"one tense", 0}, {"group A", 7}, {"group B", 8}, {"worksheet", 9}, {"crossword", 10},
            {"word search answers", 11}};
        // clang-format on
        for (const auto& [name, job] : jobs)
            QTest::addRow("%s, 12 x 12 mm", name) << job << QSizeF(12, 12) << false;
        // A small card: one tense, group A and the worksheet in their
        // narrowest arrangements, and a word search's grid of 15 letters a
        // row; group B's narrowest bands are too narrow for its longest
        // forms, and a crossword's 15 cells a row too small for a letter
        // beside a clue number.
        for (const auto& [name, job] : jobs)
            QTest::addRow("%s, 70 x 100 mm", name) << job << QSizeF(70, 100) << (job != 8 && job != 10);
    }
    void readableOrSaidToBeTooSmall()
    {
        QFETCH(int, job);
        QFETCH(QSizeF, paper);
        QFETCH(bool, prints);
        f.layout = QPageLayout(QPageSize(paper, QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                               QPageLayout::Millimeter);
        for (int v = 0; v < VerbList::MaxVerbs; ++v) VerbList::InThis2[v] = v < 10;
        for (int i = 0; i <= 19; ++i) {
            VerbTestData::Index[i] = i;
            VerbTestData::EngTrans[i] = QStringLiteral("a rather long English phrase to translate");
            VerbTestData::Answer[i] = QStringLiteral("respuesta");
        }
        PrintFixture::Crossword(w, 15, 10, {QStringLiteral("they spoke")}, job == 11);
        for (int c = 0; c < 15; ++c) XWords::ClueNo[c][0] = c + 1;
        const QString pdf = f.next(QStringLiteral("tiny-%1-%2").arg(job).arg(paper.width()));
        if (job <= ConjugationSheet::PrintChoice::GroupB) {
            Preferences::PrintIdx = job;
            w->cn1bnPrint_Action();
        } else if (job == 9) {
            w->VerbTests = true;
            w->PrintVT();
        } else {
            w->PrintCW(job == 11);
        }
        QCOMPARE(f.jobs, 1);
        if (!prints) {
            QVERIFY(!QFile::exists(pdf));
            QCOMPARE(f.messages.size(), 1);
            QVERIFY2(f.messages[0].startsWith(PrintJobs::PaperTooSmallTitle() + QLatin1Char('|')), qPrintable(f.messages[0]));
            return;
        }
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join('\n')));
        QVERIFY(PrintFixture::Pages(pdf) >= 1);
        PdfInk::Reading reading;
        const QList<QList<PdfOutput::Word>> pages = PdfOutput::WordsByPage(pdf);
        for (qsizetype p = 0; p < pages.size(); ++p) reading.Sizes(pages[p], QStringLiteral("page %1: ").arg(p + 1));
        qInfo().noquote() << pages.size() << "pages," << reading.Figures();
        QVERIFY2(reading.faults.isEmpty(), qPrintable(reading.faults.mid(0, 12).join('\n')));
    }

    // The widest verb heading, "aprovechar : to take advantage of", is
    // wider than group A's one tense column on a 70 x 100 mm card: it takes
    // the table's whole width there, so the card prints the verb at a
    // readable size, every word a point clear of the rules round it.
    void groupAWidestHeadingOnACard()
    {
        f.layout = QPageLayout(QPageSize(QSizeF(70, 100), QPageSize::Millimeter), QPageLayout::Portrait,
                               QMarginsF(10, 10, 10, 10), QPageLayout::Point);
        int aprovechar = -1;
        for (int v = 0; v < VerbList::MaxVerbs; ++v) {
            VerbList::InThis2[v] = v < VerbList::nVerbs && VerbList::Infinitive[v] == QStringLiteral("aprovechar");
            if (VerbList::InThis2[v]) aprovechar = v;
        }
        QVERIFY(aprovechar >= 0);
        QCOMPARE(ConjugationSheet::VerbHeader(aprovechar), QStringLiteral("aprovechar : to take advantage of"));
        Preferences::PrintIdx = ConjugationSheet::PrintChoice::GroupA;
        const QString pdf = f.next(QStringLiteral("tiny-groupA-aprovechar"));
        w->cn1bnPrint_Action();
        QCOMPARE(f.jobs, 1);
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join('\n')));
        QVERIFY(QFile::exists(pdf));
        const QList<QList<PdfOutput::Word>> pages = PdfOutput::WordsByPage(pdf);
        QVERIFY(!pages.isEmpty());
        QStringList heading;
        for (const PdfOutput::Word& word : pages[0])
            if (heading.size() < 6 && (!heading.isEmpty() || word.text == QStringLiteral("aprovechar"))) heading << word.text;
        QCOMPARE(heading.join(' '), QStringLiteral("aprovechar : to take advantage of"));

        constexpr int Dpi = 288; // four pixels a point
        PdfInk::Reading reading;
        QStringList sides;
        for (qsizetype p = 0; p < pages.size(); ++p) {
            const QString where = QStringLiteral("page %1: ").arg(p + 1);
            reading.Sizes(pages[p], where);
            const PdfInk::Page ink(PdfInk::Render(pdf, int(p + 1), Dpi), Dpi);
            QVERIFY(!ink.IsNull());
            reading.Clearances(ink, pages[p], where);
            for (const PdfOutput::Word& word : pages[p]) {
                const PdfInk::Clearance c = ink.Around(word.box);
                if (c.left >= 0 && c.left < PdfInk::Reading::Clearance)
                    sides << where + QStringLiteral("\"%1\" %2 pt from the rule to the left").arg(word.text).arg(c.left);
                if (c.right >= 0 && c.right < PdfInk::Reading::Clearance)
                    sides << where + QStringLiteral("\"%1\" %2 pt from the rule to the right").arg(word.text).arg(c.right);
            }
        }
        qInfo().noquote() << pages.size() << "pages," << reading.Figures();
        PrintFixture::Picture(pdf, QStringLiteral("groupA-aprovechar-70x100"));
        QVERIFY2(reading.smallest >= 6.95, qPrintable(reading.Figures()));
        QVERIFY2(reading.faults.isEmpty(), qPrintable(reading.faults.mid(0, 12).join('\n')));
        QVERIFY2(sides.isEmpty(), qPrintable(sides.mid(0, 12).join('\n')));
    }
};

WINDOW_TEST_MAIN(TinyPageTest)
#include "tiny_page_test.moc"
