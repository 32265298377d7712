// The selection check: refuses a setup that lacks a choice the mode needs.
#include "generate/VerbTestData.h"

#include "generate/SetupSelection.h"

namespace VerbTestData {

namespace {

Status Refuse(const char* message, const char* explanation)
{
    return Status::Refusal(QString::fromUtf8(message), QString::fromUtf8(explanation));
}

// Both ends of the range are tested, so 0, 2 covers three boxes. Only Value is read, so a ticked
// box counts even when hidden, unlike in shownTicked.
template <int N>
bool AnyTicked(const SetupBoxes<N>& boxes, int from, int to)
{
    for (int i = from; i <= to; ++i)
        if (boxes(i).Value)
            return true;
    return false;
}

const char* const kRightBoxes = "Please check one of the boxes on the right of the screen";

} // namespace

// The checks run in order and the first that fails returns its refusal, so the user sees one at a
// time. Outside linked verbs this also rewrites the global nTensesSelected, even when the setup is
// then refused.
Status CheckAll()
{
    const SetupSelection& sel = CurrentSelection();
    const auto& tense = sel.vt0cbTense;
    const auto& types = sel.vt0cbVerbTypes;
    const bool list = sel.CustomListSelected;
    auto shownTicked = [&](int k) { return tense(k).Value && tense(k).Visible; };

    // 1. A tense.
    if (!sel.LinkVerbs) {
        // Counted afresh because check 2 compares it with 1: if box 16 is the only tense shown and
        // ticked, the count is 1, and a crossword or word game is refused unless types(6) is
        // ticked.
        nTensesSelected = 0;
        for (int k = 0; k < tense.Count; ++k)
            if (shownTicked(k))
                ++nTensesSelected;
        if (nTensesSelected == 0)
            return Refuse("At least one tense must be selected",
                          "Please select a tense by checking one of the boxes on the left of the screen");
    }

    // 2. Not the infinitive alone.
    if ((sel.Crosswords || sel.WordGames) && nTensesSelected == 1 && tense(16).Value && !types(6).Value)
        return Refuse("Please expand your selection.",
                      "The only tense currently selected is the infinitive and this must be regular.");

    // 3. A pronoun. Every tense of a verb test needs a person to draw from,
    // the subjunctives included.
    bool needPronoun = sel.LinkVerbs;
    // Box 16 lies outside this loop, so on its own it asks for no pronoun. Crosswords and word
    // games do not set needPronoun, as PersonBox counts their person boxes ticked or not.
    if (sel.VerbTests)
        for (int k = 0; k <= 15; ++k)
            if (shownTicked(k))
                needPronoun = true;
    if (needPronoun && !AnyTicked(sel.vt0cbPronoun, 0, 5))
        return Refuse("At least one pronoun must be selected",
                      "Please select a pronoun by checking one of the boxes at the bottom left of the screen");

    // 4. An ending.
    if ((sel.VerbTests || sel.LinkVerbs || sel.WordGames) && !list && !AnyTicked(types, 0, 2))
        return Refuse("At least one ending AR / ER / IR must be selected", kRightBoxes);

    // 5. A frequency.
    if ((sel.Crosswords || !list) && !AnyTicked(types, 3, 5))
        return Refuse("At least one item Common / Less Common / Uncommon must be selected", kRightBoxes);

    // 6. A regularity.
    if ((sel.Crosswords || ((sel.VerbTests || sel.WordGames) && !list)) && !AnyTicked(types, 6, 9))
        return Refuse("At least one item Regular / Stem change / Rule change / Irregular must be selected",
                      kRightBoxes);

    // 7. Normal or reflexive.
    if ((sel.VerbTests || sel.LinkVerbs || sel.WordGames) && !list && !AnyTicked(types, 10, 11))
        return Refuse("At least one item Normal / Reflexive must be selected", kRightBoxes);

    // A custom list skips checks 4 and 7, and also 5 and 6 unless the mode is Crosswords.
    return {};
}

} // namespace VerbTestData
