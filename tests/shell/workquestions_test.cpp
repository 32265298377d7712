// The questions before a learner's work goes: a new start asks to drop the
// work kept only once the new activity is checked and made, and a start
// refused or cancelled on the way keeps the old work whole; finished work
// goes without a question; closing the window asks before unfinished work
// goes, and Cancel keeps the window and the work.

#include "../support/AllTensesWindow.h"

#include "generate/GameBoards.h"
#include "generate/SetupSelection.h"
#include "generate/VerbTestData.h"
#include "generate/xwords/XWords.h"
#include "ui/shell/Screen.h"
#include "ui/window/KeptWork.h"

#include <functional>

namespace {

struct Fx : AllTensesWindow, WindowDriver<Fx> {
    QList<bool> answers; // the next answers of the message dialogs; O.K. after them

    // The dialogs answer from `answers`, and every message is recorded.
    void script(const QList<bool>& next)
    {
        answers = next;
        messages.clear();
        Preferences::SetMessageHook([this](const QString& m, const QString& e, bool) {
            messages << m + QLatin1Char('|') + e;
            return answers.isEmpty() ? true : answers.takeFirst();
        });
    }

    void press(int button)
    {
        w->TopBtn_MouseDown(button, 5, 5);
        Settle();
    }

    void tick(CheckBox* box, bool on = true)
    {
        if (box->Visible() && box->Value() != on) Click(box);
    }

