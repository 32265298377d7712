// Switching screens from the top bar, the page change that follows every
// switch, the focus, and fitting the window and its text size on resize.

#include "ShellFixture.h"

#include "generate/VerbTestData.h"
#include "ui/shell/CellGrid.h"
#include "ui/shell/Graphics.h"
#include "ui/shell/HelpHooks.h"
#include "ui/shell/WindowFit.h"

#include <QFontMetrics>
#include <QImage>

namespace {
// The record of the setup page's refresh on a screen.
QString Main(int screen)
{
    // The setup page serves several screens, so the record carries the screen number. Without it a
    // refresh for Screen::VerbTestSetup and one for Screen::LinkedSetup would look alike, and the
    // shared-page test could not tell them apart.
    return QStringLiteral("Main%1").arg(screen);
}

// A window that records which refresh ran, in order.
class CountingWnd : public WndMain {
public:
    // Filled by the overrides below in the order the window calls them. Start-up already leaves
    // records here, so a test that expects an exact list clears it just before the step it
    // measures.
    QStringList calls;
    // The override replaces the real refresh and does not call it. It reads ThisScreen at the
    // moment of the call, so the record shows which screen the window believed it was on when the
    // refresh ran.
    void UpdateMainScreen() override { calls << Main(ThisScreen); }
    void UpdateTest1Screen() override { calls << QStringLiteral("Test1"); }
    void UpdateTest2Screen() override { calls << QStringLiteral("Test2"); }
    void FillVerbSelectBox() override { calls << QStringLiteral("Fill"); }
    void UpdateCNScreen() override { calls << QStringLiteral("CN"); }
    void UpdateCNPrintScreen() override { calls << QStringLiteral("CNPrint"); }
    void UpdateCWScreen() override { calls << QStringLiteral("CW"); }
    void CreateCWBack() override { calls << QStringLiteral("CWBack"); }
    // Two arguments go into the record: the game number the window has set and the flag passed in,
    // written as 0 or 1. Code words refreshed with false give "WG1:2:0", so a wrong game number
    // fails the comparison as clearly as a wrong refresh.
    void UpdateWG1Screen(bool g) override { calls << QStringLiteral("WG1:%1:%2").arg(ThisWordGame).arg(g); }
    void UpdateWG2Screen() override { calls << QStringLiteral("WG2:%1").arg(ThisWordGame); }
    void UpdateCLScreen() override { calls << QStringLiteral("CL"); }
    void UpdateCL1Screen() override { calls << QStringLiteral("CL1"); }
    void UpdateOPScreen() override { calls << QStringLiteral("OP"); }
    void UpdateOP1Screen() override { calls << QStringLiteral("OP1"); }
    void UpdateOVScreen() override { calls << QStringLiteral("OV"); }
};

// Brings a counting window to the state a user meets: shown, active, pending events handled and
// the start-up build done. Returns nullptr if the window does not become active within the allowed
// time, so callers check the result before using it. The wait matters to the focus tests, because
// Qt reports a focus widget only while a window of the program is active.
CountingWnd* StartCounting()
{
    ShellFixture::FreshProcess();
    auto* w = new CountingWnd();
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w, TestTime::Ms(5000))) return nullptr;
    QCoreApplication::processEvents();
    StartupBuild::Ensure();
    return w;
}

// Goes to a screen without the top bar: no button is pressed, so ThisBtn keeps its value.
// ThisScreen has to be set before the page, because the page change runs the refresh at once and
// the refresh reads ThisScreen; the other way round it would act for the old screen.
void Switch(WndMain* w, int screen)
{
    w->ThisScreen = screen;
    w->Pages->SetValue(w->iPage[screen]);
}
} // namespace

class ScreensTest : public QObject {
    Q_OBJECT
    ShellFixture f;
private slots:
    void init()
    {
        f.setUp();
        // Settings with the overview off, so the window opens on the verb-test setup. The
        // rectangle at 100, 80 of 900 x 628 is what resizeBeforeFirstActivationKeepsPagesHidden
        // later expects as the window's geometry.
        f.writeSettings(false, 100, 80, 900, 628);
    }
    void cleanup() { f.tearDown(); }

