// What the setup page shows, enables and ticks in each mode.
#include "ui/pages/setup/SetupModel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// With every setting ticked, a 0 in a plan comes from the mode, a tense group or an option the
// test changed, and not from a stored choice. NoShowVOS is off so that person 4 stays enabled.
SetupSettings AllTicked()
{
    SetupSettings s;
    s.TenseGroups.fill(true);
    s.Tenses.fill(true);
    s.Pronouns.fill(true);
    s.VerbTypes.fill(true);
    s.LinkVerbs.fill(true);
    s.NoShowVOS = false;
    return s;
}

// Gives one character per box in index order, so a whole row of boxes is compared at once and a
// mismatch shows which index differs. Values and Enabled work the same way.
template <int N>
std::string Visible(const SetupBoxes<N>& b)
{
    std::string out;
    for (int i = 0; i < N; ++i)
        out += b(i).Visible ? '1' : '0';
    return out;
}
template <int N>
std::string Values(const SetupBoxes<N>& b)
{
    std::string out;
    for (int i = 0; i < N; ++i)
        out += b(i).Value ? '1' : '0';
    return out;
}
template <int N>
std::string Enabled(const SetupBoxes<N>& b)
{
    std::string out;
    for (int i = 0; i < N; ++i)
        out += b(i).Enabled ? '1' : '0';
    return out;
}

const char* Name(SetupMode m)
{
    switch (m) {
    case SetupMode::VerbTests: return "verb tests";
    case SetupMode::LinkVerbs: return "linked verbs";
    case SetupMode::Crosswords: return "crosswords";
    case SetupMode::WordGames: return "word games";
    }
    // Reached only for a value that matches no enumerator.
    return "?";
}

} // namespace

TEST(SetupVisibility, TenseBoxesByModeAndGroup)
{
    struct Case {
        SetupMode mode;
        std::array<bool, 4> groups;
        const char* shown; // boxes 0..16
    };
    const bool T = true, F = false;
    // A box shows when its group is on and the mode allows it. Groups {F, T, F, T} leave boxes
    // 3..7 and 10..15 in verb tests; Crosswords further drops 7 and 10..14, leaving 3..6 and 15.
    // Box 16 has no group: it shows in Crosswords and WordGames even with all the groups off, and
    // in the other two modes not at all.
    const Case cases[] = {
        {SetupMode::VerbTests, {T, T, T, T}, "11111111111111110"},
        {SetupMode::LinkVerbs, {T, T, T, T}, "00000000000000000"},
        {SetupMode::Crosswords, {T, T, T, T}, "11111110110000011"},
        {SetupMode::WordGames, {T, T, T, T}, "11111111111111111"},
        {SetupMode::VerbTests, {F, T, F, T}, "00011111001111110"},
        {SetupMode::LinkVerbs, {F, T, F, T}, "00000000000000000"},
        {SetupMode::Crosswords, {F, T, F, T}, "00011110000000011"},
        {SetupMode::WordGames, {F, T, F, T}, "00011111001111111"},
        {SetupMode::VerbTests, {T, F, T, F}, "11100000110000000"},
        {SetupMode::Crosswords, {T, F, T, F}, "11100000110000001"},
        {SetupMode::VerbTests, {F, F, F, F}, "00000000000000000"},
        {SetupMode::Crosswords, {F, F, F, F}, "00000000000000001"},
        {SetupMode::WordGames, {F, F, F, F}, "00000000000000001"},
    };
    for (const Case& c : cases) {
        // Built afresh for each case, so only the groups and the mode differ between rows.
        SetupSettings s = AllTicked();
        s.TenseGroups = c.groups;
        const SetupPlan p = PlanSetupPage(c.mode, s);
        SCOPED_TRACE(Name(c.mode));
        EXPECT_EQ(Visible(p.boxes.vt0cbTense), c.shown);
        // A hidden box reads unticked; a shown one shows its setting.
        EXPECT_EQ(Values(p.boxes.vt0cbTense), c.shown);
    }
}

TEST(SetupVisibility, HiddenTenseBoxesReadUntickedButShownOnesFollowTheSettings)
{
    SetupSettings s = AllTicked();
    s.Tenses.fill(false);
    // Boxes 7 and 16 are chosen because the two modes treat them in opposite ways: verb tests show
    // 7 and hide 16, crosswords show 16 and hide 7. Each plan must drop the tick of the one it
    // hides, though both are stored as ticked.
    s.Tenses[1] = s.Tenses[7] = s.Tenses[16] = true;
    const SetupPlan vt = PlanSetupPage(SetupMode::VerbTests, s);
    EXPECT_EQ(Values(vt.boxes.vt0cbTense), "01000001000000000");
    const SetupPlan cw = PlanSetupPage(SetupMode::Crosswords, s);
    EXPECT_EQ(Values(cw.boxes.vt0cbTense), "01000000000000001");
}

