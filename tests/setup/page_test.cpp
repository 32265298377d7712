// The setup page on the real window: the refresh in each mode, the handlers
// that keep the learner's choices, Start and the spinner boxes.

#include "SetupWnd.h"

#include "settings/Preferences.h"
#include "ui/messages/Messages.h"
#include "ui/shell/Graphics.h"

#include <QApplication>
#include <QFontMetrics>
#include <QtTest>

using namespace SetupTestSupport;

// Qt Test runs the private slots in the order declared: initTestCase once, init before each test
// or data row, cleanupTestCase at the end. A slot ending in _data fills the table for the test of
// the same name. All tests share one window and the static Preferences, so each relies on init for
// its starting state. As the class has Q_OBJECT and is defined in a source file, the moc output
// has to be included at the end.
class SetupPageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void captionsAndSizesFollowTheModeAndTextSize_data();
    void captionsAndSizesFollowTheModeAndTextSize();
    void hiddenBoxesKeepTheirSettings();
    void vosotrosUnderNeverShowVosotros();
    void listChoiceEnablesBoxesOrPopup();
    void customListPopupIsRefilledAndRepaired();
    void puzzleCountsRepairedOnlyInCrosswordMode();
    void radioHandlersStoreTheirIndex();
    void startRoutesToEachActivity_data();
    void startRoutesToEachActivity();
    void startRefusesAMissingCustomList_data();
    void startRefusesAMissingCustomList();
    void startStopsWhenGenerationRefuses();
    void startStopsWhenTheLearnerCancels();
    void wordSearchFollowsThePuzzleChoiceEveryTime();
    void testGroupDoesNotCoverTheCrosswordBoxes();
    void spinnerArrowsStepAndChooseThePuzzle();

private:
    // The directory is removed when this object is destroyed.
    QTemporaryDir home;
    // The messages the program would have shown, one string each; init empties it, so a test sees
    // only its own.
    QStringList messages;
    SetupWnd* w = nullptr;
};

// If a check here fails, Qt Test runs none of the tests, so they can use w without testing it for
// null.
void SetupPageTest::initTestCase()
{
    QVERIFY(home.isValid());
    w = OpenWindow(home, messages);
    QVERIFY(w);
}

// Undoes what the previous test left in the shared window and the static settings. CustomListNo
// starts at -1, which names no list. A new test that changes a setting not covered here or by
// UsableSelection should put it back itself.
void SetupPageTest::init()
{
    messages.clear();
    w->calls.clear();
    Preferences::MainFont = 14;
    Preferences::nCustomLists = 0;
    Preferences::CustomListNo = -1;
    UsableSelection();
    ResizeTo(w, 800, 578);
}

void SetupPageTest::cleanupTestCase()
{
    CloseWindow();
}

// Each mode is tried at two text sizes, which gives eight rows. An empty test0 means that the row
// has no test caption to compare, as in crosswords where those buttons are hidden.
void SetupPageTest::captionsAndSizesFollowTheModeAndTextSize_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("font");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("test0");
    // clang-format off
    for (int font : {14, 18}) {
        // The size goes into the row name to keep the names distinct.
        const QByteArray f = QByteArray::number(font);
        QTest::newRow("verb tests " + f) << 0 << font << "Start the test" << " Fill in verb endings";
        QTest::newRow("linked verbs " + f) << 1 << font << "Start the test" << " Fill in verb endings";
        QTest::newRow("crosswords " + f) << 2 << font << "Start the crossword" << "";
        QTest::newRow("word games " + f) << 3 << font << "Start the game" << " Scrambled words";
    }
    // clang-format on
}

