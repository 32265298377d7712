// Starting the program, its first screen, and what closing it saves.

#include "ShellFixture.h"

#include "ui/shell/ControlsReady.h"
#include "ui/shell/PagePanels.h"

#include "generate/xwords/XWords.h"
#include "settings/SettingsCodec.h"

#include <QCloseEvent>

#include <memory>

class StartupTest : public QObject {
    Q_OBJECT
    ShellFixture f;
private slots:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void firstRunOpensTheOverview();
    void savedSettingsWithoutOverviewOpenTheSetupPage();
    void savedSettingsWithOverviewStillAsk();
    void laterActivationsChangeNothing();
    void firstPageShowsBeforeAnyActivation_data();
    void firstPageShowsBeforeAnyActivation();
    void theTableWaitsForTheWindowThenBuildsAlone_data();
    void theTableWaitsForTheWindowThenBuildsAlone();
    void readersWaitForTheTable_data();
    void readersWaitForTheTable();
    void geometryComesBackOnScreen();
    void closingTheListEditorWithUnsavedChanges();
    void settingsOutliveTheWindow();
    void startScreens_data();
    void startScreens();
    void chosenTextSizeStays_data();
    void chosenTextSizeStays();
    void damagedSettingsKeepWhatWasReadWhole();
};

void StartupTest::firstRunOpensTheOverview()
{
    QVERIFY(!f.settingsFileExists());
    WndMain* w = ShellFixture::Start();
    QVERIFY(w);
    QCOMPARE(w->ThisScreen, Screen::Overview);
    QCOMPARE(w->Pages->Value(), 13);
    QVERIFY(w->Pages->Visible());
    QCOMPARE(w->OverviewNo, 0);
    QVERIFY(w->TopCanvas->Visible());
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8}) QVERIFY(!w->TopBtn(i)->Visible());
    QVERIFY(Preferences::EnterOptions);
    QVERIFY(!Preferences::ProgramOK);
    QVERIFY(!w->FirstTime);
    QVERIFY(w->VerbTests && !w->LinkVerbs && !w->Crosswords && !w->WordGames);
    QCOMPARE(w->ColorBox, Color(0xF2F2F2));
    QCOMPARE(w->ReflexPronouns[3], QStringLiteral("nos "));
    // The table is built and the screen table filled.
    QVERIFY(VerbList::nVerbs > 700);
    QCOMPARE(w->iPage[Screen::SelectLetters], Panel::SixWords);
    QCOMPARE(w->iPage[Screen::Overview], Panel::Overview);
    QCOMPARE(w->iPage[Screen::Overview + 1], 0);
    // Closing before the overview ends saves nothing: the next start asks again.
    QVERIFY(w->close());
    QVERIFY(!f.settingsFileExists());
}

void StartupTest::savedSettingsWithoutOverviewOpenTheSetupPage()
{
    f.writeSettings(false, 100, 80, 900, 628);
    WndMain* w = ShellFixture::Start();
    QVERIFY(w);
    QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
    QCOMPARE(w->Pages->Value(), 0);
    QVERIFY(w->Pages->Visible());
    QVERIFY(!w->TopCanvas->Visible());
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8}) QVERIFY(w->TopBtn(i)->Visible());
    QCOMPARE(w->ThisBtn, 0);
    QVERIFY(Preferences::ProgramOK);
    QVERIFY(!Preferences::EnterOptions);
    QCOMPARE(w->geometry(), QRect(100, 80, 900, 628));
    QVERIFY(w->op0rbScreen(1)->Value());
    QVERIFY(w->ovrb(1)->Value());

    // Closing writes the settings with the window's geometry as it is now.
    w->setGeometry(120, 90, 1000, 678);
    QCoreApplication::processEvents();
    QVERIFY(w->close());
    QVERIFY(f.settingsFileExists());
    Preferences::FormLeft = Preferences::FormTop = Preferences::FormWidth = Preferences::FormHeight = 0;
    Preferences::ReadPreferences();
    QCOMPARE(QRect(Preferences::FormLeft, Preferences::FormTop, Preferences::FormWidth, Preferences::FormHeight),
             QRect(120, 90, 1000, 678));
}

