/*
 * Decides what the practice setup page shows and where Start leads, using plain values and no
 * widgets. The stored settings are copied into a SetupSettings, and PlanSetupPage turns that copy
 * and the mode into a SetupPlan, which the page's refresh applies to the controls. The remaining
 * functions check or repair single values: the screen for a choice, the custom-list number and the
 * puzzle counts. Only StoredSetupSettings reads the settings store, and nothing here writes to it,
 * so callers must store repaired values themselves.
 */
#include "ui/pages/setup/SetupModel.h"

#include "generate/TenseCodes.h"
#include "settings/Preferences.h"
#include "ui/shell/Screen.h"

// The tests run in order, so when several flags are set the earliest wins: linkVerbs and
// crosswords both true give LinkVerbs. wordGames cannot change the result, because word games is
// also the fallback.
SetupMode ModeFromFlags(bool verbTests, bool linkVerbs, bool crosswords, bool wordGames)
{
    if (verbTests)
        return SetupMode::VerbTests;
    if (linkVerbs)
        return SetupMode::LinkVerbs;
    if (crosswords)
        return SetupMode::Crosswords;
    (void)wordGames;
    return SetupMode::WordGames;
}

SetupSettings StoredSetupSettings()
{
    SetupSettings s;
    s.TenseGroups = Preferences::TenseGroups;
    s.Tenses = Preferences::Tenses;
    s.Pronouns = Preferences::Pronouns;
    s.VerbTypes = Preferences::VerbTypes;
    s.LinkVerbs = Preferences::LinkVerbs;
    s.NoShowVOS = Preferences::NoShowVOS;
    s.CustomListSelected = Preferences::CustomListSelected;
    s.VerbTestIdx = Preferences::VerbTestIdx;
    s.WordGameIdx = Preferences::WordGameIdx;
    s.XWordIdx = Preferences::XWordIdx;
    return s;
}

int TenseGroupOf(int tense)
{
    // Each group is a run of codes, named here by its last; the infinitive
    // belongs to none.
    using namespace TenseCode;
    // The comparisons rely on the codes from Present to Imperative being consecutive and in this
    // group order. Each test below only checks the upper end of its run, so the order of the tests
    // matters.
    if (tense < Present || tense > Imperative)
        return -1;
    if (tense <= Imperfect)
        return 0;
    if (tense <= PresentPerfect)
        return 1;
    if (tense <= PastSubjunctive)
        return 2;
    return 3;
}

namespace {

bool TenseShown(SetupMode mode, const SetupSettings& s, int tense)
{
    const bool crosswords = mode == SetupMode::Crosswords;
    // The infinitive must be settled before the group lookup: its group is -1, which cannot index
    // TenseGroups.
    if (tense == TenseCode::Infinitive)
        return crosswords || mode == SetupMode::WordGames;
    if (mode == SetupMode::LinkVerbs)
        return false;
    const int g = TenseGroupOf(tense);
    if (!s.TenseGroups[std::size_t(g)])
        return false;
    // PresentPerfect is refused singly because the rest of its group 1 stays available to puzzles.
    // In group 3 it is the other way round: only the imperative passes, and only while that group
    // is switched on.
    if (crosswords) {
        // No compound tenses in puzzles, but the imperative.
        if (tense == TenseCode::PresentPerfect)
            return false;
        if (g == 3)
            return tense == TenseCode::Imperative;
    }
    return true;
}

// The button to choose among `shown` buttons for a stored index; a stored
// index that names no shown button (a damaged settings file) chooses 0.
int ShownChoice(int stored, int shown)
{
    // With two buttons shown, a stored 1 stays 1, while 2 or -1 becomes 0.
    return stored >= 0 && stored < shown ? stored : 0;
}

} // namespace

