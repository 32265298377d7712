// Work left half-done through the top bar: a verb test, a linked verbs test,
// a crossword and a word game each come back as they were left, whatever
// the trip (the area's own button, another area, the list editor, a
// resize); Start elsewhere asks before it replaces the work.

#include "TopBarWindow.h"

#include "generate/GameBoards.h"
#include "generate/VerbTestData.h"
#include "generate/xwords/XWords.h"
#include "ui/shell/Screen.h"
#include "ui/window/KeptWork.h"

#include <functional>

namespace {

using Fx = TopBarWindow;

// Everything the learner has done on a piece of work, and what it was made
// of, as one text: equal texts, equal work.
QString Fingerprint(WndMain* w, int screen)
{
    using namespace VerbTestData;
    QStringList parts;
    parts << QString::number(ThisTest) << QString::number(ShowTestNo) << QString::number(nVerbsInTest);
    for (int i = 0; i < MaxScores; ++i)
        parts << QString::number(Score[i]) + QString::number(Score2[i]) + QString::number(TotalScore[i]);
    for (int i = 0; i < MaxItems; ++i) parts << Answer[i];
    if (screen == Screen::VerbTestOne || screen == Screen::LinkedOne) parts << w->vtEdit(20)->Text() << w->vt1bn(7)->Caption();
    if (screen == Screen::VerbTestGrid || screen == Screen::LinkedGrid)
        for (int i = 0; i < 20; ++i) parts << w->vtEdit(i)->Text();
    for (const auto& column : XWords::LetterTyped)
        for (const QString& cell : column) parts << cell;
    for (const auto& row : Boards().Show1)
        for (const QString& cell : row) parts << cell;
    for (bool c : Boards().CheckIt) parts << QString::number(c);
    return parts.join(QLatin1Char('|'));
}

struct Activity {
    const char* name;
    int area;                        // its top-bar button
    int screen;                      // the page it is played on
    int elsewhere;                   // another practice area, to start something there
    std::function<void(Fx&)> choose; // on the setup page
    std::function<void(Fx&)> work;   // some of the work done
};

const Activity kActivities[] = {
    {"verb test, one at a time", 0, Screen::VerbTestOne, 3,
     [](Fx& f) { Fx::Click(f.w->vt0rbTest(0)); },
     [](Fx& f) {
         Fx::Type(f.w->vtEdit(20), Fx::Keys(VerbTestData::Answer[0]));
         Fx::Click(f.w->vt1bn(7)); // right: on to the second question
         Fx::Type(f.w->vtEdit(20), QStringLiteral("ten'i"));
     }},
    {"verb test, translation grid", 0, Screen::VerbTestGrid, 4,
     [](Fx& f) { Fx::Click(f.w->vt0rbTest(1)); },
     [](Fx& f) {
         Fx::Type(f.w->vtEdit(0), Fx::Keys(VerbTestData::Answer[0]));
         QTest::keyClick(f.w->vtEdit(0), Qt::Key_Return);
         Fx::Settle();
         Fx::Type(f.w->vtEdit(3), QStringLiteral("habl"));
         f.w->vtEdit(3)->setFocus();
         f.w->SelectedVTRow = 3;
     }},
    {"linked verbs test", 1, Screen::LinkedOne, 0,
     [](Fx& f) {
         f.tick(f.w->vt0cbLV(0));
         Fx::Click(f.w->vt0rbTest(0));
     },
     [](Fx& f) { Fx::Type(f.w->vtEdit(20), QStringLiteral("necesit")); }},
    {"crossword", 3, Screen::FreeCrossword, 4,
     [](Fx& f) { Fx::Click(f.w->vt0rbXWord(0)); },
     [](Fx& f) {
         using namespace XWords;
         for (int r = 0; r < ThisGridSize; ++r)
             for (int c = 0; c < ThisGridSize; ++c)
                 if (GridColor[c][r] == 0) {
                     const int side = f.w->cw1Edges.colStart[1] - f.w->cw1Edges.colStart[0];
                     const QPoint p(f.w->cw1Edges.colStart[std::size_t(c)] + side / 2,
                                    int(f.w->cw1Edges.rowStart[std::size_t(r)]) + side / 2);
                     QTest::mouseClick(f.w->cw1Canvas, Qt::LeftButton, Qt::NoModifier, p);
                     QTest::keyClicks(f.w->cw1Canvas, QStringLiteral("ab"));
                     Fx::Settle();
                     return;
                 }
     }},
    {"word game", 4, Screen::ScrambledWords, 0,
     [](Fx& f) { Fx::Click(f.w->vt0rbTest(0)); },
     [](Fx& f) { Fx::Click(f.w->wg1bnFill(1)); }},
};

} // namespace

