// The two custom-list pages on the real window, driven with clicks and keys:
// lists added, edited, copied and deleted with their questions, a list that
// drives a verb test and survives a restart, and the faults the pages must
// not have (no selection, a full table, the saved list's row, buttons that
// grow with the text, move buttons without a focus event).

#include "../support/FitCheck.h"
#include "../support/WindowTestEnv.h"

#include "generate/VerbTestData.h"

#include <QHeaderView>

using namespace Preferences;

namespace {

struct Env : WindowTestEnv, WindowDriver<Env> {
    // A run of the program on settings that need no overview, at 800 x 578,
    // with every verb type, the present tense and every person chosen and
    // the lists named (slot s holds verb 20 + s).
    WndMain* Open(const QStringList& lists = {})
    {
        writeSettings(false, 10, 10, 800, 578, [&] {
            TenseGroups.fill(false);
            TenseGroups[0] = true;
            Tenses.fill(false);
            Tenses[0] = true;
            CustomListNo = 0;
            Pronouns.fill(true);
            VerbTypes.fill(true);
            CustomListNames.fill(QString());
            for (auto& l : CustomLists) l.fill(false);
            for (int s = 0; s < lists.size(); ++s) {
                CustomListNames[std::size_t(s)] = lists[s];
                CustomLists[std::size_t(s)][std::size_t(20 + s)] = true;
            }
        });
        WndMain* w = Restart();
        if (w) Settle();
        return w;
    }

    static void ClickRow(Listbox* box, int row, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        box->scrollTo(box->model()->index(row, 0));
        Settle();
        const QRect r = box->visualRect(box->model()->index(row, 0));
        QTest::mouseClick(box->viewport(), Qt::LeftButton, mods, r.center());
        Settle();
    }

    static QStringList Rows(const Listbox* box)
    {
        QStringList rows;
        for (int r = 0; r < box->ListCount(); ++r) rows << box->Cell(r, 0);
        return rows;
    }

    static QList<int> Verbs(const Listbox* box)
    {
        QList<int> verbs;
        for (int r = 0; r < box->ListCount(); ++r) verbs << box->RowTag(r).toInt();
        return verbs;
    }

    static QList<int> ListVerbs(int slot)
    {
        QList<int> verbs;
        for (int v = 0; v < VerbList::nVerbs; ++v)
            if (CustomLists[std::size_t(slot)][std::size_t(v)]) verbs << v;
        return verbs;
    }

    static void Manager(WndMain* w) { Click(w->TopBtn(5)); }
};

} // namespace

class CustomListPagesTest : public QObject {
    Q_OBJECT
    Env env;

    // Four lists as an earlier run kept them, by character code: slot s
    // holds verb 20 + s; the chosen one is "Árboles" and the setup page
    // offers the lists.
    void writeSorted()
    {
        env.writeSettings(false, 10, 10, 800, 578, [] {
            Tenses[0] = true;
            CustomListNames.fill(QString());
            for (auto& l : CustomLists) l.fill(false);
            const QStringList names{"alpha", QString::fromUtf8("básicos"), "zeta", QString::fromUtf8("Árboles")};
            for (int s = 0; s < names.size(); ++s) {
                CustomListNames[std::size_t(s)] = names[s];
                CustomLists[std::size_t(s)][std::size_t(20 + s)] = true;
            }
            CustomListNo = 3;
            CustomListSelected = true;
        });
    }

private slots:
    void init() { env.setUp(); }
    void cleanup() { env.tearDown(); }

