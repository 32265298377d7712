// The list store on the settings arrays: Save's checks in their order,
// storing, deleting, the sort that keeps the lists compact, the full table,
// and lists that come back from the settings file.

#include "ui/pages/customlists/CustomListStore.h"

#include "settings/Preferences.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Preferences;
using CustomListStore::SaveError;

namespace {

// Every list empty; each test puts in the lists it needs. A list is known
// by its name and by one verb that only it holds.
struct Lists : ::testing::Test {
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }

    static void Clear()
    {
        CustomListNames.fill(QString());
        for (auto& l : CustomLists) l.fill(false);
        nCustomLists = 0;
        CustomListNo = 0;
    }

    // Fills slots 0.. in order with these names, slot s holding verb 10 + s.
    static void Put(const std::vector<QString>& names)
    {
        for (std::size_t s = 0; s < names.size(); ++s) {
            CustomListNames[s] = names[s];
            CustomLists[s][10 + s] = true;
        }
        nCustomLists = 0;
        for (const QString& n : CustomListNames)
            if (!n.trimmed().isEmpty()) ++nCustomLists;
    }

    // The names of slots 0..n - 1 and the verbs (10 + former slot) each holds.
    static std::vector<QString> Names()
    {
        return std::vector<QString>(CustomListNames.begin(), CustomListNames.begin() + nCustomLists);
    }
    static std::vector<int> Marks()
    {
        std::vector<int> marks;
        for (int s = 0; s < nCustomLists; ++s) {
            int mark = -1;
            for (int v = 0; v < CustomListWidth; ++v)
                if (CustomLists[s][v]) mark = v;
            marks.push_back(mark);
        }
        return marks;
    }
    static void Fill(int count)
    {
        for (int s = 0; s < count; ++s) CustomListNames[s] = QStringLiteral("List %1").arg(s, 3, 10, QLatin1Char('0'));
        nCustomLists = count;
    }
};

} // namespace

TEST_F(Lists, SaveChecksRunInOrderAndTheFirstFailureWins)
{
    struct Case {
        const char* what;
        QString name;
        bool hasVerbs;
        int ownSlot;
        SaveError expected;
    };
    const std::vector<Case> cases = {
        {"blank name and no verbs: only the name", "", false, -1, SaveError::NoName},
        {"spaces only", "    ", true, -1, SaveError::NoName},
        {"duplicate and no verbs: only the duplicate", "Bravo", false, -1, SaveError::DuplicateName},
        {"duplicate after trimming", "  Bravo ", true, -1, SaveError::DuplicateName},
        {"copy saved under the copied name", "Alpha", true, -1, SaveError::DuplicateName},
        {"edited list under its own name", "Alpha", true, 0, SaveError::None},
        {"edited list under another list's name", "Bravo", true, 0, SaveError::DuplicateName},
        {"no verbs", "Delta", false, -1, SaveError::NoVerbs},
        {"case differs: another name", "alpha", true, -1, SaveError::None},
        {"accent differs: another name", QStringLiteral("Alphá"), true, -1, SaveError::None},
        {"a new name", "Delta", true, -1, SaveError::None},
    };
    Put({"Alpha", "Bravo", "Charlie"});
    for (const Case& c : cases)
        EXPECT_EQ(CustomListStore::CheckSave(c.name, c.hasVerbs, c.ownSlot), c.expected) << c.what;
}

TEST_F(Lists, EveryRefusalHasItsMessage)
{
    for (SaveError e : {SaveError::NoName, SaveError::DuplicateName, SaveError::NoVerbs, SaveError::TooManyLists}) {
        const CustomListStore::Message m = CustomListStore::MessageFor(e);
        EXPECT_TRUE(m.message.startsWith(QStringLiteral("Error - "))) << m.message.toStdString();
        EXPECT_FALSE(m.explanation.isEmpty());
    }
    EXPECT_EQ(CustomListStore::MessageFor(SaveError::TooManyLists).message, QStringLiteral("Error - Too many lists"));
}

TEST_F(Lists, ANewListIsStoredTrimmedSortedAndFollowed)
{
    Put({"Bravo", "Charlie"});
    std::vector<bool> chosen(702, false);
    chosen[3] = chosen[701] = true;
    std::unique_ptr<bool[]> flags(new bool[702]);
    for (int v = 0; v < 702; ++v) flags[v] = chosen[std::size_t(v)];

    const int slot = CustomListStore::Store(QStringLiteral("  Alpha "), flags.get(), 702, -1);

    EXPECT_EQ(slot, 0) << "the saved list is where the sort put it, not the slot it was stored in";
    EXPECT_EQ(Names(), (std::vector<QString>{"Alpha", "Bravo", "Charlie"}));
    EXPECT_TRUE(CustomLists[0][3]);
    EXPECT_TRUE(CustomLists[0][701]) << "verbs past 700 belong to a list too";
    EXPECT_EQ(Marks()[1], 10);
    EXPECT_EQ(Marks()[2], 11);
}

