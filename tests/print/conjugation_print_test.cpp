// Conjugation tables printed from the print-selection page into PDF files:
// the pages the Print button announces, the texts and bold forms on them,
// the vosotros option, cancelling and a printer that fails.

#include "../support/PdfInk.h"
#include "PrintFixture.h"

#include "print/ConjugationSheet.h"

#include <QImage>

// Each test drives the real print-selection page: init opens a fresh window on it, the test clicks
// a layout and moves verbs across, and a click on Print sends a job through the fixture's chooser
// into a PDF. The file's text, fonts or pixels are then read back and compared with what the page
// announced. The output path has to be set before the click, since the chooser reads it while the
// job starts. The vosotros option and the cell colours outlive a single print, so tests set them
// on purpose.
class ConjugationPrintTest : public QObject {
    Q_OBJECT
    PrintFixture f;
    WndMain* w = nullptr;

    // The print-selection page with every verb type ticked and nothing chosen.
    void openPage() { PrintFixture::OpenPrintPage(w); }

    // Moves the first n verbs to choose into the verbs to print.
    void chooseFirst(int n)
    {
        // Rows are picked by position, not by verb index, so the list must hold at least n rows.
        Listbox* lb = w->cn1lbVerbs(0);
        lb->SetListIndex(-1);
        for (int r = 0; r < n; ++r) lb->SetSelected(r, true);
        PrintFixture::Click(w->cn1bnMove(0));
    }

    // Moves these verbs into the verbs to print.
    void choose(std::initializer_list<const char*> verbs) { PrintFixture::Choose(w, verbs); }

    int announcedPages() const
    {
        // The number is what stands between the bracket and the next space: "Print (2 pages)"
        // gives 2. A caption without a bracket, as when no verb is chosen, gives 0.
        const QString c = w->cn1bnPrint->Caption();
        const int open = int(c.indexOf(QLatin1Char('(')));
        return open < 0 ? 0 : c.mid(open + 1).section(QLatin1Char(' '), 0, 0).toInt();
    }

    QString print(const QString& name)
    {
        // Setting the name also removes an old file, so a file found after the click was written
        // by this job. The path comes back even when the job was cancelled and nothing exists
        // there.
        const QString pdf = f.next(name);
        PrintFixture::Click(w->cn1bnPrint);
        return pdf;
    }

private slots:
    void init()
    {
        w = f.open();
        QVERIFY(w);
        Preferences::NoShowVOS = false;
        openPage();
    }
    void cleanup()
    {
        f.close();
        // The option is global; a test that turned it on would otherwise pass it to whatever runs
        // next.
        Preferences::NoShowVOS = false;
    }