    // Starts an activity from its area's setup page; False when its page
    // did not come.
    bool begin(int area, const std::function<void(Fx&)>& choose, int screen)
    {
        press(area);
        for (int t : {0, 1, 2}) tick(w->vt0cbTense(t));
        if (area == 1) tick(w->vt0cbLV(0));
        choose(*this);
        Preferences::RndNum.Seed(5);
        Click(w->vt0bnStart);
        return w->ThisScreen == screen;
    }
};

// Everything a start could overwrite of the work and of the set-up it came
// from, compared whole.
struct WorkState {
    VerbTestData::PerItem<QString> answers = VerbTestData::Answer;
    VerbTestData::PerScore<int> scores = VerbTestData::Score;
    int items = VerbTestData::nVerbsInTest;
    int pronouns = VerbTestData::nPronouns;
    XWords::Grid<QString, XWords::MaxSearchSide> letters = XWords::LetterTyped;
    std::array<std::array<QString, 41>, 6> answerCells = Boards().Show1;
    std::array<std::array<QString, 31>, 6> sourceCells = Boards().Show2;
    std::array<bool, 4> modes{CurrentSelection().VerbTests, CurrentSelection().LinkVerbs,
                              CurrentSelection().Crosswords, CurrentSelection().WordGames};
    std::array<SetupBox, 17> tenses = CurrentSelection().vt0cbTense.box;
    bool operator==(const WorkState& o) const
    {
        auto same = [](const auto& a, const auto& b) {
            for (std::size_t i = 0; i < a.size(); ++i)
                if (a[i].Value != b[i].Value || a[i].Visible != b[i].Visible) return false;
            return true;
        };
        return answers == o.answers && scores == o.scores && items == o.items && pronouns == o.pronouns
            && letters == o.letters && answerCells == o.answerCells && sourceCells == o.sourceCells
            && modes == o.modes && same(tenses, o.tenses);
    }
};

// Eight everyday verbs in a custom list: a verb test on them asks whether
// to go on with so few.
void EightVerbList(Fx& f)
{
    const QStringList eight{"hablar", "comer", "vivir", "trabajar", "beber", "escribir", "estudiar", "aprender"};
    Preferences::CustomListNames[0] = QStringLiteral("ocho");
    Preferences::CustomLists[0].fill(false);
    for (int v = 0; v < VerbList::nVerbs; ++v)
        if (eight.contains(VerbList::Infinitive[v])) Preferences::CustomLists[0][std::size_t(v)] = true;
    Preferences::nCustomLists = 1;
    f.press(0);
    Fx::Click(f.w->vt0rbList(1));
    f.w->vt0pmCustomLists->SetListIndex(0);
}

struct Refusal {
    const char* name;
    int area;                        // where the new start is made
    std::function<void(Fx&)> choose; // on that setup page
    QList<bool> answers;             // the learner's answers, in order
    const char* first;               // the first message shown
    bool askedToDrop;                // the kept-work question came (last)
};

const Refusal kRefusals[] = {
    {"crossword with no tense", 3, [](Fx& f) {
         for (int t = 0; t < f.w->vt0cbTense.Count; ++t) f.tick(f.w->vt0cbTense(t), false);
         Fx::Click(f.w->vt0rbXWord(0));
     },
     {},
     "At least one tense must be selected|",
     false},
    {"linked verbs with no first verb", 1, [](Fx& f) {
         for (int t = 0; t < f.w->vt0cbLV.Count; ++t) f.tick(f.w->vt0cbLV(t), false);
         Fx::Click(f.w->vt0rbTest(0));
     },
     {},
     "There are no 'First' conjugated verbs selected|",
     false},
    {"Cancel at only 8 verbs", 0, [](Fx& f) {
         EightVerbList(f);
         Fx::Click(f.w->vt0rbTest(1));
     },
     {false},
     "There are only 8 verbs which satisfy the selected options.",
     false},
    {"O.K. at only 8 verbs, Cancel at the work kept", 0, [](Fx& f) {
         EightVerbList(f);
         Fx::Click(f.w->vt0rbTest(0));
     },
     {true, false},
     "There are only 8 verbs which satisfy the selected options.",
     true},
};

struct Finishing {
    const char* name;
    int area;
    std::function<void(Fx&)> choose;
    int screen;
    std::function<void(Fx&)> finish; // the work done to its end
};

const Finishing kFinished[] = {
    {"translation grid, Fill all", 0, [](Fx& f) { Fx::Click(f.w->vt0rbTest(1)); }, Screen::VerbTestGrid,
     [](Fx& f) { Fx::Click(f.w->vt2bn(1)); }},
    {"translation grid, every row answered and checked", 0, [](Fx& f) { Fx::Click(f.w->vt0rbTest(1)); },
     Screen::VerbTestGrid,
     [](Fx& f) {
         for (int r = 0; r < 20; ++r)
             f.w->vtEdit(r)->SetText(VerbTestData::Answer[std::size_t(r)]);
         Fx::Click(f.w->vt2bn(2));
     }},
    {"crossword, Fill all", 3, [](Fx& f) { Fx::Click(f.w->vt0rbXWord(0)); }, Screen::FreeCrossword,
     [](Fx& f) { Fx::Click(f.w->cw1bn1(5)); }},
    {"word search, Fill", 3, [](Fx& f) { Fx::Click(f.w->vt0rbXWord(2)); }, Screen::WordSearch,
     [](Fx& f) { Fx::Click(f.w->cw1bn(4)); }},
    {"scrambled words, Fill", 4, [](Fx& f) { Fx::Click(f.w->vt0rbTest(0)); }, Screen::ScrambledWords,
     [](Fx& f) { Fx::Click(f.w->wg1bn(2)); }},
    {"match words, Fill", 4, [](Fx& f) { Fx::Click(f.w->vt0rbTest(1)); }, Screen::MatchWords,
     [](Fx& f) { Fx::Click(f.w->wg2bn(2)); }},
    {"code words, Fill", 4, [](Fx& f) { Fx::Click(f.w->vt0rbTest(2)); }, Screen::CodeWords,
     [](Fx& f) { Fx::Click(f.w->wg1bn(2)); }},
};

// A test, puzzle or game just started, and what leaves it still not begun:
// nothing typed but blanks, nothing chosen but a selection.
struct NotBegun {
    const char* name;
    int area;
    std::function<void(Fx&)> choose;
    int screen;
    std::function<void(Fx&)> look; // acts that do no work
};

const NotBegun kNotBegun[] = {
    {"one at a time, blanks typed", 0, [](Fx& f) { Fx::Click(f.w->vt0rbTest(0)); }, Screen::VerbTestOne,
     [](Fx& f) { Fx::Type(f.w->vtEdit(20), QStringLiteral("   ")); }},
    {"translation grid, nothing typed", 0, [](Fx& f) { Fx::Click(f.w->vt0rbTest(1)); }, Screen::VerbTestGrid,
     [](Fx&) {}},
    {"linked verbs one at a time, nothing typed", 1, [](Fx& f) { Fx::Click(f.w->vt0rbTest(0)); }, Screen::LinkedOne,
     [](Fx&) {}},
    {"linked verbs grid, a row left with blanks", 1, [](Fx& f) { Fx::Click(f.w->vt0rbTest(1)); }, Screen::LinkedGrid,
     [](Fx& f) { Fx::Type(f.w->vtEdit(3), QStringLiteral(" ")); }},
    {"crossword, an accent mark waiting", 3, [](Fx& f) { Fx::Click(f.w->vt0rbXWord(0)); }, Screen::FreeCrossword,
     [](Fx& f) {
         f.w->cw1Canvas->setFocus();
         QTest::keyClick(f.w->cw1Canvas, Qt::Key_Apostrophe, Qt::NoModifier);
         Fx::Settle();
     }},
    {"word search, nothing found", 3, [](Fx& f) { Fx::Click(f.w->vt0rbXWord(2)); }, Screen::WordSearch,
     [](Fx&) {}},
    {"scrambled words, nothing placed", 4, [](Fx& f) { Fx::Click(f.w->vt0rbTest(0)); }, Screen::ScrambledWords,
     [](Fx&) {}},
    {"match words, nothing placed", 4, [](Fx& f) { Fx::Click(f.w->vt0rbTest(1)); }, Screen::MatchWords,
     [](Fx&) {}},
    {"code words, nothing placed", 4, [](Fx& f) { Fx::Click(f.w->vt0rbTest(2)); }, Screen::CodeWords,
     [](Fx&) {}},
    {"select letters, nothing placed", 4, [](Fx& f) { Fx::Click(f.w->vt0rbTest(3)); }, Screen::SelectLetters,
     [](Fx&) {}},
};

struct Unfinished {
    const char* name;
    int area;
    std::function<void(Fx&)> choose;
    int screen;
    std::function<void(Fx&)> work; // some of the work done
};

const Unfinished kUnfinished[] = {
    {"one at a time, an answer typed", 0, [](Fx& f) { Fx::Click(f.w->vt0rbTest(0)); }, Screen::VerbTestOne,
     [](Fx& f) { Fx::Type(f.w->vtEdit(20), QStringLiteral("habl")); }},
    {"translation grid, one row answered", 0, [](Fx& f) { Fx::Click(f.w->vt0rbTest(1)); }, Screen::VerbTestGrid,
     [](Fx& f) {
         Fx::Type(f.w->vtEdit(0), Fx::Keys(VerbTestData::Answer[0]));
         QTest::keyClick(f.w->vtEdit(0), Qt::Key_Return);
         Fx::Settle();
     }},
    {"crossword, one letter", 3, [](Fx& f) { Fx::Click(f.w->vt0rbXWord(0)); }, Screen::FreeCrossword,
     [](Fx& f) { Fx::Click(f.w->cw1bn1(3)); }},
    {"scrambled words, one word placed", 4, [](Fx& f) { Fx::Click(f.w->vt0rbTest(0)); }, Screen::ScrambledWords,
     [](Fx& f) { Fx::Click(f.w->wg1bnFill(1)); }},
};

} // namespace

