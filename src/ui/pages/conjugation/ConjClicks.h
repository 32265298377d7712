#pragma once
// A press on the conjugation table as a plain function: which band, row
// and tense lie under the pointer, and what the information box shows for
// it: the rule behind a form or the tense's general rule (left click), or
// the tense's Spanish forms beside their English (right click).

#include "ui/pages/conjugation/ConjColumns.h"

#include <QString>
#include <array>

namespace ConjClicks {

struct Input {
    // Hit rectangles as the page's placement kept them, entries 1..6.
    std::array<int, 7> colStart{}, colEnd{};
    std::array<float, 7> rowStart{}, rowEnd{};
    int x = 0, y = 0;
    bool right = false; // a contextual click
    int verb = -1;      // the verb shown, -1 none
    bool noVos = true;
    std::array<bool, 4> tenseGroups{};
    std::array<QString, 6> reflexPronouns;
};

struct Result {
    bool taken = false; // false: the press is ignored, nothing changes
    int mode = 0;       // 1 explanation, 2 list
    QString tenseMsg;
    int tenseIdx = -1;
    // Explanation: lines[0] only. List: title, Spanish, English, width sample + "xxx".
    std::array<QString, 4> msg;
    int nConj = 0;
};

Result Click(const Input& in);

// The explanation of one rule text: the text without its leading
// line-count digit, and that count (at least 1, also for a text whose first
// character is no digit).
struct Explanation {
    QString text;
    int lines = 1;
};
Explanation Explain(const QString& ruleText);
// A stem text and a rule text shown together, a separator line between.
Explanation ExplainPair(const QString& stemText, const QString& ruleText);
// An explanation with the lines of one more text after it.
Explanation ExplainFollowedBy(const Explanation& first, const QString& moreText);

// What a left click on a form explains. A simple tense's entry is its
// person 0..5, or 0..9 in an imperative (-1: the header row, the tense's
// general rule); noVos picks the texts without vosotros. Empty without a
// verb, except for the header row. A reflexive verb's positive command
// shown with another text than the reflexive general one has the text on
// joining its pronoun after it, a form that lost its accent in 2010 (rio)
// the text saying so, and the subjunctives of a verb used only in the third
// person texts that start from the forms it has.
Explanation FormExplanation(ConjColumns::Simple t, int v, int entry, bool noVos);
// The present (true) or past participle's text for verb v.
Explanation ParticipleExplanation(bool present, int v);

} // namespace ConjClicks
