// A learner on the options page and the verb search: every choice tried
// and seen to take effect, every preset and text size with the pages laid
// out, a search of each kind used to its end, and a seeded run of random
// acts on both pages. Nothing may print a Qt warning.

#include "QaWalk.h"

#include <QHeaderView>
#include <QRandomGenerator>

namespace {

// Drives the options page and the verb search that opens from it, and looks for the effect of each
// act in Preferences, on the setup page or in the layout. The tests all begin with OpenOptions,
// which makes a first run with tense group 0 and clicks this top-bar button. The fixed walks go
// through options, sizes and searches in a set order, where later steps build on what earlier ones
// changed. The random walk then mixes both pages and asks only that the layout and the settings
// hold.
constexpr int kOptions = 6;

// Hands a null window on to the caller, which checks it with QVERIFY. That macro returns without a
// value when it fails, so it cannot be used in a function that returns a pointer.
WndMain* OpenOptions()
{
    WndMain* w = QaFixture::FirstRun({0});
    if (!w) return nullptr;
    QaFixture::Click(w->TopBtn(kOptions));
    return w;
}

} // namespace

class OptionsWalkTest : public QObject {
    Q_OBJECT
    QaFixture f;

private slots:
    void init() { f.setUp(); }
    void cleanup() { QaWalk::Cleanup(f); }

    void everyOptionUsed()
    {
        WndMain* w = OpenOptions();
        QVERIFY(w);
        QCOMPARE(w->ThisScreen, Screen::Options);
        QVERIFY(QaFixture::LayoutFaults(w).isEmpty());
        // Every group on and off, and the setup page follows each time.
        for (int g = 0; g < w->op0cbTenseGroups.Count; ++g) {
            // Read before the click, since the click must turn it round. Each group is clicked
            // just once, so at the end group 0 is off and the groups that were off are on.
            const bool was = Preferences::TenseGroups[std::size_t(g)];
            QaFixture::Click(w->op0cbTenseGroups(g));
            QCOMPARE(Preferences::TenseGroups[std::size_t(g)], !was);
        }
        QaFixture::Click(w->TopBtn(0));
        QVERIFY(!w->vt0cbTense(0)->Visible()); // group 0 was on and is off now
        // These tenses are shown because the other groups were turned on; they prove that the
        // setup page follows in both directions.
        QVERIFY(w->vt0cbTense(3)->Visible() && w->vt0cbTense(8)->Visible() && w->vt0cbTense(10)->Visible());
        QaFixture::Click(w->TopBtn(kOptions));
        // Both options begin switched on, so one click each must leave them false.
        QaFixture::Click(w->op0cbNotVos);
        QaFixture::Click(w->op0cbOverview);
        QVERIFY(!Preferences::NoShowVOS);
        QVERIFY(!Preferences::ShowOverview);
        // Every preset, each page laid out for it.
        for (int i : {0, 1, 2, 0}) {
            QaFixture::Click(w->op0rbScreen(i));
            QVERIFY(w->op0rbScreen(i)->Value());
            QVERIFY2(QaFixture::LayoutFaults(w).isEmpty(), qPrintable(QaFixture::LayoutFaults(w).join('\n')));
        }
        QaFixture::Grab(w, QStringLiteral("walk-options-800"));
        // A test started with vosotros shown asks for it on the setup page.
        QaFixture::Click(w->TopBtn(0));
        QVERIFY(w->vt0cbPronoun(4)->isEnabled());
        // The groups chose no tense of their own: the first try is refused.
        QaFixture::Click(w->vt0rbTest(1));
        QaFixture::Click(w->vt0bnStart);
        QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
        // The refusal has to be told: staying on the setup page without a word would fail here.
        QCOMPARE(f.messages.size(), 1);
        // One ticked tense is all that was lacking, so the same Start now goes through.
        QaFixture::Click(w->vt0cbTense(3));
        QaFixture::Click(w->vt0bnStart);
        QCOMPARE(w->ThisScreen, Screen::VerbTestGrid);
    }

