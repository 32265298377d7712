// The options page in the real window: it shows the stored settings, every
// choice takes effect at once and is kept over a restart, the size presets
// resize the window, the text-size box steps the page, and pictures.

#include "OpFixture.h"

#include "../support/DrawnTexts.h"

#include "ui/pages/options/SettingsPanels.h"
#include "ui/shell/WindowFit.h"

class OptionsPageTest : public QObject {
    Q_OBJECT
    OpFixture f;
private slots:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void showsTheStoredSettings();
    void choicesTakeEffectAtOnce();
    void choicesAreKeptOverARestart();
    void sizePresetsResizeTheWindow();
    void sizeButtonsFollowTheWindowManagersResize_data();
    void sizeButtonsFollowTheWindowManagersResize();
    void aSizeChosenWhileMaximisedRestoresToIt();
    void aSizeCutToTheScreenIsSaid();
    void textSizeBoxStepsThePage();
    void textSizeKeptOverARestart();
    void controlsSizedToTheirCaptions();
    void pictures_data();
    void pictures();
};

void OptionsPageTest::showsTheStoredSettings()
{
    WndMain* w = f.OpenOptions(900, 628, [] {
        Preferences::TenseGroups = {true, false, true, false};
        Preferences::NoShowVOS = false;
    });
    QVERIFY(w);
    QCOMPARE(w->ThisScreen, Screen::Options);
    QCOMPARE(w->Pages->Value(), 10);
    for (int i = 0; i < w->op0cbTenseGroups.Count; ++i) QCOMPARE(w->op0cbTenseGroups(i)->Value(), i == 0 || i == 2);
    QVERIFY(!w->op0cbNotVos->Value());
    QVERIFY(!w->op0cbOverview->Value());
    // The window's size is preset 1.
    for (int i = 0; i < w->op0rbScreen.Count; ++i) QCOMPARE(w->op0rbScreen(i)->Value(), i == 1);
    // The canvas takes the page; every control is on it and shown.
    QCOMPARE(QRect(w->op0Canvas->Left(), w->op0Canvas->Top(), w->op0Canvas->Width(), w->op0Canvas->Height()),
             QRect(w->Pages->Left(), w->Pages->Top(), w->Pages->Width(), w->Pages->Height()));
    for (QWidget* c : std::initializer_list<QWidget*>{w->op0cbTenseGroups(3), w->op0cbNotVos, w->op0rbScreen(2),
                                                      w->op0cbOverview, w->op0bnSearch, w->SpinCanvas(3),
                                                      w->Spinner(3)})
        QVERIFY2(c->isVisible(), qPrintable(c->objectName()));
}

void OptionsPageTest::choicesTakeEffectAtOnce()
{
    WndMain* w = f.OpenOptions(1000, 678, [] {
        Preferences::TenseGroups = {true, false, false, false};
        Preferences::Tenses.fill(false);
        Preferences::Tenses[0] = Preferences::Tenses[16] = true;
        Preferences::NoShowVOS = true;
    });
    QVERIFY(w);
    const auto tenses = Preferences::Tenses;

    // A group box writes its group and nothing else.
    OpFixture::Click(w->op0cbTenseGroups(3));
    OpFixture::Click(w->op0cbTenseGroups(0));
    QCOMPARE(Preferences::TenseGroups, (std::array<bool, 4>{false, false, false, true}));
    QCOMPARE(Preferences::Tenses, tenses);
    OpFixture::Click(w->op0cbTenseGroups(0));
    QCOMPARE(Preferences::TenseGroups, (std::array<bool, 4>{true, false, false, true}));
    QCOMPARE(Preferences::Tenses, tenses);
    OpFixture::Click(w->op0cbTenseGroups(0));
    // No group at all is accepted without a word.
    OpFixture::Click(w->op0cbTenseGroups(3));
    QCOMPARE(Preferences::TenseGroups, (std::array<bool, 4>{false, false, false, false}));
    QVERIFY(f.messages.isEmpty());
    OpFixture::Click(w->op0cbTenseGroups(3));

    OpFixture::Click(w->op0cbNotVos);
    QVERIFY(!Preferences::NoShowVOS);
    OpFixture::Click(w->op0cbOverview);
    QVERIFY(Preferences::ShowOverview);
    OpFixture::Click(w->op0cbOverview);
    QVERIFY(!Preferences::ShowOverview);

    // The setup page offers the additional tenses only, and vosotros.
    OpFixture::Click(w->TopBtn(0));
    QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
    QVERIFY(!w->vt0cbTense(0)->Visible());
    QVERIFY(w->vt0cbTense(10)->Visible() && w->vt0cbTense(15)->Visible());
    QVERIFY(w->vt0cbPronoun(4)->isEnabled());

    // Vosotros hidden again: its box on the setup page cannot be ticked.
    OpFixture::Click(w->TopBtn(OpFixture::OptionsButton));
    OpFixture::Click(w->op0cbNotVos);
    QVERIFY(Preferences::NoShowVOS);
    OpFixture::Click(w->TopBtn(0));
    QVERIFY(!w->vt0cbPronoun(4)->isEnabled());
    QVERIFY(!w->vt0cbPronoun(4)->Value());
}

