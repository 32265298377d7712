// Printed worksheets and puzzles read back as a learner sees them, on each
// paper the print dialog offers, portrait and landscape: no word is
// smaller than 6.5 points, and every word of a question box, answer key or
// clue table keeps a point of white between its letters (capitals,
// ascenders and accents above, tails below) and the rules above and below
// it; the entries of an answer key keep a point of white from the rules
// beside them. The conjugation tables are read the same way on A4 and
// Letter here, and on every paper by the paper sizes test. Measured on the
// pages rendered from the PDF, the words' sizes from their boxes.

#include "../support/PdfInk.h"
#include "PrintFixture.h"

#include "generate/TenseCodes.h"
#include "generate/VerbTestData.h"
#include "generate/xwords/XWords.h"
#include "print/WorksheetText.h"

#include <QRegularExpression>
#include <QSet>

class RuleClearanceTest : public QObject {
    Q_OBJECT
    PrintFixture f;
    WndMain* w = nullptr;
    static constexpr int Dpi = 288; // four pixels a point

    // Twenty linked-verb items whose key entries are all "<answer><infinitive>".
    void linkedKey(const QString& answer, const QString& infinitive)
    {
        const int v = PrintFixture::VerbIndex("tranquilizar");
        for (int i = 0; i <= 19; ++i) {
            VerbTestData::Index[i] = v;
            VerbTestData::Pronoun[i] = i % 6;
            VerbTestData::LinkVerb[i] = i % 10;
            VerbTestData::LinkVerbsCalc(i);
            VerbTestData::Answer[i] = answer;
            VerbTestData::Infin[i] = infinitive;
        }
        w->VerbTests = false;
        w->LinkVerbs = true;
    }

    // Twenty verb-test items over the tenses, of verbs whose forms hang
    // below the line and of long reflexive ones, whose cues run long.
    void verbTest()
    {
        const char* names[] = {"pagar", "comprometerse", "proteger", "acostumbrarse", "poder", "quedar", "jugar", "avergonzarse", "coger", "llegar"};
        using namespace TenseCode;
        const int tenses[] = {Present, Preterite, Imperfect, Future, Conditional, PresentPerfect, PresentSubjunctive,
                              PastSubjunctive, PastPerfect, FuturePerfect, ConditionalPerfect,
                              PresentPerfectSubjunctive, PluperfectSubjunctive};
        for (int i = 0; i <= 19; ++i) {
            VerbTestData::Index[i] = PrintFixture::VerbIndex(names[i % 10]);
            VerbTestData::Tense[i] = tenses[i % 13];
            VerbTestData::Pronoun[i] = i % 6;
            // The longest cue of all: "you (plural)", a compound
            // subjunctive and a reflexive verb.
            if (i == 19) {
                VerbTestData::Index[i] = PrintFixture::VerbIndex("acostumbrarse");
                VerbTestData::Tense[i] = PluperfectSubjunctive;
                VerbTestData::Pronoun[i] = 4;
            }
            QVERIFY(VerbTestData::Index[i] >= 0);
            VerbTestData::AllTenseCalc(i);
        }
        w->VerbTests = true;
        w->LinkVerbs = false;
    }

    // Clues that hang below the line, and a long one.
    static QStringList Clues()
    {
        return {QStringLiteral("you played, you jogged"), QStringLiteral("they grasp"),
                QStringLiteral("Jorge's paying, quickly"), QStringLiteral(".. that you (plural) might have gotten used to")};
    }