TEST(SetupVisibility, OtherControlsByMode)
{
    struct Case {
        SetupMode mode;
        const char* linkVerbs; // visible 0..9
        const char* pronouns;  // visible 0..5
        const char* verbTypes; // visible 0..11
        bool lists;            // vt0rbList and the pop-up
        const char* tests;     // vt0rbTest visible 0..3
        const char* xwords;    // vt0rbXWord visible 0..3
        bool spinners;
        bool testGroup;
        const char* start;
    };
    // Crosswords keep only verb types 3..9 and linked verbs only 0..5, 10 and 11. The spinners and
    // the test group exclude each other: each row shows exactly one of them.
    const Case cases[] = {
        {SetupMode::VerbTests, "0000000000", "111111", "111111111111", true, "1100", "0000", false, true,
         "Start the test"},
        {SetupMode::LinkVerbs, "1111111111", "111111", "111111000011", true, "1100", "0000", false, true,
         "Start the test"},
        {SetupMode::Crosswords, "0000000000", "000000", "000111111100", false, "0000", "1111", true, false,
         "Start the crossword"},
        {SetupMode::WordGames, "0000000000", "000000", "111111111111", true, "1111", "0000", false, true,
         "Start the game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.mode));
        const SetupPlan p = PlanSetupPage(c.mode, AllTicked());
        EXPECT_EQ(Visible(p.boxes.vt0cbLV), c.linkVerbs);
        EXPECT_EQ(Visible(p.boxes.vt0cbPronoun), c.pronouns);
        // Hidden persons read unticked.
        EXPECT_EQ(Values(p.boxes.vt0cbPronoun), c.pronouns);
        EXPECT_EQ(Visible(p.boxes.vt0cbVerbTypes), c.verbTypes);
        // Every verb-type box shows its setting, shown or hidden.
        EXPECT_EQ(Values(p.boxes.vt0cbVerbTypes), "111111111111");
        EXPECT_EQ(p.vt0rbList(0).Visible, c.lists);
        EXPECT_EQ(p.vt0rbList(1).Visible, c.lists);
        EXPECT_EQ(p.popup.Visible, c.lists);
        EXPECT_EQ(Visible(p.boxes.vt0rbTest), c.tests);
        EXPECT_EQ(Visible(p.boxes.vt0rbXWord), c.xwords);
        EXPECT_EQ(p.spinnersVisible, c.spinners);
        EXPECT_EQ(p.testGroupVisible, c.testGroup);
        EXPECT_EQ(p.startCaption.toStdString(), c.start);
    }
}

TEST(SetupVisibility, CaptionsAndChoicesOfTheRadioButtons)
{
    // Three different indexes, so a plan that reads the wrong one gives a visibly wrong choice.
    SetupSettings s = AllTicked();
    s.VerbTestIdx = 1;
    s.WordGameIdx = 2;
    s.XWordIdx = 3;
    s.CustomListSelected = true;

    const SetupPlan vt = PlanSetupPage(SetupMode::VerbTests, s);
    EXPECT_EQ(vt.testCaptions[0], " Fill in verb endings");
    EXPECT_EQ(vt.testCaptions[1], " Translate English to Spanish");
    EXPECT_TRUE(vt.testCaptions[2].isEmpty()); // left as they are
    EXPECT_EQ(vt.testChoice, 1);
    // A group that the mode doesn't show has no choice, whatever index is stored for it.
    EXPECT_EQ(vt.xwordChoice, -1);
    EXPECT_EQ(vt.listChoice, 1);

    const SetupPlan lv = PlanSetupPage(SetupMode::LinkVerbs, s);
    EXPECT_EQ(lv.testChoice, 1); // one index for both test modes

    const SetupPlan wg = PlanSetupPage(SetupMode::WordGames, s);
    EXPECT_EQ(wg.testCaptions[0], " Scrambled words");
    EXPECT_EQ(wg.testCaptions[1], " Match words");
    EXPECT_EQ(wg.testCaptions[2], " Code words");
    EXPECT_EQ(wg.testCaptions[3], " Select letters");
    EXPECT_EQ(wg.testChoice, 2);

    const SetupPlan cw = PlanSetupPage(SetupMode::Crosswords, s);
    EXPECT_EQ(cw.testChoice, -1);
    EXPECT_EQ(cw.xwordChoice, 3);
    // The test buttons are hidden in this mode, so the plan supplies no caption for them.
    for (const QString& c : cw.testCaptions)
        EXPECT_TRUE(c.isEmpty());
}

TEST(SetupVisibility, DamagedChoiceIndexesChooseTheFirstShownButton)
{
    SetupSettings s = AllTicked();
    // The verb tests show two buttons, so 2 and 3 are out of range here although they are valid
    // word-game choices.
    for (int bad : {-1, 2, 3, 4, 99}) {
        s.VerbTestIdx = bad;
        EXPECT_EQ(PlanSetupPage(SetupMode::VerbTests, s).testChoice, 0) << bad;
    }
    // Word games and puzzles have four buttons each, which makes 4 the first bad index.
    for (int bad : {-1, 4, 40}) {
        s.WordGameIdx = s.XWordIdx = bad;
        EXPECT_EQ(PlanSetupPage(SetupMode::WordGames, s).testChoice, 0) << bad;
        EXPECT_EQ(PlanSetupPage(SetupMode::Crosswords, s).xwordChoice, 0) << bad;
    }
}

TEST(SetupVisibility, EnablingFollowsTheListChoice)
{
    struct Case {
        SetupMode mode;
        bool customList;
        const char* verbTypes; // enabled 0..11 (hidden ones included)
        bool popup;
    };
    // Choosing a custom list disables the verb-type boxes and enables the pop-up. In Crosswords
    // the pop-up is hidden but its enabled state follows the choice all the same; the boxes that
    // mode hides, 0..2 and 10..11, are disabled while 3..9 stay enabled.
    const Case cases[] = {
        {SetupMode::VerbTests, false, "111111111111", false},
        {SetupMode::VerbTests, true, "000000000000", true},
        {SetupMode::LinkVerbs, true, "000000000000", true},
        {SetupMode::WordGames, false, "111111111111", false},
        {SetupMode::WordGames, true, "000000000000", true},
        // Puzzles never use a custom list: boxes 3..9 always count.
        {SetupMode::Crosswords, true, "000111111100", true},
        {SetupMode::Crosswords, false, "111111111111", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.mode)) + (c.customList ? " custom" : " groups"));
        SetupSettings s = AllTicked();
        s.CustomListSelected = c.customList;
        const SetupPlan p = PlanSetupPage(c.mode, s);
        EXPECT_EQ(Enabled(p.boxes.vt0cbVerbTypes), c.verbTypes);
        EXPECT_EQ(p.popup.Enabled, c.popup);
        EXPECT_EQ(p.listChoice, c.customList ? 1 : 0);
    }
}