void OptionsPageTest::choicesAreKeptOverARestart()
{
    WndMain* w = f.OpenOptions(1000, 678);
    QVERIFY(w);
    OpFixture::Click(w->op0cbTenseGroups(1));
    OpFixture::Click(w->op0cbTenseGroups(2));
    OpFixture::Click(w->op0cbNotVos);
    OpFixture::Click(w->op0rbScreen(1));
    OpFixture::Click(w->op0cbOverview);
    QVERIFY(Preferences::ShowOverview);
    QVERIFY(w->close());

    // The next start shows the overview the box asked for; past it, the
    // options page shows every choice as it was left.
    w = OpFixture::Restart();
    QVERIFY(w);
    OpFixture::Settle();
    QCOMPARE(w->ThisScreen, Screen::Overview);
    QCOMPARE(w->size(), QSize(900, 628));
    OpFixture::Click(w->ovbnContinue);
    QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
    OpFixture::Click(w->TopBtn(OpFixture::OptionsButton));
    QCOMPARE(Preferences::TenseGroups, (std::array<bool, 4>{false, true, true, false}));
    for (int i = 0; i < w->op0cbTenseGroups.Count; ++i) QCOMPARE(w->op0cbTenseGroups(i)->Value(), i == 1 || i == 2);
    QVERIFY(!Preferences::NoShowVOS && !w->op0cbNotVos->Value());
    QVERIFY(w->op0cbOverview->Value());
    QVERIFY(w->op0rbScreen(1)->Value());

    // Turned off again, the start after that opens the setup page directly.
    OpFixture::Click(w->op0cbOverview);
    QVERIFY(w->close());
    w = OpFixture::Restart();
    QVERIFY(w);
    QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
}

void OptionsPageTest::sizePresetsResizeTheWindow()
{
    WndMain* w = f.OpenOptions(1100, 700);
    QVERIFY(w);
    // A size that is no preset: no button on.
    for (int i = 0; i < w->op0rbScreen.Count; ++i) QVERIFY(!w->op0rbScreen(i)->Value());
    for (int i : {0, 2, 1}) {
        OpFixture::Click(w->op0rbScreen(i));
        const QSize want = SettingsPanels::PresetSize(i);
        QCOMPARE(w->size(), want);
        QCOMPARE(QSize(Preferences::FormWidth, Preferences::FormHeight), want);
        for (int j = 0; j < w->op0rbScreen.Count; ++j) QCOMPARE(w->op0rbScreen(j)->Value(), i == j);
        // The overview's buttons follow.
        for (int j = 0; j < w->ovrb.Count; ++j) QCOMPARE(w->ovrb(j)->Value(), i == j);
        // The page is laid out again for the new size.
        QCOMPARE(w->op0Canvas->Width(), want.width());
        QCOMPARE(w->op0Canvas->Height(), want.height() - 60);
        QVERIFY(w->op0bnSearch->Top() + w->op0bnSearch->Height() < want.height());
        QCOMPARE(w->ThisScreen, Screen::Options);
    }
    // Dragged to another size and back to exactly 900 x 628.
    OpFixture::ResizeTo(w, 950, 640);
    for (int i = 0; i < w->op0rbScreen.Count; ++i) QVERIFY(!w->op0rbScreen(i)->Value());
    OpFixture::ResizeTo(w, 900, 628);
    QVERIFY(w->op0rbScreen(1)->Value());
    // Each caption names the size its button gives the window, and the
    // overview names the same sizes.
    for (int i = 0; i < w->op0rbScreen.Count; ++i) {
        const QString size = QStringLiteral("%1 x %2").arg(WindowFit::PresetWidth(i)).arg(WindowFit::PresetHeight(i));
        QVERIFY2(w->op0rbScreen(i)->Caption().endsWith(size), qPrintable(w->op0rbScreen(i)->Caption()));
        QCOMPARE(w->ovrb(i)->Caption(), w->op0rbScreen(i)->Caption());
    }
    QCOMPARE(w->op0rbScreen(0)->Caption(), QStringLiteral(" Screen size :   800 x 578"));
}