void SetupPageTest::captionsAndSizesFollowTheModeAndTextSize()
{
    QFETCH(int, mode);
    QFETCH(int, font);
    QFETCH(QString, start);
    QFETCH(QString, test0);
    // Leave the test radios with word-game captions first, to see them replaced.
    Enter(w, Mode::WordGames);
    // The size changes between the two refreshes, so the second one has to measure everything
    // again; sizes kept from the first would fail below.
    Preferences::MainFont = font;
    Enter(w, Mode(mode));
    // Expected sizes are computed from the page's own font, not written as pixel numbers, because
    // text widths differ between platforms and installed fonts.
    const QFontMetrics fm(TextFont(font));
    const int th = fm.height();

    QCOMPARE(w->vt0bnStart->Caption(), start);
    QCOMPARE(w->vt0bnStart->Width(), fm.horizontalAdvance(start) + 68);
    QCOMPARE(w->vt0bnStart->Height(), th + 6);
    if (!test0.isEmpty())
        QCOMPARE(w->vt0rbTest(0)->Caption(), test0);
    // Runs over every button, including those the mode hides, so hidden buttons must also be sized
    // for the captions they carry.
    for (int i = 0; i < w->vt0rbTest.Count; ++i) {
        RadioButton* r = w->vt0rbTest(i);
        QCOMPARE(r->Width(), fm.horizontalAdvance(r->Caption()) + 20);
        QCOMPARE(r->Height(), th + 2);
    }
    for (int i = 0; i < w->vt0cbVerbTypes.Count; ++i) {
        CheckBox* b = w->vt0cbVerbTypes(i);
        QCOMPARE(b->TextSize(), font);
        QCOMPARE(b->Width(), fm.horizontalAdvance(b->Caption()) + 20);
    }
    // The pop-up is hidden in crosswords and the three puzzle spinners show only there, so each is
    // measured in the modes that use it.
    if (mode != 2) {
        QCOMPARE(w->vt0pmCustomLists->Width(), 2 * w->vt0rbList(0)->Width());
        QCOMPARE(w->vt0pmCustomLists->Height(), th + 6);
    } else {
        for (int i = 0; i <= 2; ++i) {
            QVERIFY(w->SpinCanvas(i)->Visible());
            // All three boxes get the same width, taken from the long grid text and not from each
            // box's own label.
            QCOMPARE(w->SpinCanvas(i)->Width(),
                     w->Spinner(i)->Width() + fm.horizontalAdvance(QStringLiteral("  Grid Size  19 x 19 ")));
        }
    }
    // The page canvas covers the page panel.
    QCOMPARE(w->vt0Canvas->Width(), w->Pages->Width());
    QCOMPARE(w->vt0Canvas->Height(), w->Pages->Height());
}

void SetupPageTest::hiddenBoxesKeepTheirSettings()
{
    Preferences::Tenses[8] = true;
    // Group 2 holds tenses 8 and 9, so switching it off hides box 8 while its own setting stays
    // ticked.
    Preferences::TenseGroups[2] = false;
    Enter(w, Mode::VerbTests);
    QVERIFY(!w->vt0cbTense(8)->Visible());
    QVERIFY(!w->vt0cbTense(8)->Value());
    // A box that changes while hidden writes nothing.
    w->vt0cbTense(8)->SetValue(false);
    w->vt0cbTense_Action(8);
    QVERIFY(Preferences::Tenses[8]);

    Preferences::TenseGroups[2] = true;
    // The page picks up settings changed from outside only when it is refreshed, hence the second
    // Enter.
    Enter(w, Mode::VerbTests);
    QVERIFY(w->vt0cbTense(8)->Visible());
    QVERIFY(w->vt0cbTense(8)->Value());

    // A shown box stores what the learner clicks.
    QTest::mouseClick(w->vt0cbTense(8), Qt::LeftButton, {}, QPoint(8, w->vt0cbTense(8)->Height() / 2));
    QVERIFY(!w->vt0cbTense(8)->Value());
    QVERIFY(!Preferences::Tenses[8]);

    // Linked verbs hide every tense and the verb types 6..9; going back shows them as stored.
    Preferences::VerbTypes[7] = false;
    Enter(w, Mode::LinkVerbs);
    for (int i = 0; i < w->vt0cbTense.Count; ++i)
        QVERIFY(!w->vt0cbTense(i)->Visible());
    QVERIFY(!w->vt0cbVerbTypes(7)->Visible());
    Enter(w, Mode::VerbTests);
    QVERIFY(w->vt0cbTense(0)->Value());
    QVERIFY(!w->vt0cbVerbTypes(7)->Value());
    QVERIFY(w->vt0cbVerbTypes(6)->Value());

    // Persons are hidden and unchecked in puzzles, and come back.
    Preferences::Pronouns[2] = true;
    Enter(w, Mode::Crosswords);
    QVERIFY(!w->vt0cbPronoun(2)->Visible());
    QVERIFY(!w->vt0cbPronoun(2)->Value());
    QVERIFY(Preferences::Pronouns[2]);
    Enter(w, Mode::LinkVerbs);
    QVERIFY(w->vt0cbPronoun(2)->Value());
    // Compared with the stored settings and not with a fixed value, so the check holds for
    // whatever selection the test starts from.
    for (int i = 0; i < w->vt0cbLV.Count; ++i)
        QCOMPARE(w->vt0cbLV(i)->Value(), Preferences::LinkVerbs[std::size_t(i)]);
}

