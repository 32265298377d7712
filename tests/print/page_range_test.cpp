// Pages chosen in the print dialog: every job offers its own pages from 1
// to its page count, prints only the pages chosen (each with its footer and
// page title, as in a full print), and offers no choice it cannot print.
// Once the real dialog is worked as a learner would.

#include "PrintFixture.h"

#include "generate/xwords/XWords.h"
#include "print/ConjugationSheet.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

// Prints through the window's own print actions into PDF files and reads the pages back as text.
// The fixture f holds the choices a learner would make (range, copies, collation, order), so a
// test sets these and takes a file name from f.next before it prints. Afterwards it compares the
// page count offered, the pages in the file and the verb headings on them. Two tests take the
// fixture's chooser away and work the real dialog from a timer, because the print call does not
// return while that dialog is open.
class PageRangeTest : public QObject {
    Q_OBJECT
    PrintFixture f;
    // Set by init for each test and data row, and used only until cleanup closes the fixture.
    WndMain* w = nullptr;

    // The first n verbs of the table to print, in table order.
    static std::vector<int> chooseFirst(int n)
    {
        std::vector<int> verbs;
        // Runs over the whole array and not just the first n, so that flags left by an earlier
        // choice are cleared. A count beyond the table is cut to the verbs there are.
        for (int v = 0; v < VerbList::MaxVerbs; ++v) {
            VerbList::InThis2[v] = v < n && v < VerbList::nVerbs;
            if (VerbList::InThis2[v]) verbs.push_back(v);
        }
        // Position k in this list is the k-th verb to print, which is how the tests get from a
        // page number to a verb.
        return verbs;
    }

    // Prints the conjugation layout (0 one tense, 7 group A, 8 group B).
    void printLayout(int layout)
    {
        // The print action takes its layout from this preference, so it has to be set before the
        // call.
        Preferences::PrintIdx = layout;
        w->cn1bnPrint_Action();
    }

    // Whether the text of a page shows verb v's own heading cell.
    static bool Heads(const QString& text, int v, int layout)
    {
        // Compares whole trimmed lines, because a search within the text would find "ir" inside
        // longer infinitives such as "abrir".
        QStringList lines = text.split(QLatin1Char('\n'));
        for (QString& l : lines) l = l.trimmed();
        if (layout < 7) return lines.contains(VerbList::Infinitive[v]);
        // The group layouts head a verb with its meaning as well, as in "ir : to go", so the
        // infinitive alone is not a line there.
        return lines.contains(VerbList::Infinitive[v] + QStringLiteral(" : to ") + VerbList::EngInfShort[v]);
    }

private slots:
    void init()
    {
        w = f.open();
        QVERIFY(w);
        // Keeps the vosotros forms in, which the page count worked out in the paper test also
        // assumes.
        Preferences::NoShowVOS = false;
    }
    // Qt Test calls this after a failed test too, so the next one starts with a window of its own.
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
        // One tense puts 28 verbs on a page, so page 1 holds verbs 0 to 27.
        QTest::newRow("one tense, all verbs, page 1") << 0 << all << 1 << 1 << 1 << 0 << 27;
        // Page 26 starts at verb 25 * 28 = 700. The row holds only while the table has 701 to 728
        // verbs; beyond that, page 26 is no longer the last.
        QTest::newRow("one tense, all verbs, last page") << 0 << all << 26 << 26 << 1 << 700 << all - 1;
        QTest::newRow("one tense, all verbs, pages 2-4") << 0 << all << 2 << 4 << 3 << 28 << 111;
        // Group A has 7 verbs a page: page 3 starts at 2 * 7 = 14 and page 5 ends at 5 * 7 - 1 =
        // 34.
        QTest::newRow("group A, 60 verbs, pages 3-5") << 7 << 60 << 3 << 5 << 3 << 14 << 34;
        QTest::newRow("group B, 8 verbs, page 1") << 8 << 8 << 1 << 1 << 1 << 0 << 2;
        // Group B has 3 verbs a page, so 8 verbs make 3 pages, the last with only verbs 6 and 7.
        QTest::newRow("group B, 8 verbs, pages 2-3") << 8 << 8 << 2 << 3 << 2 << 3 << 7;
        QTest::newRow("group B, 8 verbs, page 2 only") << 8 << 8 << 2 << 2 << 1 << 3 << 5;
        // A range up to 9 is cut at the last page, 3, and prints the same two pages as 2 to 3.
        QTest::newRow("group B, range past the end") << 8 << 8 << 2 << 9 << 2 << 3 << 7;
        // A range of 0 to 0 stands for no range chosen and prints the whole job.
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