    void everySizeAndTextSize()
    {
        WndMain* w = OpenOptions();
        QVERIFY(w);
        const QSize sizes[] = {{800, 578}, {1000, 678}, {1400, 1000}, {1600, 1200}};
        for (QSize s : sizes) {
            QaFixture::ResizeTo(w, s.width(), s.height());
            // 19 is the options page and 20 the search, as the comparison with ThisScreen below
            // demands. The options come first because their loop sets the text size that the
            // search is then seen with.
            for (int page : {19, 20}) {
                QaFixture::Click(w->TopBtn(kOptions));
                // The search is reached by its button on the options page, so both passes begin
                // with the options.
                if (page == 20) QaFixture::Click(w->op0bnSearch);
                QCOMPARE(w->ThisScreen, page);
                // The window before ended at its largest text, so the size is first brought down
                // to 14; otherwise the climb would miss the smaller ones.
                if (page == 19) {
                    while (Preferences::MainFont > 14) QaFixture::Click(w->Spinner(3)->DownButton());
                }
                // On the options page this goes round once for each text size. On the search page
                // it ends after one round, at the largest text the window allows, because the
                // climb on the options page stopped there.
                for (;;) {
                    const QString where = QStringLiteral("screen %1 at %2 x %3, text %4")
                                              .arg(page)
                                              .arg(s.width())
                                              .arg(s.height())
                                              .arg(Preferences::MainFont);
                    const QStringList faults = QaFixture::LayoutFaults(w);
                    QVERIFY2(faults.isEmpty(), qPrintable(where + QStringLiteral(": ") + faults.join('\n')));
                    if (page == 20) {
                        const int rowH = w->op1List->verticalHeader()->defaultSectionSize();
                        // The list must have room for at least one whole row, something that large
                        // text in a small window could take away.
                        QVERIFY2(w->op1List->viewport()->height() >= rowH, qPrintable(where));
                        break;
                    }
                    // FontMax is read again for each window, so a larger window may climb further.
                    if (Preferences::MainFont >= w->FontMax) break;
                    QaFixture::Click(w->Spinner(3)->UpButton());
                }
                QaFixture::Grab(w, QStringLiteral("walk-%1-%2x%3").arg(page).arg(s.width()).arg(s.height()));
            }
        }
    }

    void searchesUsedToTheirEnd()
    {
        WndMain* w = OpenOptions();
        QVERIFY(w);
        QaFixture::Click(w->op0bnSearch);
        QCOMPARE(w->ThisScreen, Screen::VerbSearch);
        // The field must have the focus as soon as the page opens, so that a learner can type
        // without clicking first.
        QVERIFY(w->vtEdit(21)->hasFocus());
        // Spanish: a conjugated form leads to its verb.
        QTest::keyClicks(w->vtEdit(21), QaFixture::Keys(QString::fromUtf8("tuvi")));
        QaFixture::Click(w->op1bnSearch(0));
        QCOMPARE(w->op1List->ListCount(), 1);
        // Column 1 holds the Spanish verb and column 0 the English, the one compared with "be"
        // further down.
        QCOMPARE(w->op1List->Cell(0, 1), QStringLiteral("tener"));
        QaFixture::Grab(w, QStringLiteral("walk-search-spanish"));
        // English, after Clear; the rows stay until the search.
        QaFixture::Click(w->op1bnClear);
        QCOMPARE(w->op1List->ListCount(), 1);
        QaFixture::Type(w->vtEdit(21), QStringLiteral("be"));
        QaFixture::Click(w->op1bnSearch(1));
        // More than one row is asked for before the loop, which would pass without checking
        // anything on an empty list.
        QVERIFY(w->op1List->ListCount() > 1);
        for (int r = 0; r < w->op1List->ListCount(); ++r)
            QVERIFY(w->op1List->Cell(r, 0).startsWith(QStringLiteral("be")));
        // Scrolled to its end and a row chosen: nothing else happens.
        w->op1List->SetScrollPosition(w->op1List->ListCount());
        // The click goes to the viewport because that is the widget inside a Qt item view that
        // receives the mouse over the rows.
        QaFixture::Click(w->op1List->viewport());
        QCOMPARE(w->ThisScreen, Screen::VerbSearch);
        QaFixture::Grab(w, QStringLiteral("walk-search-english"));
        QaFixture::Click(w->op1bnReturn);
        QCOMPARE(w->ThisScreen, Screen::Options);
    }