// Switches NoShowVOS off, on and off again while Pronouns[4] stays true throughout. What the page
// shows must change each time, and the stored choice must not.
void SetupPageTest::vosotrosUnderNeverShowVosotros()
{
    Preferences::Pronouns[4] = true;
    Preferences::NoShowVOS = false;
    Enter(w, Mode::VerbTests);
    QVERIFY(w->vt0cbPronoun(4)->Enabled());
    QVERIFY(w->vt0cbPronoun(4)->Value());

    Preferences::NoShowVOS = true;
    Enter(w, Mode::VerbTests);
    QVERIFY(w->vt0cbPronoun(4)->Visible());
    QVERIFY(!w->vt0cbPronoun(4)->Enabled());
    QVERIFY(!w->vt0cbPronoun(4)->Value());
    QVERIFY(Preferences::Pronouns[4]);
    // A second refresh changes nothing.
    Enter(w, Mode::LinkVerbs);
    QVERIFY(!w->vt0cbPronoun(4)->Value());
    QVERIFY(Preferences::Pronouns[4]);
    // A click on the disabled box does nothing.
    QTest::mouseClick(w->vt0cbPronoun(4), Qt::LeftButton, {}, QPoint(8, w->vt0cbPronoun(4)->Height() / 2));
    QVERIFY(!w->vt0cbPronoun(4)->Value());
    QVERIFY(Preferences::Pronouns[4]);

    Preferences::NoShowVOS = false;
    Enter(w, Mode::VerbTests);
    QVERIFY(w->vt0cbPronoun(4)->Enabled());
    QVERIFY(w->vt0cbPronoun(4)->Value());
}

void SetupPageTest::listChoiceEnablesBoxesOrPopup()
{
    Enter(w, Mode::VerbTests);
    QVERIFY(w->vt0rbList(0)->Value());
    QVERIFY(!w->vt0pmCustomLists->Enabled());
    // There is no Enter after this click: the radio handler alone must store the choice, disable
    // the boxes and enable the pop-up.
    QTest::mouseClick(w->vt0rbList(1), Qt::LeftButton, {}, QPoint(8, w->vt0rbList(1)->Height() / 2));
    QVERIFY(Preferences::CustomListSelected);
    QVERIFY(!w->vt0rbList(0)->Value());
    for (int i = 0; i < w->vt0cbVerbTypes.Count; ++i)
        QVERIFY(!w->vt0cbVerbTypes(i)->Enabled());
    QVERIFY(w->vt0pmCustomLists->Enabled());
    // Crosswords: the puzzle boxes count whatever the list choice.
    Enter(w, Mode::Crosswords);
    // These are the verb types a crossword shows. They stay usable although a custom list is still
    // selected from the step before.
    for (int i = 3; i <= 9; ++i)
        QVERIFY(w->vt0cbVerbTypes(i)->Enabled());
    // The custom-list choice must survive the visit to crosswords, where its radio buttons are
    // hidden.
    Enter(w, Mode::WordGames);
    QVERIFY(w->vt0rbList(1)->Value());
    QVERIFY(!w->vt0cbVerbTypes(5)->Enabled());
    QTest::mouseClick(w->vt0rbList(0), Qt::LeftButton, {}, QPoint(8, w->vt0rbList(0)->Height() / 2));
    QVERIFY(!Preferences::CustomListSelected);
    for (int i = 0; i < w->vt0cbVerbTypes.Count; ++i)
        QVERIFY(w->vt0cbVerbTypes(i)->Enabled());
    QVERIFY(!w->vt0pmCustomLists->Enabled());
}