void OptionsPageTest::sizeButtonsFollowTheWindowManagersResize_data()
{
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QSize>("to");
    QTest::addColumn<int>("ticked"); // -1 none
    QTest::newRow("another size to 800 x 578") << QSize(1100, 700) << QSize(800, 578) << 0;
    QTest::newRow("900 x 628 to 800 x 578") << QSize(900, 628) << QSize(800, 578) << 0;
    QTest::newRow("800 x 578 to 1000 x 678") << QSize(800, 578) << QSize(1000, 678) << 2;
    QTest::newRow("900 x 628 to another size") << QSize(900, 628) << QSize(950, 640) << -1;
}

// The learner resizes the window by its frame while the options page shows:
// the window system tells the window its new size, and the size buttons
// follow at once, without leaving the page.
void OptionsPageTest::sizeButtonsFollowTheWindowManagersResize()
{
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    QFETCH(int, ticked);
    WndMain* w = f.OpenOptions(from.width(), from.height());
    QVERIFY(w);
    QCOMPARE(w->ThisScreen, Screen::Options);
    // As the window manager resizes it: through the window system, not
    // asked by the program.
    w->windowHandle()->resize(to);
    QTRY_COMPARE(w->size(), to);
    OpFixture::Settle();
    for (int i = 0; i < w->op0rbScreen.Count; ++i) {
        QCOMPARE(w->op0rbScreen(i)->Value(), i == ticked);
        QCOMPARE(w->ovrb(i)->Value(), i == ticked);
    }
}

// A size chosen while the window is maximised restores the window to that
// size, where the learner's window stood, and the settings keep it; a later
// maximise and restore give it back.
void OptionsPageTest::aSizeChosenWhileMaximisedRestoresToIt()
{
    WndMain* w = f.OpenOptions(1100, 700);
    QVERIFY(w);
    const QPoint place = w->geometry().topLeft();
    for (int i : {0, 2}) {
        w->showMaximized();
        QTRY_VERIFY(w->isMaximized());
        QTRY_VERIFY(w->learners.Maximised());
        OpFixture::Click(w->op0rbScreen(i));
        const QSize want = SettingsPanels::PresetSize(i);
        QTRY_VERIFY(!w->isMaximized());
        QTRY_COMPARE(w->geometry(), QRect(place, want));
        QCOMPARE(QSize(Preferences::FormWidth, Preferences::FormHeight), want);
        for (int j = 0; j < w->op0rbScreen.Count; ++j) QCOMPARE(w->op0rbScreen(j)->Value(), i == j);
        QCOMPARE(w->op0Canvas->Width(), want.width());
        w->showMaximized();
        QTRY_VERIFY(w->isMaximized());
        w->showNormal();
        QTRY_VERIFY(!w->isMaximized());
        QTRY_COMPARE(w->geometry(), QRect(place, want));
    }
}

// On a 1024 x 600 screen the two larger sizes are cut to 578 high: the
// page says so and gives the size used, in this run and the next.
void OptionsPageTest::aSizeCutToTheScreenIsSaid()
{
    f.screen = QRect(0, 0, 1024, 600);
    WndMain* w = f.OpenOptions(800, 578);
    QVERIFY(w);
    const auto note = [&w] {
        DrawnTexts drawn;
        w->op0Canvas->grab();
        for (const QString& t : drawn.texts)
            if (t.startsWith(QStringLiteral("Or resize")) || t.startsWith(QStringLiteral("Cut to"))) return t;
        return QString();
    };
    QCOMPARE(note(), QStringLiteral("Or resize the window as required"));
    struct Choice {
        int preset;
        QSize window;
        const char* note;
    };
    for (const Choice& c : {Choice{2, QSize(1000, 578), "Cut to fit the screen: 1000 x 578"},
                            Choice{1, QSize(900, 578), "Cut to fit the screen: 900 x 578"},
                            Choice{0, QSize(800, 578), "Or resize the window as required"},
                            Choice{2, QSize(1000, 578), "Cut to fit the screen: 1000 x 578"}}) {
        OpFixture::Click(w->op0rbScreen(c.preset));
        QCOMPARE(w->size(), c.window);
        for (int j = 0; j < w->op0rbScreen.Count; ++j) QCOMPARE(w->op0rbScreen(j)->Value(), c.window == SettingsPanels::PresetSize(j));
        QCOMPARE(note(), QString::fromLatin1(c.note));
    }
    OpFixture::SaveShot(w, QStringLiteral("options-cut-1024x600"));
    // Started again with the size the screen allowed: still said.
    w = f.OpenOptions(1000, 578);
    QVERIFY(w);
    QCOMPARE(w->size(), QSize(1000, 578));
    QCOMPARE(note(), QStringLiteral("Cut to fit the screen: 1000 x 578"));
}

