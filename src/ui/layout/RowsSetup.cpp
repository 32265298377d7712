// The practice setup page: tenses, persons, verb groups, first verbs, test,
// puzzle and verb-source choices, the spinners and Start. Rows in the page's
// creation order; TabIndex rises with it.

#include "ui/layout/MemberOf.h"
#include "ui/shell/PagePanels.h"

// Lists the controls of the setup page in one table, built on the first call and handed out by
// reference afterwards. Check boxes and radio buttons form arrays whose rows share a handler and
// differ by index. The arrays are interleaved, so TabIndex follows row order and not the index
// within an array. Radio buttons in vt0gbTest and spinners in their canvases name their container
// and count TabIndex from 0 inside it. Such a child has the same creation step as its container,
// so only row order puts the container first, and that order has to be kept.
const std::vector<ControlRow>& SetupPageRows()
{
    using namespace bind;
    // Besides marking single controls such as vt0Canvas and vt0bnStart, this applies to the group
    // box vt0gbTest, which is why the test buttons name it through In without an index.
    constexpr int S = kNoIndex;
    // The page of each row (its TabPanelIndex), named as its members are.
    constexpr int VT0 = Panel::TabPanelIndex(Panel::Setup);
    // Seventeen boxes, 0 to 16, with one handler. Index 1 to 15 have TabIndex index + 2, because
    // the first pronoun box takes TabIndex 2 between tense 0 and tense 1. Index 16, the
    // infinitive, is created a batch later at {1, 0} with TabIndex 36 and stands in a second
    // column, so it does not continue the run.
    const std::vector<Binding> tense = {Action(&WndMain::vt0cbTense_Action)};
    const std::vector<Binding> pronoun = {Action(&WndMain::vt0cbPronoun_Action)};
    // Two sets of six alternate in the rows: 6, 0, 7, 1, 8, 2 and so on. Index 0 to 5 get TabIndex
    // 24 + 2 * index, and 6 to 11 get 23 + 2 * (index - 6); index 8 thus has 27 and index 2 has
    // 28. The array also straddles two batches, with 6, 0, 7 and 1 at {0, 4} and the others at {1,
    // 0}.
    const std::vector<Binding> types = {Action(&WndMain::vt0cbVerbTypes_Action)};
    // The four buttons lie inside vt0gbTest, so their TabIndex equals their index. Their positions
    // are not relative to the box: 376, 394 against the box's 362, 387 places button 0 at 14, 7
    // within it. Moving the box means moving these rows as well.
    const std::vector<Binding> test = {Action(&WndMain::vt0rbTest_Action)};
    // Index 0 to 2 of the array that OptionsRows continues with 3 and 4. These three also set
    // UseFocusRing, which the other two do not.
    const std::vector<Binding> spinCanvas = {Paint(&WndMain::SpinCanvas_Paint)};
    // Down and Up are bound together, so a press and its release both reach the window. Each
    // spinner's index must match its canvas's; all three stand 118 to the right of the canvas's
    // left edge, as in 710 - 592.
    const std::vector<Binding> spinner = {Down(&WndMain::Spinner_Down), Up(&WndMain::Spinner_Up)};
    // Ten first verbs in a regular run: top is 124 + 24 * index and TabIndex is 40 + index, so
    // index 5 stands at 244 with TabIndex 45.
    const std::vector<Binding> lv = {Action(&WndMain::vt0cbLV_Action)};
    // Index 2 and 3 carry the same caption, so only the index separates them. The set is created
    // in two steps, 0 and 1 at {2, 5}, 2 and 3 at {3, 0}.
    const std::vector<Binding> xword = {Action(&WndMain::vt0rbXWord_Action)};
    // Chooses between the verb groups and the custom lists. Both buttons come at {5, 5}, after
    // Start at {3, 6}, and the menu vt0pmCustomLists follows at {5, 7}; that menu reports through
    // Change where the buttons use Action.
    const std::vector<Binding> list = {Action(&WndMain::vt0rbList_Action)};
    // clang-format off
    static const std::vector<ControlRow> rows = {
        // member, index, creation (batch, step), left, top, width, height, TabPanelIndex, TabIndex, caption, differences, bindings
        {Member<&WndMain::vt0Canvas>, S, {0, 4}, 262, 74, 100, 43, VT0, 0, nullptr, {}, {Paint(&WndMain::vt0Canvas_Paint)}},
        {Member<&WndMain::vt0cbTense>, 0, {0, 4}, 23, 62, 100, 20, VT0, 1, " Present", {}, tense},
        {Member<&WndMain::vt0cbPronoun>, 0, {0, 4}, 56, 436, 100, 20, VT0, 2, " yo", {}, pronoun},
        {Member<&WndMain::vt0cbTense>, 1, {0, 4}, 23, 79, 100, 20, VT0, 3, " Preterite", {}, tense},
        {Member<&WndMain::vt0cbTense>, 2, {0, 4}, 23, 97, 100, 20, VT0, 4, " Imperfect", {}, tense},
        {Member<&WndMain::vt0cbTense>, 3, {0, 4}, 23, 127, 100, 20, VT0, 5, " Future", {}, tense},
        {Member<&WndMain::vt0cbTense>, 4, {0, 4}, 23, 147, 100, 20, VT0, 6, " Conditional", {}, tense},
        {Member<&WndMain::vt0cbTense>, 5, {0, 4}, 23, 167, 200, 20, VT0, 7, " Present participle", {}, tense},
        {Member<&WndMain::vt0cbTense>, 6, {0, 4}, 23, 187, 200, 20, VT0, 8, " Past participle", {}, tense},
        {Member<&WndMain::vt0cbTense>, 7, {0, 4}, 23, 208, 200, 20, VT0, 9, " Present perfect", {}, tense},
        {Member<&WndMain::vt0cbTense>, 8, {0, 4}, 23, 240, 200, 20, VT0, 10, " Present subjunctive", {}, tense},
        {Member<&WndMain::vt0cbTense>, 9, {0, 4}, 23, 259, 200, 20, VT0, 11, " Past subjunctive", {}, tense},
        {Member<&WndMain::vt0cbTense>, 10, {0, 4}, 23, 291, 200, 20, VT0, 12, " Past perfect", {}, tense},
        {Member<&WndMain::vt0cbTense>, 11, {0, 4}, 23, 310, 200, 20, VT0, 13, " Future perfect", {}, tense},
        {Member<&WndMain::vt0cbTense>, 12, {0, 4}, 23, 330, 200, 20, VT0, 14, " Conditional perfect", {}, tense},
        {Member<&WndMain::vt0cbTense>, 13, {0, 4}, 23, 349, 200, 20, VT0, 15, " Present perfect subj.", {}, tense},
        {Member<&WndMain::vt0cbTense>, 14, {0, 4}, 23, 369, 200, 20, VT0, 16, " Pluperfect subjunctive", {}, tense},
        {Member<&WndMain::vt0cbTense>, 15, {0, 4}, 23, 389, 200, 20, VT0, 17, " Imperative", {}, tense},
        {Member<&WndMain::vt0cbPronoun>, 1, {0, 4}, 56, 455, 100, 20, VT0, 18, " tú", {}, pronoun},
        {Member<&WndMain::vt0cbPronoun>, 2, {0, 4}, 56, 474, 133, 20, VT0, 19, " él / ella / usted", {}, pronoun},
        {Member<&WndMain::vt0cbPronoun>, 3, {0, 4}, 159, 436, 150, 20, VT0, 20, " nosotros / nosotras", {}, pronoun},
        {Member<&WndMain::vt0cbPronoun>, 4, {0, 4}, 159, 455, 150, 20, VT0, 21, " vosotros / vosotras", {}, pronoun},
        {Member<&WndMain::vt0cbPronoun>, 5, {0, 4}, 159, 474, 164, 20, VT0, 22, " ellos / ellas / ustedes", {}, pronoun},
        {Member<&WndMain::vt0cbVerbTypes>, 6, {0, 4}, 385, 205, 170, 20, VT0, 23, " Regular verbs", {}, types},
        {Member<&WndMain::vt0cbVerbTypes>, 0, {0, 4}, 385, 62, 170, 20, VT0, 24, " AR verbs", {}, types},
        {Member<&WndMain::vt0cbVerbTypes>, 7, {0, 4}, 385, 226, 170, 20, VT0, 25, " Stem changing verbs", {}, types},
        {Member<&WndMain::vt0cbVerbTypes>, 1, {0, 4}, 385, 82, 170, 20, VT0, 26, " ER verbs", {}, types},
        {Member<&WndMain::vt0cbVerbTypes>, 8, {1, 0}, 385, 246, 170, 20, VT0, 27, " Rule changing verbs", {}, types},
        {Member<&WndMain::vt0cbVerbTypes>, 2, {1, 0}, 385, 102, 170, 20, VT0, 28, " IR verbs", {}, types},
        {Member<&WndMain::vt0cbVerbTypes>, 9, {1, 0}, 385, 268, 170, 20, VT0, 29, " Irregular verbs", {}, types},
        {Member<&WndMain::vt0cbVerbTypes>, 3, {1, 0}, 385, 134, 170, 20, VT0, 30, " Common verbs", {}, types},
        {Member<&WndMain::vt0cbVerbTypes>, 10, {1, 0}, 385, 278, 120, 20, VT0, 31, " Normal verbs", {}, types},
        {Member<&WndMain::vt0cbVerbTypes>, 4, {1, 0}, 385, 154, 170, 20, VT0, 32, " Less common verbs", {}, types},
        {Member<&WndMain::vt0cbVerbTypes>, 11, {1, 0}, 385, 308, 120, 20, VT0, 33, " Reflexive verbs", {}, types},
        {Member<&WndMain::vt0cbVerbTypes>, 5, {1, 0}, 385, 175, 170, 20, VT0, 34, " Uncommon verbs", {}, types},
        {Member<&WndMain::vt0gbTest>, S, {1, 0}, 362, 387, 380, 131, VT0, 35, nullptr, {{"UseFocusRing", true}}, {}},
        {Member<&WndMain::vt0rbTest>, 0, {1, 0}, 376, 394, 320, 20, VT0, 0, " Fill in verb endings", {In(Member<&WndMain::vt0gbTest>)}, test},
        {Member<&WndMain::vt0rbTest>, 1, {1, 0}, 378, 414, 320, 20, VT0, 1, " Translate English to Spanish", {In(Member<&WndMain::vt0gbTest>)}, test},
        {Member<&WndMain::vt0rbTest>, 2, {1, 0}, 378, 438, 320, 20, VT0, 2, "Game 3", {In(Member<&WndMain::vt0gbTest>)}, test},
        {Member<&WndMain::vt0rbTest>, 3, {1, 0}, 378, 459, 320, 20, VT0, 3, "Game 4", {In(Member<&WndMain::vt0gbTest>)}, test},
        {Member<&WndMain::vt0cbTense>, 16, {1, 0}, 150, 79, 100, 20, VT0, 36, " Infinitive", {}, tense},
        {Member<&WndMain::SpinCanvas>, 0, {1, 0}, 592, 93, 150, 30, VT0, 37, nullptr, {{"UseFocusRing", true}}, spinCanvas},
        {Member<&WndMain::Spinner>, 0, {1, 0}, 710, 93, 15, 23, VT0, 0, nullptr, {In(Member<&WndMain::SpinCanvas>, 0)}, spinner},
        {Member<&WndMain::SpinCanvas>, 1, {1, 0}, 592, 134, 150, 30, VT0, 38, nullptr, {{"UseFocusRing", true}}, spinCanvas},
        {Member<&WndMain::Spinner>, 1, {1, 0}, 710, 134, 15, 23, VT0, 0, nullptr, {In(Member<&WndMain::SpinCanvas>, 1)}, spinner},
        {Member<&WndMain::SpinCanvas>, 2, {1, 0}, 592, 177, 150, 30, VT0, 39, nullptr, {{"UseFocusRing", true}}, spinCanvas},
        {Member<&WndMain::Spinner>, 2, {1, 0}, 710, 177, 15, 23, VT0, 0, nullptr, {In(Member<&WndMain::SpinCanvas>, 2)}, spinner},
        {Member<&WndMain::vt0cbLV>, 0, {1, 0}, 273, 124, 100, 20, VT0, 40, " necesitar", {}, lv},
        {Member<&WndMain::vt0cbLV>, 1, {1, 0}, 273, 148, 100, 20, VT0, 41, " querer", {}, lv},
        {Member<&WndMain::vt0cbLV>, 2, {1, 0}, 273, 172, 100, 20, VT0, 42, " ir a", {}, lv},
        {Member<&WndMain::vt0cbLV>, 3, {1, 0}, 273, 196, 100, 20, VT0, 43, " poder", {}, lv},
        {Member<&WndMain::vt0cbLV>, 4, {1, 0}, 273, 220, 100, 20, VT0, 44, " gustar", {}, lv},
        {Member<&WndMain::vt0cbLV>, 5, {1, 0}, 273, 244, 100, 20, VT0, 45, " tener que", {}, lv},
        {Member<&WndMain::vt0cbLV>, 6, {1, 0}, 273, 268, 100, 20, VT0, 46, " deber", {}, lv},
        {Member<&WndMain::vt0cbLV>, 7, {1, 0}, 273, 292, 100, 20, VT0, 47, " empezar a", {}, lv},
        {Member<&WndMain::vt0cbLV>, 8, {1, 0}, 273, 316, 100, 20, VT0, 48, " preferir", {}, lv},
        {Member<&WndMain::vt0cbLV>, 9, {1, 0}, 273, 340, 100, 20, VT0, 49, " tratar de", {}, lv},
        {Member<&WndMain::vt0rbXWord>, 0, {2, 5}, 582, 214, 174, 20, VT0, 50, "Free format crossword", {}, xword},
        {Member<&WndMain::vt0rbXWord>, 1, {2, 5}, 582, 234, 168, 20, VT0, 51, "Standard crossword", {}, xword},
        {Member<&WndMain::vt0rbXWord>, 2, {3, 0}, 582, 254, 155, 20, VT0, 52, "Word Search puzzle", {}, xword},
        {Member<&WndMain::vt0rbXWord>, 3, {3, 0}, 582, 275, 149, 20, VT0, 53, "Word Search puzzle", {}, xword},
        {Member<&WndMain::vt0bnStart>, S, {3, 6}, 501, 530, 134, 20, VT0, 54, "Start the test", {}, {Action(&WndMain::vt0bnStart_Action)}},
        {Member<&WndMain::vt0rbList>, 0, {5, 5}, 567, 307, 153, 20, VT0, 55, " Select verb groups", {}, list},
        {Member<&WndMain::vt0rbList>, 1, {5, 5}, 567, 330, 199, 20, VT0, 56, " Select from custom lists", {}, list},
        {Member<&WndMain::vt0pmCustomLists>, S, {5, 7}, 376, 348, 177, 20, VT0, 57, nullptr, {}, {Change(&WndMain::vt0pmCustomLists_Change)}},
    };
    // clang-format on
    return rows;
}