// Each refresh fills the pop-up again from the stored names and then brings CustomListNo into
// range. The number of lists goes from 3 to 1 to 0, with the stored number at 2, 1 and 0 before
// the refreshes.
void SetupPageTest::customListPopupIsRefilledAndRepaired()
{
    Preferences::nCustomLists = 3;
    Preferences::CustomListNames[0] = QStringLiteral("alpha");
    Preferences::CustomListNames[1] = QStringLiteral("beta");
    Preferences::CustomListNames[2] = QStringLiteral("gamma");
    Preferences::CustomListNo = 2;
    Enter(w, Mode::VerbTests);
    QCOMPARE(w->vt0pmCustomLists->ListCount(), 3);
    QCOMPARE(w->vt0pmCustomLists->List(1), QStringLiteral("beta"));
    QCOMPARE(w->vt0pmCustomLists->ListIndex(), 2);
    QCOMPARE(Preferences::CustomListNo, 2);

    // Setting the index from code is enough to store the new number; no click is needed.
    w->vt0pmCustomLists->SetListIndex(1);
    QCOMPARE(Preferences::CustomListNo, 1);

    // The list the number named is gone.
    Preferences::nCustomLists = 1;
    // The number is 1 here, but one list allows only 0, so both the setting and the pop-up fall
    // back to 0.
    Enter(w, Mode::LinkVerbs);
    QCOMPARE(w->vt0pmCustomLists->ListCount(), 1);
    QCOMPARE(Preferences::CustomListNo, 0);
    QCOMPARE(w->vt0pmCustomLists->ListIndex(), 0);

    Preferences::nCustomLists = 0;
    Enter(w, Mode::WordGames);
    QCOMPARE(w->vt0pmCustomLists->ListCount(), 0);
    // With no lists the number still reads 0, so it cannot be used to tell whether a list exists.
    QCOMPARE(Preferences::CustomListNo, 0);
}

void SetupPageTest::puzzleCountsRepairedOnlyInCrosswordMode()
{
    // Each value is one step outside its range: the grid index above 5, the free words below 10
    // and the search words above 25. Crosswords then replace them with the defaults 1, 15 and 15;
    // the other mode must leave them as they are.
    Preferences::GridSizeIdx = 6;
    Preferences::nFreeWords = 9;
    Preferences::nSearchWords = 26;
    Enter(w, Mode::VerbTests);
    QCOMPARE(Preferences::GridSizeIdx, 6);
    QCOMPARE(Preferences::nFreeWords, 9);
    QCOMPARE(Preferences::nSearchWords, 26);
    Enter(w, Mode::Crosswords);
    QCOMPARE(Preferences::GridSizeIdx, 1);
    QCOMPARE(Preferences::nFreeWords, 15);
    QCOMPARE(Preferences::nSearchWords, 15);
}

// The same test buttons serve two settings: WordGameIdx in word games, VerbTestIdx in verb tests
// and linked verbs. A click must store only the one that belongs to the current mode.
void SetupPageTest::radioHandlersStoreTheirIndex()
{
    Enter(w, Mode::WordGames);
    QTest::mouseClick(w->vt0rbTest(1), Qt::LeftButton, {}, QPoint(8, w->vt0rbTest(1)->Height() / 2));
    QCOMPARE(Preferences::WordGameIdx, 1);
    QCOMPARE(Preferences::VerbTestIdx, 0);
    QVERIFY(!w->vt0rbTest(0)->Value());

    Enter(w, Mode::LinkVerbs);
    // Button 1 was ticked in word games a moment ago, so this fails if the refresh keeps the old
    // tick and ignores VerbTestIdx.
    QVERIFY(w->vt0rbTest(0)->Value());
    QTest::mouseClick(w->vt0rbTest(1), Qt::LeftButton, {}, QPoint(8, w->vt0rbTest(1)->Height() / 2));
    QCOMPARE(Preferences::VerbTestIdx, 1);
    Enter(w, Mode::VerbTests);
    QVERIFY(w->vt0rbTest(1)->Value());
    QVERIFY(!w->vt0rbTest(2)->Visible());

    Enter(w, Mode::Crosswords);
    QTest::mouseClick(w->vt0rbXWord(3), Qt::LeftButton, {}, QPoint(8, w->vt0rbXWord(3)->Height() / 2));
    QCOMPARE(Preferences::XWordIdx, 3);
    // Button 3 is followed by 2 to see that the four puzzle buttons exclude each other and that
    // the index follows the last click.
    QTest::mouseClick(w->vt0rbXWord(2), Qt::LeftButton, {}, QPoint(8, w->vt0rbXWord(2)->Height() / 2));
    QCOMPARE(Preferences::XWordIdx, 2);
    QVERIFY(!w->vt0rbXWord(3)->Value());
    // Choosing a puzzle leaves the list and test radios alone.
    QVERIFY(w->vt0rbList(0)->Value());
}

