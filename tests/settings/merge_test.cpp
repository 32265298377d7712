// Joining the settings file with a run when the file is not what the run
// last read or wrote: the three sides (the run then, the run now, the file
// now) as small settings of named lists, and what the merge keeps.
#include "settings/SettingsMerge.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

using namespace Preferences;

namespace {

// A side's lists, slot by slot: name and the verbs it holds ("" frees the slot).
struct ListAt {
    const char* name;
    std::vector<int> verbs;
};

std::unique_ptr<SavedSettings> Side(const std::vector<ListAt>& lists, int chosen = -1)
{
    auto s = std::make_unique<SavedSettings>();
    for (std::size_t k = 0; k < lists.size(); ++k) {
        s->CustomListNames[k] = QString::fromUtf8(lists[k].name);
        for (int v : lists[k].verbs)
            s->CustomLists[k][std::size_t(v)] = true;
    }
    s->CustomListNo = chosen;
    return s;
}

// The lists of a merged side by name, each with its verbs; and the names
// in slot order.
std::map<QString, std::vector<int>> ByName(const SavedSettings& s)
{
    std::map<QString, std::vector<int>> lists;
    for (std::size_t k = 0; k < CustomListSlots; ++k) {
        if (s.CustomListNames[k].trimmed().isEmpty()) continue;
        std::vector<int> verbs;
        for (std::size_t v = 0; v < CustomListWidth; ++v)
            if (s.CustomLists[k][v]) verbs.push_back(int(v));
        lists[s.CustomListNames[k]] = verbs;
    }
    return lists;
}

QStringList Slots(const SavedSettings& s)
{
    QStringList names;
    for (const QString& name : s.CustomListNames)
        names << name;
    while (!names.isEmpty() && names.last().isEmpty())
        names.removeLast();
    return names;
}

} // namespace

