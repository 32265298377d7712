// Custom lists reach the settings file as the learner saves, copies or
// deletes them, not only when the window closes; a save that fails is told
// and the list stays for the rest of the run; a long name read from the
// file is kept whole by the editor.

#include "../support/WindowTestEnv.h"

#include "settings/SettingsCodec.h"
#include "ui/window/SessionEnd.h"
#include "ui/window/SettingsSaving.h"

#include <QSaveFile>

#include <memory>

using namespace Preferences;

namespace {

struct Env : WindowTestEnv, WindowDriver<Env> {
    // A run on settings that need no overview, with the lists named.
    WndMain* Open(const QStringList& lists)
    {
        writeSettings(false, 10, 10, 1000, 700, [&] {
            Tenses[0] = true;
            CustomListNames.fill(QString());
            for (auto& l : CustomLists) l.fill(false);
            for (int s = 0; s < lists.size(); ++s) {
                CustomListNames[std::size_t(s)] = lists[s];
                CustomLists[std::size_t(s)][std::size_t(20 + s)] = true;
            }
        });
        WndMain* w = Restart();
        if (w) Click(w->TopBtn(5));
        return w;
    }

    // The lists in the settings file on disk, by name, with their verbs.
    static QMap<QString, QList<int>> OnDisk()
    {
        QFile file(PreferencesFilePath());
        auto saved = std::make_unique<SavedSettings>();
        QMap<QString, QList<int>> lists;
        if (!file.open(QIODevice::ReadOnly) || Decode(file.readAll(), *saved) == DecodeStatus::Damaged)
            return lists;
        for (int s = 0; s < CustomListSlots; ++s) {
            if (saved->CustomListNames[std::size_t(s)].isEmpty()) continue;
            QList<int> verbs;
            for (int v = 0; v < CustomListWidth; ++v)
                if (saved->CustomLists[std::size_t(s)][std::size_t(v)]) verbs << v;
            lists.insert(saved->CustomListNames[std::size_t(s)], verbs);
        }
        return lists;
    }

    // The name of the list chosen in the settings file on disk; "" where
    // none is.
    static QString ChosenOnDisk()
    {
        QFile file(PreferencesFilePath());
        auto saved = std::make_unique<SavedSettings>();
        if (!file.open(QIODevice::ReadOnly) || Decode(file.readAll(), *saved) == DecodeStatus::Damaged
            || saved->CustomListNo < 0 || saved->CustomListNo >= CustomListSlots)
            return QString();
        return saved->CustomListNames[std::size_t(saved->CustomListNo)];
    }

    // Another copy of the program (or a sync) saves the file with the verb
    // added to the list.
    static bool AddOnDisk(const QString& list, int verb)
    {
        QFile file(PreferencesFilePath());
        auto saved = std::make_unique<SavedSettings>();
        if (!file.open(QIODevice::ReadOnly) || Decode(file.readAll(), *saved) == DecodeStatus::Damaged) return false;
        file.close();
        for (int s = 0; s < CustomListSlots; ++s)
            if (saved->CustomListNames[std::size_t(s)] == list) saved->CustomLists[std::size_t(s)][std::size_t(verb)] = true;
        QSaveFile out(PreferencesFilePath());
        const QByteArray bytes = Encode(*saved);
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
    }

    // The first verb of the editor's left list moved into the list.
    static void MoveFirstVerb(WndMain* w)
    {
        Listbox* box = w->cl1lbVerbs(0);
        QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier,
                          box->visualRect(box->model()->index(0, 0)).center());
        Settle();
        Click(w->cl1bnMove(0));
    }
};

} // namespace

class ListSavingTest : public QObject {
    Q_OBJECT
    Env env;

private slots:
    // The session manager's requests reach the window as in the program.
    void initTestCase() { SessionEnd::FollowSession(*qApp); }
    void init() { env.setUp(); }
    void cleanup()
    {
        SetFileFailureHook({});
        env.tearDown();
    }

