// The two-list verb chooser of the list editor and of the print selection
// in a window too short for its page (800 x 400): the learner scrolls the
// page to the move buttons and presses "Selected →" twice at the same
// place. The refill after each move puts the focus back in a list, and the
// page stays where the learner scrolled it, so the second press lands on
// "Selected →" again, not on "All →" below it.

#include "../support/WindowTestEnv.h"

#include "ui/shell/Screen.h"

#include <QScrollBar>

using namespace Preferences;

namespace {

struct Env : WindowTestEnv, WindowDriver<Env> {
    // A run of the program on a screen of 800 x 400, which the window
    // fills, on settings that need no overview, every verb type chosen.
    WndMain* Open()
    {
        screen = QRect(0, 0, 800, 400);
        writeSettings(false, 0, 0, 800, 578, [] {
            TenseGroups.fill(false);
            TenseGroups[0] = true;
            Tenses.fill(false);
            Tenses[0] = true;
            VerbTypes.fill(true);
        });
        WndMain* w = Restart();
        if (w) Settle();
        return w;
    }
};

// A page with the chooser, and how it is reached.
struct Chooser {
    const char* name;
    int area; // the top-bar button pressed first
    int screen;
};

} // namespace

Q_DECLARE_METATYPE(Chooser)

class ChooserScrollTest : public QObject {
    Q_OBJECT
    Env env;

    static QScrollBar* Bar(WndMain* w) { return w->findChild<QScrollBar*>(QStringLiteral("PageScrollBar")); }

private slots:
    void init() { env.setUp(); }
    void cleanup() { env.tearDown(); }

    void movingAVerbLeavesThePageWhereTheLearnerScrolledIt_data()
    {
        QTest::addColumn<Chooser>("page");
        QTest::newRow("list editor") << Chooser{"list-editor", 5, Screen::ListEditor};
        QTest::newRow("print selection") << Chooser{"print-selection", 2, Screen::PrintSelection};
    }

    void movingAVerbLeavesThePageWhereTheLearnerScrolledIt()
    {
        QFETCH(Chooser, page);
        WndMain* w = env.Open();
        QVERIFY(w);
        Env::Click(w->TopBtn(page.area));
        Env::Click(page.screen == Screen::ListEditor ? static_cast<QWidget*>(w->cl0bnTop(0)) : w->cn0bnPrint);
        QCOMPARE(w->ThisScreen, page.screen);
        const bool editor = page.screen == Screen::ListEditor;
        Listbox* left = editor ? w->cl1lbVerbs(0) : w->cn1lbVerbs(0);
        Listbox* right = editor ? w->cl1lbVerbs(1) : w->cn1lbVerbs(1);
        QWidget* selected = editor ? w->cl1bnMove(0) : w->cn1bnMove(0);
        QScrollBar* bar = Bar(w);
        QVERIFY2(bar && bar->isVisible(), "the page scrolls in an 800 x 400 window");

        // The learner scrolls the lists' tops out of view, "Selected →"
        // still in view, then takes a verb in the left list.
        const int listTop = left->mapTo(w->Pages, QPoint(0, 0)).y();
        bar->setValue(std::min(listTop + 20, bar->maximum()));
        Env::Settle();
        const int scrolled = bar->value();
        QVERIFY(scrolled > listTop);
        const QRect rows = left->viewport()->rect();
        QTest::mouseClick(left->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(rows.width() / 2, 40));
        Env::Settle();
        QCOMPARE(bar->value(), scrolled);

        // Two presses at the one place on the screen where "Selected →"
        // stood.
        const QPoint at = selected->mapTo(w, QPoint(selected->width() / 2, selected->height() / 2));
        const int all = left->ListCount();
        for (int press = 1; press <= 2; ++press) {
            QWidget* under = w->childAt(at);
            QVERIFY2(under == selected, qPrintable(QStringLiteral("press %1 lands on %2, the page scrolled by %3 to %4").arg(press).arg(under ? under->objectName() : QStringLiteral("nothing")).arg(bar->value() - scrolled).arg(bar->value())));
            QTest::mouseClick(under, Qt::LeftButton, Qt::NoModifier, under->mapFrom(w, at));
            Env::Settle();
            QCOMPARE(right->ListCount(), press);
            QCOMPARE(left->ListCount(), all - press);
            QCOMPARE(bar->value(), scrolled);
        }
        Env::SaveShot(w, QStringLiteral("chooser-after-two-moves-") + QLatin1String(page.name));
    }
};

WINDOW_TEST_MAIN(ChooserScrollTest)
#include "chooser_scroll_test.moc"
