// Every print job the program makes, on A4 and on Letter, from windows at
// both extremes with vosotros shown and hidden: conjugation tables of the
// verbs with the widest forms in each of the nine tense choices (the three
// layouts), the translation worksheets of both test kinds with the longest
// words, and each kind of puzzle with its clues and with its answers.
// Every printed text fits its cell or box.

#include "FitFixture.h"

#include "../support/PdfOutput.h"

#include "print/PrintJob.h"

#include <QMarginsF>
#include <QPageSize>

namespace {

struct Paper {
    const char* name;
    QPageSize::PageSizeId id;
};
const Paper Papers[] = {{"A4", QPageSize::A4}, {"Letter", QPageSize::Letter}};

} // namespace

class PrintFitTest : public QObject {
    Q_OBJECT
    FitFixture f;
    QTemporaryDir out;
    QPageSize::PageSizeId paper = QPageSize::A4;

    WndMain* w() const { return f.w; }
    void click(QWidget* c) { FitFixture::Click(c); }

    // Runs one print job (whatever `print` does) with the recorder judging
    // each page as the printer turns it.
    void judgePrint(const QString& name, const std::function<void()>& print)
    {
        for (const Paper& p : Papers) {
            paper = p.id;
            const QString where = QStringLiteral("%1 %2 on %3").arg(QString::fromLatin1(f.config.name), name, QString::fromLatin1(p.name));
            f.recorder->SetCase(where);
            f.recorder->SetJudging(true);
            const int before = f.recorder->TextsJudged();
            print();
            f.recorder->SetJudging(false);
            PdfOutput::Picture(out.filePath(QStringLiteral("job.pdf")), FitFixture::ShotDir(),
                               QStringLiteral("fit-print-") + QString(where).replace(QLatin1Char(' '), QLatin1Char('-')));
            if (f.recorder->TextsJudged() == before) f.faults << where + QStringLiteral(" | nothing was printed");
            f.faults << f.recorder->Faults();
            f.recorder->Clear();
            ++f.cases;
        }
    }

    // The verbs whose forms are the widest: the ones the conjugation page's
    // check uses, chosen here on the print page.
    void chooseLongVerbs()
    {
        for (int v = 0; v < VerbList::MaxVerbs; ++v) VerbList::InThis2[std::size_t(v)] = false;
        for (const char* name : {"comprometerse", "acostumbrarse", "avergonzarse", "equivocarse", "comunicar",
                                 "preocuparse", "entretenerse", "arrepentirse"}) {
            const int v = FitFixture::Verb(QString::fromUtf8(name));
            if (v >= 0) VerbList::InThis2[std::size_t(v)] = true;
        }
        w()->UpdateCNPrintScreen();
        FitFixture::Settle();
    }

    bool startPractice(int area, int choice)
    {
        click(w()->TopBtn(area));
        if (area == 3) click(w()->vt0rbXWord(choice));
        else click(w()->vt0rbTest(choice));
        Preferences::RndNum.Seed(61);
        click(w()->vt0bnStart);
        return w()->ThisScreen != Screen::VerbTestSetup && w()->ThisScreen != Screen::LinkedSetup && w()->ThisScreen != Screen::CrosswordSetup;
    }

private slots:
    void init()
    {
        PrintJobs::SetChooser([this](QPrinter& p) {
            PdfOutput::ToFile(p, out.filePath(QStringLiteral("job.pdf")),
                              QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                          QPageLayout::Millimeter));
            return true;
        });
    }
    void cleanup()
    {
        PrintJobs::SetChooser({});
        f.stop();
    }

    void everyPrintJob_data() { Fit::AddConfigRows(); }
    void everyPrintJob()
    {
        QFETCH(int, config);
        QVERIFY(f.start(Fit::Configs[config], [] {
            Preferences::Tenses.fill(false);
            Preferences::Tenses[14] = true; // pluperfect subjunctive
            Preferences::Pronouns.fill(true);
            Preferences::VerbTypes[10] = false; // reflexive verbs only
        }));

        // Conjugation tables: one tense, group A, group B.
        click(w()->TopBtn(2));
        click(w()->cn0bnPrint);
        QCOMPARE(w()->ThisScreen, Screen::PrintSelection);
        chooseLongVerbs();
        QVERIFY(w()->nVerbsToPrint >= 5);
        for (int choice = 0; choice < w()->cn1rbTense.Count; ++choice) {
            click(w()->cn1rbTense(choice));
            judgePrint(QStringLiteral("conjugation tables %1").arg(choice), [this] { click(w()->cn1bnPrint); });
        }

        // Translation worksheets of both kinds.
        for (int area : {0, 1}) {
            QVERIFY(startPractice(area, 1));
            judgePrint(area == 0 ? QStringLiteral("verb test worksheet") : QStringLiteral("linked verbs worksheet"),
                       [this] { click(w()->vt2bn(5)); });
        }

        // Puzzles, with clues and with answers.
        Preferences::Tenses.fill(false);
        for (int t : {0, 1, 2, 3, 4, 8, 9}) Preferences::Tenses[std::size_t(t)] = true;
        Preferences::VerbTypes.fill(true);
        Preferences::nSearchWords = 25;
        Preferences::nFreeWords = 20;
        const char* kinds[] = {"free crossword", "standard crossword", "word search"};
        for (int kind = 0; kind < 3; ++kind) {
            QVERIFY2(startPractice(3, kind), kinds[kind]);
            for (bool answers : {false, true})
                judgePrint(QStringLiteral("%1%2").arg(QString::fromLatin1(kinds[kind]),
                                                      answers ? QStringLiteral(" answers") : QString()),
                           [this, answers] { w()->PrintCW(answers); });
        }
        f.verdict();
    }
};

WINDOW_TEST_MAIN(PrintFitTest)
#include "print_fit_test.moc"