    void addEditCopyAndDeleteListsThenPractiseOne()
    {
        WndMain* w = env.Open();
        QVERIFY(w);
        Env::Manager(w);
        QCOMPARE(w->ThisScreen, Screen::CustomLists);
        QVERIFY(w->cl0bnTop(0)->Enabled());
        for (int i = 1; i < w->cl0bnTop.Count; ++i) QVERIFY2(!w->cl0bnTop(i)->Enabled(), "no list to work on");
        QCOMPARE(w->cl0lbLists->ListCount(), 0);

        // Add "charlie" with the first two verbs to choose.
        Env::Click(w->cl0bnTop(0));
        QCOMPARE(w->ThisScreen, Screen::ListEditor);
        QCOMPARE(w->vtEdit(23)->Text(), QString());
        QCOMPARE(w->cl1lbVerbs(1)->ListCount(), 0);
        QCOMPARE(w->cl1Text(1)->Text(), QStringLiteral("Verbs in list : 0"));
        QVERIFY(!w->cl1bnSave->Enabled());
        const QList<int> shown = Env::Verbs(w->cl1lbVerbs(0));
        QCOMPARE(shown.size(), VerbList::nVerbs);
        Env::ClickRow(w->cl1lbVerbs(0), 0);
        Env::ClickRow(w->cl1lbVerbs(0), 1, Qt::ControlModifier);
        Env::Click(w->cl1bnMove(0));
        QCOMPARE(Env::Verbs(w->cl1lbVerbs(1)), (QList<int>{shown[0], shown[1]}));
        QCOMPARE(w->cl1lbVerbs(0)->ListIndex(), 0); // the row at the same place, selected again
        QCOMPARE(w->cl1Text(0)->Text(), QStringLiteral("Verbs to choose : %1").arg(VerbList::nVerbs - 2));
        QVERIFY(CustomChanges);
        QVERIFY(w->cl1bnSave->Enabled());
        Env::Type(w->vtEdit(23), QStringLiteral("charlie"));
        Env::Click(w->cl1bnSave);
        QCOMPARE(w->ThisScreen, Screen::CustomLists);
        QCOMPARE(Env::Rows(w->cl0lbLists), QStringList{"charlie"});
        QVERIFY(env.messages.isEmpty());

        // Add "alpha" with every -er verb: stored after Charlie, sorted before it,
        // and the manager comes back with Alpha selected.
        Env::Click(w->cl0bnTop(0));
        Env::Click(w->cl1cbVerbTypes(0));
        Env::Click(w->cl1cbVerbTypes(2));
        QVERIFY(!VerbTypes[0] && !VerbTypes[2]);
        Env::Click(w->cl1bnMove(1));
        QCOMPARE(w->cl1lbVerbs(0)->ListCount(), 0);
        for (int v : Env::Verbs(w->cl1lbVerbs(1))) QCOMPARE(VerbList::Ending[std::size_t(v)], 1);
        const int erVerbs = w->cl1lbVerbs(1)->ListCount();
        QVERIFY(erVerbs > 10);
        Env::Type(w->vtEdit(23), QStringLiteral("  alpha "));
        Env::Click(w->cl1bnSave);
        QCOMPARE(Env::Rows(w->cl0lbLists), (QStringList{"alpha", "charlie"}));
        QCOMPARE(CustomListNo, 0);
        QCOMPARE(w->cl0lbLists->ListIndex(), 0);
        QCOMPARE(Env::ListVerbs(0).size(), erVerbs);

        // Edit Charlie: its verbs and its name come back; Return after a move asks.
        Env::ClickRow(w->cl0lbLists, 1);
        QCOMPARE(CustomListNo, 1);
        Env::Click(w->cl0bnTop(1));
        QCOMPARE(w->vtEdit(23)->Text(), QStringLiteral("charlie"));
        QCOMPARE(Env::Verbs(w->cl1lbVerbs(1)), (QList<int>{shown[0], shown[1]}));
        QVERIFY(!CustomChanges);
        Env::ClickRow(w->cl1lbVerbs(1), 0);
        Env::Click(w->cl1bnMove(2));
        QCOMPARE(w->cl1lbVerbs(1)->ListCount(), 1);
        env.answer = false;
        Env::Click(w->cl1bnCancel);
        QCOMPARE(w->ThisScreen, Screen::ListEditor);
        QCOMPARE(env.messages.last(),
                 QStringLiteral("Confirmation : Return without saving changes ?|Press 'O.K.' to return to the 'Manage "
                                "custom lists' screen without saving the changes.\r\rPress 'Cancel' to cancel the "
                                "return request"));
        QCOMPARE(w->cl1lbVerbs(1)->ListCount(), 1); // Cancel keeps the working set
        env.answer = true;
        Env::Click(w->cl1bnCancel);
        QCOMPARE(w->ThisScreen, Screen::CustomLists);
        QCOMPARE(Env::ListVerbs(1), (QList<int>{shown[0], shown[1]})); // Return stores nothing

        // A new list left unsaved: the manager comes back with the list
        // chosen before it, Charlie, not the first.
        QCOMPARE(CustomListNo, 1);
        Env::Click(w->cl0bnTop(0));
        QCOMPARE(CustomListNo, -1);
        Env::Click(w->cl1bnCancel);
        QCOMPARE(w->ThisScreen, Screen::CustomLists);
        QCOMPARE(CustomListNo, 1);
        QCOMPARE(w->cl0lbLists->ListIndex(), 1);

        // Copy Alpha: the checks in turn, then the copy under a new name.
        Env::ClickRow(w->cl0lbLists, 0);
        Env::Click(w->cl0bnTop(2));
        QCOMPARE(w->vtEdit(23)->Text(), QString());
        QCOMPARE(w->cl1lbVerbs(1)->ListCount(), erVerbs);
        QCOMPARE(CustomListNo, -1);
        env.messages.clear();
        QVERIFY(!w->cl1bnSave->Enabled());
        Env::Type(w->vtEdit(23), QStringLiteral("  ")); // any key turns Save on
        QVERIFY(w->cl1bnSave->Enabled());
        Env::Click(w->cl1bnSave);
        Env::Type(w->vtEdit(23), QStringLiteral("alpha"));
        Env::Click(w->cl1bnSave);
        QCOMPARE(env.messages,
                 (QStringList{"Error - No list name|Please enter a name for your custom list in the box provided.",
                              "Error - Duplicate list name|There is another list with this list name."}));
        QCOMPARE(w->ThisScreen, Screen::ListEditor);
        w->vtEdit(23)->SetText(QString());
        Env::Type(w->vtEdit(23), QStringLiteral("bravo"));
        Env::Click(w->cl1bnSave);
        QCOMPARE(Env::Rows(w->cl0lbLists), (QStringList{"alpha", "bravo", "charlie"}));
        QCOMPARE(w->cl0lbLists->ListIndex(), 1);
        QCOMPARE(Env::ListVerbs(1), Env::ListVerbs(0));

        // Delete Bravo: Cancel keeps it, O.K. removes it and Charlie moves up.
        env.messages.clear();
        env.answer = false;
        Env::Click(w->cl0bnTop(3));
        QCOMPARE(env.messages, QStringList{"Confirmation : Delete custom list : bravo ?|"});
        QCOMPARE(nCustomLists, 3);
        env.answer = true;
        Env::Click(w->cl0bnTop(3));
        QCOMPARE(Env::Rows(w->cl0lbLists), (QStringList{"alpha", "charlie"}));
        QCOMPARE(Env::ListVerbs(1), (QList<int>{shown[0], shown[1]}));
        QCOMPARE(w->cl0lbLists->ListIndex(), 0);

        // Charlie drives a verb test.
        Env::Click(w->TopBtn(0));
        Env::Click(w->vt0rbList(1));
        w->vt0pmCustomLists->SetListIndex(1);
        Env::Settle();
        QCOMPARE(CustomListNo, 1);
        Env::Click(w->vt0bnStart);
        QVERIFY2(w->ThisScreen == Screen::VerbTestOne || w->ThisScreen == Screen::VerbTestGrid, qPrintable(env.messages.join('\n')));
        for (int i = 0; i < VerbTestData::nVerbsInTest; ++i)
            QVERIFY(VerbTestData::Index[std::size_t(i)] == shown[0] || VerbTestData::Index[std::size_t(i)] == shown[1]);

        // ... and the lists survive a restart.
        QVERIFY(w->close());
        w = Env::Restart();
        QVERIFY(w);
        QCOMPARE(nCustomLists, 2);
        QCOMPARE(CustomListNames[1], QStringLiteral("charlie"));
        QCOMPARE(Env::ListVerbs(1), (QList<int>{shown[0], shown[1]}));
    }

