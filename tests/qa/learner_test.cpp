// The program used as a learner uses it, from a first run to a restart:
// the overview, every area of the top bar, Start for every kind of test,
// game and puzzle, both verb tests played to the end, window and text sizes,
// the vosotros option and the saved settings. Every screen reached is
// pictured at two window sizes; nothing may crash or print a Qt warning.

#include "QaWalk.h"

#include "generate/VerbTestData.h"

using namespace VerbTestData;

// Walks the real main window through whole sessions by clicks and keys, and judges them by the
// screen reached and by the messages the fixture has gathered. Each test gets its window from a
// QaFixture starter and compares ThisScreen after the steps that should change it. The fixture f
// is set up before every test and handed to QaWalk::Cleanup after it, while f.messages keeps
// growing within a test, so a test that expects a message must count it or clear it. Right answers
// are read from the program's own VerbTestData arrays once Start has been clicked, so the typed
// text follows whatever verbs were drawn.
class LearnerTest : public QObject {
    Q_OBJECT
    QaFixture f;

    // Every visible box of the setup page ticked, so that Start has all it
    // could want.
    static void TickEverything(WndMain* w)
    {
        // A click toggles, so a box already ticked is passed over, or it would be turned off.
        // Hidden and disabled boxes are skipped too, which lets the same four loops serve every
        // setup page.
        auto tick = [](CheckBox* b) {
            if (b->isVisible() && b->isEnabled() && !b->Value()) QaFixture::Click(b);
        };
        for (int i = 0; i < w->vt0cbTense.Count; ++i) tick(w->vt0cbTense(i));
        for (int i = 0; i < w->vt0cbPronoun.Count; ++i) tick(w->vt0cbPronoun(i));
        for (int i = 0; i < w->vt0cbVerbTypes.Count; ++i) tick(w->vt0cbVerbTypes(i));
        for (int i = 0; i < w->vt0cbLV.Count; ++i) tick(w->vt0cbLV(i));
    }

    static void layoutSound(WndMain* w, const QString& where)
    {
        // The faults are gathered here and where goes along as the label, so it should name the
        // page, and the size if that matters.
        QaWalk::LayoutSound(QaFixture::LayoutFaults(w), where);
    }

private slots:
    void init() { f.setUp(); }
    void cleanup() { QaWalk::Cleanup(f); }

    void firstRunThroughTheOverview()
    {
        // Started with Start, not FirstRun, because the overview itself is under test and must
        // still be in view.
        WndMain* w = QaFixture::Start();
        QVERIFY(w);
        QCOMPARE(w->ThisScreen, Screen::Overview);
        QaFixture::GrabTwoSizes(w, QStringLiteral("overview-step0"));
        // A third, larger size on top of the two that GrabTwoSizes takes.
        QaFixture::ResizeTo(w, 1400, 1000);
        QaFixture::Grab(w, QStringLiteral("overview-step0-1400"));
        QaFixture::Click(w->ovbnContinue);
        QCOMPARE(w->OverviewNo, 1);
        // The window is still 1400 wide from the picture above, so it has to be brought down
        // before the check labelled 800x578.
        QaFixture::ResizeTo(w, 800, 578);
        layoutSound(w, QStringLiteral("settings step at 800x578"));
        QaFixture::GrabTwoSizes(w, QStringLiteral("overview-step1"));
        // No resize stands before this check: it counts on GrabTwoSizes leaving the window at the
        // larger of its two sizes.
        layoutSound(w, QStringLiteral("settings step at 1000x678"));
        // One box is clicked before moving on, and the second Continue must then reach the setup
        // page without a message.
        QaFixture::Click(w->ovcb(0));
        QaFixture::Click(w->ovbnContinue);
        QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
        QVERIFY(f.messages.isEmpty());
        QaFixture::GrabTwoSizes(w, QStringLiteral("setup-after-overview"));
    }