void StartupTest::savedSettingsWithOverviewStillAsk()
{
    f.writeSettings(true, 100, 80, 800, 578);
    WndMain* w = ShellFixture::Start();
    QVERIFY(w);
    QCOMPARE(w->ThisScreen, Screen::Overview);
    QVERIFY(!Preferences::EnterOptions);
    QVERIFY(!Preferences::ProgramOK);
}

void StartupTest::laterActivationsChangeNothing()
{
    f.writeSettings(false, 100, 80, 800, 578);
    WndMain* w = ShellFixture::Start();
    QVERIFY(w);
    w->TopBtn_MouseDown(4, 1, 1); // Word Games
    QCOMPARE(w->ThisScreen, Screen::WordGameSetup);
    w->Event_Activate();
    QCOMPARE(w->ThisScreen, Screen::WordGameSetup);
    QCOMPARE(w->ThisBtn, 4);
    QVERIFY(w->WordGames && !w->VerbTests);
}

void StartupTest::firstPageShowsBeforeAnyActivation_data()
{
    QTest::addColumn<bool>("settingsFile");
    QTest::addColumn<int>("screen");
    QTest::newRow("first run: overview") << false << Screen::Overview;
    QTest::newRow("saved settings: setup page") << true << Screen::VerbTestSetup;
}

void StartupTest::firstPageShowsBeforeAnyActivation()
{
    QFETCH(bool, settingsFile);
    QFETCH(int, screen);
    if (settingsFile) f.writeSettings(false, 100, 80, 800, 578);
    ShellFixture::FreshProcess();
    // Shown, and nothing more: no window manager activates it.
    WndMain* w = wndMain();
    w->show();
    QVERIFY(!w->isActiveWindow());
    QCOMPARE(w->ThisScreen, screen);
    QCOMPARE(w->Pages->Value(), w->iPage[screen]);
    QVERIFY(w->Pages->Visible());
    QVERIFY(!w->FirstTime);
    QCOMPARE(Preferences::ProgramOK, settingsFile);
    // The verb table is built meanwhile, without any act.
    QTRY_VERIFY(StartupBuild::IsReady());
    QVERIFY(VerbList::nVerbs > 700);
    QCOMPARE(VerbList::Infinitive[0], QStringLiteral("ser"));
}

void StartupTest::theTableWaitsForTheWindowThenBuildsAlone_data()
{
    QTest::addColumn<bool>("settingsFile");
    QTest::newRow("first run: overview") << false;
    QTest::newRow("saved settings: setup page") << true;
}

void StartupTest::theTableWaitsForTheWindowThenBuildsAlone()
{
    // The program's order of start: the table wanted first, the window
    // built, the table handed to its worker, the window shown.
    QFETCH(bool, settingsFile);
    if (settingsFile) f.writeSettings(false, 100, 80, 800, 578);
    ShellFixture::FreshProcess();
    StartupBuild::StartBuilding(VerbList::TableGate::Where::FirstReader);
    ControlsReady::DeferHiddenPages(true);
    WndMain* w = wndMain();
    ControlsReady::DeferHiddenPages(false);
    // Building the window read nothing of the table (it would have built it
    // on the window's thread, before the window is on the screen).
    QVERIFY(VerbList::TableGate::Pending());
    QVERIFY(!StartupBuild::IsReady());
    StartupBuild::BuildOnWorker();
    w->show();
    // Built without any reader, and whole.
    QTRY_VERIFY(StartupBuild::IsReady());
    QVERIFY(VerbList::nVerbs > 700);
    QCOMPARE(VerbList::Infinitive[0], QStringLiteral("ser"));
}

void StartupTest::readersWaitForTheTable_data()
{
    QTest::addColumn<QString>("act");
    QTest::newRow("page change") << "page";
    QTest::newRow("click on the setup page") << "click";
    QTest::newRow("top bar button") << "topbar";
}

void StartupTest::readersWaitForTheTable()
{
    QFETCH(QString, act);
    f.writeSettings(false, 100, 80, 800, 578);
    ShellFixture::FreshProcess();
    // The table waits for its first reader, so that nothing is built before
    // the act; the first page does not read it.
    StartupBuild::StartBuilding(VerbList::TableGate::Where::FirstReader);
    WndMain* w = wndMain();
    w->show();
    QVERIFY(!StartupBuild::IsReady());
    // Whatever the learner does first finds the table built when it reads it.
    if (act == QLatin1String("page")) {
        w->ThisScreen = Screen::Conjugation;
        w->Pages->SetValue(w->iPage[Screen::Conjugation]);
        // The conjugation page lists the common verbs of the table.
        QVERIFY(StartupBuild::IsReady());
        QVERIFY(w->cn0lbVerbs->ListCount() > 200);
    } else if (act == QLatin1String("click")) {
        QTest::mouseClick(w->vt0cbTense(0), Qt::LeftButton);
    } else {
        w->TopBtn(4)->Hooks.mouseDown(1, 1);
    }
    QVERIFY(VerbList::nVerbs > 700);
    QVERIFY(!VerbList::Present[0][0].isEmpty());
}

