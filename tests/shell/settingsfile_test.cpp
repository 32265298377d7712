// What the window tells the learner about the settings file, and what it
// keeps: a save that fails at close lets the learner go back to the program;
// a folder where the file should be is told at start; a damaged file keeps
// its whole lists even when the program closes from the overview; a run
// that changed nothing writes nothing; a choice is saved soon after it is
// made; after a save the window shows what the file holds.

#include "ShellFixture.h"

#include "settings/SettingsCodec.h"
#include "ui/window/SettingsSaving.h"

#include <QDir>

#include <memory>

class SettingsFileTest : public QObject {
    Q_OBJECT
    ShellFixture f;

    // Settings of an earlier run with two lists and the overview off; the
    // file's bytes.
    QByteArray writeTwoLists(bool showOverview = false)
    {
        f.writeSettings(showOverview, 100, 80, 900, 628, [] {
            Preferences::CustomListNames[0] = QStringLiteral("alpha");
            Preferences::CustomListNames[1] = QStringLiteral("beta");
            Preferences::CustomListNames[2] = QStringLiteral("gamma");
            Preferences::CustomLists[0][3] = true;
            Preferences::CustomLists[1][4] = true;
            Preferences::CustomLists[2][5] = true;
        });
        return readAll();
    }

    // A learner's click, then the window's own catching up.
    static void click(QWidget* c)
    {
        QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(8, c->height() / 2));
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    static QByteArray readAll()
    {
        QFile file(Preferences::PreferencesFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A backup copied back over the settings file; false where the file
    // cannot be opened for writing.
    static bool putBack(const QByteArray& backup)
    {
        QFile file(Preferences::PreferencesFilePath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        file.write(backup);
        file.close();
        return true;
    }

private slots:
    void init() { f.setUp(); }
    void cleanup()
    {
        Preferences::SetFileFailureHook({});
        f.tearDown();
    }

    // A save that fails at close is told with the file and the reason:
    // Cancel keeps the window, O.K. closes without saving; the file keeps
    // what it held either way.
    void aFailedSaveAtCloseLetsTheLearnerGoBack_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << "disk"
                                   << "Reason: No space left on device.";
        QTest::newRow("read-only file") << "read-only"
                                        << "Reason: Permission denied.";
        QTest::newRow("a file where the folder should be") << "file"
                                                           << "/library/preferences should be.";
    }

    void aFailedSaveAtCloseLetsTheLearnerGoBack()
    {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        const QByteArray before = writeTwoLists();
        WndMain* w = ShellFixture::Start();
        QVERIFY(w);
        const QString path = Preferences::PreferencesFilePath();
        const QString folder = QFileInfo(path).absolutePath();
        if (how == QLatin1String("disk"))
            Preferences::SetFileFailureHook([](Preferences::FileStep s) {
                return s == Preferences::FileStep::Commit ? QStringLiteral("No space left on device") : QString();
            });
        else if (how == QLatin1String("read-only"))
            Preferences::SetFileFailureHook([](Preferences::FileStep s) {
                return s == Preferences::FileStep::OpenForWriting ? QStringLiteral("Permission denied") : QString();
            });
        else {
            QVERIFY(QDir(folder).removeRecursively());
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        Preferences::ShowOverview = true; // a change that the failed save cannot keep

        f.answer = false;
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        QCOMPARE(f.messages.size(), 1);
        QVERIFY2(f.messages[0].startsWith(QStringLiteral("Error - Your settings could not be saved|"
                                                         "The settings file could not be written:\r")
                                          + path + QLatin1Char('\r')),
                 qPrintable(f.messages[0]));
        QVERIFY2(f.messages[0].contains(reason), qPrintable(f.messages[0]));
        QVERIFY(f.messages[0].contains(QStringLiteral("Press 'Cancel' to go back to the program")));
        ShellFixture::Grab(w, QStringLiteral("save-failed-%1").arg(how));

        f.answer = true;
        QVERIFY(w->close());
        QCOMPARE(f.messages.size(), 2);
        if (how != QLatin1String("file")) QCOMPARE(readAll(), before);
    }

    // The same save, once the learner has freed the disk, works.
    void aSaveThatWorksAgainIsSilent()
    {
        writeTwoLists();
        WndMain* w = ShellFixture::Start();
        QVERIFY(w);
        Preferences::SetFileFailureHook([](Preferences::FileStep s) {
            return s == Preferences::FileStep::Commit ? QStringLiteral("No space left on device") : QString();
        });
        Preferences::ShowOverview = true;
        f.answer = false;
        QVERIFY(!w->close());
        Preferences::SetFileFailureHook({});
        QVERIFY(w->close());
        QCOMPARE(f.messages.size(), 1);
        Preferences::ShowOverview = false;
        Preferences::ReadPreferences();
        QVERIFY(Preferences::ShowOverview);
    }

    // A folder where the file should be is told over the first screen, not
    // taken for a first run in silence.
    void aFolderInPlaceOfTheFileIsToldAtStart()
    {
        QVERIFY(QDir().mkpath(Preferences::PreferencesFilePath()));
        WndMain* w = ShellFixture::Start();
        QVERIFY(w);
        QCoreApplication::processEvents();
        QCOMPARE(w->ThisScreen, Screen::Overview);
        QCOMPARE(f.messages.size(), 1);
        QVERIFY2(f.messages[0].startsWith(QStringLiteral("The settings file could not be read|There is a folder "
                                                         "where the settings file should be:\r")
                                          + Preferences::PreferencesFilePath()),
                 qPrintable(f.messages[0]));
        ShellFixture::Grab(w, QStringLiteral("folder-in-place"));
    }

    // A run that changed nothing writes nothing as it closes: a file that
    // another program (or a copy of this one on another computer) saved
    // meanwhile keeps what it holds, and so does a file whose chosen list
    // is none (-1) while it holds lists, which the pages show as the first.
    void anUntouchedRunLeavesTheFileAlone_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("replaced meanwhile") << true;
        QTest::newRow("no list chosen") << false;
    }

    void anUntouchedRunLeavesTheFileAlone()
    {
        QFETCH(bool, replaced);
        f.writeSettings(false, 100, 80, 900, 628, [] {
            Preferences::CustomListNames[0] = QStringLiteral("alpha");
            Preferences::CustomListNames[1] = QStringLiteral("gamma");
            Preferences::CustomLists[0][3] = true;
            Preferences::CustomLists[1][5] = true;
            Preferences::CustomListNo = -1;
        });
        WndMain* w = ShellFixture::Start();
        QVERIFY(w);
        QCoreApplication::processEvents();
        QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
        QFile file(Preferences::PreferencesFilePath());
        const QByteArray other = replaced ? readAll().replace("gamma", "delta") : readAll();
        if (replaced) {
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(other);
            file.close();
        }
        QVERIFY(w->close());
        QCOMPARE(readAll(), other);
        QVERIFY(f.messages.isEmpty());
    }

    // The save of a burst of acts comes a moment after its last act, and
    // no later than a while after its first however long the burst goes on.
    void aSaveComesAMomentAfterTheLastAct_data()
    {
        QTest::addColumn<int>("firstAct");
        QTest::addColumn<int>("lastAct");
        QTest::addColumn<int>("due");
        QTest::newRow("one click") << 0 << 0 << SettingsSaving::DelayMs;
        QTest::newRow("a second click half a moment later") << 0 << SettingsSaving::DelayMs / 2
                                                            << SettingsSaving::DelayMs * 3 / 2;
        QTest::newRow("a burst as long as the longest wait")
            << 0 << SettingsSaving::LongestDelayMs << SettingsSaving::LongestDelayMs;
        QTest::newRow("a later burst") << 5000 << 5100 << 5100 + SettingsSaving::DelayMs;
    }

    void aSaveComesAMomentAfterTheLastAct()
    {
        QFETCH(int, firstAct);
        QFETCH(int, lastAct);
        QFETCH(int, due);
        QCOMPARE(SettingsSaving::SaveDue(firstAct, lastAct), due);
    }

    // The watcher is found by its type, not by its name: another object of
    // that name on the window is no watcher, and saving still works.
    void anObjectOfTheWatchersNameIsNoWatcher()
    {
        writeTwoLists();
        WndMain* w = ShellFixture::Start();
        QVERIFY(w);
        const QString name = QStringLiteral("quorelSettingsSaving");
        delete w->findChild<QObject*>(name, Qt::FindDirectChildrenOnly);
        auto* decoy = new QObject(w);
        decoy->setObjectName(name);
        SettingsSaving::Watch(*w);
        click(w->TopBtn(6));
        QCOMPARE(w->ThisScreen, Screen::Options);
        click(w->op0cbTenseGroups(3));
        auto onDisk = std::make_unique<Preferences::SavedSettings>();
        QTRY_VERIFY_WITH_TIMEOUT(Preferences::Decode(readAll(), *onDisk) == Preferences::DecodeStatus::Ok
                                     && onDisk->TenseGroups[3],
                                 TestTime::Ms(10 * SettingsSaving::DelayMs));
    }

    // A choice is on disk soon after it is made, without the window closing:
    // as the options page or the overview is left, or a moment after the
    // click. Nothing is told.
    void aChoiceIsOnDiskSoonAfter_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("the options page left") << "left";
        QTest::newRow("a moment after the click") << "moment";
        QTest::newRow("the overview finished") << "overview";
    }

    void aChoiceIsOnDiskSoonAfter()
    {
        QFETCH(QString, how);
        const bool overview = how == QLatin1String("overview");
        if (!overview) writeTwoLists();
        WndMain* w = ShellFixture::Start();
        QVERIFY(w);
        QCoreApplication::processEvents();
        if (overview) {
            QCOMPARE(w->ThisScreen, Screen::Overview);
            click(w->ovbnContinue);
            click(w->ovcb(3));
            QVERIFY(!f.settingsFileExists());
            click(w->ovbnContinue);
            QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
        } else {
            click(w->TopBtn(6));
            QCOMPARE(w->ThisScreen, Screen::Options);
            click(w->op0cbTenseGroups(3));
            QVERIFY(Preferences::TenseGroups[3]);
            if (how == QLatin1String("left")) {
                click(w->TopBtn(2));
                QCOMPARE(w->ThisScreen, Screen::Conjugation);
            } else {
                QVERIFY2(TestTime::WaitFor(
                             [] {
                                 auto saved = std::make_unique<Preferences::SavedSettings>();
                                 return Preferences::Decode(readAll(), *saved) == Preferences::DecodeStatus::Ok
                                     && saved->TenseGroups[3];
                             },
                             SettingsSaving::DelayMs + 5000),
                         "the choice was not on disk a moment after the click");
                QCOMPARE(w->ThisScreen, Screen::Options);
            }
        }
        auto onDisk = std::make_unique<Preferences::SavedSettings>();
        QCOMPARE(Preferences::Decode(readAll(), *onDisk), Preferences::DecodeStatus::Ok);
        QVERIFY(onDisk->TenseGroups[3]);
        QVERIFY(w->isVisible());
        QVERIFY(f.messages.isEmpty());
    }

    // A backup put back over the file while the window is open: the next
    // save applies the learner's box to what the file holds, and from then
    // on the window shows the file's boxes, not one the backup undid; the
    // message says so.
    void afterASaveTheWindowShowsWhatTheFileHolds()
    {
        const QByteArray backup = writeTwoLists();
        WndMain* w = ShellFixture::Start();
        QVERIFY(w);
        QCoreApplication::processEvents();
        QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
        QVERIFY(!w->vt0cbVerbTypes(4)->Value());
        QVERIFY(w->vt0cbPronoun(1)->Value());
        click(w->vt0cbVerbTypes(4)); // "Less common verbs"
        QVERIFY(Preferences::VerbTypes[4]);
        SettingsSaving::SaveNow(*w);
        auto onDisk = std::make_unique<Preferences::SavedSettings>();
        QCOMPARE(Preferences::Decode(readAll(), *onDisk), Preferences::DecodeStatus::Ok);
        QVERIFY(onDisk->VerbTypes[4]);

        // The backup copied back, then "tú" unticked.
        QVERIFY(putBack(backup));
        click(w->vt0cbPronoun(1));
        QVERIFY(!Preferences::Pronouns[1]);
        SettingsSaving::SaveNow(*w);
        QVERIFY(TestTime::WaitFor([this] { return !f.messages.isEmpty(); }, 5000));

        QCOMPARE(Preferences::Decode(readAll(), *onDisk), Preferences::DecodeStatus::Ok);
        QVERIFY2(!onDisk->Pronouns[1], "the learner's box");
        QVERIFY2(!onDisk->VerbTypes[4], "the file's, which the backup put back");
        QVERIFY2(!w->vt0cbVerbTypes(4)->Value(), "the window shows what the file holds");
        QVERIFY(!w->vt0cbPronoun(1)->Value());
        QVERIFY(w->vt0cbPronoun(2)->Value());
        QVERIFY2(f.messages.last().contains(QStringLiteral("the other settings as it has them (the "
                                                           "window shows them so)")),
                 qPrintable(f.messages.last()));
        if (const QString dir = qEnvironmentVariable("SCREENSHOT_DIR"); !dir.isEmpty())
            w->grab().save(dir + QStringLiteral("/settings-after-backup-put-back.png"));
    }

    // The same backup put back, then a box changed and the window closed at
    // once: the close's save joins the file, and by the time its message
    // says the window shows the file's settings, it does.
    void aCloseShowsWhatTheFileHoldsBeforeSayingSo()
    {
        const QByteArray backup = writeTwoLists();
        WndMain* w = ShellFixture::Start();
        QVERIFY(w);
        QCoreApplication::processEvents();
        QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);
        click(w->vt0cbPronoun(1)); // "tú" unticked and saved
        SettingsSaving::SaveNow(*w);
        QVERIFY(!w->vt0cbPronoun(1)->Value());

        QVERIFY(putBack(backup));
        click(w->vt0cbPronoun(2)); // "él" unticked, then the close
        QString said;
        bool tuShown = false;
        Preferences::SetMessageHook([&](const QString& m, const QString& e, bool) {
            said = m + QLatin1Char('|') + e;
            tuShown = w->vt0cbPronoun(1)->Value();
            if (const QString dir = qEnvironmentVariable("SCREENSHOT_DIR"); !dir.isEmpty())
                w->grab().save(dir + QStringLiteral("/settings-close-after-backup-put-back.png"));
            return true;
        });
        QVERIFY(w->close());

        auto onDisk = std::make_unique<Preferences::SavedSettings>();
        QCOMPARE(Preferences::Decode(readAll(), *onDisk), Preferences::DecodeStatus::Ok);
        QVERIFY2(!onDisk->Pronouns[2], "the learner's box");
        QVERIFY2(onDisk->Pronouns[1], "the file's, which the backup put back");
        QVERIFY2(said.contains(QStringLiteral("(the window shows them so)")), qPrintable(said));
        QVERIFY2(tuShown, "the window shows the file's \"tú\" as the message says");
    }