void SetupPageTest::startRoutesToEachActivity_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("screen");
    // The calls Start is expected to make on the window, in this order; an empty list means that
    // none may be made.
    QTest::addColumn<QStringList>("after");
    const QStringList none;
    QTest::newRow("fill in endings") << 0 << 0 << 1 << none;
    QTest::newRow("translate") << 0 << 1 << 2 << none;
    QTest::newRow("linked, fill in") << 1 << 0 << 4 << none;
    QTest::newRow("linked, translate") << 1 << 1 << 5 << none;
    QTest::newRow("free-format crossword") << 2 << 0 << 9 << QStringList{"CreateCWBack"};
    QTest::newRow("standard crossword") << 2 << 1 << 10 << QStringList{"CreateCWBack"};
    QTest::newRow("word search forward") << 2 << 2 << 11 << QStringList{"CreateCWBack"};
    QTest::newRow("word search all ways") << 2 << 3 << 11 << QStringList{"CreateCWBack"};
    // Three of the word games update their screen twice, first with False and then with True;
    // matching words makes neither call.
    QTest::newRow("scrambled words") << 3 << 0 << 13 << QStringList{"UpdateWG1Screen(False)", "UpdateWG1Screen(True)"};
    QTest::newRow("match words") << 3 << 1 << 14 << none;
    QTest::newRow("code words") << 3 << 2 << 15 << QStringList{"UpdateWG1Screen(False)", "UpdateWG1Screen(True)"};
    QTest::newRow("select letters") << 3 << 3 << 16 << QStringList{"UpdateWG1Screen(False)", "UpdateWG1Screen(True)"};
}

void SetupPageTest::startRoutesToEachActivity()
{
    QFETCH(int, mode);
    QFETCH(int, choice);
    QFETCH(int, screen);
    QFETCH(QStringList, after);
    // Verb tests and linked verbs have only choices 0 and 1, so the rows with 2 or 3 store a valid
    // 0 here.
    Preferences::VerbTestIdx = choice <= 1 ? choice : 0;
    Preferences::WordGameIdx = choice;
    Preferences::XWordIdx = choice;
    Enter(w, Mode(mode));
    // Drops any calls recorded while the page was entered, so that only those made by Start are
    // compared.
    w->calls.clear();
    // A mark that a successful start must reset to 0.
    w->SelectedVTRow = 9;
    QTest::mouseClick(w->vt0bnStart, Qt::LeftButton);
    QApplication::processEvents();
    // Checked before the screen, so a refused start fails with its message text and not just with
    // a wrong number.
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
    QCOMPARE(w->ThisScreen, screen);
    // A screen number is not a page number: iPage translates one into the other.
    QCOMPARE(w->Pages->Value(), w->iPage[std::size_t(screen)]);
    QCOMPARE(w->calls, after);
    QCOMPARE(w->SelectedVTRow, 0);
}

// A number is accepted only if it lies in 0..nLists-1, so 2 of 2 and 0 of 0 are refused as well as
// -1. The last row has no usable list either, but crosswords don't use one.
void SetupPageTest::startRefusesAMissingCustomList_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("nLists");
    QTest::addColumn<int>("listNo");
    QTest::addColumn<bool>("refused");
    QTest::newRow("no row chosen") << 0 << 2 << -1 << true;
    QTest::newRow("the last list was deleted") << 0 << 2 << 2 << true;
    QTest::newRow("no list at all") << 1 << 0 << 0 << true;
    QTest::newRow("word games, beyond the lists") << 3 << 1 << 5 << true;
    QTest::newRow("crosswords ignore the list") << 2 << 0 << -1 << false;
}