    void editCopyAndDeleteNeedASelectedList()
    {
        WndMain* w = env.Open({"alpha", "bravo"});
        QVERIFY(w);
        Env::Manager(w);
        QCOMPARE(w->cl0lbLists->ListIndex(), 0);
        // A selection cleared behind the page's back: the actions do nothing.
        w->cl0lbLists->SetListIndex(-1);
        for (int i = 1; i <= 3; ++i) {
            w->cl0bnTop_Action(i);
            QCOMPARE(w->ThisScreen, Screen::CustomLists);
        }
        QVERIFY(env.messages.isEmpty());
        QCOMPARE(nCustomLists, 2);
        // A learner's click on the list cannot clear it.
        Env::ClickRow(w->cl0lbLists, 1);
        Env::ClickRow(w->cl0lbLists, 1, Qt::ControlModifier);
        QCOMPARE(w->cl0lbLists->ListIndex(), 1);
    }

    void storedListNumberOutsideTheListsSelectsRowZero()
    {
        for (int stored : {-1, 7}) {
            WndMain* w = env.Open({"alpha", "bravo"});
            QVERIFY(w);
            CustomListNo = stored;
            Env::Manager(w);
            QCOMPARE(CustomListNo, 0);
            QCOMPARE(w->cl0lbLists->ListIndex(), 0);
        }
    }