void StartupTest::geometryComesBackOnScreen()
{
    // Saved while a second screen stood to the right; it is gone now.
    f.writeSettings(false, 2500, 300, 1000, 678);
    WndMain* w = ShellFixture::Start();
    QVERIFY(w);
    QCOMPARE(w->geometry(), QRect(280, 300, 1000, 678));
}

void StartupTest::closingTheListEditorWithUnsavedChanges()
{
    f.writeSettings(false, 100, 80, 800, 578);
    WndMain* w = ShellFixture::Start();
    QVERIFY(w);
    w->ThisScreen = Screen::ListEditor;
    Preferences::CustomChanges = true;
    Preferences::GridSizeIdx = 3; // another setting changed meanwhile
    auto gridSizeOnDisk = [] {
        QFile file(Preferences::PreferencesFilePath());
        auto saved = std::make_unique<Preferences::SavedSettings>();
        if (file.open(QIODevice::ReadOnly)) Preferences::Decode(file.readAll(), *saved);
        return saved->GridSizeIdx;
    };

    f.answer = false; // Cancel
    QVERIFY(!w->close());
    QVERIFY(w->isVisible());
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages[0],
             QStringLiteral("Confirmation : Exit program without saving changes ?|Press 'O.K.' to close the "
                            "program without saving the changes.\r\rPress 'Cancel' to cancel the exit request"));
    QCOMPARE(gridSizeOnDisk(), 1);

    f.answer = true; // O.K.: the other settings are written
    QVERIFY(w->close());
    QCOMPARE(f.messages.size(), 2);
    QCOMPARE(gridSizeOnDisk(), 3);

    // Without unsaved changes no question is asked.
    f.tearDown();
    f.setUp();
    f.writeSettings(false, 100, 80, 800, 578);
    w = ShellFixture::Start();
    QVERIFY(w);
    w->ThisScreen = Screen::ListEditor;
    Preferences::CustomChanges = false;
    QVERIFY(w->close());
    QVERIFY(f.messages.isEmpty());
}

void StartupTest::settingsOutliveTheWindow()
{
    f.writeSettings(false, 100, 80, 800, 578);
    QVERIFY(ShellFixture::Start());
    DestroyMainWindow();
    // With the window gone the settings keep their own geometry.
    Preferences::ProgramOK = true;
    Preferences::FormLeft = 7;
    Preferences::WritePreferences();
    Preferences::FormLeft = 0;
    Preferences::ReadPreferences();
    QCOMPARE(Preferences::FormLeft, 7);
}

void StartupTest::startScreens_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("overview");
    QTest::newRow("800 overview") << 800 << 578 << true;
    QTest::newRow("800 setup") << 800 << 578 << false;
    QTest::newRow("1000 overview") << 1000 << 678 << true;
    QTest::newRow("1000 setup") << 1000 << 678 << false;
}

void StartupTest::startScreens()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, overview);
    f.writeSettings(overview, 50, 50, width, height);
    WndMain* w = ShellFixture::Start();
    QVERIFY(w);
    QCOMPARE(w->size(), QSize(width, height));
    QCOMPARE(w->Pages->Height(), height - 60);
    QCOMPARE(w->TopCanvas->Height(), 61);
    ShellFixture::Grab(w, QStringLiteral("start-%1x%2-%3").arg(width).arg(height).arg(overview ? "overview" : "setup"));
    if (overview) {
        // The band of the settings step holds two lines of dark text.
        w->OverviewNo = 1;
        const QImage band = w->TopCanvas->grab().toImage();
        QCOMPARE(band.size(), QSize(width, 61));
        QCOMPARE(band.pixel(2, 2) & 0xFFFFFF, 0xFFFBBAu);
        int inkRows = 0;
        for (int y = 0; y < band.height(); ++y) {
            bool ink = false;
            for (int x = 0; x < band.width() && !ink; ++x) ink = qGray(band.pixel(x, y)) < 100;
            if (ink) ++inkRows;
        }
        QVERIFY(inkRows > 12);
        ShellFixture::Grab(w, QStringLiteral("start-%1x%2-settings-step").arg(width).arg(height));
    }
}