        // The dialog is offered the pages of the whole job, whatever range is then chosen from
        // them.
        QCOMPARE(f.offered, f.PagesOf(layout));
        QCOMPARE(PrintFixture::Pages(pdf), pages);
        // Pages are counted within the file: for a range of 2 to 4, the file's page 1 is the job's
        // page 2.
        const QString first = PrintFixture::Text(pdf, 1);
        const QString last = PrintFixture::Text(pdf, pages);
        QVERIFY(Heads(first, chosen[std::size_t(firstVerb)], layout));
        // The verb just before the range must be missing, or the print began too early. Verb 0 has
        // none before it.
        if (firstVerb > 0) QVERIFY(!Heads(first, chosen[std::size_t(firstVerb - 1)], layout));
        QVERIFY(Heads(last, chosen[std::size_t(lastVerb)], layout));
        // The verb just after the range is looked for on every printed page. For page 2 of group B
        // that is verb 6, which belongs to page 3.
        if (lastVerb + 1 < verbs) {
            for (int p = 1; p <= pages; ++p)
                QVERIFY(!Heads(PrintFixture::Text(pdf, p), chosen[std::size_t(lastVerb + 1)], layout));
        }
        // Footer on every page printed, and the one-tense title too.
        const QString text = PrintFixture::Text(pdf);
        QCOMPARE(int(text.count(QStringLiteral("Printed by Quorel Software"))), pages);
        // Only the one-tense layouts have a page title, and it must appear as often as there are
        // pages, not just on the first.
        if (layout < 7) QCOMPARE(int(text.count(ConjugationSheet::TenseTitle(layout))), pages);
        QVERIFY(f.messages.isEmpty());
        // Only the one-tense row has the range 2 to 4, so the picture is made once.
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
        // A small grid and no clue lines are enough here, as only the number of pages and the text
        // common to them are checked.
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
        // With an empty chooser the print action opens the real dialog instead of taking the
        // fixture's choices.
        PrintJobs::SetChooser({});
        QStringList seen;
        bool worked = false;
        // Called on every timer tick. It gives false while the print dialog is not up yet, and
        // true once the dialog has been dealt with, which stops the timer.
        auto work = [&] {
            auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!d) return false;
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->text().contains(QStringLiteral("Options"))) b->click();
            // Lets the part opened by Options be shown first; otherwise its controls would still
            // count as hidden when their visibility is read below.
            QApplication::processEvents();
            auto* printers = d->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* file = d->findChild<QLineEdit*>(QStringLiteral("filename"));
            auto* range = d->findChild<QRadioButton*>(QStringLiteral("printRange"));
            auto* fromBox = d->findChild<QSpinBox*>(QStringLiteral("from"));
            auto* toBox = d->findChild<QSpinBox*>(QStringLiteral("to"));
            auto* copies = d->findChild<QSpinBox*>(QStringLiteral("copies"));
            if (!printers || !file || !range || !fromBox || !toBox || !copies) {
                // The dialog has to be closed even when a control is missing, or the print call
                // would never return. As worked stays false, the test then fails.
                d->reject();
                return true;
            }
            // Only what is both visible and enabled counts as offered. A control that exists but
            // is hidden or greyed cannot be chosen.
            for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->isEnabled()) seen << b->objectName();
            seen << QStringLiteral("from %1-%2").arg(fromBox->minimum()).arg(fromBox->maximum());
            seen << QStringLiteral("to %1-%2").arg(toBox->minimum()).arg(toBox->maximum());
            if (copies->isVisible() && copies->isEnabled()) seen << copies->objectName();
            printers->setCurrentIndex(printers->count() - 1); // the PDF file
            file->setText(pdf);
            // The two page numbers count only while the range button is the one chosen.
            range->click();
            fromBox->setValue(2);
            toBox->setValue(3);
            copies->setValue(2);
            if (auto* collate = d->findChild<QCheckBox*>(QStringLiteral("collate"))) collate->setChecked(true);
            worked = true;
            d->accept();
            return true;
        };
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (work()) poll.stop();
        });
        // Started before the print call, which blocks in the dialog; the dialog's own event loop
        // keeps the ticks coming.
        poll.start(20);
        printLayout(8);
        // Covers the case where no dialog came up and the timer is still running.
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
        // Two copies of pages 2 and 3, collated: 2, 3, 2, 3.
        QCOMPARE(PrintFixture::Pages(pdf), 4);
        // The file's pages 1 and 3 are the two copies of job page 2, which starts with verb 3; its
        // pages 2 and 4 are job page 3, starting with verb 6.
        for (int page : {1, 3}) QVERIFY(Heads(PrintFixture::Text(pdf, page), chosen[3], 8));
        for (int page : {2, 4}) QVERIFY(Heads(PrintFixture::Text(pdf, page), chosen[6], 8));
        // Verb 2 is the last on job page 1, so finding it would mean that a page outside the range
        // was printed.
        QVERIFY(!Heads(PrintFixture::Text(pdf), chosen[2], 8));
        QVERIFY(f.messages.isEmpty());
    }

    // Copies and the order asked for, carried out for a PDF file, which
    // makes neither itself: group B of 8 verbs is 3 pages, each known by
    // its first verb (0, 3 or 6).
    void copiesAndOrderAsAsked_data()
    {
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("pages");
        QTest::newRow("3 copies, collated") << 3 << true << false << 0 << 0 << QList<int>{1, 2, 3, 1, 2, 3, 1, 2, 3};
        QTest::newRow("3 copies, not collated") << 3 << false << false << 0 << 0 << QList<int>{1, 1, 1, 2, 2, 2, 3, 3, 3};
        QTest::newRow("last page first") << 1 << true << true << 0 << 0 << QList<int>{3, 2, 1};
        // The range is turned round first and then repeated as a set, so the sheets come as 3, 2,
        // 3, 2 and not 3, 3, 2, 2.
        QTest::newRow("pages 2-3, last first, 2 copies") << 2 << true << true << 2 << 3 << QList<int>{3, 2, 3, 2};
        // With one page chosen, neither the order nor collation can change anything; what is left
        // to check is the number of copies.
        QTest::newRow("page 2, 2 copies, not collated") << 2 << false << true << 2 << 2 << QList<int>{2, 2};
    }
    void copiesAndOrderAsAsked()
    {
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(bool, reverse);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<int>, pages);
        const std::vector<int> chosen = chooseFirst(8);
        f.copies = copies;
        f.collate = collate;
        f.reverse = reverse;
        f.from = from;
        f.to = to;
        const QString pdf = f.next(QStringLiteral("copies"));
        printLayout(8);
        // Compared before the loop, so that each sheet asked for below is in the file.
        QCOMPARE(PrintFixture::Pages(pdf), int(pages.size()));
        for (int i = 0; i < pages.size(); ++i) {
            const QString text = PrintFixture::Text(pdf, i + 1);
            // Page p starts at verb 3 * (p - 1), so page 3 is known by verb 6.
            const int first = chosen[std::size_t(3 * (pages[i] - 1))];
            QVERIFY2(Heads(text, first, 8), qPrintable(QStringLiteral("sheet %1 is not page %2").arg(i + 1).arg(pages[i])));
            QCOMPARE(int(text.count(QStringLiteral("Printed by Quorel Software"))), 1);
        }
        QVERIFY(f.messages.isEmpty());
    }

    // The one-page jobs print their page once for each copy.
    void oneSheetJobsMakeEachCopy()
    {
        w->VerbTests = true;
        XWords::ThisGridSize = 5;
        XWords::nClueLines = 0;
        f.copies = 2;
        const QString sheet = f.next(QStringLiteral("worksheet-copies"));
        w->PrintVT();
        QCOMPARE(PrintFixture::Pages(sheet), 2);
        // The second copy must carry the full text of the first, not come out as an empty or
        // partly drawn page.
        QCOMPARE(PrintFixture::Text(sheet, 2), PrintFixture::Text(sheet, 1));
        const QString puzzle = f.next(QStringLiteral("puzzle-copies"));
        w->PrintCW(true);
        QCOMPARE(PrintFixture::Pages(puzzle), 2);
        QCOMPARE(PrintFixture::Text(puzzle, 2), PrintFixture::Text(puzzle, 1));
    }

    // A paper chosen under Properties in the learner's own dialog: the
    // range offered follows it at once, and the pages printed are the
    // pages on that paper, each holding its verbs.
    void theDialogFollowsThePaper()
    {
        // The whole table is chosen so that the page count is sure to change with the paper; a job
        // of a few verbs might keep the same count.
        const std::vector<int> chosen = chooseFirst(VerbList::nVerbs);
        const QString pdf = f.next(QStringLiteral("dialog-a6"));
        PrintJobs::SetChooser({});
        // The stages are 0, waiting for the print dialog; 1, waiting for the Properties dialog;
        // and 2, waiting for the print dialog to show its new range.
        int stage = 0, offeredBefore = 0, offeredAfter = 0;
        QString why;
        auto work = [&] {
            // Null while Properties is in front, since that is then the active modal window. This
            // is how the stages tell the two dialogs apart.
            auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (stage == 0 && d) {
                for (QPushButton* b : d->findChildren<QPushButton*>())
                    if (b->text().contains(QStringLiteral("Options"))) b->click();
                auto* printers = d->findChild<QComboBox*>(QStringLiteral("printers"));
                auto* file = d->findChild<QLineEdit*>(QStringLiteral("filename"));
                auto* toBox = d->findChild<QSpinBox*>(QStringLiteral("to"));
                auto* properties = d->findChild<QPushButton*>(QStringLiteral("properties"));
                if (!printers || !file || !toBox || !properties) {
                    why = QStringLiteral("the dialog's controls were not found");
                    d->reject();
                    return true;
                }
                printers->setCurrentIndex(printers->count() - 1); // the PDF file
                file->setText(pdf);
                // Kept from before the paper changes, as stage 2 knows the new count only by its
                // differing from this one.
                offeredBefore = toBox->maximum();
                stage = 1;
                // Modal: clicked once this tick is over, so the timer goes
                // on inside it.
                QTimer::singleShot(0, properties, &QPushButton::click);
                return false;
            }
            auto* props = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // The print dialog is a QDialog too and may still be in front on this tick, so it is
            // ruled out by d being null.
            if (stage == 1 && props && !d) {
                auto* size = props->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
                auto* buttons = props->findChild<QDialogButtonBox*>();
                // Matches the start of the entry only, as its text may go on after the name, for
                // example with the measurements.
                const int a6 = size ? size->findText(QStringLiteral("A6"), Qt::MatchStartsWith) : -1;
                if (a6 < 0 || !buttons) {
                    why = QStringLiteral("no A6 among the page sizes");
                    props->reject();
                } else {
                    size->setCurrentIndex(a6);
                    buttons->button(QDialogButtonBox::Ok)->click();
                }
                stage = 2;
                return false;
            }
            if (stage == 2 && d) {
                // Once the dialog has counted again.
                auto* fromBox = d->findChild<QSpinBox*>(QStringLiteral("from"));
                auto* toBox = d->findChild<QSpinBox*>(QStringLiteral("to"));
                // The new count may not be there on the first tick after Properties closes, so
                // this asks again until the maximum has changed.
                if (!fromBox || !toBox || toBox->maximum() == offeredBefore) return false;
                offeredAfter = toBox->maximum();
                // The whole job is still selected, so the upper number must have moved to the new
                // last page along with both limits.
                if (fromBox->maximum() != offeredAfter || toBox->value() != offeredAfter)
                    why = QStringLiteral("the range shown is %1 to %2, up to %3").arg(fromBox->value()).arg(toBox->value()).arg(fromBox->maximum());
                d->accept();
                return true;
            }
            return false;
        };
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (work()) poll.stop();
        });
        poll.start(20);
        QTimer::singleShot(TestTime::Ms(10000), [&] {
            if (auto* m = QApplication::activeModalWidget()) {
                why = QStringLiteral("the range did not follow the paper (stage %1)").arg(stage);
                qobject_cast<QDialog*>(m)->reject();
            }
        });
        printLayout(0);
        poll.stop();
        // Any dialog still open (a failed step) is closed by now.
        QVERIFY2(why.isEmpty(), qPrintable(why));

        QCOMPARE(offeredBefore, f.PagesOf(0)); // A4, as the Print button said
        QPrinter a6(QPrinter::HighResolution);
        // A copy of the fixture's layout with only the page size changed, so the expected count is
        // worked out with its other settings kept.
        QPageLayout layout = f.layout;
        layout.setPageSize(QPageSize(QPageSize::A6));
        QCOMPARE(offeredAfter, ConjugationSheet::PageCount(chosen, 0, PrintFixture::PaperOf(layout), true));
        QVERIFY(offeredAfter != offeredBefore);
        // The count offered and the pages printed must agree, or the dialog would let a learner
        // choose pages that do not exist.
        QCOMPARE(PrintFixture::Pages(pdf), offeredAfter);
        // The last verb's heading on the last page shows that the smaller paper dropped nothing
        // from the end of the job.
        QVERIFY(Heads(PrintFixture::Text(pdf, offeredAfter), chosen.back(), 0));
        QVERIFY(f.messages.isEmpty());
    }
};

WINDOW_TEST_MAIN(PageRangeTest)
#include "page_range_test.moc"