    void randomActsOnBothPages()
    {
        WndMain* w = OpenOptions();
        QVERIFY(w);
        // A fixed seed gives the same run of numbers every time, so the step named in a failure
        // can be reached again.
        QRandomGenerator rnd(21);
        const QSize sizes[] = {{800, 578}, {1000, 678}, {1300, 900}, {900, 628}};
        const QString keys[] = {QStringLiteral("a"), QStringLiteral("'e"), QStringLiteral("\"u"),
                                QStringLiteral("Xy1"), QStringLiteral("  "), QStringLiteral("com"),
                                QStringLiteral("no "), QStringLiteral("'n")};
        for (int step = 0; step < 400; ++step) {
            // Out of 100, values 0 to 3 resize the window and 4 to 7 click the options button. On
            // the search page 8 to 19 type; on the options page those values fall through to the
            // random click, as everything from 20 up does on both.
            const int what = int(rnd.bounded(100));
            if (what < 4) {
                const QSize s = sizes[rnd.bounded(4)];
                QaFixture::ResizeTo(w, s.width(), s.height());
            } else if (what < 8) {
                QaFixture::Click(w->TopBtn(kOptions));
            } else if (w->ThisScreen != Screen::Options && w->ThisScreen != Screen::VerbSearch) {
                // A click may have led away from both pages. This branch stands before the typing
                // and the clicking, so those can count on one of the two being in view.
                QaFixture::Click(w->TopBtn(kOptions));
            } else if (what < 20 && w->ThisScreen == Screen::VerbSearch) {
                QTest::keyClicks(w->vtEdit(21), keys[rnd.bounded(8)]);
                // The two draws are separate: a step may press Return, Backspace, both or neither.
                if (rnd.bounded(4) == 0) QTest::keyClick(w->vtEdit(21), Qt::Key_Return);
                if (rnd.bounded(4) == 0) QTest::keyClick(w->vtEdit(21), Qt::Key_Backspace);
                QaFixture::Settle();
            } else {
                // A click on any shown control of the page, or on its canvases.
                QWidget* page = w->Pages->currentWidget();
                // Gathered anew at each step, since the act before may have shown, hidden or
                // disabled controls.
                std::vector<QWidget*> live;
                for (Control* c : w->AllControls()) {
                    auto* widget = dynamic_cast<QWidget*>(c);
                    // The ancestor test keeps out the top bar and the controls of other pages.
                    if (widget && widget->isVisible() && widget->isEnabled() && page->isAncestorOf(widget))
                        live.push_back(widget);
                }
                if (live.empty()) continue;
                QWidget* target = live[rnd.bounded(quint32(live.size()))];
                // The arrows are made of two buttons, so one of them is clicked in place of the
                // widget that holds them.
                if (auto* arrows = dynamic_cast<UpDownArrows*>(target))
                    target = rnd.bounded(2) ? arrows->UpButton() : arrows->DownButton();
                if (auto* list = dynamic_cast<Listbox*>(target)) target = list->viewport();
                // bounded(n) gives 0 to n - 1, so the point always falls inside: a width of 120
                // gives 0 to 119. The qMax keeps the bound at 1 or more for a target without any
                // width or height.
                const QPoint at(int(rnd.bounded(quint32(qMax(1, target->width())))),
                                int(rnd.bounded(quint32(qMax(1, target->height())))));
                QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
                QaFixture::Settle();
            }
            // After a step that led to another page the check is left out; a later step comes back
            // first.
            if (w->ThisScreen == Screen::Options || w->ThisScreen == Screen::VerbSearch) {
                const QStringList faults = QaFixture::LayoutFaults(w);
                QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("step %1: ").arg(step) + faults.join('\n')));
            }
        }
        // Whatever was clicked, the settings are still whole and usable.
        QVERIFY(Preferences::MainFont >= 14 && Preferences::MainFont <= w->FontMax);
        // 800x578 is the smallest size used in these tests, and no click may have left the window
        // below it.
        QVERIFY(w->width() >= 800 && w->height() >= 578);
        QVERIFY(w->close());
        QVERIFY(f.settingsFileExists());
    }
};

QA_TEST_MAIN(OptionsWalkTest)
#include "options_walk_test.moc"