TEST_F(Lists, AnEditedListKeepsItsSlotAndLosesItsOldVerbs)
{
    Put({"Alpha", "Bravo"});
    CustomLists[1][500] = true;
    bool flags[702] = {};
    flags[7] = true;
    const int slot = CustomListStore::Store(QStringLiteral("Aardvark"), flags, 702, 1);
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(Names(), (std::vector<QString>{"Aardvark", "Alpha"}));
    EXPECT_TRUE(CustomLists[0][7]);
    EXPECT_FALSE(CustomLists[0][11]);
    EXPECT_FALSE(CustomLists[0][500]);
    EXPECT_EQ(nCustomLists, 2);
}

TEST_F(Lists, SortKeepsEveryListOnceAndInNameOrder)
{
    struct Case {
        const char* what;
        std::vector<QString> before;
        std::vector<QString> after;
        std::vector<int> marks; // 10 + the former slot of each list
    };
    const std::vector<Case> cases = {
        {"three out of order", {"Charlie", "Alpha", "Bravo"}, {"Alpha", "Bravo", "Charlie"}, {11, 12, 10}},
        {"a free slot between used ones", {"Bravo", "", "Alpha"}, {"Alpha", "Bravo"}, {12, 10}},
        {"a name of spaces is a free slot", {"Bravo", "   ", "Alpha"}, {"Alpha", "Bravo"}, {12, 10}},
        {"odd first characters are kept", {"\tTab", "Zed", "\x01"
                                                           "One"},
         {"\x01"
          "One",
          "\tTab", "Zed"},
         {12, 10, 11}},
        {"equal names keep their order", {"Same", "Other", "Same"}, {"Other", "Same", "Same"}, {11, 10, 12}},
        {"case comes after the letters", {"beta", "Alpha", "alpha"}, {"Alpha", "alpha", "beta"}, {11, 12, 10}},
        {"an accented first letter sorts with its letter",
         {"zeta", QString::fromUtf8("árboles"), "alpha", QString::fromUtf8("básicos")},
         {"alpha", QString::fromUtf8("árboles"), QString::fromUtf8("básicos"), "zeta"},
         {12, 11, 13, 10}},
    };
    for (const Case& c : cases) {
        Clear();
        Put(c.before);
        CustomListStore::Sort();
        EXPECT_EQ(Names(), c.after) << c.what;
        EXPECT_EQ(Marks(), c.marks) << c.what;
        for (int s = nCustomLists; s < CustomListSlots; ++s) {
            EXPECT_TRUE(CustomListNames[s].isEmpty()) << c.what << " slot " << s;
            EXPECT_FALSE(CustomLists[s][10] || CustomLists[s][11] || CustomLists[s][12]) << c.what << " slot " << s;
        }
    }
}

// Names compare as a Spanish reader orders them; only equal names compare
// equal, so the duplicate check still refuses nothing but the same name.
TEST_F(Lists, NamesCompareInSpanishOrder)
{
    struct Case {
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"alpha", "\xC3\xA1rboles"},          // á sorts with a ...
        {"\xC3\xA1rboles", "b\xC3\xA1sicos"}, // ... and before b
        {"\xC3\xA9poca", "Zorro"},            // é with e, case aside
        {"nube", "\xC3\xB1"
                 "and\xC3\xBA"}, // ñ after every n ...
        {"nzzz", "\xC3\x91u"},   // ... in either case
        {"\xC3\xB1"
         "and\xC3\xBA",
         "oso"},                   // ... and before o
        {"arbol", "\xC3\xA1rbol"}, // the accent breaks a tie
        {"Arbol", "\xC3\xA1rbol"}, // before the case does
        {"Arbol", "arbol"},
        {"ping\xC3\xBCino", "pinguinos"}, // ü is a u
    };
    for (const Case& c : cases) {
        const QString a = QString::fromUtf8(c.before);
        const QString b = QString::fromUtf8(c.after);
        EXPECT_LT(CustomListStore::CompareNames(a, b), 0) << c.before << " / " << c.after;
        EXPECT_GT(CustomListStore::CompareNames(b, a), 0) << c.before << " / " << c.after;
    }
    EXPECT_EQ(CustomListStore::CompareNames(QStringLiteral("  Mis verbos "), QStringLiteral("Mis verbos")), 0);

    Put({QStringLiteral("Arbol")});
    EXPECT_EQ(CustomListStore::CheckSave(QStringLiteral("arbol"), true, -1), SaveError::None);
    EXPECT_EQ(CustomListStore::CheckSave(QString::fromUtf8("\xC3\x81rbol"), true, -1), SaveError::None);
    EXPECT_EQ(CustomListStore::CheckSave(QStringLiteral(" Arbol "), true, -1), SaveError::DuplicateName);
}

