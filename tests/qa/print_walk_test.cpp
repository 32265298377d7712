// A learner's walk through printing: the print-selection page opened from
// the conjugation page, its boxes, lists, move buttons and tense choices
// used at random, conjugation tables and a translation worksheet printed
// to PDF files (and once cancelled), and back to the conjugation page.
// No Qt warning may be printed on the way.

#include "QaWalk.h"

#include "../support/PdfOutput.h"

#include "generate/VerbTestData.h"
#include "generate/xwords/XWords.h"
#include "print/ConjugationSheet.h"
#include "print/PrintJob.h"

#include <QMarginsF>
#include <QPageSize>
#include <QRandomGenerator>

// Clicks through the main window that QaFixture opens and checks it against the PDF files that
// printing leaves behind. In place of a printer, init sets two PrintJobs hooks: a Letter page as
// starting paper, and a chooser that writes to the path in file or refuses when cancel is set. The
// test slots steer the chooser through these two members, so both have to be right before the
// click that prints. The file's pages are then counted or its text read and compared with what the
// window or the puzzle holds.
class PrintWalkTest : public QObject {
    Q_OBJECT
    QaFixture f;
    // One folder serves all the slots of the test object, so their files bear different names;
    // QTemporaryDir deletes it when the object goes.
    QTemporaryDir out;
    QString file;
    bool cancel = false;

