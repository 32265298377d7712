// Back on a setup page, the keyboard is on no push button: a Space or a
// word typed there starts nothing, whichever way the learner came back
// ("Quit this test", "Change options", the top bar, the final score). Tab
// still reaches the page's choices first and Start in the end.

#include "TopBarWindow.h"

#include "generate/VerbTestData.h"
#include "ui/shell/Screen.h"

#include <QPushButton>

#include <functional>

namespace {

struct Fx : TopBarWindow {
    // The area's setup page, a choice of activity, Start clicked.
    bool startFrom(int area, const std::function<void()>& choose, int screen)
    {
        press(area);
        for (int t : {0, 1, 2}) tick(w->vt0cbTense(t));
        if (area == 1) tick(w->vt0cbLV(0));
        choose();
        Preferences::RndNum.Seed(7);
        Click(w->vt0bnStart);
        return w->ThisScreen == screen;
    }

    // Where a key typed now goes.
    QWidget* keyboard() const
    {
        QWidget* f = QApplication::focusWidget();
        return f ? f : w;
    }
};

struct Return {
    const char* name;
    int area;           // the top-bar button of the activity's area
    int activity;       // the screen Start opens
    int setup;          // the setup screen the learner comes back to
    const char* starts; // the caption of the setup page's Start
    std::function<void(Fx&)> choose;
    std::function<void(Fx&)> back;
};

void AnswerEveryQuestion(Fx& f)
{
    using namespace VerbTestData;
    while (f.w->ThisScreen == Screen::VerbTestOne) {
        Fx::Type(f.w->vtEdit(20), Fx::Keys(Answer[ShowTestNo]));
        QTest::keyClick(f.w->vtEdit(20), Qt::Key_Return);
        Fx::Settle();
    }
}

const Return kReturns[] = {
    {"Quit this test", 0, Screen::VerbTestOne, Screen::VerbTestSetup, "Start the test",
     [](Fx& f) { Fx::Click(f.w->vt0rbTest(0)); },
     [](Fx& f) {
         Fx::Type(f.w->vtEdit(20), QStringLiteral("he"));
         Fx::Click(f.w->vt1bn(6));
     }},
    {"the final score", 0, Screen::VerbTestOne, Screen::VerbTestSetup, "Start the test",
     [](Fx& f) { Fx::Click(f.w->vt0rbTest(0)); }, AnswerEveryQuestion},
    {"Change options of the grid", 1, Screen::LinkedGrid, Screen::LinkedSetup, "Start the test",
     [](Fx& f) { Fx::Click(f.w->vt0rbTest(1)); }, [](Fx& f) { Fx::Click(f.w->vt2bn(3)); }},
    {"the top bar from a test", 1, Screen::LinkedOne, Screen::VerbTestSetup, "Start the test",
     [](Fx& f) { Fx::Click(f.w->vt0rbTest(0)); }, [](Fx& f) { f.press(0); }},
    {"the top bar from a crossword", 3, Screen::FreeCrossword, Screen::WordGameSetup, "Start the game",
     [](Fx& f) { Fx::Click(f.w->vt0rbXWord(0)); }, [](Fx& f) { f.press(4); }},
    {"Change options of a game", 4, Screen::ScrambledWords, Screen::WordGameSetup, "Start the game",
     [](Fx& f) { Fx::Click(f.w->vt0rbTest(0)); }, [](Fx& f) { Fx::Click(f.w->wg1bn(0)); }},
    {"Change options of a crossword", 3, Screen::FreeCrossword, Screen::CrosswordSetup, "Start the crossword",
     [](Fx& f) { Fx::Click(f.w->vt0rbXWord(0)); }, [](Fx& f) { Fx::Click(f.w->cw1bn(0)); }},
};

QString Work()
{
    using namespace VerbTestData;
    QStringList parts{QString::number(nVerbsInTest), QString::number(ThisTest)};
    for (int i = 0; i < MaxItems; ++i) parts << Answer[i];
    return parts.join(QLatin1Char('|'));
}

} // namespace

class SetupFocusTest : public QObject {
    Q_OBJECT
    Fx f;

private slots:
    void init() { QVERIFY(f.start(1000, 700)); }
    void cleanup() { f.stop(); }

    void keysTypedOnASetupPageStartNothing_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kReturns)); ++i) QTest::newRow(kReturns[i].name) << i;
    }

    void keysTypedOnASetupPageStartNothing()
    {
        QFETCH(int, row);
        const Return& r = kReturns[row];
        QVERIFY(f.startFrom(
            r.area, [&] { r.choose(f); }, r.activity));
        r.back(f);
        QCOMPARE(f.w->ThisScreen, r.setup);
        QCOMPARE(f.w->vt0bnStart->Caption(), QString::fromUtf8(r.starts));
        QVERIFY2(!qobject_cast<QPushButton*>(f.keyboard()),
                 qPrintable(QStringLiteral("the keyboard is on %1").arg(f.keyboard()->objectName())));

        const QString work = Work();
        const int messages = int(f.messages.size());
        // A Space, then a word typed as if the answer box were still there.
        QTest::keyClick(f.keyboard(), Qt::Key_Space);
        Fx::Settle();
        QTest::keyClicks(f.keyboard(), QStringLiteral(" visto"));
        QTest::keyClick(f.keyboard(), Qt::Key_Return);
        Fx::Settle();
        QCOMPARE(f.w->ThisScreen, r.setup);
        QCOMPARE(int(f.messages.size()), messages);
        QCOMPARE(Work(), work);
        Fx::Settle();
        WindowTestEnv::SaveShot(f.w, QStringLiteral("setup-focus-%1").arg(row));

        // Tab reaches a choice first, and Start in the end; Space on it starts.
        QTest::keyClick(f.keyboard(), Qt::Key_Tab);
        QVERIFY(!qobject_cast<QPushButton*>(f.keyboard()));
        QVERIFY(f.w->Pages->currentWidget()->isAncestorOf(f.keyboard()));
        for (int i = 0; i < 120 && f.keyboard() != f.w->vt0bnStart; ++i) QTest::keyClick(f.keyboard(), Qt::Key_Tab);
        QCOMPARE(f.keyboard(), static_cast<QWidget*>(f.w->vt0bnStart));
        QTest::keyClick(f.keyboard(), Qt::Key_Space);
        Fx::Settle();
        // Start ran: it opened its activity, or said what it lacks.
        QVERIFY(f.w->ThisScreen != r.setup || int(f.messages.size()) > messages);
    }

    // A resize or a help window coming and going leaves a choice the learner
    // moved to with Tab where it is.
    void aChoiceKeepsTheKeyboard()
    {
        f.press(0);
        f.w->vt0cbTense(1)->setFocus();
        f.w->SetTheFocus();
        QCOMPARE(f.keyboard(), static_cast<QWidget*>(f.w->vt0cbTense(1)));
        Fx::ResizeTo(f.w, 900, 650);
        QCOMPARE(f.keyboard(), static_cast<QWidget*>(f.w->vt0cbTense(1)));
    }
};

WINDOW_TEST_MAIN(SetupFocusTest)
#include "setup_focus_test.moc"