    // Save (of a new list, an edited one, a copy) and Delete each write the
    // file at once: what the manager shows is what a crash would leave.
    void everyListChangeIsOnDiskAtOnce()
    {
        WndMain* w = env.Open({"alpha"});
        QVERIFY(w);
        QCOMPARE(Env::OnDisk().keys(), QStringList{"alpha"});

        Env::Click(w->cl0bnTop(0)); // Add
        Env::MoveFirstVerb(w);
        Env::Type(w->vtEdit(23), QStringLiteral("beta"));
        Env::Click(w->cl1bnSave);
        QCOMPARE(w->ThisScreen, Screen::CustomLists);
        QCOMPARE(Env::OnDisk().keys(), (QStringList{"alpha", "beta"}));

        Env::Click(w->cl0bnTop(2)); // Copy beta
        Env::Type(w->vtEdit(23), QStringLiteral("gamma"));
        Env::Click(w->cl1bnSave);
        QCOMPARE(Env::OnDisk().value("gamma"), Env::OnDisk().value("beta"));

        w->cl0lbLists->SetListIndex(0);
        Env::Click(w->cl0bnTop(1)); // Edit alpha
        Env::MoveFirstVerb(w);
        Env::Click(w->cl1bnSave);
        QCOMPARE(Env::OnDisk().value("alpha").size(), 2);

        w->cl0lbLists->SetListIndex(1);
        Env::Click(w->cl0bnTop(3)); // Delete beta
        QCOMPARE(Env::OnDisk().keys(), (QStringList{"alpha", "gamma"}));
        QCOMPARE(env.messages.size(), 1); // the delete question only
    }

    // The program told to end with no question answered (a termination
    // signal, the session's end) while a list is being built in the editor:
    // the list is kept beside the saved ones, under a name that says it was
    // not saved, and the list it was opened from stays as saved.
    void aListBeingEditedSurvivesTheSessionsEnd_data()
    {
        QTest::addColumn<QStringList>("lists");
        QTest::addColumn<int>("edit"); // the list opened in the editor, -1 for Add
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("keptAs");
        QTest::newRow("a new list, named") << QStringList{"alpha"} << -1 << "nueva"
                                           << "nueva (not saved)";
        QTest::newRow("a new list, no name yet") << QStringList{"alpha"} << -1 << ""
                                                 << "New list (not saved)";
        QTest::newRow("an edit") << QStringList{"alpha"} << 0 << ""
                                 << "alpha (not saved)";
        QTest::newRow("an edit, that name taken") << QStringList{"alpha", "alpha (not saved)"} << 0 << ""
                                                  << "alpha (not saved 2)";
    }
    void aListBeingEditedSurvivesTheSessionsEnd()
    {
        QFETCH(QStringList, lists);
        QFETCH(int, edit);
        QFETCH(QString, typed);
        QFETCH(QString, keptAs);
        WndMain* w = env.Open(lists);
        QVERIFY(w);
        const QMap<QString, QList<int>> before = Env::OnDisk();
        if (edit < 0) {
            Env::Click(w->cl0bnTop(0)); // Add
        } else {
            w->cl0lbLists->SetListIndex(edit);
            Env::Click(w->cl0bnTop(1)); // Edit
        }
        QCOMPARE(w->ThisScreen, Screen::ListEditor);
        Env::MoveFirstVerb(w);
        Env::MoveFirstVerb(w);
        if (!typed.isEmpty()) Env::Type(w->vtEdit(23), typed);
        const int inList = w->cl1lbVerbs(1)->ListCount();

        SessionEnd::SaveWithoutQuestion(SessionEnd::Ending::Ends);
        const QMap<QString, QList<int>> after = Env::OnDisk();
        QVERIFY2(after.contains(keptAs), qPrintable(QStringList(after.keys()).join(QStringLiteral(", "))));
        QCOMPARE(after.value(keptAs).size(), inList);
        for (const QString& name : lists) QCOMPARE(after.value(name), before.value(name));
        QCOMPARE(after.size(), before.size() + 1);
    }

