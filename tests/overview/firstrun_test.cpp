// A new learner's first run through the real window: the overview, the
// settings step, the refusal without a tense group, the setup page, and what
// the next start does with the saved settings.

#include "OvFixture.h"

#include <cerrno>

class FirstRunTest : public QObject {
    Q_OBJECT
    OvFixture f;
private slots:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void firstRunToTheSetupPage();
    void closingBeforeTheEndSavesNothing_data();
    void closingBeforeTheEndSavesNothing();
    void laterStartEndsAtTheFirstContinue();
    void keepingTheOverviewOffOpensTheSetupPage();
    void returnPressesContinue();
    void theLearnersTensesOutliveTheOverviewOfAnUnreadFile();
};

void FirstRunTest::firstRunToTheSetupPage()
{
    QVERIFY(!f.settingsFileExists());
    WndMain* w = OvFixture::Start();
    QVERIFY(w);

    // Step 0: the overview text, only Continue, the title band over the bar.
    QCOMPARE(w->ThisScreen, Screen::Overview);
    QCOMPARE(w->OverviewNo, 0);
    QVERIFY(w->TopCanvas->isVisible());
    QVERIFY(w->ovbnContinue->isVisible());
    for (int i = 0; i < w->ovcb.Count; ++i) QVERIFY(!w->ovcb(i)->Visible());
    for (int i = 0; i < w->ovrb.Count; ++i) QVERIFY(!w->ovrb(i)->Visible());
    QVERIFY(!w->SpinCanvas(4)->Visible());

    // Continue: the settings step with the first-run defaults.
    OvFixture::Click(w->ovbnContinue);
    QCOMPARE(w->OverviewNo, 1);
    QCOMPARE(w->ThisScreen, Screen::Overview);
    for (int i = 0; i < 4; ++i) QVERIFY(w->ovcb(i)->isVisible() && !w->ovcb(i)->Value());
    QVERIFY(w->ovcb(4)->Value()); // Never show vosotros
    QVERIFY(w->ovcb(5)->Value()); // Show overview on startup
    for (int i = 0; i < w->ovrb.Count; ++i) QVERIFY(w->ovrb(i)->isVisible());
    QVERIFY(w->ovrb(2)->Value()); // the window is 1000 x 678 on this screen
    QVERIFY(w->SpinCanvas(4)->isVisible() && w->Spinner(4)->isVisible());
    QVERIFY(f.messages.isEmpty());

    // Continue with no tense group: refused, still on the settings step.
    OvFixture::Click(w->ovbnContinue);
    QCOMPARE(f.messages, QStringList({QStringLiteral("There are no verb tenses selected|Please select one or more of the verb tense "
                                                     "groups on the left of the screen, depending on your current level of expertise")}));
    QCOMPARE(w->ThisScreen, Screen::Overview);
    QCOMPARE(w->OverviewNo, 1);
    QVERIFY(!Preferences::ProgramOK);

    // Tick "Subjunctive tenses": its tenses are chosen at once.
    OvFixture::Click(w->ovcb(2));
    QVERIFY(w->ovcb(2)->Value());
    QCOMPARE(Preferences::TenseGroups, (std::array<bool, 4>{false, false, true, false}));
    QVERIFY(Preferences::Tenses[8] && Preferences::Tenses[9]);
    QVERIFY(!Preferences::Tenses[0] && !Preferences::Tenses[10]);

    OvFixture::Click(w->ovbnContinue);
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
    QCOMPARE(w->Pages->Value(), 0);
    QVERIFY(!w->TopCanvas->isVisible());
    for (int i : {0, 1, 2, 3, 4, 5, 6, 8}) QVERIFY(w->TopBtn(i)->isVisible());
    QVERIFY(w->vt0bnStart->isVisible());
    QVERIFY(Preferences::ProgramOK);
    QCOMPARE(w->OverviewNo, 1);

    // Closing now writes the settings, with the choices just made.
    QVERIFY(w->close());
    QVERIFY(f.settingsFileExists());
    Preferences::TenseGroups.fill(false);
    Preferences::Tenses.fill(false);
    Preferences::ReadPreferences();
    QVERIFY(!Preferences::EnterOptions);
    QCOMPARE(Preferences::TenseGroups, (std::array<bool, 4>{false, false, true, false}));
    QVERIFY(Preferences::Tenses[8] && Preferences::Tenses[9] && Preferences::Tenses[16]);
    QVERIFY(Preferences::ShowOverview);
}

void FirstRunTest::closingBeforeTheEndSavesNothing_data()
{
    QTest::addColumn<int>("step");
    QTest::newRow("step 0") << 0;
    QTest::newRow("step 1 with a group ticked") << 1;
}

