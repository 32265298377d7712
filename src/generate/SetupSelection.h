#pragma once
// The practice setup page's choices as generation reads them (its boxes,
// radio buttons, list choice and spinners): the page fills this value at
// Start (and keeps it for "New test" / "New puzzle"), and test generation and
// the puzzle builders read it instead of the widgets and the settings.
//
// A box's Value is what the page shows: a tense box hidden in the current mode
// reads False even when its stored setting is True. Visible and Enabled are
// the box's own flags.

#include <array>

struct SetupBox {
    bool Value = false;
    bool Visible = true;
    bool Enabled = true;
};

// A control array of the setup page, read as the page code reads it:
// sel.vt0cbTense(15).Value.
template <int N>
struct SetupBoxes {
    std::array<SetupBox, N> box{};
    SetupBox& operator()(int i) { return box.at(static_cast<std::size_t>(i)); }
    const SetupBox& operator()(int i) const { return box.at(static_cast<std::size_t>(i)); }
    static constexpr int Count = N;
};

struct SetupSelection {
    // Check boxes.
    SetupBoxes<17> vt0cbTense;     // index = tense code 0..16 (15 Imperative, 16 Infinitive)
    SetupBoxes<6> vt0cbPronoun;    // 0 yo .. 5 ellos / ellas / ustedes
    SetupBoxes<12> vt0cbVerbTypes; // 0 AR .. 11 Reflexive
    SetupBoxes<10> vt0cbLV;        // first verbs of linked verbs 0..9
    // Radio buttons (at most one Value True per array).
    SetupBoxes<4> vt0rbTest;  // test type, or the word game
    SetupBoxes<4> vt0rbXWord; // 0 free format, 1 standard, 2 and 3 word search

    // Mode flags: exactly one of the first four is True.
    bool VerbTests = false;
    bool LinkVerbs = false;
    bool Crosswords = false;
    bool WordGames = false;
    // The puzzle is a word search (set by Start in crossword mode).
    bool WordSearch = false;

    // " Select from custom lists" is chosen, and the list (custom-list slot);
    // crosswords never use a list.
    bool CustomListSelected = false;
    int CustomListNo = 0;
    // The spinners: the words of a free-format crossword (10..20) and of a
    // word search (10..25), the standard crossword's size (1..5). A value
    // out of its range counts as its default (15, 15, 1).
    int nFreeWords = 15;
    int nSearchWords = 15;
    int GridSizeIdx = 1;
};

// The selection that generation reads: written by the setup page at Start,
// read by test set-up, item drawing, the driver and the puzzle builders.
SetupSelection& CurrentSelection();