    void aSettingsFileWithFreeSlotsBetweenListsLosesNone()
    {
        WndMain* w = env.Open({"delta", "", "bravo", "   ", "alpha"});
        QVERIFY(w);
        QCOMPARE(nCustomLists, 3);
        Env::Manager(w);
        QCOMPARE(Env::Rows(w->cl0lbLists), (QStringList{"alpha", "bravo", "delta"}));
        QCOMPARE(Env::ListVerbs(0), QList<int>{24});
        QCOMPARE(Env::ListVerbs(2), QList<int>{20});
        QCOMPARE(w->cl0lbLists->ListIndex(), CustomListNo);
    }

    void everyShownRowOfTheVerbListsTakesClicks()
    {
        WndMain* w = env.Open({"alpha"});
        QVERIFY(w);
        Env::Manager(w);
        Env::Click(w->cl0bnTop(2));
        for (int i = 0; i < w->cl1lbVerbs.Count; ++i) {
            Listbox* box = w->cl1lbVerbs(i);
            for (int row = 0; row < box->ListCount(); ++row) {
                const QRect r = box->visualRect(box->model()->index(row, 0));
                if (!box->viewport()->rect().contains(r.center())) break;
                const QPoint p = box->viewport()->mapTo(w, r.center());
                QVERIFY2(w->childAt(p) == box->viewport(), qPrintable(QStringLiteral("list %1 row %2 is covered by %3").arg(i).arg(row).arg(w->childAt(p)->objectName())));
            }
        }
    }

    void aFullTableTakesNoNewList()
    {
        QStringList names;
        for (int s = 0; s < 100; ++s) names << QStringLiteral("List %1").arg(s, 3, 10, QLatin1Char('0'));
        WndMain* w = env.Open(names);
        QVERIFY(w);
        Env::Manager(w);
        QVERIFY(w->cl0bnTop(0)->Enabled());
        QVERIFY(w->cl0bnTop(2)->Enabled());

        // The 101st list fills the table: Add and Copy wait for a delete.
        Env::Click(w->cl0bnTop(0));
        Env::Click(w->cl1bnMove(0));
        Env::Type(w->vtEdit(23), QStringLiteral("last"));
        Env::Click(w->cl1bnSave);
        QCOMPARE(nCustomLists, 101);
        QVERIFY(!w->cl0bnTop(0)->Enabled());
        QVERIFY(w->cl0bnTop(1)->Enabled());
        QVERIFY(!w->cl0bnTop(2)->Enabled());
        QVERIFY(w->cl0bnTop(3)->Enabled());
        w->cl0bnTop_Action(0);
        QCOMPARE(w->ThisScreen, Screen::CustomLists);

        // Editing a list still saves in its own slot.
        Env::Click(w->cl0bnTop(1));
        Env::Click(w->cl1bnMove(0));
        Env::Click(w->cl1bnSave);
        QCOMPARE(w->ThisScreen, Screen::CustomLists);
        QCOMPARE(nCustomLists, 101);

        // A list added while another run of the page filled the last slot is refused.
        Env::Click(w->cl0bnTop(3));
        Env::Click(w->cl0bnTop(0));
        Env::Click(w->cl1bnMove(0));
        Env::Type(w->vtEdit(23), QStringLiteral("extra"));
        CustomListNames[100] = QStringLiteral("zzz");
        nCustomLists = 101;
        env.messages.clear();
        Env::Click(w->cl1bnSave);
        QCOMPARE(env.messages, QStringList{"Error - Too many lists|There is no room for another custom list. "
                                           "Please delete a list first."});
        QCOMPARE(w->ThisScreen, Screen::ListEditor);
        QCOMPARE(CustomListNames[100], QStringLiteral("zzz"));
    }