// Builds the whole state for one mode from scratch, so nothing carries over from the mode shown
// before. Where a hidden box still gets its stored tick, as with the linked verbs, the caller has
// to look at Visible as well.
SetupPlan PlanSetupPage(SetupMode mode, const SetupSettings& s)
{
    SetupPlan p;
    const bool tests = mode == SetupMode::VerbTests || mode == SetupMode::LinkVerbs;
    const bool crosswords = mode == SetupMode::Crosswords;
    SetupSelection& b = p.boxes;
    b.VerbTests = mode == SetupMode::VerbTests;
    b.LinkVerbs = mode == SetupMode::LinkVerbs;
    b.Crosswords = crosswords;
    b.WordGames = mode == SetupMode::WordGames;

    for (int i = 0; i < b.vt0cbTense.Count; ++i) {
        SetupBox& t = b.vt0cbTense(i);
        t.Visible = TenseShown(mode, s, i);
        // A hidden tense reads unticked even if it is stored as ticked. Start copies ticks from
        // the widgets, so a tense the mode does not offer does not enter the selection that way.
        t.Value = t.Visible && s.Tenses[std::size_t(i)];
    }

    for (int i = 0; i < b.vt0cbLV.Count; ++i) {
        SetupBox& lv = b.vt0cbLV(i);
        lv.Visible = mode == SetupMode::LinkVerbs;
        lv.Value = s.LinkVerbs[std::size_t(i)];
    }

    for (int i = 0; i < b.vt0cbPronoun.Count; ++i) {
        SetupBox& pr = b.vt0cbPronoun(i);
        pr.Visible = tests;
        pr.Value = tests && s.Pronouns[std::size_t(i)];
        if (i == 4 && s.NoShowVOS) {
            // Never shown: the box reads unticked and cannot be ticked, while
            // the stored choice waits for the option to be turned off.
            pr.Enabled = false;
            pr.Value = false;
        }
    }

    const bool groups = !s.CustomListSelected;
    for (int i = 0; i < b.vt0cbVerbTypes.Count; ++i) {
        SetupBox& vt = b.vt0cbVerbTypes(i);
        // Boxes 0 to 2, 10 and 11 are hidden in crosswords, and 6 to 9 are hidden for linked
        // verbs. Boxes 3 to 5 match neither branch and keep the default visibility of SetupBox.
        if (i <= 2 || i >= 10)
            vt.Visible = !crosswords;
        else if (i >= 6)
            vt.Visible = mode != SetupMode::LinkVerbs;
        vt.Value = s.VerbTypes[std::size_t(i)];
        // Puzzles never use a custom list: their boxes always count.
        vt.Enabled = (crosswords && i >= 3 && i <= 9) || groups;
    }

    p.vt0rbList(0).Visible = p.vt0rbList(1).Visible = !crosswords;
    p.listChoice = s.CustomListSelected ? 1 : 0;
    p.popup.Visible = !crosswords;
    p.popup.Enabled = s.CustomListSelected;

    for (int i = 0; i < b.vt0rbTest.Count; ++i) {
        b.vt0rbXWord(i).Visible = crosswords;
        // Both test modes use only the first two of these radios; word games use all four. The
        // limits given to ShownChoice below must agree with this.
        b.vt0rbTest(i).Visible = !crosswords && !(tests && i > 1);
    }
    p.spinnersVisible = crosswords;
    p.testGroupVisible = !crosswords;

    // Each case sets only the choice of its own radio array. The other stays at -1, which tells
    // the refresh to leave that array alone.
    switch (mode) {
    case SetupMode::VerbTests:
    case SetupMode::LinkVerbs:
        p.testCaptions = {QStringLiteral(" Fill in verb endings"), QStringLiteral(" Translate English to Spanish"),
                          QString(), QString()};
        p.testChoice = ShownChoice(s.VerbTestIdx, 2);
        p.startCaption = QStringLiteral("Start the test");
        break;
    case SetupMode::Crosswords:
        p.xwordChoice = ShownChoice(s.XWordIdx, 4);
        p.startCaption = QStringLiteral("Start the crossword");
        break;
    case SetupMode::WordGames:
        p.testCaptions = {QStringLiteral(" Scrambled words"), QStringLiteral(" Match words"),
                          QStringLiteral(" Code words"), QStringLiteral(" Select letters")};
        p.testChoice = ShownChoice(s.WordGameIdx, 4);
        p.startCaption = QStringLiteral("Start the game");
        break;
    }
    return p;
}

int StartScreen(SetupMode mode, int chosenTest, int chosenXWord)
{
    switch (mode) {
    case SetupMode::VerbTests:
        return chosenTest == 0 ? Screen::VerbTestOne : (chosenTest == 1 ? Screen::VerbTestGrid : -1);
    case SetupMode::LinkVerbs:
        return chosenTest == 0 ? Screen::LinkedOne : (chosenTest == 1 ? Screen::LinkedGrid : -1);
    case SetupMode::Crosswords:
        // Choices 2 and 3 share the word search screen; they differ only in the stored XWordIdx.
        return chosenXWord == 0 ? Screen::FreeCrossword
                                : (chosenXWord == 1 ? Screen::StandardCrossword : Screen::WordSearch);
    case SetupMode::WordGames:
        // The four game screens must be numbered consecutively in the order of the captions, since
        // choice 2 gives ScrambledWords + 2.
        return chosenTest >= 0 && chosenTest <= 3 ? Screen::ScrambledWords + chosenTest : -1;
    }
    return -1;
}

bool CustomListMissing(SetupMode mode, bool customListSelected, int listNo, int nLists)
{
    if (mode == SetupMode::Crosswords || !customListSelected)
        return false;
    return listNo < 0 || listNo >= nLists;
}

PuzzleCounts RepairPuzzleCounts(PuzzleCounts c)
{
    if (c.GridSizeIdx < 1 || c.GridSizeIdx > 5)
        c.GridSizeIdx = 1;
    if (c.nFreeWords < 10 || c.nFreeWords > 20)
        c.nFreeWords = 15;
    if (c.nSearchWords < 10 || c.nSearchWords > 25)
        c.nSearchWords = 15;
    return c;
}

int NormalisedListNo(int listNo, int nLists)
{
    // With no lists the result is 0, which names no list either: CustomListMissing still reports 0
    // of 0 as missing, so Start outside crosswords stays blocked while a custom list is asked for.
    return listNo < 0 || listNo > nLists - 1 ? 0 : listNo;
}