void OptionsPageTest::textSizeBoxStepsThePage()
{
    f.screen = QRect(0, 0, 1600, 1200);
    WndMain* w = f.OpenOptions(1400, 1000);
    QVERIFY(w);
    QCOMPARE(w->FontMax, 22);
    Preferences::MainFont = 14;
    w->UpdatePages();
    QTest::mouseClick(w->Spinner(3)->UpButton(), Qt::LeftButton);
    OpFixture::Settle();
    QCOMPARE(Preferences::MainFont, 15);
    QCOMPARE(w->op0cbTenseGroups(0)->TextSize(), 15);
    QCOMPARE(w->op0bnSearch->Height(), OpFixture::TextHeight() + 2);
    for (int i = 0; i < 10; ++i) QTest::mouseClick(w->Spinner(3)->UpButton(), Qt::LeftButton);
    OpFixture::Settle();
    QCOMPARE(Preferences::MainFont, 22); // stops at the largest size that fits
    QCOMPARE(w->HeadHeight, std::max(20, OpFixture::TextHeight() + 5));
    QCOMPARE(w->op0cbOverview->TextSize(), 22);
    for (int i = 0; i < 10; ++i) QTest::mouseClick(w->Spinner(3)->DownButton(), Qt::LeftButton);
    OpFixture::Settle();
    QCOMPARE(Preferences::MainFont, 14);
    QCOMPARE(w->op0rbScreen(0)->TextSize(), 14);
}

void OptionsPageTest::textSizeKeptOverARestart()
{
    f.screen = QRect(0, 0, 1600, 1200);
    WndMain* w = f.OpenOptions(1400, 1000);
    QVERIFY(w);
    for (int i = 0; i < 10 && Preferences::MainFont < 19; ++i)
        QTest::mouseClick(w->Spinner(3)->UpButton(), Qt::LeftButton);
    OpFixture::Settle();
    QCOMPARE(Preferences::MainFont, 19);
    QVERIFY(w->close());
    w = OpFixture::Restart();
    QVERIFY(w);
    OpFixture::Settle();
    QCOMPARE(Preferences::MainFont, 19);
    OpFixture::Click(w->TopBtn(OpFixture::OptionsButton));
    QCOMPARE(w->op0cbNotVos->TextSize(), 19);
}

void OptionsPageTest::controlsSizedToTheirCaptions()
{
    WndMain* w = f.OpenOptions(1400, 1000, [] { Preferences::MainFont = 18; });
    QVERIFY(w);
    QCOMPARE(Preferences::MainFont, 18);
    const int th = OpFixture::TextHeight();
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             w->op0cbTenseGroups(0), w->op0cbTenseGroups(2), w->op0cbNotVos, w->op0rbScreen(1), w->op0cbOverview}) {
        QCOMPARE(b->width(), OpFixture::TextWidth(b->text()) + 20);
        QCOMPARE(b->height(), th + 2);
    }
    QCOMPARE(w->op0bnSearch->width(), OpFixture::TextWidth(QStringLiteral("Search for words")) + 100);
    QCOMPARE(w->SpinCanvas(3)->Width(), w->Spinner(3)->Width() + OpFixture::TextWidth(QStringLiteral("  Font Size 22 ")));
    QCOMPARE(w->SpinCanvas(3)->Height(), 30);
    // The arrows inside the box's right edge.
    QCOMPARE(w->Spinner(3)->Left(), w->SpinCanvas(3)->Left() + w->SpinCanvas(3)->Width() - w->Spinner(3)->Width() - 3);
    QCOMPARE(w->Spinner(3)->Top(), w->SpinCanvas(3)->Top() + 4);
    // The three size buttons share one left edge.
    QCOMPARE(w->op0rbScreen(1)->Left(), w->op0rbScreen(0)->Left());
    QCOMPARE(w->op0rbScreen(2)->Left(), w->op0rbScreen(0)->Left());
}

void OptionsPageTest::pictures_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("textSize");
    QTest::newRow("800") << QSize(800, 578) << 14;
    QTest::newRow("1000") << QSize(1000, 678) << 16;
    QTest::newRow("large") << QSize(1600, 1100) << 18;
    QTest::newRow("text22") << QSize(1600, 1100) << 22;
}

void OptionsPageTest::pictures()
{
    QFETCH(QSize, window);
    QFETCH(int, textSize);
    f.screen = QRect(0, 0, 1700, 1200);
    WndMain* w = f.OpenOptions(window.width(), window.height(), [=] { Preferences::MainFont = textSize; });
    QVERIFY(w);
    QCOMPARE(Preferences::MainFont, textSize);
    OpFixture::SaveShot(w, QStringLiteral("options-") + QTest::currentDataTag());
    OpFixture::Click(w->op0bnSearch);
    OpFixture::Type(w->vtEdit(21), QStringLiteral("com"));
    OpFixture::Click(w->op1bnSearch(0));
    OpFixture::SaveShot(w, QStringLiteral("search-") + QTest::currentDataTag());
}

OP_TEST_MAIN(OptionsPageTest)
#include "options_page_test.moc"