    void refreshDispatch_data();
    void refreshDispatch();
    void topBarSwitchesAreas();
    void sharedPageRefreshedAgain();
    void leavingUnsavedListChanges();
    void helpKeepsScreenAndButton();
    void testScreensEmptyTheirBoxesAndTakeFocus();
    void resizeFitsTextAndPresets();
    void resizeRebuildsPuzzleBackground();
    void resizeBeforeFirstActivationKeepsPagesHidden();
    void topBarPaint();
    void cellGridPrefixesOnlyOnGamePages();
    void tickRevealsInfinitive();
};

// One row per screen, named by its number, with the page it must show and the full list of
// refreshes it must cause. Several screens may share a page: page 0 serves the setups and page 6
// three of the word games, so the page alone does not identify the screen.
void ScreensTest::refreshDispatch_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("0") << Screen::VerbTestSetup << 0 << QStringList{Main(Screen::VerbTestSetup)};
    QTest::newRow("3") << Screen::LinkedSetup << 0 << QStringList{Main(Screen::LinkedSetup)};
    QTest::newRow("4") << Screen::LinkedOne << 1 << QStringList{"Test1"};
    QTest::newRow("5") << Screen::LinkedGrid << 2 << QStringList{"Test2"};
    // The one row with two refreshes. The list is compared in order, so the verb box must be
    // filled before the conjugation screen is refreshed.
    QTest::newRow("6") << Screen::Conjugation << 3 << QStringList{"Fill", "CN"};
    QTest::newRow("7") << Screen::PrintSelection << 4 << QStringList{"CNPrint"};
    QTest::newRow("11") << Screen::WordSearch << 5 << QStringList{"CW"};
    QTest::newRow("13") << Screen::ScrambledWords << 6 << QStringList{"WG1:0:0"};
    // The word games are numbered 0 to 3 in screen order across two pages: this one is game 1 on
    // page 7 with its own refresh, while games 0, 2 and 3 use page 6.
    QTest::newRow("14") << Screen::MatchWords << 7 << QStringList{"WG2:1"};
    QTest::newRow("15") << Screen::CodeWords << 6 << QStringList{"WG1:2:0"};
    QTest::newRow("16") << Screen::SelectLetters << 6 << QStringList{"WG1:3:0"};
    QTest::newRow("17") << Screen::CustomLists << 8 << QStringList{"CL"};
    QTest::newRow("18") << Screen::ListEditor << 9 << QStringList{"CL1"};
    QTest::newRow("19") << Screen::Options << 10 << QStringList{"OP"};
    QTest::newRow("20") << Screen::VerbSearch << 11 << QStringList{"OP1"};
    QTest::newRow("23") << Screen::Overview << 13 << QStringList{"OV"};
}

void ScreensTest::refreshDispatch()
{
    QFETCH(int, screen);
    QFETCH(int, page);
    QFETCH(QStringList, calls);
    CountingWnd* w = StartCounting();
    QVERIFY(w);
    w->calls.clear();
    Switch(w, screen);
    // The whole list is compared, so a refresh that is missing, doubled or out of order fails, not
    // just a wrong one.
    QCOMPARE(w->calls, calls);
    QCOMPARE(w->Pages->Value(), page);
    QVERIFY(w->Pages->Visible());
    QCOMPARE(w->SelectedVTRow, 0);
}