// Every way a list can stand on the three sides, one case each: the list
// this run changed wins, the file's wins where this run left it alone, a
// list changed on both sides is kept twice, a deletion stays unless the
// other side changed the list.
TEST(SettingsMerge, EachListGoesTheWayOfTheSideThatChangedIt)
{
    struct Case {
        const char* what;
        std::vector<ListAt> since, now, file;
        std::map<QString, std::vector<int>> kept;
        QStringList order; // this run's lists keep their slots, the file's fill free ones
        QStringList fromFile, removed, keptTwice, secondNames;
    };
    const Case cases[] = {
        {"changed nowhere", {{"alfa", {1}}}, {{"alfa", {1}}}, {{"alfa", {1}}}, {{"alfa", {1}}}, {"alfa"}, {}, {}, {}, {}},
        {"made here", {}, {{"alfa", {1}}}, {}, {{"alfa", {1}}}, {"alfa"}, {}, {}, {}, {}},
        {"made in the file (a backup put back)", {{"alfa", {1}}}, {{"alfa", {1}}}, {{"restaurada", {5}}, {"alfa", {1}}}, {{"alfa", {1}}, {"restaurada", {5}}}, {"alfa", "restaurada"}, {"restaurada"}, {}, {}, {}},
        {"changed here only", {{"alfa", {1}}}, {{"alfa", {2}}}, {{"alfa", {1}}}, {{"alfa", {2}}}, {"alfa"}, {}, {}, {}, {}},
        {"changed in the file only", {{"alfa", {1}}}, {{"alfa", {1}}}, {{"alfa", {3}}}, {{"alfa", {3}}}, {"alfa"}, {"alfa"}, {}, {}, {}},
        {"changed alike on both sides", {{"alfa", {1}}}, {{"alfa", {4}}}, {{"alfa", {4}}}, {{"alfa", {4}}}, {"alfa"}, {}, {}, {}, {}},
        {"changed on both sides", {{"alfa", {1}}}, {{"alfa", {2}}}, {{"alfa", {3}}}, {{"alfa", {2}}, {"alfa (2)", {3}}}, {"alfa", "alfa (2)"}, {}, {}, {"alfa"}, {"alfa (2)"}},
        {"made on both sides under one name (a file readable again)", {}, {{"alfa", {1}}}, {{"alfa", {1, 2, 3, 4, 5, 6, 7, 8}}, {"beta", {9}}}, {{"alfa", {1}}, {"alfa (2)", {1, 2, 3, 4, 5, 6, 7, 8}}, {"beta", {9}}}, {"alfa", "beta", "alfa (2)"}, {"beta"}, {}, {"alfa"}, {"alfa (2)"}},
        {"the second name taken too", {{"alfa (2)", {9}}}, {{"alfa (2)", {9}}, {"alfa", {1}}}, {{"alfa (2)", {9}}, {"alfa", {3}}}, {{"alfa", {1}}, {"alfa (2)", {9}}, {"alfa (3)", {3}}}, {"alfa (2)", "alfa", "alfa (3)"}, {}, {}, {"alfa"}, {"alfa (3)"}},
        {"deleted here", {{"alfa", {1}}, {"beta", {2}}}, {{"", {}}, {"beta", {2}}}, {{"alfa", {1}}, {"beta", {2}}}, {{"beta", {2}}}, {"", "beta"}, {}, {}, {}, {}},
        {"deleted here, changed in the file", {{"alfa", {1}}}, {}, {{"alfa", {6}}}, {{"alfa", {6}}}, {"alfa"}, {"alfa"}, {}, {}, {}},
        {"deleted in the file", {{"alfa", {1}}, {"beta", {2}}}, {{"alfa", {1}}, {"beta", {2}}}, {{"beta", {2}}}, {{"beta", {2}}}, {"", "beta"}, {}, {"alfa"}, {}, {}},
        {"deleted in the file, changed here", {{"alfa", {1}}}, {{"alfa", {7}}}, {}, {{"alfa", {7}}}, {"alfa"}, {}, {}, {}, {}},
        {"deleted on both sides", {{"alfa", {1}}}, {}, {}, {}, {}, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto out = std::make_unique<SavedSettings>();
        MergeReport report;
        ASSERT_TRUE(MergeWithFile(*Side(c.since), *Side(c.now), *Side(c.file), FileIs::Whole, *out, report));
        EXPECT_EQ(ByName(*out), c.kept);
        EXPECT_EQ(Slots(*out), c.order);
        EXPECT_EQ(report.fromFile, c.fromFile);
        EXPECT_EQ(report.removed, c.removed);
        EXPECT_EQ(report.keptTwice, c.keptTwice);
        EXPECT_EQ(report.secondNames, c.secondNames);
    }
}

// A damaged file was cut short: the lists it lacks were not deleted there.
TEST(SettingsMerge, AListCutOffADamagedFileIsNoDeletion)
{
    auto out = std::make_unique<SavedSettings>();
    MergeReport report;
    const auto since = Side({{"alfa", {1}}, {"beta", {2}}});
    ASSERT_TRUE(MergeWithFile(*since, *since, *Side({{"alfa", {1}}}), FileIs::Damaged, *out, report));
    EXPECT_EQ(ByName(*out), (std::map<QString, std::vector<int>>{{"alfa", {1}}, {"beta", {2}}}));
    EXPECT_TRUE(report.removed.isEmpty());
}

// Each setting this run changed keeps this run's value, every other takes
// the file's; the chosen list goes by name.
TEST(SettingsMerge, EachSettingGoesTheWayOfTheSideThatChangedIt)
{
    auto since = Side({{"alfa", {1}}, {"beta", {2}}}, 0);
    since->MainFont = 14;
    since->FormWidth = 900;
    since->nFreeWords = 15;
    auto now = std::make_unique<SavedSettings>(*since);
    now->MainFont = 18; // changed here
    auto file = std::make_unique<SavedSettings>(*since);
    file->FormWidth = 1000; // changed in the file
    file->nFreeWords = 20;
    file->MainFont = 16; // changed on both sides: this run's wins
    // The file holds its lists in another order and chose beta.
    file->CustomListNames[0] = QStringLiteral("beta");
    file->CustomListNames[1] = QStringLiteral("alfa");
    std::swap(file->CustomLists[0], file->CustomLists[1]);
    file->CustomListNo = 0;

    auto out = std::make_unique<SavedSettings>();
    MergeReport report;
    ASSERT_TRUE(MergeWithFile(*since, *now, *file, FileIs::Whole, *out, report));
    EXPECT_EQ(out->MainFont, 18);
    EXPECT_EQ(out->FormWidth, 1000);
    EXPECT_EQ(out->nFreeWords, 20);
    EXPECT_TRUE(report.settingsFromFile);
    // The file's value that gave way is noted, to be named.
    ASSERT_EQ(report.conflicts.size(), 1);
    EXPECT_EQ(report.conflicts[0].setting, Setting::TextSize);
    EXPECT_EQ(report.conflicts[0].kept, QStringLiteral("18"));
    EXPECT_EQ(report.conflicts[0].notKept, QStringLiteral("16"));
    EXPECT_EQ(out->CustomListNames[std::size_t(out->CustomListNo)], QStringLiteral("beta")) << "the file's choice";
    EXPECT_EQ(out->CustomListNames[0], now->CustomListNames[0]) << "this run's own choice stays in its slot";

    now->CustomListNo = 1; // this run chose beta itself, the file alfa
    file->CustomListNo = 1;
    ASSERT_TRUE(MergeWithFile(*since, *now, *file, FileIs::Whole, *out, report));
    EXPECT_EQ(out->CustomListNames[std::size_t(out->CustomListNo)], QStringLiteral("beta")) << "this run's choice";
}

// A selection of several boxes goes box by box: each box this run ticked
// or unticked takes its state, every other box keeps the file's. Where
// that would leave no box ticked, though each side has one, this run's
// whole selection is kept: nothing to practise is no one's choice.
TEST(SettingsMerge, EachSelectionGoesBoxByBox)
{
    using Selection = std::vector<int>; // the boxes ticked
    struct Case {
        const char* what;
        Selection since, now, file, merged;
    };
    const Case cases[] = {
        {"each side unticked one of two", {0, 1}, {0}, {1}, {0}},
        {"each side ticked another box", {0}, {0, 2}, {0, 3}, {0, 2, 3}},
        {"one unticked here, another ticked there", {0, 1}, {1}, {0, 1, 2}, {1, 2}},
        {"one ticked here, the file's others kept", {0}, {0, 1}, {2, 3}, {1, 2, 3}},
        {"changed here only", {0, 1}, {1}, {0, 1}, {1}},
        {"changed in the file only", {0, 1}, {0, 1}, {1, 2}, {1, 2}},
        {"ticked alike on both sides", {0}, {0, 1}, {0, 1}, {0, 1}},
    };
    // Each multi-box choice of the settings, with the boxes it has.
    struct Field {
        const char* name;
        std::function<std::vector<bool*>(SavedSettings&)> boxes;
    };
    auto boxesOf = [](auto member) {
        return [member](SavedSettings& s) {
            std::vector<bool*> b;
            for (bool& box : s.*member)
                b.push_back(&box);
            return b;
        };
    };
    const Field fields[] = {
        {"tense groups", boxesOf(&SavedSettings::TenseGroups)},
        {"tenses", boxesOf(&SavedSettings::Tenses)},
        {"pronouns", boxesOf(&SavedSettings::Pronouns)},
        {"verb types", boxesOf(&SavedSettings::VerbTypes)},
        {"first verbs of linked verbs", boxesOf(&SavedSettings::LinkVerbs)},
    };
    auto set = [](SavedSettings& s, const Field& f, const Selection& ticked) {
        for (bool* b : f.boxes(s))
            *b = false;
        for (int i : ticked)
            *f.boxes(s)[std::size_t(i)] = true;
    };
    auto ticked = [](SavedSettings& s, const Field& f) {
        Selection t;
        const std::vector<bool*> b = f.boxes(s);
        for (std::size_t i = 0; i < b.size(); ++i)
            if (*b[i]) t.push_back(int(i));
        return t;
    };
    for (const Field& f : fields) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(f.name) + ": " + c.what);
            auto since = Side({{"alfa", {1}}});
            auto now = std::make_unique<SavedSettings>(*since);
            auto file = std::make_unique<SavedSettings>(*since);
            set(*since, f, c.since);
            set(*now, f, c.now);
            set(*file, f, c.file);
            auto out = std::make_unique<SavedSettings>();
            MergeReport report;
            ASSERT_TRUE(MergeWithFile(*since, *now, *file, FileIs::Whole, *out, report));
            EXPECT_EQ(ticked(*out, f), c.merged);
            EXPECT_EQ(report.settingsFromFile, c.merged != c.now);
        }
    }
}