// Person 4 stays visible but is disabled and unticked while NoShowVOS is set. Only the two modes
// that show the persons are tried.
TEST(SetupVisibility, VosotrosBoxUnderNeverShowVosotros)
{
    for (SetupMode m : {SetupMode::VerbTests, SetupMode::LinkVerbs}) {
        SCOPED_TRACE(Name(m));
        SetupSettings s = AllTicked();
        s.NoShowVOS = true;
        SetupPlan p = PlanSetupPage(m, s);
        EXPECT_TRUE(p.boxes.vt0cbPronoun(4).Visible);
        EXPECT_FALSE(p.boxes.vt0cbPronoun(4).Enabled);
        EXPECT_FALSE(p.boxes.vt0cbPronoun(4).Value);
        EXPECT_EQ(Enabled(p.boxes.vt0cbPronoun), "111101");
        EXPECT_EQ(Values(p.boxes.vt0cbPronoun), "111101");
        // The stored choice is untouched and shows again once the option is off.
        EXPECT_TRUE(s.Pronouns[4]);
        s.NoShowVOS = false;
        p = PlanSetupPage(m, s);
        EXPECT_TRUE(p.boxes.vt0cbPronoun(4).Enabled);
        EXPECT_TRUE(p.boxes.vt0cbPronoun(4).Value);
        // With the option off the box must follow the stored value both ways, so an unticked
        // setting is tried as well as a ticked one.
        s.Pronouns[4] = false;
        EXPECT_FALSE(PlanSetupPage(m, s).boxes.vt0cbPronoun(4).Value);
    }
}

TEST(SetupVisibility, ModeFromFlagsTakesTheFirstFlagSet)
{
    EXPECT_EQ(ModeFromFlags(true, false, false, false), SetupMode::VerbTests);
    EXPECT_EQ(ModeFromFlags(false, true, false, false), SetupMode::LinkVerbs);
    EXPECT_EQ(ModeFromFlags(false, false, true, false), SetupMode::Crosswords);
    EXPECT_EQ(ModeFromFlags(false, false, false, true), SetupMode::WordGames);
    // With no flag set the result is WordGames, the same as for the fourth flag alone.
    EXPECT_EQ(ModeFromFlags(false, false, false, false), SetupMode::WordGames);
}

TEST(SetupVisibility, TenseGroups)
{
    // Groups cover the tenses in unbroken runs: 0..2, 3..7, 8..9 and 10..15. Tense 16 gives -1, so
    // code that indexes TenseGroups with this result must test for -1 first.
    const int expected[17] = {0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 3, 3, 3, 3, 3, 3, -1};
    for (int t = 0; t <= 16; ++t)
        EXPECT_EQ(TenseGroupOf(t), expected[t]) << t;
}
