// Pages chosen in the print dialog: every job offers its own pages from 1
// to its page count, prints only the pages chosen (each with its footer and
// page title, as in a full print), and offers no choice it cannot print.
// Once the real dialog is worked as a learner would.

#include "PrintFixture.h"

#include "generate/xwords/XWords.h"
#include "print/ConjugationSheet.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

class PageRangeTest : public QObject {
    Q_OBJECT
    PrintFixture f;
    WndMain* w = nullptr;

    // The first n verbs of the table to print, in table order.
    static std::vector<int> chooseFirst(int n)
    {
        std::vector<int> verbs;
        for (int v = 0; v < VerbList::MaxVerbs; ++v) {
            VerbList::InThis2[v] = v < n && v < VerbList::nVerbs;
            if (VerbList::InThis2[v]) verbs.push_back(v);
        }
        return verbs;
    }

    // Prints the conjugation layout (0 one tense, 7 group A, 8 group B).
    void printLayout(int layout)
    {
        Preferences::PrintIdx = layout;
        w->cn1bnPrint_Action();
    }

    // Whether the text of a page shows verb v's own heading cell.
    static bool Heads(const QString& text, int v, int layout)
    {
        QStringList lines = text.split(QLatin1Char('\n'));
        for (QString& l : lines) l = l.trimmed();
        if (layout < 7) return lines.contains(VerbList::Infinitive[v]);
        return lines.contains(VerbList::Infinitive[v] + QStringLiteral(" : to ") + VerbList::EngInfShort[v]);
    }

private slots:
    void init()
    {
        w = f.open();
        QVERIFY(w);
        Preferences::NoShowVOS = false;
    }
    void cleanup() { f.close(); }