    void everyAreaOfTheTopBar()
    {
        WndMain* w = QaFixture::FirstRun({0, 1});
        QVERIFY(w);
        // Indexed by top-bar button. Button 7 has no screen and the loop leaves it out; entry 8 is
        // not read either, since help is expected to keep the screen that was there before.
        const int screens[9] = {Screen::VerbTestSetup, Screen::LinkedSetup, Screen::Conjugation, Screen::CrosswordSetup, Screen::WordGameSetup, Screen::CustomLists, Screen::Options, -1, Screen::VerbTestSetup};
        const char* names[9] = {"verbtests", "linked", "conjugate", "crosswords", "wordgames",
                                "customlists", "options", "", "help"};
        // The order matters: help (8) comes straight after the options (6), and the checks below
        // count on that.
        for (int i : {0, 1, 2, 3, 4, 5, 6, 8}) {
            const int before = w->ThisScreen;
            QaFixture::Click(w->TopBtn(i));
            // Help opens no screen of its own, so the value taken before the click is the one
            // expected after it. The bar also keeps its former button, which is why ThisBtn is
            // compared with 6 for i = 8; another button visited just before help would need its
            // own number there.
            QCOMPARE(w->ThisScreen, i == 8 ? before : screens[i]);
            QCOMPARE(w->ThisBtn, i == 8 ? 6 : i);
            QaFixture::GrabTwoSizes(w, QStringLiteral("area-%1").arg(QLatin1String(names[i])));
            // Asked of ThisScreen and not of i, so the help pass, which is still on the options,
            // gets no layout check here.
            if (w->ThisScreen == Screen::VerbTestSetup || w->ThisScreen == Screen::LinkedSetup || w->ThisScreen == Screen::CrosswordSetup || w->ThisScreen == Screen::WordGameSetup)
                layoutSound(w, QLatin1String(names[i]));
        }
        QVERIFY(f.messages.isEmpty());
    }

    // Twelve kinds, each listed once with the boxes as the first run left them and once with
    // everything ticked, which makes 24 rows. The number in the kind column is an index into the
    // radio buttons of that area, so the same number means different things in different areas.
    void startEveryKind_data()
    {
        QTest::addColumn<int>("area");   // top-bar button
        QTest::addColumn<int>("kind");   // test, game or puzzle radio button
        QTest::addColumn<bool>("wide");  // every box ticked
        QTest::addColumn<int>("screen"); // where Start leads
        for (bool wide : {false, true}) {
            // Ends the row name, which also becomes part of the picture name, so the two passes do
            // not overwrite each other's pictures.
            const char* sel = wide ? "wide" : "default";
            QTest::addRow("verb test one-at-a-time %s", sel) << 0 << 0 << wide << 1;
            QTest::addRow("verb test grid %s", sel) << 0 << 1 << wide << Screen::VerbTestGrid;
            QTest::addRow("linked one-at-a-time %s", sel) << 1 << 0 << wide << Screen::LinkedOne;
            QTest::addRow("linked grid %s", sel) << 1 << 1 << wide << Screen::LinkedGrid;
            QTest::addRow("free crossword %s", sel) << 3 << 0 << wide << Screen::FreeCrossword;
            QTest::addRow("standard crossword %s", sel) << 3 << 1 << wide << Screen::StandardCrossword;
            QTest::addRow("word search forward %s", sel) << 3 << 2 << wide << Screen::WordSearch;
            // Kinds 2 and 3 of area 3 differ in their radio button only; both must lead to the
            // same screen.
            QTest::addRow("word search any way %s", sel) << 3 << 3 << wide << Screen::WordSearch;
            QTest::addRow("scrambled words %s", sel) << 4 << 0 << wide << Screen::ScrambledWords;
            QTest::addRow("match words %s", sel) << 4 << 1 << wide << Screen::MatchWords;
            QTest::addRow("code words %s", sel) << 4 << 2 << wide << Screen::CodeWords;
            QTest::addRow("select letters %s", sel) << 4 << 3 << wide << Screen::SelectLetters;
        }
    }