    void layoutSound(WndMain* w)
    {
        // The two pairs of move buttons share one pixel row by design.
        QStringList faults = QaFixture::LayoutFaults(w);
        // removeAll drops only entries equal to the whole text, so the order of the two names
        // matters: any other overlap of these buttons still counts as a fault.
        faults.removeAll(QStringLiteral("cn1bnMove$0 overlaps cn1bnMove$1"));
        faults.removeAll(QStringLiteral("cn1bnMove$3 overlaps cn1bnMove$2"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // Returns null where no window opened, since QVERIFY cannot be used in a function that returns
    // a value; the callers check the pointer.
    WndMain* openPrintPage()
    {
        WndMain* w = QaFixture::FirstRun({0});
        if (!w) return nullptr;
        QaFixture::Click(w->TopBtn(2));
        // A hidden button cannot be clicked, so its handler is then called directly and the page
        // opens either way.
        if (w->cn0bnPrint->isVisible()) QaFixture::Click(w->cn0bnPrint);
        else w->cn0bnPrint_Action();
        QaFixture::Settle();
        return w;
    }

private slots:
    // QtTest runs this before each slot and each data row, so cancel, which two slots leave true,
    // starts false again.
    void init()
    {
        f.setUp();
        cancel = false;
        const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
        PrintJobs::SetStartingPaper([letter] { return letter; });
        // The chooser reads cancel and file through this when a print asks for it, so a slot can
        // change them after init; letter is local to init and has to be captured by copy.
        PrintJobs::SetChooser([this, letter](QPrinter& p) {
            if (cancel) return false;
            PdfOutput::ToFile(p, file, letter);
            return true;
        });
    }
    // Runs after a failed slot too. The chooser holds a pointer to this object, so both hooks are
    // emptied here rather than left set in PrintJobs.
    void cleanup()
    {
        QaWalk::NoWarnings();
        PrintJobs::SetChooser({});
        PrintJobs::SetStartingPaper({});
        f.tearDown();
    }

    void choosePrintAndReturn()
    {
        WndMain* w = openPrintPage();
        QVERIFY(w);
        QCOMPARE(w->ThisScreen, Screen::PrintSelection);
        QaFixture::GrabTwoSizes(w, QStringLiteral("print-select"));
        layoutSound(w);

        // Each round ends with nothing left to print, so the page count of one tense choice owes
        // nothing to the round before.
        for (int tense : {0, 7, 8}) {
            QaFixture::Click(w->cn1rbTense(tense));
            QaFixture::Click(w->cn1bnMove(1));
            QVERIFY(w->nVerbsToPrint > 0);
            file = out.filePath(QStringLiteral("walk-%1.pdf").arg(tense));
            QaFixture::Click(w->cn1bnPrint);
            // The caption is read while the verbs are still chosen and must agree with the file
            // written: one page gives "Print (1 page)", three give "Print (3 pages)".
            const QString caption = w->cn1bnPrint->Caption();
            const int pages = PdfOutput::Pages(file);
            QCOMPARE(caption, pages == 1 ? QStringLiteral("Print (1 page)") : QStringLiteral("Print (%1 pages)").arg(pages));
            QaFixture::Click(w->cn1bnMove(3));
            QCOMPARE(w->nVerbsToPrint, 0);
        }

        cancel = true;
        QaFixture::Click(w->cn1bnMove(0));
        // No earlier print used this name, so a file found under it could only come from the print
        // that was to be cancelled.
        file = out.filePath(QStringLiteral("walk-cancel.pdf"));
        QaFixture::Click(w->cn1bnPrint);
        QVERIFY(!QFile::exists(file));
        QCOMPARE(w->ThisScreen, Screen::PrintSelection);

        QaFixture::Click(w->cn1bnReturn);
        QCOMPARE(w->ThisScreen, Screen::Conjugation);
        QVERIFY(f.messages.isEmpty());
    }

    void randomActsOnThePage()
    {
        WndMain* w = openPrintPage();
        QVERIFY(w);
        cancel = true; // a stray Print is cancelled
        // The fixed seed gives the same numbers on each run, so a failing step can be reached
        // again.
        QRandomGenerator rnd(20261219);
        const QSize sizes[] = {{800, 578}, {1000, 678}, {1400, 1000}};
        for (int step = 0; step < 400; ++step) {
            // Of the hundred values, 0 to 2 resize the window, 3 to 19 click in a list and the
            // other 80 act on a control. The first two kinds go straight to the next step, past
            // the checks at the loop's end.
            const int what = int(rnd.bounded(100));
            if (what < 3) {
                const QSize s = sizes[rnd.bounded(3)];
                QaFixture::ResizeTo(w, s.width(), s.height());
                continue;
            }
            if (what < 20) {
                // A few rows of a list picked as a learner would, with Ctrl.
                Listbox* lb = w->cn1lbVerbs(int(rnd.bounded(2)));
                if (lb->ListCount() > 0) {
                    // Drawn from the first twelve rows at most: a list of 5 gives rows 0 to 4. The
                    // test above keeps the bound from being zero.
                    const int row = int(rnd.bounded(qMin(lb->ListCount(), 12)));
                    const QRect r = lb->visualRect(lb->model()->index(row, 0));
                    QTest::mouseClick(lb->viewport(), Qt::LeftButton,
                                      rnd.bounded(2) ? Qt::ControlModifier : Qt::NoModifier, r.center());
                }
                continue;
            }
            QWidget* page = w->Pages->currentWidget();
            // Gathered anew at each step, because a click may show, hide or disable controls. The
            // return button is left out, as it would leave the page that the check below expects.
            std::vector<QWidget*> live;
            for (Control* c : w->AllControls()) {
                auto* widget = dynamic_cast<QWidget*>(c);
                if (widget && widget->isVisible() && widget->isEnabled() && page->isAncestorOf(widget)
                    && widget != w->cn1bnReturn)
                    live.push_back(widget);
            }
            if (live.empty()) continue;
            QWidget* target = live[rnd.bounded(int(live.size()))];
            if (qobject_cast<QAbstractButton*>(target)) {
                QaFixture::Click(target);
            } else {
                // A widget of no width or height would give a bound of zero, so the bound is at
                // least 1.
                const QPoint p(int(rnd.bounded(qMax(1, target->width()))), int(rnd.bounded(qMax(1, target->height()))));
                QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, p);
            }
            QCoreApplication::processEvents();
            QCOMPARE(w->ThisScreen, Screen::PrintSelection);
            // The lists always hold what the flags say.
            QCOMPARE(w->cn1lbVerbs(1)->ListCount(), w->nVerbsToPrint);
            if (step % 50 == 0) layoutSound(w);
        }
        QaFixture::Grab(w, QStringLiteral("print-select-random"));
    }

    // Each kind of puzzle started from the setup page, printed as a puzzle
    // and as answers; the puzzle on the screen stays as it was.
    void everyPuzzlePrinted_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("free format crossword") << 0;
        QTest::newRow("standard crossword") << 1;
        QTest::newRow("word search") << 2;
    }
    // Run once for each data row, with its own init and cleanup and so a fresh fixture.
    void everyPuzzlePrinted()
    {
        QFETCH(int, kind);
        WndMain* w = QaFixture::FirstRun({0, 1});
        QVERIFY(w);
        QaFixture::Click(w->TopBtn(3));
        QaFixture::Click(w->vt0rbXWord(kind));
        QaFixture::Click(w->vt0bnStart);
        // Compares screen numbers as a range, which relies on the puzzle screens standing next to
        // each other in their order.
        QVERIFY(w->ThisScreen >= Screen::FreeCrossword && w->ThisScreen <= Screen::WordSearch);
        QVERIFY(XWords::nClueLines > 0);
        const auto typed = XWords::LetterTyped;
        const auto found = XWords::ShowClue;
        const int row = w->SelectedRow, col = w->SelectedCol;
        const QString firstClue = VerbTestData::EngTrans[XWords::CluesIdx[0][0]];
        for (bool answers : {false, true}) {
            file = out.filePath(QStringLiteral("walk-puzzle-%1-%2.pdf").arg(kind).arg(answers));
            w->PrintCW(answers);
            PdfOutput::Picture(file, QaFixture::ShotDir(), QStringLiteral("print-puzzle-%1-%2").arg(kind).arg(answers));
            QCOMPARE(PdfOutput::Pages(file), 1);
            const QString text = PdfOutput::Text(file);
            // The clue must stand on the puzzle sheet (answers false, so true is expected) and be
            // absent from the answers sheet.
            QCOMPARE(text.contains(firstClue), !answers);
            QVERIFY(text.contains(QStringLiteral("Quorel Spanish - Quorel Software")));
            QVERIFY(XWords::LetterTyped == typed);
            QVERIFY(XWords::ShowClue == found);
            QCOMPARE(w->SelectedRow, row);
            QCOMPARE(w->SelectedCol, col);
        }
    }

    void translationWorksheet()
    {
        WndMain* w = QaFixture::FirstRun({0});
        QVERIFY(w);
        QaFixture::Click(w->vt0rbTest(1));
        QaFixture::Click(w->vt0bnStart);
        QCOMPARE(w->ThisScreen, Screen::VerbTestGrid);
        file = out.filePath(QStringLiteral("walk-worksheet.pdf"));
        // This print goes through the same chooser, which accepts because init left cancel false.
        QaFixture::Click(w->vt2bn(5));
        QCOMPARE(PdfOutput::Pages(file), 1);
        QCOMPARE(w->ThisScreen, Screen::VerbTestGrid);
    }
};

QA_TEST_MAIN(PrintWalkTest)
#include "print_walk_test.moc"