    void onlyTheChosenPagesPrint_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("verbs");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("pages");     // pages printed
        QTest::addColumn<int>("firstVerb"); // of the verbs to print, the first on the first page
        QTest::addColumn<int>("lastVerb");  // and the last on the last page
        const int all = VerbList::nVerbs;
        QTest::newRow("one tense, all verbs, page 1") << 0 << all << 1 << 1 << 1 << 0 << 27;
        QTest::newRow("one tense, all verbs, last page") << 0 << all << 26 << 26 << 1 << 700 << all - 1;
        QTest::newRow("one tense, all verbs, pages 2-4") << 0 << all << 2 << 4 << 3 << 28 << 111;
        QTest::newRow("group A, 60 verbs, pages 3-5") << 7 << 60 << 3 << 5 << 3 << 14 << 34;
        QTest::newRow("group B, 8 verbs, page 1") << 8 << 8 << 1 << 1 << 1 << 0 << 2;
        QTest::newRow("group B, 8 verbs, pages 2-3") << 8 << 8 << 2 << 3 << 2 << 3 << 7;
        QTest::newRow("group B, 8 verbs, page 2 only") << 8 << 8 << 2 << 2 << 1 << 3 << 5;
        QTest::newRow("group B, range past the end") << 8 << 8 << 2 << 9 << 2 << 3 << 7;
        QTest::newRow("group B, every page") << 8 << 8 << 0 << 0 << 3 << 0 << 7;
    }
    void onlyTheChosenPagesPrint()
    {
        QFETCH(int, layout);
        QFETCH(int, verbs);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, pages);
        QFETCH(int, firstVerb);
        QFETCH(int, lastVerb);
        const std::vector<int> chosen = chooseFirst(verbs);
        f.from = from;
        f.to = to;
        const QString pdf = f.next(QStringLiteral("range-%1-%2-%3").arg(layout).arg(from).arg(to));
        printLayout(layout);

        QCOMPARE(f.offered, ConjugationSheet::PageCount(verbs, layout));
        QCOMPARE(PrintFixture::Pages(pdf), pages);
        const QString first = PrintFixture::Text(pdf, 1);
        const QString last = PrintFixture::Text(pdf, pages);
        QVERIFY(Heads(first, chosen[std::size_t(firstVerb)], layout));
        if (firstVerb > 0) QVERIFY(!Heads(first, chosen[std::size_t(firstVerb - 1)], layout));
        QVERIFY(Heads(last, chosen[std::size_t(lastVerb)], layout));
        if (lastVerb + 1 < verbs) {
            for (int p = 1; p <= pages; ++p)
                QVERIFY(!Heads(PrintFixture::Text(pdf, p), chosen[std::size_t(lastVerb + 1)], layout));
        }
        // Footer on every page printed, and the one-tense title too.
        const QString text = PrintFixture::Text(pdf);
        QCOMPARE(int(text.count(QStringLiteral("Printed by Quorel Software"))), pages);
        if (layout < 7) QCOMPARE(int(text.count(ConjugationSheet::TenseTitle(layout))), pages);
        QVERIFY(f.messages.isEmpty());
        if (from == 2 && to == 4) PrintFixture::Picture(pdf, QStringLiteral("range-one-tense-2-4"));
    }

    // The worksheet and the puzzles are one page each: the dialog offers
    // page 1 to 1, and that page prints when chosen.
    void oneSheetJobsOfferOnePage_data()
    {
        QTest::addColumn<int>("job");
        QTest::newRow("worksheet") << 0;
        QTest::newRow("puzzle") << 1;
        QTest::newRow("puzzle answers") << 2;
    }
    void oneSheetJobsOfferOnePage()
    {
        QFETCH(int, job);
        w->VerbTests = true;
        XWords::ThisGridSize = 5;
        XWords::nClueLines = 0;
        f.from = f.to = 1;
        const QString pdf = f.next(QStringLiteral("one-sheet-%1").arg(job));
        if (job == 0) w->PrintVT();
        else w->PrintCW(job == 2);
        QCOMPARE(f.offered, 1);
        QCOMPARE(PrintFixture::Pages(pdf), 1);
        QVERIFY(PrintFixture::Text(pdf).contains(QStringLiteral("Quorel Spanish - Quorel Software")));
    }

    // The learner's own dialog: pages 2 to 3 of a three-page job chosen
    // under Options; selection and current page are nowhere to be chosen,
    // copies and collation are there to be set.
    void theDialogsRangeIsHonoured()
    {
        const std::vector<int> chosen = chooseFirst(8);
        const QString pdf = f.next(QStringLiteral("dialog"));
        PrintJobs::SetChooser({});
        QStringList seen;
        bool worked = false;
        auto work = [&] {
            auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!d) return false;
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->text().contains(QStringLiteral("Options"))) b->click();
            QApplication::processEvents();
            auto* printers = d->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* file = d->findChild<QLineEdit*>(QStringLiteral("filename"));
            auto* range = d->findChild<QRadioButton*>(QStringLiteral("printRange"));
            auto* fromBox = d->findChild<QSpinBox*>(QStringLiteral("from"));
            auto* toBox = d->findChild<QSpinBox*>(QStringLiteral("to"));
            auto* copies = d->findChild<QSpinBox*>(QStringLiteral("copies"));
            if (!printers || !file || !range || !fromBox || !toBox || !copies) {
                d->reject();
                return true;
            }
            for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->isEnabled()) seen << b->objectName();
            seen << QStringLiteral("from %1-%2").arg(fromBox->minimum()).arg(fromBox->maximum());
            seen << QStringLiteral("to %1-%2").arg(toBox->minimum()).arg(toBox->maximum());
            if (copies->isVisible() && copies->isEnabled()) seen << copies->objectName();
            printers->setCurrentIndex(printers->count() - 1); // the PDF file
            file->setText(pdf);
            range->click();
            fromBox->setValue(2);
            toBox->setValue(3);
            copies->setValue(2);
            worked = true;
            d->accept();
            return true;
        };
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (work()) poll.stop();
        });
        poll.start(20);
        printLayout(8);
        poll.stop();

        QVERIFY2(worked, qPrintable(seen.join(QLatin1Char(' '))));
        QVERIFY(seen.contains(QStringLiteral("from 1-3")));
        QVERIFY(seen.contains(QStringLiteral("to 1-3")));
        QVERIFY(seen.contains(QStringLiteral("printRange")));
        QVERIFY(seen.contains(QStringLiteral("printAll")));
        QVERIFY(seen.contains(QStringLiteral("copies")));
        QVERIFY(seen.contains(QStringLiteral("collate")));
        QVERIFY(!seen.contains(QStringLiteral("printSelection")));
        QVERIFY(!seen.contains(QStringLiteral("printCurrentPage")));
        QCOMPARE(PrintFixture::Pages(pdf), 2);
        QVERIFY(Heads(PrintFixture::Text(pdf, 1), chosen[3], 8));
        QVERIFY(!Heads(PrintFixture::Text(pdf), chosen[2], 8));
        QVERIFY(f.messages.isEmpty());
    }
};

WINDOW_TEST_MAIN(PageRangeTest)
#include "page_range_test.moc"