void SetupPageTest::startRefusesAMissingCustomList()
{
    QFETCH(int, mode);
    QFETCH(int, nLists);
    QFETCH(int, listNo);
    QFETCH(bool, refused);
    Preferences::CustomListSelected = true;
    Preferences::nCustomLists = nLists;
    for (int k = 0; k < nLists; ++k) {
        Preferences::CustomListNames[std::size_t(k)] = QStringLiteral("list %1").arg(k);
        // Every verb is put in the list, so that a list too short for a test cannot be the cause
        // of a message.
        Preferences::CustomLists[std::size_t(k)].fill(true);
    }
    Enter(w, Mode(mode));
    // What the pop-up or the custom-list pages left behind.
    Preferences::CustomListNo = listNo;
    // A refused start must leave this mark alone, unlike a successful one, which sets it to 0.
    w->SelectedVTRow = 7;
    QTest::mouseClick(w->vt0bnStart, Qt::LeftButton);
    QApplication::processEvents();
    if (refused) {
        QCOMPARE(messages, QStringList{"Error - No custom list / There is no custom list selected"});
        // Page 0 is the setup page, so the learner stays where the choice can be corrected.
        QCOMPARE(w->Pages->Value(), 0);
        QCOMPARE(w->SelectedVTRow, 7);
    } else {
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
        QCOMPARE(w->Pages->Value(), w->iPage[Screen::FreeCrossword]);
    }
}

void SetupPageTest::startStopsWhenGenerationRefuses()
{
    // With no tense selected nothing can be generated. Start must then show one message and stop
    // before it changes the screen or makes any recorded call.
    Preferences::Tenses.fill(false);
    Enter(w, Mode::VerbTests);
    w->calls.clear();
    QTest::mouseClick(w->vt0bnStart, Qt::LeftButton);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
    QCOMPARE(w->Pages->Value(), 0);
    QVERIFY(w->calls.isEmpty());
    // Every choice is still on the page.
    QVERIFY(w->vt0cbPronoun(0)->Value());
}

void SetupPageTest::startStopsWhenTheLearnerCancels()
{
    // A custom list of three verbs: too few for a test, and the learner is asked.
    Preferences::nCustomLists = 1;
    Preferences::CustomListNames[0] = QStringLiteral("three");
    Preferences::CustomLists[0].fill(false);
    Preferences::CustomLists[0][0] = Preferences::CustomLists[0][1] = Preferences::CustomLists[0][2] = true;
    Preferences::CustomListSelected = true;
    Preferences::CustomListNo = 0;
    QStringList asked;
    // Stands in for the learner: a message that offers Cancel is answered with false, meaning
    // cancelled, and any other with true. The hook holds a reference to the local list asked, so
    // it must not stay installed after this function returns.
    Preferences::SetMessageHook([&asked](const QString& m, const QString&, bool cancel) {
        asked << m;
        return !cancel;
    });
    Enter(w, Mode::VerbTests);
    QTest::mouseClick(w->vt0bnStart, Qt::LeftButton);
    // Put back before the first check, because a failing QCOMPARE or QVERIFY returns at once and
    // would leave a hook that refers to a list already destroyed.
    Preferences::SetMessageHook([this](const QString& m, const QString& e, bool) {
        messages << (m + QStringLiteral(" / ") + e);
        return true;
    });
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked[0].contains(QStringLiteral("Cancel")), qPrintable(asked[0]));
    QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
    QCOMPARE(w->Pages->Value(), 0);
    QVERIFY(w->vt0rbList(1)->Value());
}

void SetupPageTest::wordSearchFollowsThePuzzleChoiceEveryTime()
{
    // The order makes the expected flag alternate between true and false, so a value left over
    // from the previous start fails at the next one.
    for (int choice : {3, 1, 2, 0}) {
        Preferences::XWordIdx = choice;
        Enter(w, Mode::Crosswords);
        QTest::mouseClick(w->vt0bnStart, Qt::LeftButton);
        QCOMPARE(w->WordSearch, choice >= 2);
    }
    // Outside crossword mode it is left as it was.
    w->WordSearch = true;
    Enter(w, Mode::VerbTests);
    QTest::mouseClick(w->vt0bnStart, Qt::LeftButton);
    QVERIFY(w->WordSearch);
}