    void moveButtonsFollowTheActiveListAfterEveryRefill()
    {
        WndMain* w = env.Open({"alpha"});
        QVERIFY(w);
        Env::Manager(w);
        Env::Click(w->cl0bnTop(1));
        QVERIFY(w->cl1bnMove(0)->Enabled());
        QVERIFY(!w->cl1bnMove(2)->Enabled());

        // All in: the right list is active, its "Selected" button on.
        Env::Click(w->cl1bnMove(1));
        QCOMPARE(w->ListIdx, 1);
        QCOMPARE(w->cl1lbVerbs(1)->ListIndex(), 0);
        QVERIFY(w->cl1bnMove(2)->Enabled());
        QVERIFY(!w->cl1bnMove(0)->Enabled());
        // Moving selected verbs out keeps the right list active; the focus
        // never left it, yet its button must come back on after the refill.
        for (int k = 0; k < 3; ++k) {
            Env::ClickRow(w->cl1lbVerbs(1), 2);
            const int before = w->cl1lbVerbs(1)->ListCount();
            Env::Click(w->cl1bnMove(2));
            QCOMPARE(w->cl1lbVerbs(1)->ListCount(), before - 1);
            QCOMPARE(w->cl1lbVerbs(1)->ListIndex(), 2);
            QVERIFY2(w->cl1bnMove(2)->Enabled(), "the right list's Selected button after a refill");
        }
        // All out: the left list takes over with row 0.
        Env::Click(w->cl1bnMove(3));
        QCOMPARE(w->ListIdx, 0);
        QCOMPARE(w->cl1lbVerbs(1)->ListCount(), 0);
        QCOMPARE(w->cl1lbVerbs(0)->ListIndex(), 0);
        QVERIFY(w->cl1bnMove(0)->Enabled());
        QVERIFY(!w->cl1bnMove(2)->Enabled());
        QVERIFY(!w->cl1bnMove(3)->Enabled());
        // Clicking a list hands the "Selected" buttons to it.
        Env::Click(w->cl1bnMove(1));
        Env::ClickRow(w->cl1lbVerbs(1), 0);
        w->cl1lbVerbs_GotFocus(1);
        QVERIFY(w->cl1bnMove(2)->Enabled());
        QVERIFY(!w->cl1bnMove(0)->Enabled());
    }

    void theFilterChangesOnlyTheVerbsToChoose()
    {
        WndMain* w = env.Open({"alpha"});
        QVERIFY(w);
        Env::Manager(w);
        Env::Click(w->cl0bnTop(1));
        const QList<int> inList = Env::Verbs(w->cl1lbVerbs(1));
        QCOMPARE(inList, QList<int>{20});
        for (int i : {0, 1, 2}) Env::Click(w->cl1cbVerbTypes(i));
        QCOMPARE(w->cl1lbVerbs(0)->ListCount(), 0);
        QCOMPARE(w->cl1Text(0)->Text(), QStringLiteral("Verbs to choose : 0"));
        QCOMPARE(Env::Verbs(w->cl1lbVerbs(1)), inList);
        QVERIFY(!w->cl1bnSave->Enabled());
        QVERIFY(!CustomChanges);
        // Only reflexive -ir verbs: -ír counts as -ir.
        Env::Click(w->cl1cbVerbTypes(2));
        Env::Click(w->cl1cbVerbTypes(10));
        for (int v : Env::Verbs(w->cl1lbVerbs(0))) {
            QVERIFY(VerbList::Ending[std::size_t(v)] >= 2);
            QVERIFY(VerbList::Reflexive[std::size_t(v)]);
        }
        QCOMPARE(w->cl1lbVerbs(0)->ListIndex(), w->cl1lbVerbs(0)->ListCount() > 0 ? 0 : -1);
        // The setup page shows the same verb types.
        env.answer = true;
        Env::Click(w->TopBtn(0));
        QVERIFY(!w->vt0cbVerbTypes(0)->Value());
        QVERIFY(w->vt0cbVerbTypes(2)->Value());
        QVERIFY(!w->vt0cbVerbTypes(10)->Value());
    }