    // A save request that need not end the program (a logout the learner
    // may still cancel, a session manager's checkpoint) keeps the list
    // being built in the file as "... (not saved)" in case the program
    // ends, but leaves the editor as it was: still unsaved, its name and
    // verbs as typed, the manager's choice as it opened. The program goes
    // on, and the list the learner then saves is the one list the file
    // holds of it; or, where the learner lets the list go and closes, the
    // file holds none of it.
    void aSaveRequestThatDoesNotEndTheProgramLeavesTheEditor_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::newRow("the list saved then") << true;
        QTest::newRow("the list let go, the program closed") << false;
    }
    void aSaveRequestThatDoesNotEndTheProgramLeavesTheEditor()
    {
        QFETCH(bool, saved);
        WndMain* w = env.Open({"alpha", "beta"});
        QVERIFY(w);
        w->cl0lbLists->SetListIndex(1); // the learner chooses beta
        QCOMPARE(CustomListNo, 1);
        Env::Click(w->cl0bnTop(0)); // Add
        QCOMPARE(w->ThisScreen, Screen::ListEditor);
        Env::MoveFirstVerb(w);
        Env::Type(w->vtEdit(23), QStringLiteral("nueva"));
        const int inList = w->cl1lbVerbs(1)->ListCount();

        SessionEnd::SaveWithoutQuestion(SessionEnd::Ending::MayGoOn);
        QCOMPARE(Env::OnDisk().keys(), (QStringList{"alpha", "beta", "nueva (not saved)"}));
        // The file keeps the list chosen as the editor opened; the run keeps
        // none chosen while the new list is built.
        QCOMPARE(Env::ChosenOnDisk(), QStringLiteral("beta"));
        QCOMPARE(CustomListNo, -1);
        QCOMPARE(w->ThisScreen, Screen::ListEditor);
        QCOMPARE(w->vtEdit(23)->Text(), QStringLiteral("nueva"));
        QCOMPARE(w->cl1lbVerbs(1)->ListCount(), inList);
        QVERIFY(CustomListUnsaved(w->vtEdit(23)->Text()));
        QCOMPARE(nCustomLists, 2);

        if (!saved) {
            Env::Click(w->cl1bnCancel); // Return, O.K. to its question
            QCOMPARE(w->ThisScreen, Screen::CustomLists);
            QVERIFY(w->close());
            QCOMPARE(Env::OnDisk().keys(), (QStringList{"alpha", "beta"}));
            return;
        }
        Env::MoveFirstVerb(w);
        Env::Click(w->cl1bnSave);
        QCOMPARE(w->ThisScreen, Screen::CustomLists);
        QCOMPARE(Env::OnDisk().keys(), (QStringList{"alpha", "beta", "nueva"}));
        QCOMPARE(Env::OnDisk().value("nueva").size(), inList + 1);
    }

    // The session's end after its save request (a logout going through)
    // asks nothing, wherever the learner stands: the session manager tells
    // the program to end by asking the application to quit, and the program
    // ends as at a signal, the list being built kept once as "... (not
    // saved)", the list chosen as the editor opened chosen in the file.
    void theSessionsEndAsksNothing_data()
    {
        QTest::addColumn<bool>("inEditor");
        QTest::newRow("a new list half built") << true;
        QTest::newRow("on the lists") << false;
    }
    void theSessionsEndAsksNothing()
    {
        QFETCH(bool, inEditor);
        WndMain* w = env.Open({"alpha", "beta"});
        QVERIFY(w);
        w->cl0lbLists->SetListIndex(1); // the learner chooses beta
        if (inEditor) {
            Env::Click(w->cl0bnTop(0)); // Add
            Env::MoveFirstVerb(w);
            Env::MoveFirstVerb(w);
            Env::Type(w->vtEdit(23), QStringLiteral("mia"));
        }
        SessionEnd::SaveWithoutQuestion(SessionEnd::Ending::MayGoOn);

        // The session's end arrives on the running program's event loop.
        QTimer::singleShot(0, qApp, [] {
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &quit);
        });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY2(env.messages.isEmpty(), qPrintable(env.messages.join(QLatin1Char('\n'))));
        const QMap<QString, QList<int>> after = Env::OnDisk();
        if (inEditor) {
            QCOMPARE(after.keys(), (QStringList{"alpha", "beta", "mia (not saved)"}));
            QCOMPARE(after.value("mia (not saved)").size(), 2);
        } else {
            QCOMPARE(after.keys(), (QStringList{"alpha", "beta"}));
        }
        QCOMPARE(Env::ChosenOnDisk(), QStringLiteral("beta"));
    }

    // A save that fails is told with the file and the reason; the list is
    // kept for the run and saved once the file can be written.
    void aFailedSaveIsToldAndTheListKept()
    {
        WndMain* w = env.Open({"alpha"});
        QVERIFY(w);
        SetFileFailureHook([](FileStep s) {
            return s == FileStep::OpenForWriting ? QStringLiteral("No space left on device") : QString();
        });
        Env::Click(w->cl0bnTop(0));
        Env::MoveFirstVerb(w);
        Env::Type(w->vtEdit(23), QStringLiteral("beta"));
        Env::Click(w->cl1bnSave);
        QCOMPARE(env.messages.size(), 1);
        QVERIFY2(env.messages[0].startsWith(QStringLiteral("Error - Your settings could not be saved|The settings "
                                                           "file could not be written:\r")
                                            + PreferencesFilePath() + QStringLiteral("\rReason: No space left on "
                                                                                     "device.")),
                 qPrintable(env.messages[0]));
        QCOMPARE(w->ThisScreen, Screen::CustomLists);
        QCOMPARE(w->cl0lbLists->ListCount(), 2);
        QCOMPARE(Env::OnDisk().keys(), QStringList{"alpha"});

        SetFileFailureHook({});
        QVERIFY(w->close());
        QCOMPARE(Env::OnDisk().keys(), (QStringList{"alpha", "beta"}));
    }

    // A settings file that cannot be read at start (a permission, a disk
    // not mounted yet): a list made meanwhile is never promised a save that
    // cannot happen, and is never lost. Once the file can be read, a save
    // (here the close) adds the list to the file's own and says so; while
    // it cannot, the close names the list and keeps it in a new file beside
    // the old.
    void aListMadeWhileTheFileCannotBeReadIsNeverLost_data()
    {
        QTest::addColumn<bool>("readableAtClose");
        QTest::newRow("readable again at close") << true;
        QTest::newRow("still unreadable at close") << false;
    }

    void aListMadeWhileTheFileCannotBeReadIsNeverLost()
    {
        QFETCH(bool, readableAtClose);
        env.writeSettings(false, 10, 10, 1000, 700, [] {
            Tenses[0] = true;
            CustomListNames.fill(QString());
            for (auto& l : CustomLists) l.fill(false);
            CustomListNames[0] = QStringLiteral("alpha");
            CustomLists[0][3] = true;
        });
        const QByteArray before = [] {
            QFile file(PreferencesFilePath());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        bool unreadable = true;
        SetFileFailureHook([&unreadable](FileStep s) {
            return unreadable && s == FileStep::OpenForReading ? QStringLiteral("Permission denied") : QString();
        });
        WndMain* w = Env::Restart();
        QVERIFY(w);
        Env::Settle();
        QCOMPARE(env.messages.size(), 1);
        QVERIFY2(env.messages[0].startsWith(QStringLiteral("The settings file could not be read|")),
                 qPrintable(env.messages[0]));
        // The overview asks for the settings, as on a first run.
        QCOMPARE(w->ThisScreen, Screen::Overview);
        Env::Click(w->ovbnContinue);
        Env::Click(w->ovcb(0));
        Env::Click(w->ovbnContinue);
        QCOMPARE(w->ThisScreen, Screen::VerbTestSetup);

        Env::Click(w->TopBtn(5));
        Env::Click(w->cl0bnTop(0));
        Env::MoveFirstVerb(w);
        Env::Type(w->vtEdit(23), QStringLiteral("perdida"));
        Env::Click(w->cl1bnSave);
        QCOMPARE(env.messages.size(), 2);
        const QString told = env.messages[1];
        QVERIFY2(told.contains(QStringLiteral("Reason: The file cannot be read (Permission denied), so it is not "
                                              "written over.")),
                 qPrintable(told));
        QVERIFY2(!told.contains(QStringLiteral("saved again")), "no save is promised");
        QVERIFY2(told.contains(QStringLiteral("tries to save them again")), qPrintable(told));
        Env::SaveShot(w, QStringLiteral("unreadable-list-saved"));
        QCOMPARE(Env::OnDisk().keys(), QStringList{"alpha"});

        const QString newFile = PreferencesFilePath() + QStringLiteral(".new");
        unreadable = !readableAtClose;
        env.answer = true;
        QVERIFY(w->close());
        if (readableAtClose) {
            // What was joined is told once, as the window closes.
            QCOMPARE(env.messages.size(), 3);
            QVERIFY2(env.messages[2].startsWith(QStringLiteral("Your settings were joined with the settings file|The "
                                                               "settings file can be read again")),
                     qPrintable(env.messages[2]));
            QVERIFY2(env.messages[2].contains(QStringLiteral("its custom list \"alpha\" kept")),
                     qPrintable(env.messages[2]));
            QCOMPARE(Env::OnDisk().keys(), (QStringList{"alpha", "perdida"}));
            QVERIFY(Env::OnDisk().value("alpha") == QList<int>{3});
            QVERIFY(!QFile::exists(newFile));
            return;
        }
        QCOMPARE(env.messages.size(), 3);
        QVERIFY2(env.messages[2].contains(QStringLiteral("what was made in this run is lost: your settings and the "
                                                         "custom list \"perdida\".")),
                 qPrintable(env.messages[2]));
        QVERIFY2(env.messages[2].contains(newFile), qPrintable(env.messages[2]));
        QFile file(PreferencesFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QFile kept(newFile);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        auto saved = std::make_unique<SavedSettings>();
        QCOMPARE(Decode(kept.readAll(), *saved), DecodeStatus::Ok);
        QCOMPARE(saved->CustomListNames[0], QStringLiteral("perdida"));
    }

    // A list open in the editor is merged too: its save is a change to the
    // version the editor opened. Another copy adds verb 600 to "beta" while
    // the learner edits it; whether a save joins that version into this run
    // while the editor is open or the editor's own save joins it, both
    // versions are kept and the learner told: the learner's edit under the
    // name typed, the other under its own name where the learner renamed
    // the list, else "beta (2)". Verb 600 is never lost.
    void anEditSavedAfterAnotherCopyChangedTheListKeepsBoth_data()
    {
        QTest::addColumn<bool>("joinedWhileOpen");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("other");
        QTest::newRow("joined while the editor is open") << true << QString() << "beta (2)";
        QTest::newRow("joined by the editor's save") << false << QString() << "beta (2)";
        QTest::newRow("joined while open, renamed") << true << "gamma"
                                                    << "beta";
        QTest::newRow("joined by the save, renamed") << false << "gamma"
                                                     << "beta";
    }

    void anEditSavedAfterAnotherCopyChangedTheListKeepsBoth()
    {
        QFETCH(bool, joinedWhileOpen);
        QFETCH(QString, typed);
        QFETCH(QString, other);
        WndMain* w = env.Open({"alfa", "beta"});
        QVERIFY(w);
        w->cl0lbLists->SetListIndex(1);
        Env::Click(w->cl0bnTop(1)); // Edit beta
        QCOMPARE(w->cl1Text(1)->Text(), QStringLiteral("Verbs in list : 1"));
        QVERIFY(Env::AddOnDisk(QStringLiteral("beta"), 600));
        if (joinedWhileOpen) {
            // The learner moves the window; the save a moment after that act
            // joins the other copy's version. The save of the acts before
            // may have come already (on a slow machine, while the editor
            // opened): the move is a change of the run's all the same.
            w->move(w->pos() + QPoint(20, 10));
            QVERIFY2(TestTime::WaitFor([this] { return !env.messages.isEmpty(); },
                                       SettingsSaving::LongestDelayMs + 5000),
                     "nothing was joined a moment after the move");
            QCOMPARE(env.messages.size(), 1);
            QVERIFY2(env.messages[0].contains(QStringLiteral("its custom list \"beta\" kept")), qPrintable(env.messages[0]));
        }
        Env::MoveFirstVerb(w);
        if (!typed.isEmpty()) w->vtEdit(23)->SetText(typed);
        const QString saved = typed.isEmpty() ? QStringLiteral("beta") : typed;
        Env::Click(w->cl1bnSave);
        QCOMPARE(w->ThisScreen, Screen::CustomLists);

        const QMap<QString, QList<int>> disk = Env::OnDisk();
        QStringList names{"alfa", other, saved};
        names.sort();
        QCOMPARE(disk.keys(), names);
        QCOMPARE(disk.value(other), (QList<int>{21, 600}));
        QCOMPARE(disk.value(saved).size(), 2);
        QVERIFY(disk.value(saved).contains(21) && !disk.value(saved).contains(600));
        QCOMPARE(CustomListNames[std::size_t(CustomListNo)], saved);
        const QString told = env.messages.isEmpty() ? QString() : env.messages.last();
        QVERIFY2(told.contains(QLatin1Char('"') + other + QLatin1Char('"')), qPrintable(env.messages.join(QLatin1Char('\n'))));
        Env::SaveShot(w, QStringLiteral("edited-list-kept-twice"));
    }

    // A name longer than the name box takes from the keyboard, read from the
    // file, stays whole when its list is edited and saved.
    void aLongNameFromTheFileIsKeptWhole()
    {
        const QString longName = QStringLiteral("verbos para el examen de junio 2026");
        QVERIFY(longName.size() > 25);
        WndMain* w = env.Open({longName});
        QVERIFY(w);
        Env::Click(w->cl0bnTop(1));
        QCOMPARE(w->vtEdit(23)->Text(), longName);
        Env::MoveFirstVerb(w);
        Env::Click(w->cl1bnSave);
        QCOMPARE(CustomListNames[0], longName);
        QCOMPARE(Env::OnDisk().keys(), QStringList{longName});

        // A new list still takes 25 characters from the keyboard.
        Env::Click(w->cl0bnTop(0));
        Env::Type(w->vtEdit(23), longName);
        QCOMPARE(w->vtEdit(23)->Text(), longName.left(25));
    }
};

WINDOW_TEST_MAIN(ListSavingTest)
#include "saving_test.moc"