// More lists than the file holds: the merge says so and nothing is lost.
TEST(SettingsMerge, ListsThatDoNotFitAreRefused)
{
    auto since = std::make_unique<SavedSettings>();
    auto now = std::make_unique<SavedSettings>();
    auto file = std::make_unique<SavedSettings>();
    for (std::size_t k = 0; k < CustomListSlots; ++k) {
        now->CustomListNames[k] = QStringLiteral("run %1").arg(k);
        if (k < 2) file->CustomListNames[k] = QStringLiteral("file %1").arg(k);
    }
    auto out = std::make_unique<SavedSettings>();
    MergeReport report;
    EXPECT_FALSE(MergeWithFile(*since, *now, *file, FileIs::Whole, *out, report));
    EXPECT_EQ(now->CustomListNames[0], QStringLiteral("run 0")) << "unchanged";
}

// What counts as a change of this run: not the slots the lists stand in,
// nor a chosen slot that holds no list against the first list, which the
// pages show chosen in its place.
TEST(SettingsMerge, SameChoicesLookPastSlotsAndPageHabits)
{
    const auto file = Side({{"alfa", {1}}, {"beta", {2}}}, -1);
    struct Case {
        const char* what;
        std::unique_ptr<SavedSettings> run;
        bool same;
    };
    Case cases[] = {
        {"as read", Side({{"alfa", {1}}, {"beta", {2}}}, -1), true},
        {"the first list chosen by the pages", Side({{"alfa", {1}}, {"beta", {2}}}, 0), true},
        {"the lists sorted and moved up", Side({{"", {}}, {"alfa", {1}}, {"beta", {2}}}, 1), true},
        {"another list chosen", Side({{"alfa", {1}}, {"beta", {2}}}, 1), false},
        {"a verb added", Side({{"alfa", {1}}, {"beta", {2, 3}}}, -1), false},
        {"a list renamed", Side({{"alfa", {1}}, {"beta2", {2}}}, -1), false},
        {"a setting changed", Side({{"alfa", {1}}, {"beta", {2}}}, -1), false},
        {"the window moved", Side({{"alfa", {1}}, {"beta", {2}}}, -1), false},
    };
    cases[6].run->AutoCheck = !cases[6].run->AutoCheck;
    cases[7].run->FormLeft += 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SameChoices(*file, *c.run), c.same);
    }
    EXPECT_TRUE(SameChoices(*Side({}, -1), *Side({}, 0))) << "no list: none chosen either way";
}