    void startEveryKind()
    {
        QFETCH(int, area);
        QFETCH(int, kind);
        QFETCH(bool, wide);
        QFETCH(int, screen);
        WndMain* w = QaFixture::FirstRun({0, 1, 2, 3});
        QVERIFY(w);
        QaFixture::Click(w->TopBtn(area));
        // The wide rows use the larger window and the default rows the smaller, so both sizes are
        // met without doubling the rows again.
        QaFixture::ResizeTo(w, wide ? 1000 : 800, wide ? 678 : 578);
        // Must follow the click on the top bar, because TickEverything sees only the boxes visible
        // on the page in view.
        if (wide) TickEverything(w);
        // Area 3 has a set of radio buttons of its own; areas 0, 1 and 4 share vt0rbTest.
        RadioButton* r = area == 3 ? w->vt0rbXWord(kind) : w->vt0rbTest(kind);
        QVERIFY(r->isVisible());
        QaFixture::Click(r);
        QVERIFY(r->Value());
        layoutSound(w, QStringLiteral("setup page"));
        // Makes the row name fit for a file name: "verb test grid wide" turns into
        // "verb-test-grid-wide", and the picture is called setup-verb-test-grid-wide.
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        QaFixture::Grab(w, QStringLiteral("setup-") + tag);
        QaFixture::Click(w->vt0bnStart);
        // When Start stays on the setup page, the message it gave is the best clue to the reason,
        // so the messages are the failure text.
        QVERIFY2(w->ThisScreen == screen, qPrintable(f.messages.join(QStringLiteral(" // "))));
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join(QStringLiteral(" // "))));
        // Chooses by the order of the Screen values: only screens numbered up to LinkedGrid are
        // pictured and checked for layout after Start. Renumbering Screen would change which pages
        // that covers.
        if (screen <= Screen::LinkedGrid) {
            QaFixture::Grab(w, QStringLiteral("started-") + tag);
            layoutSound(w, QStringLiteral("test page"));
        }
    }

    // The narrowest first run: one tense group, the default verb types.
    void startEveryKindFromTheSmallestFirstRun()
    {
        WndMain* w = QaFixture::FirstRun({0});
        QVERIFY(w);
        // Three arrays read side by side: i = 5 means area 3, kind 1, and must open
        // StandardCrossword. All twelve run in one window, so each Start meets what the one before
        // left behind.
        const int areas[] = {0, 0, 1, 1, 3, 3, 3, 3, 4, 4, 4, 4};
        const int kinds[] = {0, 1, 0, 1, 0, 1, 2, 3, 0, 1, 2, 3};
        const int screens[] = {Screen::VerbTestOne, Screen::VerbTestGrid, Screen::LinkedOne, Screen::LinkedGrid, Screen::FreeCrossword, Screen::StandardCrossword, Screen::WordSearch, Screen::WordSearch, Screen::ScrambledWords, Screen::MatchWords, Screen::CodeWords, Screen::SelectLetters};
        for (int i = 0; i < 12; ++i) {
            // Emptied in each round, so that a count of one below can only come from this round's
            // Start.
            f.messages.clear();
            QaFixture::ToSetup(w, areas[i]);
            RadioButton* r = areas[i] == 3 ? w->vt0rbXWord(kinds[i]) : w->vt0rbTest(kinds[i]);
            QaFixture::Click(r);
            QaFixture::Click(w->vt0bnStart);
            // A grid test, a puzzle or a word game left half-done for the
            // options is kept: Start asks before the next one replaces it.
            const bool kept = i > 1;
            // Only a lone message with this wording is forgiven. A second message, or a different
            // one, stays in the list and fails the check below. The first two rounds get no such
            // pardon: nothing was started before round 0, and round 1 follows a one-at-a-time
            // test.
            if (kept && f.messages.size() == 1 && f.messages[0].contains(QStringLiteral(" you left unfinished")))
                f.messages.clear();
            QVERIFY2(w->ThisScreen == screens[i] && f.messages.isEmpty(),
                     qPrintable(QStringLiteral("area %1 kind %2: screen %3 %4").arg(areas[i]).arg(kinds[i]).arg(w->ThisScreen).arg(f.messages.join(QStringLiteral(" // ")))));
        }
    }

    void oneAtATimePlayedToTheEnd()
    {
        WndMain* w = QaFixture::FirstRun({0, 1});
        QVERIFY(w);
        QaFixture::Click(w->TopBtn(0));
        QaFixture::Click(w->vt0rbTest(0));
        QaFixture::Click(w->vt0bnStart);
        QCOMPARE(w->ThisScreen, Screen::VerbTestOne);
        // The one-at-a-time pages type into field 20, while the grid uses fields 0 to 19 for its
        // rows. The same box serves for every verb, so it is fetched once.
        EditField* box = w->vtEdit(20);
        QaFixture::GrabTwoSizes(w, QStringLiteral("vt1-start"));
        int expected = 0;
        for (int q = 0; q < nVerbsInTest; ++q) {
            // Ties the loop to the program's own counter: each round must have moved on by exactly
            // one verb, whichever of the three ways it was answered.
            QCOMPARE(ShowTestNo, q);
            // Verbs 0, 5, 10 and so on are first answered wrong, 1, 6, 11 are shown, and the other
            // three of every five are typed right at once.
            switch (q % 5) {
            case 0: // wrong, checked, then cleared and typed right
                QaFixture::Type(box, QStringLiteral("zzz"));
                QaFixture::Click(w->vt1bn(3));
                if (q == 0) QaFixture::Grab(w, QStringLiteral("vt1-wrong"));
                // Button 5 has to empty the box, or the right answer would be typed on behind the
                // wrong one.
                QaFixture::Click(w->vt1bn(5));
                QCOMPARE(box->Text(), QString());
                // Keys turns the answer into the keystrokes a learner would use for it, so
                // comparing the box with Answer[q] tests the accent typing as well.
                QaFixture::Type(box, QaFixture::Keys(Answer[q]));
                QCOMPARE(box->Text(), Answer[q]);
                QaFixture::Click(w->vt1bn(7));
                break;
            case 1: // the answer shown
                QaFixture::Click(w->vt1bn(2));
                // Button 2 writes the answer into the box itself; nothing has been typed for this
                // verb.
                QCOMPARE(box->Text(), Answer[q]);
                if (q == 1) QaFixture::Grab(w, QStringLiteral("vt1-shown"));
                QaFixture::Click(w->vt1bn(7));
                break;
            default: // right, with its accents typed
                QaFixture::Type(box, QaFixture::Keys(Answer[q]));
                QCOMPARE(box->Text(), Answer[q]);
                if (q == 2) QaFixture::Grab(w, QStringLiteral("vt1-typed"));
                // Return does here what button 7 does in the other cases. The ShowTestNo
                // comparison of the next round would fail if it did not move on.
                QTest::keyClick(box, Qt::Key_Return);
                QaFixture::Settle();
                ++expected;
                break;
            }
            // A detour once verb 3 is answered: button 4 opens the review, where button 7 changes
            // its caption, and a click on button 7 leads back. The next round still expects verb
            // 4, so the detour must not use up a verb.
            if (q == 3) {
                QaFixture::Click(w->vt1bn(4));
                QCOMPARE(w->vt1bn(7)->Caption(), QStringLiteral("Show next verb"));
                QaFixture::GrabTwoSizes(w, QStringLiteral("vt1-review"));
                QaFixture::Click(w->vt1bn(7));
                QCOMPARE(w->vt1bn(7)->Caption(), QStringLiteral("Check and continue"));
            }
        }
        // One message for the whole test: wrong, shown and reviewed verbs must pass in silence,
        // and only the score at the end may speak.
        QCOMPARE(f.messages.size(), 1);
        QVERIFY2(f.messages.first().startsWith(QStringLiteral("Your score is ")), qPrintable(f.messages.first()));
        QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);

        // A second test, quit half way.
        QaFixture::Click(w->vt0bnStart);
        QCOMPARE(w->ThisScreen, Screen::VerbTestOne);
        // Button 6 leaves with no answer given and must lead back to the setup page, not to the
        // next verb.
        QaFixture::Click(w->vt1bn(6));
        QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
    }

    void linkedOneAtATime()
    {
        WndMain* w = QaFixture::StartLinkedOneAtATime();
        QVERIFY(w);
        QCOMPARE(w->ThisScreen, Screen::LinkedOne);
        QaFixture::GrabTwoSizes(w, QStringLiteral("lv1-start"));
        EditField* box = w->vtEdit(20);
        QaFixture::Click(w->vt1bnAdd(0));
        QaFixture::Click(w->vt1bnAdd(1));
        QaFixture::Grab(w, QStringLiteral("lv1-added"));
        // Cleared between the two additions and button 0, so that the text found afterwards must
        // come from button 0 and not from what was added before.
        QaFixture::Click(w->vt1bn(5));
        QaFixture::Click(w->vt1bn(0));
        QVERIFY(!box->Text().isEmpty());
        QaFixture::Click(w->vt1bn(6));
        QCOMPARE(w->ThisScreen, Screen::LinkedSetup);
    }

    void gridPlayedToTheEnd()
    {
        // The same play for the verb test and the linked test, each from a first run of its own.
        // The fixture is not set up again in between, so the message list is shared by both
        // passes.
        for (int area : {0, 1}) {
            WndMain* w = QaFixture::FirstRun({0, 1});
            QVERIFY(w);
            QaFixture::Click(w->TopBtn(area));
            // Clicked only when it is off, because a click on a ticked box would take the tick
            // away.
            if (area == 1 && !w->vt0cbLV(0)->Value()) QaFixture::Click(w->vt0cbLV(0));
            QaFixture::Click(w->vt0rbTest(1));
            QaFixture::Click(w->vt0bnStart);
            QCOMPARE(w->ThisScreen, area == 0 ? Screen::VerbTestGrid : Screen::LinkedGrid);
            const QString tag = area == 0 ? QStringLiteral("vt2") : QStringLiteral("lv2");
            QaFixture::GrabTwoSizes(w, tag + QStringLiteral("-start"));
            for (int r = 0; r < 20; ++r) {
                // A row of the linked grid takes two parts typed as one text, Answer followed by
                // Infin, with nothing put between them here.
                const QString want = area == 0 ? Answer[r] : Answer[r] + Infin[r];
                // Rows 3, 7, 11, 15 and 19 get "mal" in place of the answer, so five of the twenty
                // differ and the page is pictured with both sorts.
                QaFixture::Type(w->vtEdit(r), r % 4 == 3 ? QStringLiteral("mal") : QaFixture::Keys(want));
                QTest::keyClick(w->vtEdit(r), Qt::Key_Return);
            }
            QaFixture::Settle();
            QaFixture::GrabTwoSizes(w, tag + QStringLiteral("-answered"));
            // Button 0 is used in the verb test grid alone; buttons 2 and 1 follow for both kinds,
            // before the picture of the filled page.
            if (area == 0) QaFixture::Click(w->vt2bn(0));
            QaFixture::Click(w->vt2bn(2));
            QaFixture::Click(w->vt2bn(1));
            QaFixture::GrabTwoSizes(w, tag + QStringLiteral("-filled"));
            QaFixture::Click(w->vt2bn(4));
            // Button 4 stays on the grid instead of returning to the setup page.
            QCOMPARE(w->ThisScreen, area == 0 ? Screen::VerbTestGrid : Screen::LinkedGrid);
            // One letter is enough to count as begun, and that is what makes closing the window
            // ask further down.
            QaFixture::Type(w->vtEdit(0), QStringLiteral("h"));
            QaFixture::Click(w->vt2bn(3));
            QCOMPARE(w->ThisScreen, area == 0 ? Screen::VerbTestSetup : Screen::LinkedSetup);
            // Leaving by button 3 must not ask anything, although the test has been begun; the
            // question comes on closing.
            QVERIFY(f.messages.isEmpty());
            // The new test, begun, waits for the top bar: closing asks first.
            QVERIFY(w->close());
            QCOMPARE(f.messages.size(), 1);
            QVERIFY2(f.messages[0].contains(QStringLiteral("without finishing")), qPrintable(f.messages[0]));
            // Without this the second pass would find the question of the first and fail its own
            // check for an empty list.
            f.messages.clear();
        }
    }

    void windowAndTextSizes()
    {
        WndMain* w = QaFixture::FirstRun({0, 1, 2, 3});
        QVERIFY(w);
        // The smallest size comes again at the end, so each page is also seen shrinking back after
        // it has been large.
        const QSize sizes[] = {{800, 578}, {1000, 678}, {1400, 1000}, {800, 578}};
        // Takes the page in view through all the sizes. The counter n starts anew on each call and
        // keeps the two 800x578 pictures apart: for "vt1" they are size-vt1-0 and size-vt1-3.
        auto visit = [&](const QString& name) {
            int n = 0;
            for (QSize s : sizes) {
                QaFixture::ResizeTo(w, s.width(), s.height());
                // Makes sure the window took the size asked for, or the label of the layout check
                // would name a size that was not tested.
                QCOMPARE(w->size(), s);
                layoutSound(w, QStringLiteral("%1 at %2x%3").arg(name).arg(s.width()).arg(s.height()));
                QaFixture::Grab(w, QStringLiteral("size-%1-%2").arg(name).arg(n++));
            }
        };
        for (int area : {0, 1, 3, 4}) {
            QaFixture::Click(w->TopBtn(area));
            visit(QStringLiteral("setup%1").arg(area));
        }
        QaFixture::Click(w->TopBtn(0));
        QaFixture::Click(w->vt0rbTest(0));
        QaFixture::Click(w->vt0bnStart);
        visit(QStringLiteral("vt1"));
        // Back to the setup page first, since the radio button for the grid is found there.
        QaFixture::Click(w->vt1bn(6));
        QaFixture::Click(w->vt0rbTest(1));
        QaFixture::Click(w->vt0bnStart);
        visit(QStringLiteral("vt2"));

        // Text sizes 14..22 in the largest window, on each page.
        QaFixture::ResizeTo(w, 1400, 1000);
        // The loop below runs to 22, so this window has to allow that much; in one with a lower
        // FontMax the larger sizes would not be a fair test.
        QCOMPARE(w->FontMax, 22);
        for (int screen : {Screen::VerbTestSetup, Screen::CrosswordSetup, Screen::WordGameSetup, Screen::VerbTestOne, Screen::VerbTestGrid}) {
            for (int size = 14; size <= 22; ++size) {
                // Written straight into the setting, so it must come before the page is opened
                // again below.
                Preferences::MainFont = size;
                if (screen == Screen::VerbTestSetup || screen == Screen::CrosswordSetup || screen == Screen::WordGameSetup) {
                    // Turns the screen back into its top-bar area: the verb test setup is 0, the
                    // crossword setup 3 and the word games 4.
                    QaFixture::ToSetup(w, screen == Screen::VerbTestSetup ? 0 : screen == Screen::CrosswordSetup ? 3
                                                                                                                 : 4);
                } else {
                    QaFixture::ToSetup(w, 0);
                    // The difference is 0 for VerbTestOne and 1 for VerbTestGrid, which is just
                    // the index of the radio button. It holds as long as the two screens are
                    // numbered one after the other.
                    QaFixture::Click(w->vt0rbTest(screen - Screen::VerbTestOne));
                    QaFixture::Click(w->vt0bnStart);
                    QCOMPARE(w->ThisScreen, screen);
                }
                // Opening the page must not have changed the text size, or the layout would be
                // checked at another size than the label says.
                QCOMPARE(Preferences::MainFont, size);
                layoutSound(w, QStringLiteral("screen %1 text %2").arg(screen).arg(size));
                // True for 14, 18 and 22, so three of the nine sizes are pictured while all nine
                // are checked for layout.
                if (size % 4 == 2) QaFixture::Grab(w, QStringLiteral("text-%1-screen%2").arg(size).arg(screen));
            }
        }
        // The grid test left for the options is kept, so the next Start asks
        // before it replaces it; nothing else is said.
        f.messages.removeIf([](const QString& m) { return m.contains(QStringLiteral(" you left unfinished")); });
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join(QStringLiteral(" // "))));
    }

    void vosotrosOnAndOff()
    {
        WndMain* w = QaFixture::FirstRun({0});
        QVERIFY(w);
        QVERIFY(Preferences::NoShowVOS); // the first run's default
        QaFixture::Click(w->TopBtn(0));
        // Box 4 stands for vosotros. With the option on it must be both unticked and disabled, so
        // that the learner cannot tick it from here.
        QVERIFY(!w->vt0cbPronoun(4)->Value());
        QVERIFY(!w->vt0cbPronoun(4)->isEnabled());
        QaFixture::Grab(w, QStringLiteral("vos-never"));
        // A test never asks for vosotros.
        QaFixture::Click(w->vt0bnStart);
        QCOMPARE(w->ThisScreen, Screen::VerbTestOne);
        // Verbs of tense 15 are let through whatever their Pronoun entry holds; for every other
        // tense an entry of 4 is a failure.
        for (int q = 0; q < nVerbsInTest; ++q) QVERIFY(Tense[q] == 15 || Pronoun[q] != 4);
        QaFixture::Click(w->vt1bn(6));

        Preferences::NoShowVOS = false;
        // The setting was changed behind the page's back, so the area is opened again to make the
        // boxes follow it.
        QaFixture::Click(w->TopBtn(0));
        QVERIFY(w->vt0cbPronoun(4)->isEnabled());
        QCOMPARE(w->vt0cbPronoun(4)->Value(), Preferences::Pronouns[4]);
        // Clicked only if the stored choice is off, so both cases go on with the box ticked.
        if (!Preferences::Pronouns[4]) QaFixture::Click(w->vt0cbPronoun(4));
        QVERIFY(w->vt0cbPronoun(4)->Value());
        QVERIFY(Preferences::Pronouns[4]);
        QaFixture::Grab(w, QStringLiteral("vos-shown"));

        // Turned on again, the box shows unchecked, and the choice returns
        // when it is turned off.
        Preferences::NoShowVOS = true;
        QaFixture::Click(w->TopBtn(0));
        QVERIFY(!w->vt0cbPronoun(4)->Value());
        // The box shows unticked while the stored choice is still true. Were the hidden state
        // written back into Preferences, the box could not come back ticked below.
        QVERIFY(Preferences::Pronouns[4]);
        Preferences::NoShowVOS = false;
        QaFixture::Click(w->TopBtn(0));
        QVERIFY(w->vt0cbPronoun(4)->Value());
    }

    void restartWithTheSavedSettings()
    {
        WndMain* w = QaFixture::FirstRun({1});
        QVERIFY(w);
        QaFixture::ResizeTo(w, 1000, 678);
        QaFixture::Click(w->TopBtn(0));
        QaFixture::Click(w->vt0rbTest(1));
        // A copy, not a reference: Preferences::Tenses is wiped further down and has to be
        // compared with what it was.
        const auto tenses = Preferences::Tenses;
        // Closing is what saves: the settings file must be there straight afterwards.
        QVERIFY(w->close());
        QVERIFY(f.settingsFileExists());

        // The restart happens in the same process, where Preferences would simply keep their
        // values. Wiping them, and setting the index to 0 when 1 was chosen, means the checks
        // below pass only if the values were read back.
        Preferences::Tenses.fill(false);
        Preferences::VerbTestIdx = 0;
        w = QaFixture::Start();
        QVERIFY(w);
        // The overview is still shown at start: the learner kept it on.
        QCOMPARE(w->ThisScreen, Screen::Overview);
        QaFixture::Click(w->ovbnContinue);
        QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
        // The size was set by hand before closing, so it too has to come from the saved settings.
        QCOMPARE(w->size(), QSize(1000, 678));
        QCOMPARE(Preferences::Tenses, tenses);
        QVERIFY(w->vt0rbTest(1)->Value());
        QaFixture::Grab(w, QStringLiteral("restart-setup"));
        // Nothing is chosen again before Start: the restored tenses and the restored radio button
        // must be enough to open the grid.
        QaFixture::Click(w->vt0bnStart);
        QCOMPARE(w->ThisScreen, Screen::VerbTestGrid);
    }
};

QA_TEST_MAIN(LearnerTest)
#include "learner_test.moc"