    // A file cut inside its third list, with the overview shown at start:
    // the learner closes from the overview, and the next start still has
    // the two whole lists the message spoke of.
    void aDamagedFileClosedFromTheOverviewKeepsItsLists()
    {
        const QByteArray whole = writeTwoLists(true);
        const int listsAt = 80 + 6 + 5 + 6 + 98;
        QFile file(Preferences::PreferencesFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(whole.left(listsAt + 2 * 701 + 300));
        file.close();

        WndMain* w = ShellFixture::Start();
        QVERIFY(w);
        QCoreApplication::processEvents();
        QCOMPARE(w->ThisScreen, Screen::Overview);
        QVERIFY(!Preferences::ProgramOK);
        QCOMPARE(f.messages.size(), 1);
        QVERIFY2(f.messages[0].contains(QStringLiteral("2 custom lists were kept.")), qPrintable(f.messages[0]));
        QVERIFY(w->close());

        w = ShellFixture::Restart();
        QVERIFY(w);
        QCoreApplication::processEvents();
        QCOMPARE(f.messages.size(), 1);
        QCOMPARE(Preferences::nCustomLists, 2);
        QCOMPARE(Preferences::CustomListNames[1], QStringLiteral("beta"));
        QVERIFY(Preferences::CustomLists[1][4]);
    }
};

SHELL_TEST_MAIN(SettingsFileTest)
#include "settingsfile_test.moc"