    // A name other than the one the list was opened with is an unsaved
    // change like a moved verb: a refresh keeps Save on, and every way out
    // (the top bar, closing the window, Return) asks first.
    void aTypedNameIsAnUnsavedChange()
    {
        struct Way {
            const char* question;
            std::function<void(WndMain*)> leave;
        };
        const Way ways[] = {
            {"Confirmation : Move screen without saving changes ?|", [](WndMain* w) { Env::Click(w->TopBtn(6)); }},
            {"Confirmation : Exit program without saving changes ?|",
             [](WndMain* w) {
                 w->close();
                 Env::Settle();
             }},
            {"Confirmation : Return without saving changes ?|", [](WndMain* w) { Env::Click(w->cl1bnCancel); }},
        };
        for (const Way& way : ways) {
            WndMain* w = env.Open({"alpha", "beta"});
            QVERIFY(w);
            Env::Manager(w);
            Env::ClickRow(w->cl0lbLists, 1);
            Env::Click(w->cl0bnTop(1));
            QCOMPARE(w->vtEdit(23)->Text(), QStringLiteral("beta"));
            QVERIFY2(!w->cl1bnSave->Enabled(), "nothing to save yet");
            w->vtEdit(23)->selectAll();
            Env::Type(w->vtEdit(23), QStringLiteral("espa'nol"));
            QCOMPARE(w->vtEdit(23)->Text(), QStringLiteral("español"));
            QVERIFY(w->cl1bnSave->Enabled());
            Env::ResizeTo(w, 900, 628);
            QVERIFY2(w->cl1bnSave->Enabled(), "a refresh keeps Save on for the new name");

            env.messages.clear();
            env.answer = false;
            way.leave(w);
            QCOMPARE(env.messages.size(), 1);
            QVERIFY2(env.messages.last().startsWith(way.question), qPrintable(env.messages.last()));
            QCOMPARE(w->ThisScreen, Screen::ListEditor);
            QVERIFY(w->isVisible());
            QCOMPARE(w->vtEdit(23)->Text(), QStringLiteral("español"));

            // The name typed back as it was is no change at all.
            w->vtEdit(23)->selectAll();
            Env::Type(w->vtEdit(23), QStringLiteral("beta "));
            env.messages.clear();
            Env::Click(w->cl1bnCancel);
            QCOMPARE(w->ThisScreen, Screen::CustomLists);
            QVERIFY(env.messages.isEmpty());
            QCOMPARE(CustomListNames[1], QStringLiteral("beta"));
        }

        // A new list's name alone is work too.
        WndMain* w = env.Open();
        QVERIFY(w);
        Env::Manager(w);
        Env::Click(w->cl0bnTop(0));
        Env::Type(w->vtEdit(23), QStringLiteral("nuevos"));
        env.answer = true;
        env.messages.clear();
        Env::Click(w->TopBtn(6));
        QCOMPARE(env.messages.size(), 1);
        QCOMPARE(w->ThisScreen, Screen::Options);
        QCOMPARE(nCustomLists, 0);
    }