class KeptWorkTest : public QObject {
    Q_OBJECT
    Fx f;

    // Starts the activity from its area's setup page and does some of its
    // work; False when its page did not come.
    bool startWorking(const Activity& a)
    {
        f.press(a.area);
        for (int t : {0, 1, 2}) f.tick(f.w->vt0cbTense(t));
        a.choose(f);
        Preferences::RndNum.Seed(11);
        Fx::Click(f.w->vt0bnStart);
        if (f.w->ThisScreen != a.screen) return false;
        a.work(f);
        return true;
    }

    void expectBack(const Activity& a, const QString& before, const char* trip)
    {
        QVERIFY2(f.w->ThisScreen == a.screen, trip);
        QCOMPARE(f.w->ThisBtn, a.area);
        QCOMPARE(f.w->Pages->Value(), f.w->iPage[std::size_t(a.screen)]);
        QVERIFY2(Fingerprint(f.w, a.screen) == before, trip);
    }

private slots:
    void init() { QVERIFY(f.start(1000, 700)); }
    void cleanup() { f.stop(); }

    void workSurvivesTripsThroughTheTopBar_data()
    {
        QTest::addColumn<int>("k");
        for (int k = 0; k < int(std::size(kActivities)); ++k) QTest::newRow(kActivities[k].name) << k;
    }

    void workSurvivesTripsThroughTheTopBar()
    {
        QFETCH(int, k);
        const Activity& a = kActivities[k];
        QVERIFY(startWorking(a));
        const QString before = Fingerprint(f.w, a.screen);
        const auto verbs = VerbList::InThis;
        f.SaveShot(f.w, QStringLiteral("kept-%1-before").arg(k));

        // The area's own button, pressed by mistake.
        f.press(a.area);
        expectBack(a, before, "own button");

        // A look at a conjugation table, then back.
        f.press(2);
        QCOMPARE(f.w->ThisScreen, Screen::Conjugation);
        f.press(a.area);
        expectBack(a, before, "conjugate");

        // The list editor filters the verbs for its own lists meanwhile.
        f.press(5);
        Fx::Click(f.w->cl0bnTop(0));
        QCOMPARE(f.w->ThisScreen, Screen::ListEditor);
        f.press(a.area);
        expectBack(a, before, "list editor");
        QVERIFY2(VerbList::InThis == verbs, "the activity draws from its own verbs again");

        // Another area's setup page and a smaller window.
        f.press(a.elsewhere);
        Fx::ResizeTo(f.w, 800, 578);
        f.press(a.area);
        expectBack(a, before, "elsewhere and resized");
        f.SaveShot(f.w, QStringLiteral("kept-%1-after").arg(k));
        QVERIFY(f.messages.isEmpty());

        // Work on it goes on from where it was.
        if (a.screen == Screen::VerbTestGrid) {
            Fx::Type(f.w->vtEdit(3), QStringLiteral("o"));
            QCOMPARE(f.w->vtEdit(3)->Text(), QStringLiteral("hablo"));
        }
    }

