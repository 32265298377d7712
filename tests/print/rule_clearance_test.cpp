// Printed tables read back as a learner sees them: every letter that hangs
// below the line (g, j, p, q, y) keeps a point of white above the rule
// under it, in the conjugation tables (one tense, group A, group B and the
// grey verb headers), the crossword clue tables and the answer keys, on A4
// and on Letter; and the entries of an answer key keep a point of white
// from the rules beside them. Measured on the pages rendered from the PDF.

#include "../support/PdfInk.h"
#include "PrintFixture.h"

#include "generate/VerbTestData.h"

#include <QRegularExpression>

class RuleClearanceTest : public QObject {
    Q_OBJECT
    PrintFixture f;
    WndMain* w = nullptr;
    static constexpr int Dpi = 288; // four pixels a point

    static QPageLayout Sheet(bool letter)
    {
        return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                           QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    }

    // Every word of page 1 that stands over a rule with too little white:
    // below a word with a tail, and (when `sides`) beside a word whose
    // area `inKey` holds. `seen` counts the words with a tail over a rule.
    static QStringList Faults(const QString& pdf, int& seen, const std::function<bool(const QRectF&)>& inKey = {})
    {
        static const QRegularExpression tails(QStringLiteral("[gjpqy]"));
        const PdfInk::Page page(PdfInk::Render(pdf, 1, Dpi), Dpi);
        QStringList out;
        if (page.IsNull()) return {QStringLiteral("the page could not be rendered")};
        for (const PdfOutput::Word& word : PdfOutput::Words(pdf, 1)) {
            const PdfInk::Clearance c = page.Around(word.box);
            auto fault = [&](const char* where, double gap) {
                out << QStringLiteral("\"%1\" at %2,%3: %4 pt %5")
                           .arg(word.text)
                           .arg(word.box.left(), 0, 'f', 1)
                           .arg(word.box.top(), 0, 'f', 1)
                           .arg(gap, 0, 'f', 2)
                           .arg(QString::fromLatin1(where));
            };
            if (word.text.contains(tails) && c.below >= 0) {
                ++seen;
                if (c.below < 1.0) fault("above the rule below", c.below);
            }
            if (inKey && inKey(word.box)) {
                if (c.left >= 0 && c.left < 1.0) fault("from the rule to the left", c.left);
                if (c.right >= 0 && c.right < 1.0) fault("from the rule to the right", c.right);
            }
        }
        return out;
    }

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

    // Twenty verb-test items of verbs whose forms hang below the line.
    void verbTest()
    {
        const char* names[] = {"pagar", "jugar", "proteger", "elegir", "poder", "quedar", "ayudar", "tener", "coger", "llegar"};
        for (int i = 0; i <= 19; ++i) {
            VerbTestData::Index[i] = PrintFixture::VerbIndex(names[i % 10]);
            QVERIFY2(VerbTestData::Index[i] >= 0, names[i % 10]);
            VerbTestData::Tense[i] = i % 3;
            VerbTestData::Pronoun[i] = i % 6;
            VerbTestData::AllTenseCalc(i);
        }
        w->VerbTests = true;
        w->LinkVerbs = false;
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

    void tailsClearTheRules_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<bool>("letter");
        for (const char* job : {"present", "group A", "group B", "crossword", "verb test key", "linked key"})
            for (bool letter : {false, true})
                QTest::addRow("%s, %s", job, letter ? "Letter" : "A4") << QString::fromLatin1(job) << letter;
    }
    void tailsClearTheRules()
    {
        QFETCH(QString, job);
        QFETCH(bool, letter);
        f.layout = Sheet(letter);
        const QString pdf = f.next(QStringLiteral("tails-%1-%2").arg(job).arg(letter));
        const QRectF area = f.layout.paintRect(QPageLayout::Point);
        std::function<bool(const QRectF&)> inKey;
        if (job == QStringLiteral("present") || job.startsWith(QStringLiteral("group"))) {
            for (int v = 0; v < VerbList::MaxVerbs; ++v) VerbList::InThis2[v] = v < VerbList::nVerbs;
            f.from = f.to = 1;
            Preferences::PrintIdx = job == QStringLiteral("present") ? 0 : job == QStringLiteral("group A") ? 7
                                                                                                            : 8;
            w->cn1bnPrint_Action();
        } else if (job == QStringLiteral("crossword")) {
            // Clues hanging below the line.
            PrintFixture::Crossword(w, letter ? 19 : 17, letter ? 15 : 13,
                                    {QStringLiteral("you played, you jogged"), QStringLiteral("they grasp"),
                                     QStringLiteral("Jorge's paying, quickly")});
            w->PrintCW(false);
        } else {
            if (job == QStringLiteral("verb test key")) verbTest();
            else linkedKey(QStringLiteral("tienen que "), QStringLiteral("tranquilizar"));
            if (QTest::currentTestFailed()) return;
            w->PrintVT();
            // The key stands in the lowest tenth of the page.
            inKey = [area](const QRectF& b) { return b.top() > area.top() + area.height() * 0.88; };
        }
        QCOMPARE(PrintFixture::Pages(pdf), 1);
        int seen = 0;
        const QStringList faults = Faults(pdf, seen, inKey);
        PrintFixture::Picture(pdf, QStringLiteral("tails-%1-%2").arg(job, letter ? "letter" : "a4").replace(' ', '-'));
        QVERIFY2(seen >= 10, qPrintable(QStringLiteral("%1 words with tails over a rule").arg(seen)));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 of %2:\n").arg(faults.size()).arg(seen) + faults.mid(0, 12).join('\n')));
    }
};

WINDOW_TEST_MAIN(RuleClearanceTest)
#include "rule_clearance_test.moc"