// A text size the learner chose outlives resizes and restarts: the window
// lowers it only while it cannot hold it, and never raises it past the
// choice.
void StartupTest::chosenTextSizeStays_data()
{
    QTest::addColumn<int>("saved");
    QTest::addColumn<int>("steps"); // spinner steps on the options page, up or down
    QTest::newRow("14 chosen from 16") << 16 << -2;
    QTest::newRow("15 chosen from 16") << 16 << -1;
    QTest::newRow("20 chosen from 16") << 16 << 4;
    QTest::newRow("22 saved") << 22 << 0;
}

void StartupTest::chosenTextSizeStays()
{
    QFETCH(int, saved);
    QFETCH(int, steps);
    const int chosen = saved + steps;
    f.screen = QRect(0, 0, 1920, 1080);
    f.writeSettings(false, 0, 22, 1900, 1040, [&] { Preferences::MainFont = saved; });
    WndMain* w = ShellFixture::Start();
    QVERIFY(w);
    QCOMPARE(w->FontMax, 22);
    w->TopBtn_MouseDown(6, 1, 1);
    for (int i = 0; i < std::abs(steps); ++i) steps > 0 ? w->Spinner_Up(3) : w->Spinner_Down(3);
    QCOMPARE(Preferences::MainFont, chosen);

    auto resize = [&](int width, int height) {
        w->resize(width, height);
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        return Preferences::MainFont;
    };
    QCOMPARE(resize(800, 578), std::min(chosen, 14));
    QCOMPARE(w->FontMax, 14);
    QCOMPARE(resize(1900, 1040), chosen);
    QCOMPARE(resize(800, 578), std::min(chosen, 14));
    QVERIFY(w->close());

    // The next run starts small and grows back to the choice.
    w = ShellFixture::Restart();
    QVERIFY(w);
    QCOMPARE(Preferences::MainFont, std::min(chosen, 14));
    QCOMPARE(resize(1900, 1040), chosen);
    QVERIFY(w->close());
    w = ShellFixture::Restart();
    QVERIFY(w);
    QCOMPARE(Preferences::MainFont, chosen);
}

// A settings file cut short: the learner's settings and lists come back, the
// program opens where it would have, and one message says what happened.
void StartupTest::damagedSettingsKeepWhatWasReadWhole()
{
    f.writeSettings(false, 100, 80, 900, 628, [] {
        Preferences::CustomListNames[0] = QStringLiteral("alpha");
        Preferences::CustomListNames[1] = QStringLiteral("beta");
        Preferences::CustomLists[0][3] = true;
        Preferences::CustomLists[1][4] = true;
        Preferences::CustomListNo = 1;
    });
    const QString path = Preferences::PreferencesFilePath();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(file.size() - 16));
    file.close();

    WndMain* w = ShellFixture::Start();
    QVERIFY(w);
    QCoreApplication::processEvents();
    QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
    QVERIFY(Preferences::ProgramOK);
    QCOMPARE(w->geometry(), QRect(100, 80, 900, 628));
    QCOMPARE(Preferences::nCustomLists, 2);
    QCOMPARE(Preferences::CustomListNames[1], QStringLiteral("beta"));
    QVERIFY(Preferences::CustomLists[1][4]);
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(f.messages[0], QStringLiteral("The settings file was damaged|Your settings were read and kept.\r"
                                           "2 custom lists were kept.\rA copy of the damaged file was kept as:\r")
                 + path + QStringLiteral(".damaged"));
    QVERIFY(w->close());

    // The next run finds a whole file and has nothing to say.
    w = ShellFixture::Restart();
    QVERIFY(w);
    QCoreApplication::processEvents();
    QVERIFY(f.messages.size() == 1);
    QCOMPARE(Preferences::nCustomLists, 2);
    QVERIFY(QFile::exists(path + QStringLiteral(".damaged")));
}

SHELL_TEST_MAIN(StartupTest)
#include "startup_test.moc"
