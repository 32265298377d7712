// The practice setup page (page 0, TabPanelIndex 1): tenses, persons, verb
// groups, first verbs, test, puzzle and verb-source choices, the spinners and
// Start. Rows in the page's creation order; TabIndex rises with it.

#include "ui/layout/ControlTable.h"
#include "ui/layout/WndMain.h"

const std::vector<ControlRow>& SetupPageRows()
{
    using namespace bind;
    using K = Kind;
    constexpr int S = kNoIndex;
    const std::vector<Binding> tense = {Action(&WndMain::vt0cbTense_Action)};
    const std::vector<Binding> pronoun = {Action(&WndMain::vt0cbPronoun_Action)};
    const std::vector<Binding> types = {Action(&WndMain::vt0cbVerbTypes_Action)};
    const std::vector<Binding> test = {Action(&WndMain::vt0rbTest_Action)};
    const std::vector<Binding> spinCanvas = {Paint(&WndMain::SpinCanvas_Paint)};
    const std::vector<Binding> spinner = {Down(&WndMain::Spinner_Down), Up(&WndMain::Spinner_Up)};
    const std::vector<Binding> lv = {Action(&WndMain::vt0cbLV_Action)};
    const std::vector<Binding> xword = {Action(&WndMain::vt0rbXWord_Action)};
    const std::vector<Binding> list = {Action(&WndMain::vt0rbList_Action)};
    static const std::vector<ControlRow> rows = {
        // name, index, kind, left, top, width, height, TabPanelIndex, TabIndex, caption, differences, bindings
        {"vt0Canvas", S, K::Canvas, 262, 74, 100, 43, 1, 0, nullptr, {}, {Paint(&WndMain::vt0Canvas_Paint)}},
        {"vt0cbTense", 0, K::CheckBox, 23, 62, 100, 20, 1, 1, " Present", {}, tense},
        {"vt0cbPronoun", 0, K::CheckBox, 56, 436, 100, 20, 1, 2, " yo", {}, pronoun},
        {"vt0cbTense", 1, K::CheckBox, 23, 79, 100, 20, 1, 3, " Preterite", {}, tense},
        {"vt0cbTense", 2, K::CheckBox, 23, 97, 100, 20, 1, 4, " Imperfect", {}, tense},
        {"vt0cbTense", 3, K::CheckBox, 23, 127, 100, 20, 1, 5, " Future", {}, tense},
        {"vt0cbTense", 4, K::CheckBox, 23, 147, 100, 20, 1, 6, " Conditional", {}, tense},
        {"vt0cbTense", 5, K::CheckBox, 23, 167, 200, 20, 1, 7, " Present participle", {}, tense},
        {"vt0cbTense", 6, K::CheckBox, 23, 187, 200, 20, 1, 8, " Past participle", {}, tense},
        {"vt0cbTense", 7, K::CheckBox, 23, 208, 200, 20, 1, 9, " Present perfect", {}, tense},
        {"vt0cbTense", 8, K::CheckBox, 23, 240, 200, 20, 1, 10, " Present subjunctive", {}, tense},
        {"vt0cbTense", 9, K::CheckBox, 23, 259, 200, 20, 1, 11, " Past subjunctive", {}, tense},
        {"vt0cbTense", 10, K::CheckBox, 23, 291, 200, 20, 1, 12, " Past perfect", {}, tense},
        {"vt0cbTense", 11, K::CheckBox, 23, 310, 200, 20, 1, 13, " Future perfect", {}, tense},
        {"vt0cbTense", 12, K::CheckBox, 23, 330, 200, 20, 1, 14, " Conditional perfect", {}, tense},
        {"vt0cbTense", 13, K::CheckBox, 23, 349, 200, 20, 1, 15, " Present perfect subj.", {}, tense},
        {"vt0cbTense", 14, K::CheckBox, 23, 369, 200, 20, 1, 16, " Pluperfect subjunctive", {}, tense},
        {"vt0cbTense", 15, K::CheckBox, 23, 389, 200, 20, 1, 17, " Imperative", {}, tense},
        {"vt0cbPronoun", 1, K::CheckBox, 56, 455, 100, 20, 1, 18, " tú", {}, pronoun},
        {"vt0cbPronoun", 2, K::CheckBox, 56, 474, 133, 20, 1, 19, " él / ella / usted", {}, pronoun},
        {"vt0cbPronoun", 3, K::CheckBox, 159, 436, 150, 20, 1, 20, " nosotros / nosotras", {}, pronoun},
        {"vt0cbPronoun", 4, K::CheckBox, 159, 455, 150, 20, 1, 21, " vosotros / vosotras", {}, pronoun},
        {"vt0cbPronoun", 5, K::CheckBox, 159, 474, 164, 20, 1, 22, " ellos / ellas / ustedes", {}, pronoun},
        {"vt0cbVerbTypes", 6, K::CheckBox, 385, 205, 170, 20, 1, 23, " Regular verbs", {}, types},
        {"vt0cbVerbTypes", 0, K::CheckBox, 385, 62, 170, 20, 1, 24, " AR verbs", {}, types},
        {"vt0cbVerbTypes", 7, K::CheckBox, 385, 226, 170, 20, 1, 25, " Stem changing verbs", {}, types},
        {"vt0cbVerbTypes", 1, K::CheckBox, 385, 82, 170, 20, 1, 26, " ER verbs", {}, types},
        {"vt0cbVerbTypes", 8, K::CheckBox, 385, 246, 170, 20, 1, 27, " Rule changing verbs", {}, types},
        {"vt0cbVerbTypes", 2, K::CheckBox, 385, 102, 170, 20, 1, 28, " IR verbs", {}, types},
        {"vt0cbVerbTypes", 9, K::CheckBox, 385, 268, 170, 20, 1, 29, " Irregular verbs", {}, types},
        {"vt0cbVerbTypes", 3, K::CheckBox, 385, 134, 170, 20, 1, 30, " Common verbs", {}, types},
        {"vt0cbVerbTypes", 10, K::CheckBox, 385, 278, 120, 20, 1, 31, " Normal verbs", {}, types},
        {"vt0cbVerbTypes", 4, K::CheckBox, 385, 154, 170, 20, 1, 32, " Less common verbs", {}, types},
        {"vt0cbVerbTypes", 11, K::CheckBox, 385, 308, 120, 20, 1, 33, " Reflexive verbs", {}, types},
        {"vt0cbVerbTypes", 5, K::CheckBox, 385, 175, 170, 20, 1, 34, " Uncommon verbs", {}, types},
        {"vt0gbTest", S, K::Canvas, 362, 387, 380, 131, 1, 35, nullptr, {{"UseFocusRing", true}}, {}},
        {"vt0rbTest", 0, K::RadioButton, 376, 394, 320, 20, 1, 0, " Fill in verb endings", {{"InitialParent", "vt0gbTest"}}, test},
        {"vt0rbTest", 1, K::RadioButton, 378, 414, 320, 20, 1, 1, " Translate English to Spanish", {{"InitialParent", "vt0gbTest"}}, test},
        {"vt0rbTest", 2, K::RadioButton, 378, 438, 320, 20, 1, 2, "Game 3", {{"InitialParent", "vt0gbTest"}}, test},
        {"vt0rbTest", 3, K::RadioButton, 378, 459, 320, 20, 1, 3, "Game 4", {{"InitialParent", "vt0gbTest"}}, test},
        {"vt0cbTense", 16, K::CheckBox, 150, 79, 100, 20, 1, 36, " Infinitive", {}, tense},
        {"SpinCanvas", 0, K::Canvas, 592, 93, 150, 30, 1, 37, nullptr, {{"UseFocusRing", true}}, spinCanvas},
        {"Spinner", 0, K::UpDownArrows, 710, 93, 15, 23, 1, 0, nullptr, {{"InitialParent", "SpinCanvas$0"}}, spinner},
        {"SpinCanvas", 1, K::Canvas, 592, 134, 150, 30, 1, 38, nullptr, {{"UseFocusRing", true}}, spinCanvas},
        {"Spinner", 1, K::UpDownArrows, 710, 134, 15, 23, 1, 0, nullptr, {{"InitialParent", "SpinCanvas$1"}}, spinner},
        {"SpinCanvas", 2, K::Canvas, 592, 177, 150, 30, 1, 39, nullptr, {{"UseFocusRing", true}}, spinCanvas},
        {"Spinner", 2, K::UpDownArrows, 710, 177, 15, 23, 1, 0, nullptr, {{"InitialParent", "SpinCanvas$2"}}, spinner},
        {"vt0cbLV", 0, K::CheckBox, 273, 124, 100, 20, 1, 40, " necesitar", {}, lv},
        {"vt0cbLV", 1, K::CheckBox, 273, 148, 100, 20, 1, 41, " querer", {}, lv},
        {"vt0cbLV", 2, K::CheckBox, 273, 172, 100, 20, 1, 42, " ir a", {}, lv},
        {"vt0cbLV", 3, K::CheckBox, 273, 196, 100, 20, 1, 43, " poder", {}, lv},
        {"vt0cbLV", 4, K::CheckBox, 273, 220, 100, 20, 1, 44, " gustar", {}, lv},
        {"vt0cbLV", 5, K::CheckBox, 273, 244, 100, 20, 1, 45, " tener que", {}, lv},
        {"vt0cbLV", 6, K::CheckBox, 273, 268, 100, 20, 1, 46, " deber", {}, lv},
        {"vt0cbLV", 7, K::CheckBox, 273, 292, 100, 20, 1, 47, " empezar a", {}, lv},
        {"vt0cbLV", 8, K::CheckBox, 273, 316, 100, 20, 1, 48, " preferir", {}, lv},
        {"vt0cbLV", 9, K::CheckBox, 273, 340, 100, 20, 1, 49, " tratar de", {}, lv},
        {"vt0rbXWord", 0, K::RadioButton, 582, 214, 174, 20, 1, 50, "Free format crossword", {}, xword},
        {"vt0rbXWord", 1, K::RadioButton, 582, 234, 168, 20, 1, 51, "Standard crossword", {}, xword},
        {"vt0rbXWord", 2, K::RadioButton, 582, 254, 155, 20, 1, 52, "Word Search puzzle", {}, xword},
        {"vt0rbXWord", 3, K::RadioButton, 582, 275, 149, 20, 1, 53, "Word Search puzzle", {}, xword},
        {"vt0bnStart", S, K::PushButton, 501, 530, 134, 20, 1, 54, "Start the test", {}, {Action(&WndMain::vt0bnStart_Action)}},
        {"vt0rbList", 0, K::RadioButton, 567, 307, 153, 20, 1, 55, " Select verb groups", {}, list},
        {"vt0rbList", 1, K::RadioButton, 567, 330, 199, 20, 1, 56, " Select from custom lists", {}, list},
        {"vt0pmCustomLists", S, K::PopupMenu, 376, 348, 177, 20, 1, 57, nullptr, {}, {Change(&WndMain::vt0pmCustomLists_Change)}},
    };
    return rows;
}