    // Lists saved in the order of character codes stand as a Spanish reader
    // expects from the start, on the manager page and in both pop-ups, and
    // the chosen list goes with its name.
    void listsSortAsASpanishReaderExpects()
    {
        writeSorted();
        WndMain* w = env.Restart();
        QVERIFY(w);
        Env::Settle();
        const QStringList expected{"alpha", QString::fromUtf8("Árboles"), QString::fromUtf8("básicos"), "zeta"};
        QCOMPARE(CustomListNo, 1);
        QStringList setup;
        for (int r = 0; r < w->vt0pmCustomLists->ListCount(); ++r) setup << w->vt0pmCustomLists->List(r);
        QCOMPARE(setup, expected);
        QCOMPARE(w->vt0pmCustomLists->Text(), QString::fromUtf8("Árboles"));
        QCOMPARE(Env::ListVerbs(1), QList<int>{23});
        Env::Click(w->TopBtn(2));
        QStringList conj;
        for (int r = 0; r < w->cn0pmCustomLists->ListCount(); ++r) conj << w->cn0pmCustomLists->List(r);
        QCOMPARE(conj, expected);
        Env::Manager(w);
        QCOMPARE(Env::Rows(w->cl0lbLists), expected);
        QCOMPARE(w->cl0lbLists->ListIndex(), 1);
    }

    void leavingWithUnsavedVerbsAsksFirst()
    {
        WndMain* w = env.Open();
        QVERIFY(w);
        Env::Manager(w);
        Env::Click(w->cl0bnTop(0));
        Env::Click(w->cl1bnMove(0));
        env.answer = false;
        Env::Click(w->TopBtn(6));
        QCOMPARE(w->ThisScreen, Screen::ListEditor);
        QVERIFY(env.messages.last().startsWith("Confirmation : Move screen without saving changes ?|"));
        w->close();
        Env::Settle();
        QVERIFY(w->isVisible());
        QVERIFY(env.messages.last().startsWith("Confirmation : Exit program without saving changes ?|"));
        QCOMPARE(w->cl1lbVerbs(1)->ListCount(), 1);
        env.answer = true;
        Env::Click(w->TopBtn(6));
        QCOMPARE(w->ThisScreen, Screen::Options);
        QCOMPARE(nCustomLists, 0);
    }

    void controlsGrowWithTheTextSize()
    {
        WndMain* w = env.Open({"alpha"});
        QVERIFY(w);
        Env::ResizeTo(w, 1400, 1000);
        MainFont = 22;
        Env::Manager(w);
        const int th = QFontMetrics(w->cl0bnTop(0)->font()).height();
        QVERIFY(w->cl0bnTop(0)->Height() >= th);
        QCOMPARE(w->cl0lbLists->verticalHeader()->defaultSectionSize(), th + 6);
        Env::Click(w->cl0bnTop(1));
        for (PushButton* b : {w->cl1bnSave, w->cl1bnCancel}) {
            QVERIFY2(b->Height() > 20, "Return and Save grow with their text");
            QVERIFY(b->Height() >= QFontMetrics(b->font()).height() + 4);
            QVERIFY(b->Width() > QFontMetrics(b->font()).horizontalAdvance(b->Caption()));
        }
        QVERIFY(w->vtEdit(23)->Width() >= QFontMetrics(w->vtEdit(23)->font()).horizontalAdvance("1234567890123456789012345"));
        Env::SaveShot(static_cast<QWidget*>(w), QStringLiteral("customlists-editor-font22"));
    }

    // Every verb may stand in either list: each infinitive and English is
    // shown whole, and both lists stay inside their box, at the smallest
    // window and at a large one with the largest text.
    void everyVerbShowsWholeInTheEditorLists()
    {
        WndMain* w = env.Open({"alpha"});
        QVERIFY(w);
        for (int size : {14, 22}) {
            if (size == 22) {
                Env::ResizeTo(w, 1400, 1000);
                MainFont = 22;
            }
            Env::Manager(w);
            Env::Click(w->cl0bnTop(1));
            QCOMPARE(w->ThisScreen, Screen::ListEditor);
            // Every verb but the list's own is offered.
            QCOMPARE(w->cl1lbVerbs(0)->ListCount(), VerbList::nVerbs - 1);
            const QStringList faults = FitCheck::ControlFaults(w->Pages->currentWidget(), QString::number(size));
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
            Env::Click(w->cl1bnCancel);
        }
    }
};

WINDOW_TEST_MAIN(CustomListPagesTest)
#include "pages_test.moc"
