#pragma once
// What the practice setup page shows, as plain values: which boxes and radio
// buttons are shown, enabled and ticked in each of the four modes, which
// screen Start leads to, and the custom-list guard. The page's refresh and
// Start apply these to the widgets; tests check them without a window.

#include "generate/SetupSelection.h"

#include <QString>
#include <array>

enum class SetupMode {
    VerbTests,
    LinkVerbs,
    Crosswords,
    WordGames
};

// The mode of the first flag that is True, in the order verb tests, linked
// verbs, crosswords, word games; word games when none is.
SetupMode ModeFromFlags(bool verbTests, bool linkVerbs, bool crosswords, bool wordGames);

// The settings the refresh reads.
struct SetupSettings {
    std::array<bool, 4> TenseGroups{};
    std::array<bool, 17> Tenses{};
    std::array<bool, 6> Pronouns{};
    std::array<bool, 12> VerbTypes{};
    std::array<bool, 10> LinkVerbs{};
    bool NoShowVOS = true;
    bool CustomListSelected = false;
    int VerbTestIdx = 0;
    int WordGameIdx = 0;
    int XWordIdx = 0;
};

// The settings as they stand in the settings store.
SetupSettings StoredSetupSettings();

// Shown, enabled and ticked state of every control of the page.
struct SetupPlan {
    // Check boxes: Value, Visible, Enabled of each element. The radio arrays
    // of the selection carry only Visible here; the choices are below.
    SetupSelection boxes;
    SetupBoxes<2> vt0rbList;
    SetupBox popup;               // Visible and Enabled of vt0pmCustomLists
    bool spinnersVisible = false; // SpinCanvas / Spinner 0..2
    bool testGroupVisible = true; // the container vt0gbTest
    // The radio button to choose in each array, -1 to leave the array alone.
    int testChoice = -1;
    int xwordChoice = -1;
    int listChoice = 0;
    // New captions of vt0rbTest(0..3); an empty caption is left as it is.
    std::array<QString, 4> testCaptions;
    QString startCaption;
};

// The page's state for a mode and the stored settings.
SetupPlan PlanSetupPage(SetupMode mode, const SetupSettings& s);

// The tense group (0..3) a tense box belongs to, -1 for the infinitive.
int TenseGroupOf(int tense);

// The screen Start switches to for a mode and the chosen radio buttons
// (index of the chosen vt0rbTest / vt0rbXWord, -1 when none is chosen);
// -1 when no test or game is chosen.
int StartScreen(SetupMode mode, int chosenTest, int chosenXWord);

// True when the page's custom-list choice cannot be used: a custom list is
// asked for outside crossword mode and listNo names no existing list.
bool CustomListMissing(SetupMode mode, bool customListSelected, int listNo, int nLists);

// Range repair of the crossword counts (crossword mode): a grid size
// outside 1..5 becomes 1, a free-format word count outside 10..20 and a
// word-search count outside 10..25 become 15.
struct PuzzleCounts {
    int GridSizeIdx = 1;
    int nFreeWords = 15;
    int nSearchWords = 15;
    friend bool operator==(const PuzzleCounts&, const PuzzleCounts&) = default;
};
PuzzleCounts RepairPuzzleCounts(PuzzleCounts c);

// A selected row of the custom-list pop-up for a remembered list number:
// the number itself when it names a list, otherwise 0.
int NormalisedListNo(int listNo, int nLists);