void SetupPageTest::testGroupDoesNotCoverTheCrosswordBoxes()
{
    for (Mode m : {Mode::VerbTests, Mode::WordGames, Mode::Crosswords}) {
        Enter(w, m);
        QCOMPARE(w->vt0gbTest->Visible(), m != Mode::Crosswords);
        QWidget* page = w->Pages->Page(0);
        for (int i = 0; i < w->vt0cbVerbTypes.Count; ++i) {
            CheckBox* b = w->vt0cbVerbTypes(i);
            if (!b->Visible())
                continue;
            // A point near the left end of the box, translated to page coordinates because childAt
            // expects those.
            const QPoint centre = b->mapTo(page, QPoint(6, b->height() / 2));
            QWidget* hit = page->childAt(centre);
            // childAt finds the visible child that lies on top at that point, so a group box
            // covering the check box would be returned in its place. The cast gives QCOMPARE two
            // operands of the same type.
            QCOMPARE(hit, static_cast<QWidget*>(b));
        }
    }
    // A click on a crossword box reaches it.
    Enter(w, Mode::Crosswords);
    const bool before = Preferences::VerbTypes[6];
    QWidget* page = w->Pages->Page(0);
    CheckBox* b = w->vt0cbVerbTypes(6);
    // The click goes to whatever childAt finds and not straight to the box; sent to the box
    // directly, it would arrive even if another widget covered it.
    QTest::mouseClick(page->childAt(b->mapTo(page, QPoint(6, b->height() / 2))), Qt::LeftButton, {},
                      QPoint(6, b->height() / 2));
    QCOMPARE(Preferences::VerbTypes[6], !before);
}

void SetupPageTest::spinnerArrowsStepAndChooseThePuzzle()
{
    // 20 is the upper limit, so the first click up cannot change the count and must still move the
    // puzzle choice from 3 to 0.
    Preferences::nFreeWords = 20;
    Preferences::XWordIdx = 3;
    Enter(w, Mode::Crosswords);
    QTest::mouseClick(w->Spinner(0)->UpButton(), Qt::LeftButton);
    QCOMPARE(Preferences::nFreeWords, 20);
    QCOMPARE(Preferences::XWordIdx, 0);
    QVERIFY(w->vt0rbXWord(0)->Value());
    QVERIFY(!w->vt0rbXWord(3)->Value());
    QTest::mouseClick(w->Spinner(0)->DownButton(), Qt::LeftButton);
    QCOMPARE(Preferences::nFreeWords, 19);

    Preferences::GridSizeIdx = 5;
    // Calls the handler directly, without the arrow button. Index 5 is the top of its range, so
    // only the puzzle choice moves, from 0 to 1.
    w->Spinner_Up(1);
    QCOMPARE(Preferences::GridSizeIdx, 5);
    QVERIFY(w->vt0rbXWord(1)->Value());
    w->Spinner_Down(1);
    QCOMPARE(Preferences::GridSizeIdx, 4);

    // The all-directions word search keeps its choice while its count changes.
    QTest::mouseClick(w->vt0rbXWord(3), Qt::LeftButton, {}, QPoint(8, w->vt0rbXWord(3)->Height() / 2));
    Preferences::nSearchWords = 10;
    w->Spinner_Down(2);
    // 10 is the lower limit: the step down changes nothing and the step up gives 11.
    QCOMPARE(Preferences::nSearchWords, 10);
    w->Spinner_Up(2);
    QCOMPARE(Preferences::nSearchWords, 11);
    QCOMPARE(Preferences::XWordIdx, 3);
    QVERIFY(w->vt0rbXWord(3)->Value());
    QTest::mouseClick(w->vt0rbXWord(1), Qt::LeftButton, {}, QPoint(8, w->vt0rbXWord(1)->Height() / 2));
    // The same box now starts from puzzle 1 and so chooses 2; only the all-directions choice, 3,
    // is kept.
    w->Spinner_Up(2);
    QCOMPARE(Preferences::XWordIdx, 2);
    QVERIFY(w->vt0rbXWord(2)->Value());
    QVERIFY(!w->vt0rbXWord(1)->Value());

    // The text-size boxes: at the largest size nothing grows, the head
    // height follows the size and never drops below 20.
    w->FontMax = 16;
    Preferences::MainFont = 16;
    w->Spinner_Up(3);
    QCOMPARE(Preferences::MainFont, 16);
    // The head height is the text height plus 5, but at least 20: a text height of 13 gives 18 and
    // so 20, while 18 gives 23. It must be right even though the step itself left the size alone.
    QCOMPARE(w->HeadHeight, std::max(20, QFontMetrics(TextFont(16)).height() + 5));
    // 14 is the smallest size, so the step down has to leave it there.
    Preferences::MainFont = 14;
    w->Spinner_Down(4);
    QCOMPARE(Preferences::MainFont, 14);
    QVERIFY(w->HeadHeight >= 20);
}

WINDOW_TEST_MAIN(SetupPageTest)
#include "page_test.moc"