    // Start in another area asks before it replaces the work: Cancel keeps
    // both the work and the way back to it; O.K. starts the new one, and the
    // old area opens on its setup page again.
    void startElsewhereAsksFirst_data() { workSurvivesTripsThroughTheTopBar_data(); }

    void startElsewhereAsksFirst()
    {
        QFETCH(int, k);
        const Activity& a = kActivities[k];
        QVERIFY(startWorking(a));
        const QString before = Fingerprint(f.w, a.screen);

        f.press(a.elsewhere);
        const int setup = f.w->ThisScreen;
        for (int t : {0, 1, 2}) f.tick(f.w->vt0cbTense(t));
        if (a.elsewhere == 1) f.tick(f.w->vt0cbLV(0));
        Fx::Click(a.elsewhere == 3 ? static_cast<QWidget*>(f.w->vt0rbXWord(0)) : f.w->vt0rbTest(0));
        f.answer = false;
        Fx::Click(f.w->vt0bnStart);
        QCOMPARE(f.messages.size(), 1);
        const QString message = KeptWork::QuestionFor(a.screen, QString()).message;
        QVERIFY2(f.messages[0].startsWith(message + QLatin1Char('|')), qPrintable(f.messages[0]));
        QCOMPARE(f.w->ThisScreen, setup);
        f.press(a.area);
        expectBack(a, before, "after Cancel");

        f.press(a.elsewhere);
        f.answer = true;
        Fx::Click(f.w->vt0bnStart);
        QCOMPARE(f.messages.size(), 2);
        QVERIFY(f.w->ThisScreen != setup);
        QCOMPARE(KeptWork::AreaOf(f.w->ThisScreen), a.elsewhere);
        const int started = f.w->ThisScreen;
        f.press(a.area);
        QCOMPARE(f.w->ThisScreen, TopBarFirstScreen(a.area));
        QCOMPARE(KeptWork::KeptScreen(*f.w), started); // the new work, left through the top bar
    }

    void theQuestionNamesTheWorkAndTheWayBack()
    {
        const KeptWork::Question q = KeptWork::QuestionFor(Screen::WordSearch, QStringLiteral("Crosswords"));
        QCOMPARE(q.message, QStringLiteral("Confirmation : Start without finishing the word search ?"));
        QCOMPARE(q.explanation, QStringLiteral("Press 'O.K.' to start and drop the word search you left unfinished."
                                               "\r\rPress 'Cancel' to cancel the start request; the 'Crosswords' "
                                               "button at the top takes you back to the word search."));
        for (int screen = Screen::VerbTestSetup; screen <= Screen::Overview; ++screen)
            QCOMPARE(KeptWork::NameOf(screen).isEmpty(), KeptWork::AreaOf(screen) < 0);
    }

    // The page's own ways out are the learner's choice: nothing is kept.
    void leavingByThePageIsNotKept()
    {
        const Activity& a = kActivities[0];
        QVERIFY(startWorking(a));
        Fx::Click(f.w->vt1bn(6)); // Quit this test
        QCOMPARE(f.w->ThisScreen, Screen::VerbTestSetup);
        f.press(3);
        f.press(0);
        QCOMPARE(f.w->ThisScreen, Screen::VerbTestSetup);
        QCOMPARE(KeptWork::KeptScreen(*f.w), -1);
    }

    // "Change options" under the translation grid is a way to the setup
    // page, not an end: the test waits for the top bar as a puzzle or a
    // game does, and Start asks before it replaces it.
    void changeOptionsOnTheGridKeepsTheTest()
    {
        const Activity& a = kActivities[1];
        QVERIFY(startWorking(a));
        const QString before = Fingerprint(f.w, a.screen);
        Fx::Click(f.w->vt2bn(3)); // Change options
        QCOMPARE(f.w->ThisScreen, Screen::VerbTestSetup);
        QCOMPARE(KeptWork::KeptScreen(*f.w), a.screen);
        f.press(3);
        f.press(0);
        expectBack(a, before, "Change options, then the top bar");
    }