class WorkQuestionsTest : public QObject {
    Q_OBJECT
    Fx f;

    // A scrambled-words game with one word placed, left through the top bar.
    bool keepAWordGame()
    {
        if (!f.begin(
                4, [](Fx& x) { Fx::Click(x.w->vt0rbTest(0)); }, Screen::ScrambledWords)) return false;
        Fx::Click(f.w->wg1bnFill(1));
        return true;
    }

private slots:
    void init() { QVERIFY(f.start(1000, 700)); }
    void cleanup()
    {
        Preferences::nCustomLists = 0;
        Preferences::CustomListNames[0].clear();
        Preferences::CustomListSelected = false;
        f.stop();
    }

    // Every refusal and question of the new start comes before the question
    // about the work kept; a start that does not begin leaves the work, and
    // what it was made from, as they were.
    void aStartThatDoesNotBeginKeepsTheWork_data()
    {
        QTest::addColumn<int>("k");
        for (int k = 0; k < int(std::size(kRefusals)); ++k) QTest::newRow(kRefusals[k].name) << k;
    }

    void aStartThatDoesNotBeginKeepsTheWork()
    {
        QFETCH(int, k);
        const Refusal& r = kRefusals[k];
        QVERIFY(keepAWordGame());
        const WorkState before;
        f.press(r.area);
        QCOMPARE(KeptWork::KeptScreen(*f.w), int(Screen::ScrambledWords));

        const int setup = f.w->ThisScreen;
        r.choose(f);
        f.script(r.answers);
        Fx::Click(f.w->vt0bnStart);
        QVERIFY(!f.messages.isEmpty());
        QVERIFY2(f.messages.first().startsWith(QString::fromUtf8(r.first)), qPrintable(f.messages.first()));
        const QString dropQuestion = KeptWork::QuestionFor(Screen::ScrambledWords, QString()).message;
        QCOMPARE(f.messages.last().startsWith(dropQuestion), r.askedToDrop);
        QCOMPARE(f.messages.size(), r.askedToDrop ? 2 : 1);

        QCOMPARE(f.w->ThisScreen, setup);
        QCOMPARE(KeptWork::KeptScreen(*f.w), int(Screen::ScrambledWords));
        QVERIFY2(WorkState() == before, "the work and its set-up as they were");
        f.press(4);
        QCOMPARE(f.w->ThisScreen, int(Screen::ScrambledWords));
        QVERIFY(WorkState() == before);
        f.SaveShot(f.w, QStringLiteral("work-kept-after-%1").arg(k));

        // Its own "New puzzle" still makes a game of its own kind.
        Fx::Click(f.w->wg1bn(1));
        QCOMPARE(f.w->ThisScreen, int(Screen::ScrambledWords));
        QCOMPARE(VerbTestData::nVerbsInTest, 6);
    }