// The chosen list is a change only where the learner chose it: a list in
// the run's chosen slot other than the one it had of the file. A first
// list that the pages show chosen because none is, or a choice of a list
// the file no longer holds, leaves the file's choice, by name; no rename
// is guessed (a list renamed elsewhere is one deleted and one made). The
// run's chosen slot, freed by a list the file removed, never chooses a list
// of the file's that comes into it; a file that chose none has none chosen,
// whatever list of the run's stands in the slot its number names.
TEST(SettingsMerge, TheChosenListIsTheLearnersChoiceOnly)
{
    struct Case {
        const char* what;
        std::unique_ptr<SavedSettings> since, now, file;
        QString expected; // "" for none
    };
    Case cases[] = {
        {"a list made where none was chosen", Side({}, -1), Side({{"nueva", {5}}}, -1),
         Side({{"alfa", {1}}, {"beta", {2}}}, 1), QStringLiteral("beta")},
        {"a list of the run chosen", Side({}, -1), Side({{"nueva", {5}}}, 0), Side({{"alfa", {1}}, {"beta", {2}}}, 1),
         QStringLiteral("nueva")},
        {"a list chosen that the file removed", Side({{"alfa", {1}}, {"beta", {2}}}, 1),
         Side({{"alfa", {1}}, {"beta", {2}}}, 0), Side({{"casa", {3}}, {"dedo", {4}}}, 1), QStringLiteral("dedo")},
        {"the list shown first, chosen here", Side({{"foca", {1}}}, -1), Side({{"foca", {1}}}, 0),
         Side({{"foca", {1}}, {"eco", {2}}}, 1), QStringLiteral("eco")},
        {"a list chosen that was renamed elsewhere", Side({{"alfa", {1}}, {"beta", {2}}}, 0),
         Side({{"alfa", {1}}, {"beta", {2}}}, 1), Side({{"alfa", {1}}, {"gama", {2}}}, 0), QStringLiteral("alfa")},
        {"a list chosen that was renamed elsewhere, another given its name", Side({{"alfa", {1}}, {"beta", {2}}}, 0),
         Side({{"alfa", {1}}, {"beta", {2}}}, 1), Side({{"alfa", {1}}, {"beta", {7}}, {"gama", {2}}}, 0),
         QStringLiteral("beta")},
        {"a list chosen that was changed elsewhere", Side({{"alfa", {1}}, {"beta", {2}}}, 0),
         Side({{"alfa", {1}}, {"beta", {2}}}, 1), Side({{"alfa", {1}}, {"beta", {7}}}, 0), QStringLiteral("beta")},
        {"a list chosen that was deleted elsewhere, copied here", Side({{"alfa", {1}}, {"beta", {2}}}, 0),
         Side({{"alfa", {1}}, {"beta", {2}}, {"copia", {2}}}, 1), Side({{"alfa", {1}}}, 0), QStringLiteral("alfa")},
        {"a file that chose none, its slot the run's list", Side({{"", {}}, {"foca", {1}}}, 0),
         Side({{"eco", {2}}, {"foca", {1}}}, -1), Side({{"", {}}, {"foca", {1}}}, 0), QString()},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto out = std::make_unique<SavedSettings>();
        MergeReport report;
        ASSERT_TRUE(MergeWithFile(*c.since, *c.now, *c.file, FileIs::Whole, *out, report));
        const int no = out->CustomListNo;
        EXPECT_EQ(no >= 0 && no < CustomListSlots ? out->CustomListNames[std::size_t(no)] : QString(), c.expected);
    }
}
