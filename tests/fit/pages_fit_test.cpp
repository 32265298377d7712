// Every screen of the program, each test, puzzle and game with boards of
// the longest words (the pluperfect subjunctive of reflexive verbs), at
// both extremes of window and text size with vosotros shown and hidden:
// every text a page draws fits its box, and every control's text fits the
// control. (The conjugation page with its widest verbs has its own check.)

#include "FitFixture.h"

#include "generate/VerbTestData.h"

namespace {

// The tense whose forms are the longest, of reflexive verbs only.
void LongestWords()
{
    Preferences::Tenses.fill(false);
    Preferences::Tenses[14] = true; // pluperfect subjunctive
    Preferences::Pronouns.fill(true);
    Preferences::VerbTypes.fill(true);
    Preferences::VerbTypes[10] = false; // reflexive verbs only
    Preferences::nSearchWords = 25;
    Preferences::nFreeWords = 20;
    Preferences::GridSizeIdx = 5;
}

// One custom list whose name takes all 25 characters, holding every other
// verb, so that both lists of the editor show long infinitives.
void LongCustomList()
{
    Preferences::nCustomLists = 1;
    Preferences::CustomListNames.fill(QString());
    Preferences::CustomListNames[0] = QStringLiteral("Verbos reflexivos largos!");
    for (auto& list : Preferences::CustomLists) list.fill(false);
    for (int v = 0; v < VerbList::nVerbs; ++v) Preferences::CustomLists[0][std::size_t(v)] = v % 2 == 0;
    Preferences::CustomListNo = 0;
}

} // namespace

class PagesFitTest : public QObject {
    Q_OBJECT
    FitFixture f;

    WndMain* w() const { return f.w; }
    void click(QWidget* c) { FitFixture::Click(c); }

    // A practice started from the setup page of one area (top-bar button),
    // with the test or puzzle of radio `choice`, from a known draw.
    bool startPractice(int area, int choice, quint32 seed)
    {
        click(w()->TopBtn(area));
        if (area == 3) click(w()->vt0rbXWord(choice));
        else click(w()->vt0rbTest(choice));
        Preferences::RndNum.Seed(seed);
        click(w()->vt0bnStart); // a question about unfinished work is answered O.K.
        if (w()->Pages->Value() == 0) {
            f.faults << QStringLiteral("%1 start of area %2 choice %3 refused: %4")
                            .arg(QString::fromLatin1(f.config.name))
                            .arg(area)
                            .arg(choice)
                            .arg(f.messages.isEmpty() ? QString() : f.messages.last());
            return false;
        }
        return true;
    }

    // The shown buttons of an array, in index order.
    template <class Array>
    static QWidget* FirstShown(Array& a, int n)
    {
        for (int i = 0; i < n; ++i)
            if (a(i)->isVisible()) return a(i);
        return nullptr;
    }

    void setupPages()
    {
        const char* areas[] = {"verb tests", "linked verbs", nullptr, "crosswords", "word games"};
        for (int area : {0, 1, 3, 4}) {
            click(w()->TopBtn(area));
            f.judge(QStringLiteral("setup %1").arg(QString::fromLatin1(areas[area])));
        }
    }

    void testPages()
    {
        for (int area : {0, 1}) {
            const QString kind = area == 0 ? QStringLiteral("verb test") : QStringLiteral("linked verbs");
            if (startPractice(area, 0, 31)) {
                f.judge(kind + QStringLiteral(" one at a time"));
                click(w()->vt1bn(2)); // show the answer
                f.judge(kind + QStringLiteral(" one at a time, answer shown"));
            }
            if (startPractice(area, 1, 32)) {
                f.judge(kind + QStringLiteral(" grid"));
                click(w()->vt2bn(0)); // show the verbs
                click(w()->vt2bn(1)); // fill all
                click(w()->vt2bn(2)); // check all
                f.judge(kind + QStringLiteral(" grid filled"));
            }
        }
    }