void ScreensTest::topBarSwitchesAreas()
{
    CountingWnd* w = StartCounting();
    QVERIFY(w);
    const struct {
        int button;
        int screen;
        bool vt, lv, cw, wg;
    } presses[] = {
        {1, Screen::LinkedSetup, false, true, false, false},    // Linked Verbs
        {2, Screen::Conjugation, false, true, false, false},    // Conjugate keeps the mode
        {3, Screen::CrosswordSetup, false, false, true, false}, // Crosswords
        {5, Screen::CustomLists, false, false, true, false},    // Custom Lists keeps it
        {4, Screen::WordGameSetup, false, false, false, true},  // Word Games
        {6, Screen::Options, false, false, false, true},        // Options keeps it
        {0, Screen::VerbTestSetup, true, false, false, false},  // Verb Tests
    };
    // The order of the presses is part of the test. Conjugate, Custom Lists and Options do not set
    // a mode of their own, so the flags expected for them are those left by the press before:
    // Custom Lists expects the crossword flag because Crosswords came just earlier.
    for (const auto& p : presses) {
        QCOMPARE(w->TopBtn_MouseDown(p.button, 5, 5), false);
        QCOMPARE(w->ThisScreen, p.screen);
        QCOMPARE(w->ThisBtn, p.button);
        QCOMPARE(w->Pages->Value(), w->iPage[p.screen]);
        QCOMPARE(w->VerbTests, p.vt);
        QCOMPARE(w->LinkVerbs, p.lv);
        QCOMPARE(w->Crosswords, p.cw);
        QCOMPARE(w->WordGames, p.wg);
    }
    // A real click reaches the handler too.
    QTest::mouseClick(w->TopBtn(2), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(w->ThisScreen, Screen::Conjugation);
    // Pressing the active button again returns to the area's first screen.
    Switch(w, Screen::PrintSelection);
    // Switch left ThisBtn at 2, so this press is on the button that is already active, while the
    // screen is another one of its area.
    w->TopBtn_MouseDown(2, 0, 0);
    QCOMPARE(w->ThisScreen, Screen::Conjugation);
}

void ScreensTest::sharedPageRefreshedAgain()
{
    CountingWnd* w = StartCounting();
    QVERIFY(w);
    // The opening resize and the first activation both refresh the verb-test setup.
    QVERIFY(w->calls.count(Main(Screen::VerbTestSetup)) >= 1);
    w->calls.clear();
    w->TopBtn_MouseDown(1, 0, 0); // Linked Verbs: the same setup page
    // The page value is 0 before and after this press, so a refresh tied only to a change of value
    // would not run. Exactly one record is expected, which also rules out a second refresh.
    QCOMPARE(w->calls, QStringList{Main(Screen::LinkedSetup)});
    w->TopBtn_MouseDown(1, 0, 0); // again, on the page already shown
    QCOMPARE(w->calls, (QStringList{Main(Screen::LinkedSetup), Main(Screen::LinkedSetup)}));
    w->TopBtn_MouseDown(3, 0, 0);
    w->TopBtn_MouseDown(4, 0, 0);
    QCOMPARE(w->calls, (QStringList{Main(Screen::LinkedSetup), Main(Screen::LinkedSetup), Main(Screen::CrosswordSetup), Main(Screen::WordGameSetup)}));
    QCOMPARE(w->Pages->Value(), 0);
}

void ScreensTest::leavingUnsavedListChanges()
{
    CountingWnd* w = StartCounting();
    QVERIFY(w);
    w->TopBtn_MouseDown(5, 0, 0);
    Switch(w, Screen::ListEditor);
    // The flag is set by hand; no list is edited. It stands for changes the user has not saved.
    Preferences::CustomChanges = true;
    // Help leaves the list on the screen: nothing to ask.
    int opened = 0;
    HelpHooks::SetOpenHelp([&] { ++opened; });
    w->TopBtn_MouseDown(8, 0, 0);
    QCOMPARE(opened, 1);
    QVERIFY(f.messages.isEmpty());
    QCOMPARE(w->ThisScreen, Screen::ListEditor);
    QVERIFY(Preferences::CustomChanges);
    HelpHooks::SetOpenHelp({});
    // The answer given to the next question: false is Cancel, true is O.K. After Cancel both the
    // screen and the active button must stay as they were, so the bar does not show an area the
    // user never reached.
    f.answer = false;
    w->TopBtn_MouseDown(6, 0, 0);
    QCOMPARE(w->ThisScreen, Screen::ListEditor);
    QCOMPARE(w->ThisBtn, 5);
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages[0], QStringLiteral("Confirmation : Move screen without saving changes ?|Press 'O.K.' to "
                                           "move to a different screen without saving the changes.\r\rPress "
                                           "'Cancel' to cancel the move screen request"));
    f.answer = true;
    w->TopBtn_MouseDown(6, 0, 0);
    QCOMPARE(w->ThisScreen, Screen::Options);
    QCOMPARE(w->ThisBtn, 6);
    // O.K. allows the move but does not reset the flag. The next press, from the options page,
    // therefore runs with the flag still set and must ask nothing: the count of messages stays at
    // 2, which shows that the question depends on the screen being left as well as on the flag.
    QVERIFY(Preferences::CustomChanges);
    // Elsewhere no question is asked.
    w->TopBtn_MouseDown(0, 0, 0);
    QCOMPARE(f.messages.size(), 2);
}