    // The grid of the fixture's puzzle with letters that reach up (accents,
    // ascenders), down (tails) and across, and, for a crossword, clue
    // numbers as a real grid numbers its words, in reading order up to 60.
    static void LetterTheGrid(bool wordSearch)
    {
        using namespace XWords;
        const QString letters = QStringLiteral("áégjñpyqmwíldú");
        const int n = ThisGridSize;
        auto white = [&](int c, int r) { return c >= 0 && r >= 0 && c < n && r < n && GridColor[c][r] == 0; };
        int k = 0, number = 0;
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) {
                if (!white(c, r)) continue;
                LetterActual[c][r] = letters[k++ % letters.size()];
                if (wordSearch || number >= 60) continue;
                const bool across = !white(c - 1, r) && white(c + 1, r), down = !white(c, r - 1) && white(c, r + 1);
                if (across || down) ClueNo[c][r] = ++number;
            }
    }

    // The words of an answer key: every word of an entry, not the numbers.
    static QSet<QString> KeyWords(bool linked)
    {
        QSet<QString> words;
        for (int i = 0; i <= 19; ++i)
            for (const QString& word : Worksheet::KeyEntry(i, linked).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                words.insert(word);
        return words;
    }

    // Every key word that stands within a point of the rule beside it.
    static QStringList KeySides(const PdfInk::Page& page, const QList<PdfOutput::Word>& words, const QSet<QString>& key)
    {
        QStringList out;
        for (const PdfOutput::Word& word : words) {
            if (!key.contains(word.text)) continue;
            const PdfInk::Clearance c = page.Around(word.box);
            if (c.left >= 0 && c.left < 1.0) out << QStringLiteral("\"%1\": %2 pt from the rule to the left").arg(word.text).arg(c.left, 0, 'f', 2);
            if (c.right >= 0 && c.right < 1.0) out << QStringLiteral("\"%1\": %2 pt from the rule to the right").arg(word.text).arg(c.right, 0, 'f', 2);
        }
        return out;
    }

    // The papers of the print dialog, portrait and landscape, with its own
    // margins for a file.
    static void Papers(const std::function<void(const QString& name, const QPageLayout& layout)>& add)
    {
        for (const auto& [id, name] : PrintFixture::DialogPapers())
            for (bool landscape : {false, true})
                add(QStringLiteral("%1 %2").arg(name, landscape ? "landscape" : "portrait"),
                    QPageLayout(QPageSize(id), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                QMarginsF(10, 10, 10, 10), QPageLayout::Point));
    }

private slots:
    void init()
    {
        w = f.open();
        QVERIFY(w);
        Preferences::NoShowVOS = false;
    }
    void cleanup()
    {
        f.close();
        Preferences::NoShowVOS = false;
    }

    void readableOnEveryPaper_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<QPageLayout>("paper");
        int row = 0;
        auto add = [&row](const QString& job, const QString& paper, const QPageLayout& layout) {
            if (PrintFixture::InShard(row++)) QTest::addRow("%s, %s", qPrintable(job), qPrintable(paper)) << job << layout;
        };
        for (const char* job : {"verb test", "linked test", "crossword", "crossword answers", "word search"})
            Papers([&](const QString& name, const QPageLayout& layout) { add(QString::fromLatin1(job), name, layout); });
        // The conjugation tables as they print on the fixture's A4 and
        // Letter (10 mm margins): page 1 of every verb.
        for (const char* job : {"present", "group A", "group B"})
            for (QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter})
                add(QString::fromLatin1(job), paper == QPageSize::A4 ? QStringLiteral("A4, 10 mm") : QStringLiteral("Letter, 10 mm"),
                    QPageLayout(QPageSize(paper), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    }
    void readableOnEveryPaper()
    {
        QFETCH(QString, job);
        QFETCH(QPageLayout, paper);
        f.layout = paper;
        const QString name = QStringLiteral("readable-%1").arg(QString::fromLatin1(QTest::currentDataTag())).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
        const QString pdf = f.next(name);
        const bool answers = job == QStringLiteral("crossword answers");
        const bool puzzle = answers || job == QStringLiteral("crossword") || job == QStringLiteral("word search");
        const bool sheet = job.endsWith(QStringLiteral("test"));
        if (sheet) {
            if (job == QStringLiteral("verb test"))
                verbTest();
            else
                linkedKey(QStringLiteral("tienen que "), QStringLiteral("tranquilizar"));
            w->PrintVT();
        } else if (puzzle) {
            const bool search = job == QStringLiteral("word search");
            PrintFixture::Crossword(w, search ? 25 : 19, search ? 30 : 15, Clues(), search);
            LetterTheGrid(search);
            w->PrintCW(answers);
        } else {
            for (int v = 0; v < VerbList::MaxVerbs; ++v) VerbList::InThis2[v] = v < VerbList::nVerbs;
            f.from = f.to = 1;
            Preferences::PrintIdx = job == QStringLiteral("present") ? 0 : job == QStringLiteral("group A") ? 7
                                                                                                            : 8;
            w->cn1bnPrint_Action();
        }
        // The largest grids, 19 cells a row across and 25 down, hold no
        // letter of 7 points beside a clue number, or of 7 points in a
        // word search, on A6 turned on its side: the paper is said to be
        // too small, and nothing is printed.
        if (puzzle && QString::fromLatin1(QTest::currentDataTag()).endsWith(QStringLiteral("A6 landscape"))) {
            QVERIFY(!QFile::exists(pdf));
            QCOMPARE(f.messages.size(), 1);
            QVERIFY(f.messages[0].startsWith(PrintJobs::PaperTooSmallTitle() + QLatin1Char('|')));
            return;
        }
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join('\n')));
        const QList<QList<PdfOutput::Word>> pages = PdfOutput::WordsByPage(pdf);
        QVERIFY(!pages.isEmpty());

        // A puzzle's grid, on the first page above its first clue table (or
        // above the notice line, where it has the page to itself), has
        // letters and numbers of its own size.
        double gridFoot = -1;
        bool gridAlone = false;
        if (puzzle) {
            double heading = 1e9, notice = 1e9;
            for (const PdfOutput::Word& word : pages.first()) {
                if (word.text == QStringLiteral("Across") || word.text == QStringLiteral("Clues")) heading = std::min(heading, word.box.top());
                if (word.text == QStringLiteral("Quorel")) notice = std::min(notice, word.box.top());
            }
            gridFoot = std::min(heading, notice);
            gridAlone = heading > notice;
        }
        PdfInk::Reading reading;
        QStringList sides;
        const QSet<QString> key = sheet ? KeyWords(job == QStringLiteral("linked test")) : QSet<QString>();
        // The white on the first page of questions or clues and on the last:
        // every page between is laid out as the first.
        const qsizetype first = gridAlone && pages.size() > 1 ? 1 : 0;
        for (qsizetype p = 0; p < pages.size(); ++p) {
            const auto inGrid = [&](const PdfOutput::Word& word) { return p == 0 && word.box.bottom() <= gridFoot; };
            const QString where = QStringLiteral("page %1: ").arg(p + 1);
            reading.Sizes(pages[p], where, inGrid);
            // The grid's letters and numbers on the first page, the white of
            // the tables on the first page of questions or clues and on the
            // last.
            const bool grid = puzzle && p == 0, tables = p == first || p == pages.size() - 1;
            if (!grid && !tables) continue;
            const PdfInk::Page ink(PdfInk::Render(pdf, int(p + 1), Dpi), Dpi);
            QVERIFY(!ink.IsNull());
            if (grid) {
                QList<PdfOutput::Word> gridWords;
                for (const PdfOutput::Word& word : pages[p])
                    if (inGrid(word)) gridWords << word;
                reading.Grid(ink, gridWords, where);
            }
            if (!tables) continue;
            reading.Clearances(ink, pages[p], where, inGrid);
            if (sheet) sides << KeySides(ink, pages[p], key);
        }
        qInfo().noquote() << pages.size() << "pages," << reading.Figures() << (puzzle ? reading.GridFigures() : QString());
        PrintFixture::Picture(pdf, name);
        if (puzzle) {
            // The letters of a word search and of the answers, the numbers
            // of a crossword, read in the grid.
            QVERIFY2(reading.letters >= (job == QStringLiteral("crossword") ? 0 : 100), qPrintable(reading.GridFigures()));
            QVERIFY2(reading.numbers >= (job == QStringLiteral("word search") ? 0 : 40), qPrintable(reading.GridFigures()));
        }
        QVERIFY2(answers || reading.ruled >= 20, qPrintable(reading.Figures()));
        QVERIFY2(reading.faults.isEmpty(), qPrintable(QStringLiteral("%1 faults:\n").arg(reading.faults.size()) + reading.faults.mid(0, 12).join('\n')));
        QVERIFY2(sides.isEmpty(), qPrintable(sides.mid(0, 12).join('\n')));
    }
};

WINDOW_TEST_MAIN(RuleClearanceTest)
#include "rule_clearance_test.moc"