    void puzzlePages()
    {
        // Puzzles take no compound tense: the simple ones, every verb.
        Preferences::Tenses.fill(false);
        for (int t : {0, 1, 2, 3, 4, 8, 9}) Preferences::Tenses[std::size_t(t)] = true;
        Preferences::VerbTypes.fill(true);
        const char* names[] = {"free crossword", "standard crossword", "word search"};
        for (int kind = 0; kind < 3; ++kind) {
            if (!startPractice(3, kind == 2 ? 2 : kind, 40 + quint32(kind))) continue;
            f.judge(QString::fromLatin1(names[kind]));
            if (kind == 2) {
                click(w()->cw1bn(4)); // fill
            } else {
                click(w()->cw1bn1(5)); // fill all
                // The next clue chosen shows its verb's details.
                QTest::keyClick(w()->cw1Canvas, Qt::Key_Tab);
                FitFixture::Settle();
            }
            f.judge(QString::fromLatin1(names[kind]) + QStringLiteral(" filled"));
        }
    }

    void wordGamePages()
    {
        LongestWords();
        const char* names[] = {"scrambled words", "match words", "code words", "select letters"};
        for (int game = 0; game < 4; ++game)
            for (quint32 seed : {51u, 52u, 53u, 54u}) {
                if (!startPractice(4, game, seed)) continue;
                const QString name = QStringLiteral("%1 board %2").arg(QString::fromLatin1(names[game])).arg(seed);
                f.judge(name);
                click(game == 1 ? static_cast<QWidget*>(w()->wg2bn(2)) : w()->wg1bn(2)); // fill
                if (QWidget* details = FirstShown(w()->wg1bnDetails, 6); details && game != 1) click(details);
                f.judge(name + QStringLiteral(" filled"));
            }
    }

    void conjugationAndPrintSelection()
    {
        click(w()->TopBtn(2));
        f.judge(QStringLiteral("conjugation"));
        click(w()->cn0bnPrint);
        click(w()->cn1bnMove(1)); // every verb to print
        f.judge(QStringLiteral("print selection"));
    }

    void customListPages()
    {
        click(w()->TopBtn(5));
        w()->cl0lbLists->SetListIndex(0);
        f.judge(QStringLiteral("custom lists"));
        click(w()->cl0bnTop(1)); // edit the selected list
        f.judge(QStringLiteral("custom list editor"));
        click(w()->cl1bnCancel);
    }

    void optionPages()
    {
        click(w()->TopBtn(6));
        f.judge(QStringLiteral("options"));
        click(w()->op0bnSearch);
        FitFixture::Type(w()->vtEdit(21), QStringLiteral("compr"));
        click(w()->op1bnSearch(0));
        f.judge(QStringLiteral("verb search"));
    }

private slots:
    void cleanup() { f.stop(); }

    void everyScreen_data() { Fit::AddConfigRows(); }
    void everyScreen()
    {
        QFETCH(int, config);
        QVERIFY(f.start(Fit::Configs[config], [] {
            LongestWords();
            LongCustomList();
        }));
        setupPages();
        testPages();
        puzzlePages();
        wordGamePages();
        conjugationAndPrintSelection();
        customListPages();
        optionPages();
        f.verdict();
    }

    // The first-run overview, both its steps.
    void overview_data() { Fit::AddConfigRows(); }
    void overview()
    {
        QFETCH(int, config);
        QVERIFY(f.start(
            Fit::Configs[config], [] { Preferences::ShowOverview = true; }, true));
        QCOMPARE(f.w->ThisScreen, Screen::Overview);
        f.judge(QStringLiteral("overview"));
        FitFixture::Click(f.w->ovbnContinue);
        f.judge(QStringLiteral("overview settings"));
        f.verdict();
    }
};

WINDOW_TEST_MAIN(PagesFitTest)
#include "pages_fit_test.moc"