void ScreensTest::helpKeepsScreenAndButton()
{
    CountingWnd* w = StartCounting();
    QVERIFY(w);
    int opened = 0;
    QList<int> turned;
    HelpHooks::SetOpenHelp([&] { ++opened; });
    HelpHooks::SetTurnPage([&](int s) { turned << s; });
    w->TopBtn_MouseDown(2, 0, 0);
    QVERIFY(turned.isEmpty()); // no help window is showing
    w->TopBtn_MouseDown(8, 0, 0);
    QCOMPARE(opened, 1);
    QCOMPARE(w->ThisScreen, Screen::Conjugation);
    QCOMPARE(w->ThisBtn, 2);
    w->HintsShowing = true;
    w->TopBtn_MouseDown(6, 0, 0);
    // With HintsShowing set, a switch also turns the help window to the new screen, and the value
    // passed is the screen number, 19 for the options. The earlier press on button 2 left the list
    // empty because the flag was off.
    QCOMPARE(turned, QList<int>{19});
    w->HintsShowing = false;
    // Both hooks refer to local variables of this test, so they are emptied here; a hook left set
    // would write to variables that no longer exist.
    HelpHooks::SetOpenHelp({});
    HelpHooks::SetTurnPage({});
}

void ScreensTest::testScreensEmptyTheirBoxesAndTakeFocus()
{
    CountingWnd* w = StartCounting();
    QVERIFY(w);
    for (int i = 0; i <= 20; ++i) w->vtEdit(i)->SetText(QStringLiteral("x"));
    w->vtEdit(7)->setFocus();
    // A row other than 0 is selected and focused first, so that the focus found on box 0 after the
    // switch comes from the switch and not from the starting state.
    w->SelectedVTRow = 7;
    Switch(w, Screen::VerbTestGrid);
    for (int i = 0; i <= 19; ++i) QCOMPARE(w->vtEdit(i)->Text(), QString());
    // Box 20 belongs to the one-verb screen, not to the grid. Each screen empties its own boxes,
    // so the text here survives until the switch to Screen::LinkedOne.
    QCOMPARE(w->vtEdit(20)->Text(), QStringLiteral("x"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->vtEdit(0)));
    Switch(w, Screen::LinkedOne);
    QCOMPARE(w->vtEdit(20)->Text(), QString());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->vtEdit(20)));
    Switch(w, Screen::Conjugation);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->cn0lbVerbs));
    Switch(w, Screen::CustomLists);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->cl0lbLists));
    // The word search does not take the focus; the crosswords do.
    Switch(w, Screen::WordSearch);
    // The focus is placed on a button by hand, then SetTheFocus is called directly. If the word
    // search took the focus, it would move away from the button.
    w->cw1bn(0)->setFocus();
    w->SetTheFocus();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->cw1bn(0)));
    Switch(w, Screen::StandardCrossword);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->cw1Canvas));
}

void ScreensTest::resizeFitsTextAndPresets()
{
    CountingWnd* w = StartCounting();
    QVERIFY(w);
    const struct {
        int width, height, preset;
    } sizes[] = {
        {800, 578, 0}, {1000, 678, 2}, {901, 628, -1}, {900, 628, 1}, {1200, 900, -1}};
    for (const auto& s : sizes) {
        w->resize(s.width, s.height);
        QCoreApplication::processEvents();
        QCOMPARE(w->size(), QSize(s.width, s.height));
        QCOMPARE(Preferences::FormWidth, s.width);
        QCOMPARE(Preferences::FormHeight, s.height);
        // A preset button is on only when both width and height match. For 901 x 628, one pixel
        // wider than preset 1, the expected preset is -1, which equals no index, so every button
        // must be off.
        for (int i = 0; i < w->op0rbScreen.Count; ++i) {
            QCOMPARE(w->op0rbScreen(i)->Value(), i == s.preset);
            QCOMPARE(w->ovrb(i)->Value(), i == s.preset);
        }
        QCOMPARE(w->opFontCanvas->Width(), s.width / 2);
        // The largest size whose sample fits half the width and 23 rows the pages.
        const QString sample = QString::fromLatin1(WindowFit::SampleLine);
        // 14 is the floor: it stands even when its own sample does not fit. The loop keeps the
        // last size that passes both tests. At a height of 578 the rows need (height + 6) * 23 +
        // 20 < 518, so a font up to 15 pixels high passes (503) and one of 16 does not (526).
        int expected = 14;
        for (int size = 14; size <= 22; ++size) {
            const QFontMetrics fm(TextFont(size));
            if (fm.horizontalAdvance(sample) < s.width / 2 && (fm.height() + 6) * 23 + 20 < s.height - 60)
                expected = size;
        }
        QCOMPARE(w->FontMax, expected);
        // The window's text follows the largest fitting size but stops at 16 unless a larger size
        // was chosen: a maximum of 14 gives 14, a maximum of 20 gives 16.
        QCOMPARE(Preferences::MainFont, qMin(expected, 16));
        QCOMPARE(w->HeadHeight, WindowFit::HeadHeightFor(QFontMetrics(TextFont(Preferences::MainFont)).height()));
        // Buttons are placed in whole ninths of the width, rounded down. At 901 pixels a ninth is
        // 100, so button 8 starts at 800, as it does at 900.
        QCOMPARE(w->TopBtn(8)->Left(), 8 * (s.width / 9));
        QVERIFY(w->Pages->Visible());
    }
    // Record the figures the sizes give.
    w->resize(800, 578);
    QCoreApplication::processEvents();
    const int small = w->FontMax;
    w->resize(1000, 678);
    QCoreApplication::processEvents();
    qInfo("FontMax: %d at 800 x 578, %d at 1000 x 678; HeadHeight %d", small, w->FontMax, w->HeadHeight);
    // A text size chosen above 16 stays while it fits.
    Preferences::MainFont = 17;
    w->resize(1200, 900);
    QCoreApplication::processEvents();
    QCOMPARE(Preferences::MainFont, qMin(17, w->FontMax));
}