void FirstRunTest::closingBeforeTheEndSavesNothing()
{
    QFETCH(int, step);
    WndMain* w = OvFixture::Start();
    QVERIFY(w);
    if (step == 1) {
        OvFixture::Click(w->ovbnContinue);
        OvFixture::Click(w->ovcb(0));
        QVERIFY(Preferences::TenseGroups[0]);
    }
    QVERIFY(w->close());
    QVERIFY(!f.settingsFileExists());
    // So the next start is a first run again.
    w = OvFixture::Start();
    QVERIFY(w);
    QVERIFY(Preferences::EnterOptions);
    QCOMPARE(w->ThisScreen, Screen::Overview);
    QCOMPARE(w->OverviewNo, 0);
}

void FirstRunTest::laterStartEndsAtTheFirstContinue()
{
    // A finished first run, overview kept on.
    WndMain* w = OvFixture::Start();
    QVERIFY(w);
    OvFixture::Click(w->ovbnContinue);
    OvFixture::Click(w->ovcb(0));
    OvFixture::Click(w->ovbnContinue);
    QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
    QVERIFY(w->close());

    // Next start: step 0 again, and Continue ends the overview at once,
    // without the settings step or its check.
    Preferences::TenseGroups.fill(false);
    w = OvFixture::Start();
    QVERIFY(w);
    QVERIFY(!Preferences::EnterOptions);
    QCOMPARE(w->ThisScreen, Screen::Overview);
    QCOMPARE(w->OverviewNo, 0);
    QVERIFY(!Preferences::ProgramOK);
    OvFixture::Click(w->ovbnContinue);
    QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
    QCOMPARE(w->OverviewNo, 0);
    QVERIFY(Preferences::ProgramOK);
    QVERIFY(f.messages.isEmpty());
    QVERIFY(!w->TopCanvas->isVisible());
    QVERIFY(w->TopBtn(0)->isVisible());
}

void FirstRunTest::keepingTheOverviewOffOpensTheSetupPage()
{
    WndMain* w = OvFixture::Start();
    QVERIFY(w);
    OvFixture::Click(w->ovbnContinue);
    OvFixture::Click(w->ovcb(1));
    OvFixture::Click(w->ovcb(5)); // clear "Show overview on startup"
    QVERIFY(!Preferences::ShowOverview);
    OvFixture::Click(w->ovcb(4)); // show vosotros
    QVERIFY(!Preferences::NoShowVOS);
    OvFixture::Click(w->ovbnContinue);
    QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
    QVERIFY(w->close());

    w = OvFixture::Start();
    QVERIFY(w);
    QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
    QVERIFY(!w->TopCanvas->isVisible());
    QVERIFY(Preferences::ProgramOK);
    QVERIFY(!Preferences::ShowOverview);
    QVERIFY(!Preferences::NoShowVOS);
    QVERIFY(Preferences::TenseGroups[1]);
}

void FirstRunTest::returnPressesContinue()
{
    WndMain* w = OvFixture::Start();
    QVERIFY(w);
    QTest::keyClick(w, Qt::Key_Return);
    OvFixture::Settle();
    QCOMPARE(w->OverviewNo, 1);
}

OV_TEST_MAIN(FirstRunTest)
#include "firstrun_test.moc"

// A start that cannot read the settings file asks for the tense groups in
// the overview; once the file can be read again (here at the close's save),
// it keeps the learner's tense groups, not the ones the overview asked for.
void FirstRunTest::theLearnersTensesOutliveTheOverviewOfAnUnreadFile()
{
    // The learner practises the minor tenses.
    WndMain* w = OvFixture::Start();
    QVERIFY(w);
    OvFixture::Click(w->ovbnContinue);
    OvFixture::Click(w->ovcb(1));
    OvFixture::Click(w->ovcb(5)); // no overview on startup
    OvFixture::Click(w->ovbnContinue);
    QVERIFY(w->close());

    // A start that cannot read the file: the overview asks, the major
    // tenses are ticked.
    Preferences::SetFileFailureHook([](Preferences::FileStep step) {
        return step == Preferences::FileStep::OpenForReading ? Preferences::Failure::OfError(EACCES)
                                                             : Preferences::Failure();
    });
    w = OvFixture::Start();
    QVERIFY(w);
    QVERIFY(Preferences::EnterOptions);
    OvFixture::Click(w->ovbnContinue);
    OvFixture::Click(w->ovcb(0));
    OvFixture::Click(w->ovbnContinue);
    QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
    // The file can be read again as the window closes.
    Preferences::SetFileFailureHook({});
    QVERIFY(w->close());

    w = OvFixture::Start();
    QVERIFY(w);
    QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
    QCOMPARE(Preferences::TenseGroups, (std::array<bool, 4>{false, true, false, false}));
}