    // Work done to its end goes without a question, at a new start as at
    // closing.
    void finishedWorkGoesWithoutAQuestion_data()
    {
        QTest::addColumn<int>("k");
        for (int k = 0; k < int(std::size(kFinished)); ++k) QTest::newRow(kFinished[k].name) << k;
    }

    void finishedWorkGoesWithoutAQuestion()
    {
        QFETCH(int, k);
        const Finishing& a = kFinished[k];
        QVERIFY(f.begin(a.area, a.choose, a.screen));
        a.finish(f);
        f.script({false});
        QVERIFY2(!f.w->Event_CancelClose(false), "closing goes on");
        QVERIFY(f.messages.isEmpty());

        const int elsewhere = a.area == 0 ? 3 : 0;
        f.press(elsewhere);
        QCOMPARE(KeptWork::KeptScreen(*f.w), -1); // finished work is not kept
        Fx::Click(elsewhere == 3 ? static_cast<QWidget*>(f.w->vt0rbXWord(0)) : f.w->vt0rbTest(1));
        Fx::Click(f.w->vt0bnStart);
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join(QLatin1Char('\n'))));
        QCOMPARE(KeptWork::AreaOf(f.w->ThisScreen), elsewhere);
        QCOMPARE(KeptWork::KeptScreen(*f.w), -1);
    }

    // A test, puzzle or game in which nothing was typed, chosen or moved
    // has nothing to lose: it goes without a question, at closing and at a
    // new start elsewhere, whether it is on the screen or kept.
    void workNotBegunGoesWithoutAQuestion_data()
    {
        QTest::addColumn<int>("k");
        for (int k = 0; k < int(std::size(kNotBegun)); ++k) QTest::newRow(kNotBegun[k].name) << k;
    }

    void workNotBegunGoesWithoutAQuestion()
    {
        QFETCH(int, k);
        const NotBegun& a = kNotBegun[k];
        QVERIFY(f.begin(a.area, a.choose, a.screen));
        a.look(f);
        QCOMPARE(f.w->ThisScreen, a.screen);
        f.script({false});
        QVERIFY2(!f.w->Event_CancelClose(false), "closing goes on");
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join(QLatin1Char('\n'))));

        // Kept through the top bar, it comes back as it was left.
        f.press(2);
        QCOMPARE(KeptWork::KeptScreen(*f.w), a.screen);
        QVERIFY(!f.w->Event_CancelClose(false));
        QVERIFY(f.messages.isEmpty());
        f.press(a.area);
        QCOMPARE(f.w->ThisScreen, a.screen);

        // A start elsewhere replaces it at once.
        const int elsewhere = a.area == 0 ? 3 : 0;
        f.press(elsewhere);
        for (int t : {0, 1, 2}) f.tick(f.w->vt0cbTense(t));
        Fx::Click(elsewhere == 3 ? static_cast<QWidget*>(f.w->vt0rbXWord(0)) : f.w->vt0rbTest(1));
        Fx::Click(f.w->vt0bnStart);
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join(QLatin1Char('\n'))));
        QCOMPARE(KeptWork::AreaOf(f.w->ThisScreen), elsewhere);
        QCOMPARE(KeptWork::KeptScreen(*f.w), -1);
    }

    // The page's own way to its setup page, then Start at once: a test, or
    // a crossword, in which nothing was done is replaced without a question.
    void changeOptionsThenStartAsksNothingOfWorkNotBegun()
    {
        QVERIFY(f.begin(
            0, [](Fx& x) { Fx::Click(x.w->vt0rbTest(1)); }, Screen::VerbTestGrid));
        f.script({false});
        Fx::Click(f.w->vt2bn(3)); // Change options
        QCOMPARE(f.w->ThisScreen, Screen::VerbTestSetup);
        Fx::Click(f.w->vt0bnStart);
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join(QLatin1Char('\n'))));
        QCOMPARE(f.w->ThisScreen, Screen::VerbTestGrid);

        QVERIFY(f.begin(
            3, [](Fx& x) { Fx::Click(x.w->vt0rbXWord(0)); }, Screen::FreeCrossword));
        Fx::Click(f.w->cw1bn(0)); // Change options
        QCOMPARE(f.w->ThisScreen, Screen::CrosswordSetup);
        Fx::Click(f.w->vt0bnStart);
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join(QLatin1Char('\n'))));
        QCOMPARE(f.w->ThisScreen, Screen::FreeCrossword);
    }

    // Closing in the middle of a test, puzzle or game asks first: Cancel
    // keeps the window and the work, O.K. closes. Work left through the top
    // bar is asked about the same way.
    void closingAsksBeforeUnfinishedWorkGoes_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("kept");
        for (int k = 0; k < int(std::size(kUnfinished)); ++k) {
            QTest::newRow(kUnfinished[k].name) << k << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, kept").arg(kUnfinished[k].name))) << k << true;
        }
    }

    void closingAsksBeforeUnfinishedWorkGoes()
    {
        QFETCH(int, k);
        QFETCH(bool, kept);
        const Unfinished& a = kUnfinished[k];
        QVERIFY(f.begin(a.area, a.choose, a.screen));
        const WorkState fresh;
        a.work(f);
        const WorkState before;
        QVERIFY2(!(before == fresh) || !f.w->vtEdit(20)->Text().isEmpty(), "some work was done");
        const QString typed = f.w->vtEdit(20)->Text();
        if (kept) f.press(2);
        const int screen = f.w->ThisScreen;

        f.script({false});
        QVERIFY(!f.w->close());
        QCOMPARE(f.messages.size(), 1);
        const KeptWork::Question q = KeptWork::CloseQuestionFor(a.screen);
        QCOMPARE(f.messages[0], q.message + QLatin1Char('|') + q.explanation);
        QVERIFY(f.w->isVisible());
        QCOMPARE(f.w->ThisScreen, screen);
        QVERIFY(WorkState() == before);
        if (!kept) QCOMPARE(f.w->vtEdit(20)->Text(), typed);

        f.script({true});
        QVERIFY(f.w->close());
        QCOMPARE(f.messages.size(), 1);
    }

    // A test made from a custom list stays one at its "New test" when the
    // list buttons were changed since on the conjugation page: its list's
    // verbs are taken whatever the regularity boxes say, as at its Start.
    void aKeptTestFromACustomListStaysOneAtNewTest()
    {
        const QStringList irregular{"ser", "estar", "ir", "tener", "hacer", "poder",
                                    "querer", "decir", "venir", "poner", "salir", "saber"};
        Preferences::CustomListNames[0] = QStringLiteral("irregulares");
        Preferences::CustomLists[0].fill(false);
        for (int v = 0; v < VerbList::nVerbs; ++v)
            if (irregular.contains(VerbList::Infinitive[v])) Preferences::CustomLists[0][std::size_t(v)] = true;
        Preferences::nCustomLists = 1;
        const bool started = f.begin(
            0, [](Fx& x) {
                for (int t : {1, 2}) x.tick(x.w->vt0cbTense(t), false);        // the present alone
                for (int c : {7, 8, 9}) x.tick(x.w->vt0cbVerbTypes(c), false); // regular verbs only
                Fx::Click(x.w->vt0rbList(1));
                x.w->vt0pmCustomLists->SetListIndex(0);
                Fx::Click(x.w->vt0rbTest(1));
                x.script({});
            },
            Screen::VerbTestGrid);
        QVERIFY2(started, qPrintable(f.messages.join(QLatin1Char('\n'))));
        QVERIFY(f.messages.isEmpty());

        f.press(2);
        QCOMPARE(f.w->ThisScreen, int(Screen::Conjugation));
        Fx::Click(f.w->cn0rbList(0));
        QVERIFY(!Preferences::CustomListSelected);
        f.press(0);
        QCOMPARE(f.w->ThisScreen, int(Screen::VerbTestGrid));

        Fx::Click(f.w->vt2bn(4));
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join(QLatin1Char('\n'))));
        QCOMPARE(f.w->ThisScreen, int(Screen::VerbTestGrid));
        for (int i = 0; i < VerbTestData::nVerbsInTest; ++i)
            QVERIFY(irregular.contains(VerbList::Infinitive[std::size_t(VerbTestData::Index[std::size_t(i)])]));
    }

    void theCloseQuestionNamesTheWork()
    {
        const KeptWork::Question q = KeptWork::CloseQuestionFor(Screen::StandardCrossword);
        QCOMPARE(q.message, QStringLiteral("Confirmation : Exit program without finishing the crossword ?"));
        QCOMPARE(q.explanation, QStringLiteral("Press 'O.K.' to close the program without finishing the crossword."
                                               "\r\rPress 'Cancel' to cancel the exit request"));
    }
};

WINDOW_TEST_MAIN(WorkQuestionsTest)
#include "workquestions_test.moc"