void ScreensTest::resizeRebuildsPuzzleBackground()
{
    CountingWnd* w = StartCounting();
    QVERIFY(w);
    for (int screen : {Screen::FreeCrossword, Screen::StandardCrossword, Screen::WordSearch, Screen::CrosswordSetup}) {
        Switch(w, screen);
        w->calls.clear();
        // Each pass makes the window 10 pixels wider than the last, so every one is a real change
        // of size. The records were cleared after the switch, so a CWBack found now comes from the
        // resize. The setup screen has no puzzle background and must not cause one.
        w->resize(w->width() + 10, w->height());
        QCoreApplication::processEvents();
        QCOMPARE(w->calls.contains(QStringLiteral("CWBack")), screen != Screen::CrosswordSetup);
    }
}

void ScreensTest::resizeBeforeFirstActivationKeepsPagesHidden()
{
    ShellFixture::FreshProcess();
    auto* w = new CountingWnd();
    // The opening steps are called directly and the window is not shown, so the first activation
    // does not happen. That keeps FirstTime set, and a resize in this state must refresh the setup
    // page yet leave the pages hidden.
    w->Pages_Open();
    w->Event_Open();
    QVERIFY(!w->Pages->Visible());
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8}) QVERIFY(!w->TopBtn(i)->Visible());
    w->calls.clear();
    w->Event_Resized();
    QCOMPARE(w->calls, QStringList{Main(Screen::VerbTestSetup)});
    QVERIFY(!w->Pages->Visible());
    QVERIFY(w->FirstTime);
    // The saved geometry was applied, clamped to the pretend screen.
    QCOMPARE(w->geometry(), QRect(100, 80, 900, 628));
}

void ScreensTest::topBarPaint()
{
    CountingWnd* w = StartCounting();
    QVERIFY(w);
    w->resize(900, 628);
    QCoreApplication::processEvents();
    QCOMPARE(w->TopBtn(0)->Width(), 100);
    QCOMPARE(w->TopBtn(6)->Left(), 600);
    // At 900 wide each button gets 100 pixels, but the last is one pixel wider. The pages take
    // what is left under the 60-pixel bar: 628 - 60 = 568.
    QCOMPARE(w->TopBtn(8)->Width(), 101);
    QCOMPARE(w->Pages->Top(), 60);
    QCOMPARE(w->Pages->Height(), 568);
    const QImage active = w->TopBtn(0)->grab().toImage();
    const QImage plain = w->TopBtn(1)->grab().toImage();
    // The mask drops the alpha byte, so only red, green and blue are compared. Button 0 is the
    // highlighted one because the window opens on the verb tests.
    QCOMPARE(active.pixel(50, 3) & 0xFFFFFF, 0x0080FFu); // highlight fill
    QCOMPARE(active.pixel(0, 30) & 0xFFFFFF, 0x000080u); // navy frame
    QCOMPARE(plain.pixel(3, 3) & 0xFFFFFF, 0xFFFFFFu);
    QCOMPARE(plain.pixel(50, 59) & 0xFFFFFF, 0x000000u); // bottom line
    w->TopBtn_MouseDown(1, 0, 0);
    QCOMPARE(w->TopBtn(1)->grab().toImage().pixel(50, 3) & 0xFFFFFF, 0x0080FFu);
    QCOMPARE(w->TopBtn(0)->grab().toImage().pixel(50, 3) & 0xFFFFFF, 0xFFFFFFu);
    ShellFixture::Grab(w, QStringLiteral("topbar-900x628"));
}