    void pagesAsAnnounced_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("verbs");
        // Group A (7) holds 7 verbs on an A4 page, so 7 and 8 verbs fall on either side of a page
        // break, while 60 fill several pages in every layout.
        for (int layout : {0, 5, 7, 8})
            for (int n : {1, 7, 8, 60})
                QTest::addRow("layout %d, %d verbs", layout, n) << layout << n;
    }
    void pagesAsAnnounced()
    {
        QFETCH(int, layout);
        QFETCH(int, verbs);
        PrintFixture::Click(w->cn1rbTense(layout));
        chooseFirst(verbs);
        QCOMPARE(w->nVerbsToPrint, verbs);
        // The button's count is held first against one worked out directly for the starting paper,
        // then against the pages in the file, so all three must agree.
        QCOMPARE(announcedPages(), f.PagesOf(layout));
        const QString pdf = print(QStringLiteral("pages-%1-%2").arg(layout).arg(verbs));
        QCOMPARE(PrintFixture::Pages(pdf), announcedPages());
        QVERIFY(!QApplication::overrideCursor()); // the wait cursor is gone again
        // The footer on every page, the one-tense title on every page of its layout.
        const QString text = PrintFixture::Text(pdf);
        QCOMPARE(int(text.count(QStringLiteral("Printed by Quorel Software"))), announcedPages());
        // Layouts below 7 print a single tense and have its title to repeat; the group layouts
        // have no such title to count.
        if (layout < 7)
            QCOMPARE(int(text.count(ConjugationSheet::TenseTitle(layout))), announcedPages());
        QVERIFY(!text.contains(QLatin1Char('+')));
        if (verbs == 60) PrintFixture::Picture(pdf, QStringLiteral("print-layout%1").arg(layout));
    }

    void changedFormsPrintBold()
    {
        // The bold check covers the whole file, so hablar has to be printed before tener is
        // chosen; one bold form from another verb would spoil it.
        choose({"hablar"});
        const QString plain = print(QStringLiteral("hablar"));
        QVERIFY(PrintFixture::Text(plain).contains(QStringLiteral("hablamos")));
        QVERIFY(!PrintFixture::HasBoldFont(plain));

        // After a word game the tables still print bold, with no "+" shown.
        w->WordGames = true;
        w->VerbTests = false;
        choose({"tener"});
        const QString bold = print(QStringLiteral("tener"));
        const QString text = PrintFixture::Text(bold);
        QVERIFY(text.contains(QStringLiteral("tengo")));
        QVERIFY(!text.contains(QLatin1Char('+')));
        QVERIFY(PrintFixture::HasBoldFont(bold));
    }

    void groupBHoldsEveryPart()
    {
        // Four verbs at three a page take two pages. The texts are sought on the first page alone,
        // so both hablar and tener have to fall there.
        PrintFixture::Click(w->cn1rbTense(8));
        choose({"tener", "hablar", "ir", "llover"});
        const QString pdf = print(QStringLiteral("groupB"));
        QCOMPARE(PrintFixture::Pages(pdf), 2);
        const QString first = PrintFixture::Text(pdf, 1);
        for (const char* s : {"hablar : to speak", "Imperative", "Positive", "Negative", "Present Subj.",
                              "Past Subjunctive", "Present Participle", "Past Participle", "hablando",
                              "vosotros/as", "ellos/as, ustedes", "tengo", "tuvimos"})
            QVERIFY2(first.contains(QString::fromUtf8(s)), s);
        PrintFixture::Picture(pdf, QStringLiteral("print-groupB"));
    }

    // Group B prints three verbs a page on A4 as on Letter, the verbs with
    // the longest forms among them ("no nos equivoquemos" is a hair wider
    // than A4's usual narrow column at 7 points), every word readable and a
    // point clear of its rules.
    void groupBThreeVerbsAPage_data()
    {
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<bool>("vosotros");
        for (bool vos : {true, false}) {
            QTest::addRow("A4, %s", vos ? "vosotros" : "no vosotros") << QPageSize::A4 << vos;
            QTest::addRow("Letter, %s", vos ? "vosotros" : "no vosotros") << QPageSize::Letter << vos;
        }
    }
    void groupBThreeVerbsAPage()
    {
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(bool, vosotros);
        Preferences::NoShowVOS = !vosotros;
        // The starting-paper hook returns the fixture's layout as it is at each call, so a change
        // made after the window opened still reaches the page count and the job.
        f.layout = QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        PrintFixture::Click(w->cn1rbTense(ConjugationSheet::PrintChoice::GroupB));
        choose({"equivocarse", "avergonzarse", "comprometerse", "hablar", "tener", "ir", "ser", "estar", "poder",
                "querer", "decir", "hacer", "ver", "dar", "saber", "llegar", "pasar", "deber", "poner", "parecer"});
        // A name that matches no row is passed over silently, so this count shows that all twenty
        // were found. At three a page they fill six pages and leave two verbs for a seventh.
        QCOMPARE(w->nVerbsToPrint, 20);
        QCOMPARE(announcedPages(), 7);
        const QString pdf = print(QStringLiteral("groupB-three-%1-%2").arg(int(paper)).arg(vosotros));
        QCOMPARE(PrintFixture::Pages(pdf), 7);
        const QList<QList<PdfOutput::Word>> pages = PdfOutput::WordsByPage(pdf);
        // One reading gathers the faults of all pages and is judged after the loop, so a failure
        // on the first page does not hide those further on.
        PdfInk::Reading reading;
        for (qsizetype p = 0; p < pages.size(); ++p) {
            const QString where = QStringLiteral("page %1: ").arg(p + 1);
            reading.Sizes(pages[p], where);
            // Pages are numbered from 1 in the PDF but from 0 in the word list, so both must be
            // shifted together or the ink is compared with another page's words.
            const PdfInk::Page ink(PdfInk::Render(pdf, int(p + 1), 288), 288);
            reading.Clearances(ink, pages[p], where);
        }
        qInfo().noquote() << reading.Figures();
        QVERIFY2(reading.faults.isEmpty(), qPrintable(reading.faults.mid(0, 12).join('\n')));
        PrintFixture::Picture(pdf, QStringLiteral("print-groupB-three-%1").arg(paper == QPageSize::A4 ? "A4" : "Letter"));
    }

    void vosotrosLeftOut_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("one tense") << 0;
        QTest::newRow("group A") << 7;
        QTest::newRow("group B") << 8;
    }
    void vosotrosLeftOut()
    {
        QFETCH(int, layout);
        Preferences::NoShowVOS = true;
        PrintFixture::Click(w->cn1rbTense(layout));
        choose({"hablar"});
        const QString text = PrintFixture::Text(print(QStringLiteral("novos-%1").arg(layout)));
        QVERIFY(!text.contains(QStringLiteral("vosotros")));
        QVERIFY(!text.contains(QStringLiteral("habláis")));
        // This form must be there, or an empty page would pass the two checks above.
        QVERIFY(text.contains(QStringLiteral("hablan")));
    }

    void samePagesTwice()
    {
        PrintFixture::Click(w->cn1rbTense(7));
        chooseFirst(9);
        const QString a = PrintFixture::Text(print(QStringLiteral("twice-a")));
        // Comparing texts shows only that the wording is unaffected; the colours themselves are
        // checked in the next test.
        w->GridColors.fill(0x123456); // what another page might leave behind
        const QString b = PrintFixture::Text(print(QStringLiteral("twice-b")));
        QCOMPARE(a, b);
    }

    // Header and label cells print grey and form cells white, whatever
    // colours the last painted screen left in the shared cell colours.
    void tableColoursAreTheirOwn()
    {
        PrintFixture::Click(w->cn1rbTense(8));
        choose({"hablar"});
        // Pure red is a colour the tables do not use, so any cell that took its fill from the
        // shared colours shows up in the count below.
        w->GridColors.fill(0xFF0000);
        const QString pdf = print(QStringLiteral("colours"));
        QTemporaryDir pics;
        PdfOutput::Picture(pdf, pics.path(), QStringLiteral("page"));
        QImage page(pics.filePath(QStringLiteral("page-1.png")));
        QVERIFY(!page.isNull());
        // A format without transparency gives every pixel full alpha, as qRgb does, so the exact
        // comparison with grey can match.
        page = page.convertToFormat(QImage::Format_RGB32);
        int red = 0, grey = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QRgb c = page.pixel(x, y);
                // Red is matched loosely to catch blended edges too, while grey must be exact so
                // that only flat header and label fills count.
                red += qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
                grey += c == qRgb(0x99, 0x99, 0x99);
            }
        QCOMPARE(red, 0);
        QVERIFY(grey > 1000);
    }

    void cancelPrintsAndChangesNothing()
    {
        PrintFixture::Click(w->cn1rbTense(2));
        chooseFirst(5);
        // These copies are taken after the choice and before the click, so any difference later
        // comes from the cancelled job.
        const auto chosen = VerbList::InThis2;
        const QString caption = w->cn1bnPrint->Caption();
        const auto colors = w->GridColors;
        const auto data = w->PrintData;
        f.cancel = true;
        const QString pdf = print(QStringLiteral("cancelled"));
        // The chooser must have been asked once; otherwise a Print button that did nothing would
        // also leave no file and pass.
        QCOMPARE(f.jobs, 1);
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(VerbList::InThis2 == chosen);
        QCOMPARE(w->cn1bnPrint->Caption(), caption);
        QCOMPARE(Preferences::PrintIdx, 2);
        QVERIFY(w->GridColors == colors);
        QVERIFY(w->PrintData == data);
        QVERIFY(f.messages.isEmpty());
    }

    void failingPrinterIsReported()
    {
        chooseFirst(2);
        f.next(QStringLiteral("unused"));
        // The path lies in a folder that does not exist, so the file cannot be opened. The print
        // helper is not used here because it would set a valid path again.
        f.file = f.out.filePath(QStringLiteral("no-such-folder/out.pdf"));
        PrintFixture::Click(w->cn1bnPrint);
        QCOMPARE(f.messages.size(), 1);
        QVERIFY(f.messages[0].startsWith(QStringLiteral("Printing failed|")));
        // A failure must leave the chosen verbs in place, so the learner can try again, and must
        // still take the wait cursor away.
        QCOMPARE(w->nVerbsToPrint, 2);
        QVERIFY(!QApplication::overrideCursor());
    }

    void printDataKeepsEntriesBeyondAKind()
    {
        const int v = PrintFixture::VerbIndex("hablar");
        w->GetPrintData(v, 0);
        const QString sixth = w->PrintData[5];
        w->GetPrintData(v, 7);
        // The array is reused without being cleared: the second call leaves entry 5 as it was
        // after the first. Code that reads it must keep to the entries its own kind fills.
        QCOMPARE(w->PrintData[5], sixth);
        w->GetPrintData(v, 9);
        QCOMPARE(w->PrintData[0], VerbList::PresentPart[v]);
        QCOMPARE(w->PrintData[2], VerbList::Imperative[v][2]);
    }
};

WINDOW_TEST_MAIN(ConjugationPrintTest)
#include "conjugation_print_test.moc"