TEST_F(Lists, SortFollowsOneList)
{
    Put({"Charlie", "Alpha", "Bravo"});
    EXPECT_EQ(CustomListStore::Sort(0), 2);
    EXPECT_EQ(CustomListStore::Sort(1), 1);
    EXPECT_EQ(CustomListStore::Sort(5), -1) << "a free slot has no list to follow";
}

TEST_F(Lists, DeleteMovesTheLaterListsUpWithTheirVerbs)
{
    Put({"Alpha", "Bravo", "Charlie", "Delta"});
    EXPECT_TRUE(CustomListStore::Delete(1));
    EXPECT_EQ(Names(), (std::vector<QString>{"Alpha", "Charlie", "Delta"}));
    EXPECT_EQ(Marks(), (std::vector<int>{10, 12, 13}));
    EXPECT_FALSE(CustomLists[3][13]);

    Clear();
    Put({"Only"});
    EXPECT_TRUE(CustomListStore::Delete(0));
    EXPECT_EQ(nCustomLists, 0);
    EXPECT_FALSE(CustomListStore::Delete(0)) << "no list in a free slot";
    EXPECT_FALSE(CustomListStore::Delete(-1));
    EXPECT_FALSE(CustomListStore::Delete(CustomListSlots));
}

TEST_F(Lists, AFullTableTakesNoNewList)
{
    Fill(CustomListSlots);
    EXPECT_FALSE(CustomListStore::HasRoom());
    EXPECT_EQ(CustomListStore::CheckSave(QStringLiteral("One more"), true, -1), SaveError::TooManyLists);
    EXPECT_EQ(CustomListStore::CheckSave(QStringLiteral("List 005"), true, 5), SaveError::None)
        << "an edited list needs no new slot";
    bool flags[702] = {};
    flags[1] = true;
    EXPECT_EQ(CustomListStore::Store(QStringLiteral("One more"), flags, 702, -1), -1);
    EXPECT_EQ(nCustomLists, CustomListSlots);
    EXPECT_EQ(CustomListNames[100], QStringLiteral("List 100")) << "nothing written past the table";

    CustomListStore::Delete(3);
    EXPECT_TRUE(CustomListStore::HasRoom());
    EXPECT_EQ(CustomListStore::CheckSave(QStringLiteral("One more"), true, -1), SaveError::None);
}

TEST_F(Lists, LoadCopiesOneListOrClears)
{
    Put({"Alpha", "Bravo"});
    CustomLists[1][701] = true;
    bool chosen[702];
    std::fill(std::begin(chosen), std::end(chosen), true);
    CustomListStore::Load(1, chosen, 702);
    std::vector<int> in;
    for (int v = 0; v < 702; ++v)
        if (chosen[v]) in.push_back(v);
    EXPECT_EQ(in, (std::vector<int>{11, 701}));
    CustomListStore::Load(-1, chosen, 702);
    EXPECT_TRUE(std::none_of(std::begin(chosen), std::end(chosen), [](bool b) { return b; }));
}

TEST_F(Lists, SavedListsComeBackFromTheSettingsFile)
{
    QTemporaryDir home;
    SetHomeFolder(home.path());
    SetWindowGeometrySource({});
    Put({"Bravo", "Alpha"});
    bool flags[702] = {};
    flags[0] = flags[700] = flags[701] = true;
    CustomListNo = CustomListStore::Store(QStringLiteral("Charlie"), flags, 702, -1);
    ProgramOK = true;
    WritePreferences();
    ProgramOK = false;

    const auto names = CustomListNames;
    const auto lists = CustomLists;
    Clear();
    ReadPreferences();
    EXPECT_EQ(nCustomLists, 3);
    EXPECT_EQ(CustomListNo, 2);
    EXPECT_EQ(CustomListNames, names);
    EXPECT_TRUE(CustomLists == lists);
    EXPECT_TRUE(CustomLists[2][701]);
    SetHomeFolder(QString());
}