// A bold-marked form drawn by the window, as the pages and prints draw it.
static QImage DrawnByWindow(WndMain* w, const QString& cell)
{
    QImage img(60, 30, QImage::Format_RGB32);
    img.fill(Qt::white);
    Graphics g(&img);
    g.SetTextSize(14);
    w->DrawAll(g, 0, 0, cell, 0xFFFFFF, 1, 1, 0, 0, 30, 60);
    return img;
}

// Draws the same cell without the window, with the prefix setting given by the caller. Image size,
// white fill, text size and drawing arguments must stay equal to those in DrawnByWindow, since the
// tests compare the two images pixel by pixel.
static QImage DrawnDirectly(const QString& cell, bool game)
{
    QImage img(60, 30, QImage::Format_RGB32);
    img.fill(Qt::white);
    Graphics g(&img);
    g.SetTextSize(14);
    CellGrid::Context ctx;
    ctx.gamePrefixes = game;
    CellGrid::Draw(g, ctx, 0, 0, cell, 0xFFFFFF, 1, 1, 0, 0, 30, 60);
    return img;
}

void ScreensTest::cellGridPrefixesOnlyOnGamePages()
{
    CountingWnd* w = StartCounting();
    QVERIFY(w);
    w->TopBtn_MouseDown(4, 0, 0); // word-game mode, setup page
    w->TopBtn_MouseDown(2, 0, 0); // conjugation: the mode flag stays set
    // The mode flag is still set although a conjugation screen is showing. Drawing must therefore
    // decide by the screen whether to read game prefixes; deciding by this flag would misread the
    // "++" of a printed form.
    QVERIFY(w->WordGames);
    Switch(w, Screen::PrintSelection); // printing conjugation tables
    QCOMPARE(DrawnByWindow(w, QStringLiteral("++ir")), DrawnDirectly(QStringLiteral("++ir"), false));
    // Shows that the comparison above means something: "++ir" really looks different when its
    // prefix is read as a game's.
    QVERIFY(DrawnByWindow(w, QStringLiteral("++ir")) != DrawnDirectly(QStringLiteral("++ir"), true));
    Switch(w, Screen::ScrambledWords); // the word-game page reads its prefixes
    QCOMPARE(DrawnByWindow(w, QStringLiteral("-a")), DrawnDirectly(QStringLiteral("-a"), true));
}

void ScreensTest::tickRevealsInfinitive()
{
    CountingWnd* w = StartCounting();
    QVERIFY(w);
    // Stays -1 if the verb is not in the list, which the check after the loop catches before the
    // value is used as an index.
    int hablar = -1;
    for (int v = 0; v < VerbList::nVerbs && hablar < 0; ++v)
        if (VerbList::Infinitive[v] == QStringLiteral("hablar")) hablar = v;
    QVERIFY(hablar >= 0);
    VerbTestData::Index[1] = hablar;
    w->Show1[0][1].clear();
    w->Show1[0][2] = QStringLiteral("keep");
    VerbTestData::Index[2] = hablar;
    QImage img(60, 90, QImage::Format_RGB32);
    Graphics g(&img);
    // Drawing has a side effect here: it writes the verb's infinitive into Show1. Both entries of
    // Index name the same verb, but only the entry marked 1 in the cell text is filled; the one
    // marked 0 keeps its "keep". The picture itself is not looked at.
    w->DrawAll(g, 0, 0, QStringLiteral(" >1**>0##"), 0xFFFFFF, 1, 3, 0, 0, 90, 60);
    QCOMPARE(w->Show1[0][1], QStringLiteral("hablar"));
    QCOMPARE(w->Show1[0][2], QStringLiteral("keep"));
}

SHELL_TEST_MAIN(ScreensTest)
#include "screens_test.moc"