    // Finished work is not work to come back to: the area opens on its
    // first screen again, and nothing is kept.
    void finishedWorkIsNotKept_data()
    {
        QTest::addColumn<int>("k");
        for (int k = 0; k < int(std::size(kFinished)); ++k) QTest::newRow(kFinished[k].name) << k;
    }

    void finishedWorkIsNotKept()
    {
        QFETCH(int, k);
        const Finished& a = kFinished[k];
        f.press(a.area);
        for (int t : {0, 1, 2}) f.tick(f.w->vt0cbTense(t));
        Fx::Click(a.choice(f.w));
        Preferences::RndNum.Seed(11);
        Fx::Click(f.w->vt0bnStart);
        QCOMPARE(f.w->ThisScreen, a.screen);
        a.finish(f.w);
        QCOMPARE(KeptWork::Stage(*f.w, a.screen), WorkStage::Finished);
        f.SaveShot(f.w, QStringLiteral("finished-%1").arg(k));

        f.press(2); // a look at a conjugation table
        QCOMPARE(KeptWork::KeptScreen(*f.w), -1);
        f.press(a.area);
        QCOMPARE(f.w->ThisScreen, TopBarFirstScreen(a.area));
        f.SaveShot(f.w, QStringLiteral("finished-%1-back").arg(k));

        // The area's own button on the finished work does the same.
        Fx::Click(f.w->vt0bnStart);
        QCOMPARE(f.w->ThisScreen, a.screen);
        a.finish(f.w);
        f.press(a.area);
        QCOMPARE(f.w->ThisScreen, TopBarFirstScreen(a.area));
        QCOMPARE(KeptWork::KeptScreen(*f.w), -1);
        QVERIFY(f.messages.isEmpty());
    }

private:
    struct Finished {
        const char* name;
        int area;
        int screen;
        std::function<QWidget*(WndMain*)> choice; // on the setup page
        std::function<void(WndMain*)> finish;
    };
    static inline const Finished kFinished[] = {
        {"translation grid, Fill all", 0, Screen::VerbTestGrid, [](WndMain* w) { return w->vt0rbTest(1); },
         [](WndMain* w) { Fx::Click(w->vt2bn(1)); }},
        {"crossword, Fill all", 3, Screen::FreeCrossword, [](WndMain* w) { return w->vt0rbXWord(0); },
         [](WndMain* w) { Fx::Click(w->cw1bn1(5)); }},
        {"word search, Fill", 3, Screen::WordSearch, [](WndMain* w) { return w->vt0rbXWord(2); },
         [](WndMain* w) { Fx::Click(w->cw1bn(4)); }},
        {"scrambled words, every Fill", 4, Screen::ScrambledWords, [](WndMain* w) { return w->vt0rbTest(0); },
         [](WndMain* w) {
             for (int i = 0; i < 6; ++i) Fx::Click(w->wg1bnFill(i));
         }},
        {"match words, Fill", 4, Screen::MatchWords, [](WndMain* w) { return w->vt0rbTest(1); },
         [](WndMain* w) { Fx::Click(w->wg2bn(2)); }},
        {"code words, Fill", 4, Screen::CodeWords, [](WndMain* w) { return w->vt0rbTest(2); },
         [](WndMain* w) { Fx::Click(w->wg1bn(2)); }},
        {"select letters, Fill", 4, Screen::SelectLetters, [](WndMain* w) { return w->vt0rbTest(3); },
         [](WndMain* w) { Fx::Click(w->wg1bn(2)); }},
    };

    // The setup page each top-bar practice area opens on.
    static int TopBarFirstScreen(int area)
    {
        switch (area) {
        case 0: return Screen::VerbTestSetup;
        case 1: return Screen::LinkedSetup;
        case 3: return Screen::CrosswordSetup;
        default: return Screen::WordGameSetup;
        }
    }
};

WINDOW_TEST_MAIN(KeptWorkTest)
#include "keptwork_test.moc"