// An edit is saved as a change to the list as the editor opened it
// ("beta", verb 11). Where a save joined another version of it from the
// settings file meanwhile (verb 60 added there), both are kept: the edit
// under the name typed, the other under its own name where the edit took
// another, else "beta (2)"; where the edit is that version, or the list
// was not changed meanwhile, there is one list.
TEST_F(Lists, AnEditOfAListChangedMeanwhileKeepsBothVersions)
{
    struct Case {
        const char* what;
        std::vector<int> meanwhile; // beta's verbs when the edit is saved
        const char* typed;
        std::vector<int> edit;
        std::vector<QString> names; // in order after the save
        QString second;
    };
    const Case cases[] = {
        {"not changed meanwhile", {11}, "beta", {11, 50}, {"alfa", "beta"}, ""},
        {"changed meanwhile", {11, 60}, "beta", {11, 50}, {"alfa", "beta", "beta (2)"}, "beta (2)"},
        {"changed meanwhile as the edit", {11, 50}, "beta", {11, 50}, {"alfa", "beta"}, ""},
        {"changed meanwhile, renamed", {11, 60}, "gamma", {11, 50}, {"alfa", "beta", "gamma"}, "beta"},
        {"changed meanwhile, only renamed", {11, 60}, "gamma", {11}, {"alfa", "beta", "gamma"}, "beta"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        Put({QStringLiteral("alfa"), QStringLiteral("beta")});
        CustomListStore::Open(1);
        CustomLists[1].fill(false);
        for (int v : c.meanwhile) CustomLists[1][std::size_t(v)] = true;
        bool chosen[CustomListWidth] = {};
        for (int v : c.edit) chosen[v] = true;
        const int own = CustomListStore::OpenedSlot();
        ASSERT_EQ(own, 1);
        QString second;
        const int slot = CustomListStore::StoreEdited(QString::fromUtf8(c.typed), chosen, CustomListWidth, own, second);
        EXPECT_EQ(Names(), c.names);
        EXPECT_EQ(second, c.second);
        ASSERT_GE(slot, 0);
        EXPECT_EQ(CustomListNames[std::size_t(slot)], QString::fromUtf8(c.typed));
        for (int v = 0; v < CustomListWidth; ++v)
            EXPECT_EQ(CustomLists[std::size_t(slot)][std::size_t(v)], chosen[v]) << "verb " << v;
        if (!c.second.isEmpty()) {
            const auto at = std::find(CustomListNames.begin(), CustomListNames.end(), c.second);
            ASSERT_NE(at, CustomListNames.end());
            EXPECT_TRUE((*(CustomLists.begin() + (at - CustomListNames.begin())))[60]) << "the other version whole";
        }
    }
}

// The list the editor opened is found by name wherever a save moved it,
// and not at all where the file deleted it (the edit is then a new list);
// with no room for a second version, nothing is stored.
TEST_F(Lists, TheOpenedListIsFoundByNameAndNeedsRoomForASecondVersion)
{
    Put({QStringLiteral("alfa"), QStringLiteral("beta")});
    CustomListStore::Open(1);
    CustomListNames[2] = QStringLiteral("aaa");
    CustomListStore::Sort();
    EXPECT_EQ(CustomListStore::OpenedSlot(), 2);
    CustomListStore::Delete(2);
    EXPECT_EQ(CustomListStore::OpenedSlot(), -1);
    CustomListStore::Open(-1);
    EXPECT_EQ(CustomListStore::OpenedSlot(), -1) << "a new list";

    Clear();
    Fill(CustomListSlots);
    CustomListStore::Open(5);
    CustomLists[5][60] = true;
    bool chosen[CustomListWidth] = {};
    chosen[50] = true;
    QString second;
    EXPECT_EQ(CustomListStore::StoreEdited(QStringLiteral("List 005"), chosen, CustomListWidth, 5, second), -1);
    EXPECT_TRUE(CustomLists[5][60] && !CustomLists[5][50]) << "nothing stored";
    EXPECT_TRUE(second.isEmpty());
}

// A new list or a copy is edited with no list chosen. Where the editor is
// left without a save, the list chosen as it opened is chosen again, by its
// name, wherever a list kept at the session's end moved it; a list saved is
// chosen itself.
TEST_F(Lists, TheChoiceComesBackWhereTheEditorIsLeftUnsaved)
{
    struct Case {
        const char* what;
        int chosen;       // as the editor opens
        bool keptUnsaved; // the session's end keeps the list being edited
        int saved;        // the slot a save chose, -1 where none
        int expected;
    };
    const Case cases[] = {
        {"a new list left", 1, false, -1, 1},
        {"a copy kept at the session's end, sorted before the chosen list", 2, true, -1, 3},
        {"a list saved is chosen itself", 1, false, 0, 0},
        {"no list chosen as it opened", -1, false, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        Put({QStringLiteral("casa"), QStringLiteral("dedo"), QStringLiteral("eco")});
        CustomListStore::KeepChoice(c.chosen);
        CustomListNo = c.saved;
        if (c.keptUnsaved) {
            std::array<bool, CustomListWidth> verbs{};
            verbs[5] = true;
            QString keptAs;
            ASSERT_GE(CustomListStore::KeepUnsaved(QStringLiteral("ana"), verbs.data(), CustomListWidth, keptAs), 0);
        }
        CustomListStore::GiveChoiceBack();
        EXPECT_EQ(CustomListNo, c.expected);
    }
}
