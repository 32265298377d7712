// Drawing one test item: a verb among those the filter passed, then its
// tense (or first verb) and its person, then its content.
#include "generate/VerbTestData.h"

#include "engine/VerbList.h"
#include "generate/Rnd.h"
#include "generate/Scramble.h"
#include "generate/SetupSelection.h"
#include "generate/TenseCodes.h"
#include "generate/TenseMark.h"
#include "generate/xwords/XWords.h"
#include "settings/Preferences.h"

#include <algorithm>
#include <vector>

namespace VerbTestData {

namespace {

// The verbs that passed the filter, in ascending order: position p is
// element p - 1.
std::vector<int> FilteredVerbs()
{
    std::vector<int> verbs;
    const int n = std::min(int(VerbList::nVerbs), VerbList::MaxVerbs);
    for (int v = 0; v < n; ++v)
        if (VerbList::InThis[v])
            verbs.push_back(v);
    return verbs;
}

bool TenseMode(const SetupSelection& sel) { return sel.VerbTests || sel.Crosswords || sel.WordGames; }

// Draws the tense of an item whose verb is set. False when the item is
// rejected: its regularity group is not ticked, or no tense can be drawn for
// the verb (never a draw from an empty range).
bool DrawTense(const SetupSelection& sel, int item)
{
    const auto& tense = sel.vt0cbTense;
    const int v = Index[item];
    const int third = VerbList::ThirdPerson[v];
    const bool puzzleOrGame = sel.Crosswords || sel.WordGames;

    int high = nTenses;
    bool withInfinitive = false;
    if ((third == 1 || third == 2) && tense(TenseCode::Imperative).Value) {
        high = nTenses - 1; // the imperative is left out for this verb
    } else if (puzzleOrGame && tense(TenseCode::Infinitive).Value) {
        high = nTenses + 1; // nTenses + 1 stands for the infinitive
        withInfinitive = true;
    }
    if (high < 1)
        return false;
    const int r = Rnd(1, high);

    if (withInfinitive && r == nTenses + 1) {
        Tense[item] = TenseCode::Infinitive;
        return true;
    }

    int count = 0;
    int found = -1;
    for (int k = 0; k <= TenseCode::Imperative; ++k) {
        if (!tense(k).Value)
            continue;
        if (++count == r) {
            if (k != TenseCode::Imperative || third == 0)
                found = k;
            break;
        }
    }
    if (found < 0)
        return false; // no tense for this verb: the position is rejected
    Tense[item] = found;

    if (sel.VerbTests && sel.CustomListSelected)
        return true;
    return CheckVerbOK(item);
}

// Draws the first verb of a linked-verb item.
bool DrawLinkVerb(const SetupSelection& sel, int item)
{
    if (nLinkVerbs < 1)
        return false;
    const int f = Rnd(1, nLinkVerbs);
    int count = 0;
    for (int k = 0; k < sel.vt0cbLV.Count; ++k) {
        if (sel.vt0cbLV(k).Value && ++count == f) {
            LinkVerb[item] = k;
            return true;
        }
    }
    return false;
}

// Visits the person boxes from..to, counting those that count for a draw,
// and gives the box at which the count reaches q; -1 when none does.
int PersonBox(const SetupSelection& sel, int from, int to, int q)
{
    const bool every = sel.Crosswords || sel.WordGames;
    int count = 0;
    for (int b = from; b <= to; ++b) {
        const bool counts = (sel.vt0cbPronoun(b).Value || every) && !(Preferences::NoShowVOS && b == 4);
        if (counts && ++count == q)
            return b;
    }
    return -1;
}

// Draws the person of an item whose verb and tense (or first verb) are set.
// False when no person can be drawn.
bool DrawPerson(const SetupSelection& sel, int item)
{
    const int v = Index[item];
    const int third = VerbList::ThirdPerson[v];
    const bool tenseMode = TenseMode(sel);
    const int t = Tense[item];

    if (tenseMode && (t == TenseCode::PresentParticiple || t == TenseCode::PastParticiple || t == TenseCode::Infinitive)) {
        Pronoun[item] = -1;
        return true;
    }
    if (tenseMode && t == TenseCode::Imperative) {
        if (nPronounsImp < 1)
            return false;
        Positive[item] = true;
        if (sel.VerbTests && Rnd(1, 2) == 2)
            Positive[item] = false;
        const int b = PersonBox(sel, 1, 5, Rnd(1, nPronounsImp));
        if (b < 0)
            return false;
        Pronoun[item] = b - 1;
        return true;
    }
    if (tenseMode && third == 1) {
        Pronoun[item] = 2;
        return true;
    }
    if (tenseMode && third == 2) {
        const bool sing = sel.vt0cbPronoun(2).Value;
        const bool plur = sel.vt0cbPronoun(5).Value;
        if (sel.VerbTests && sing && !plur)
            Pronoun[item] = 2;
        else if (sel.VerbTests && !sing && plur)
            Pronoun[item] = 5;
        else
            Pronoun[item] = Rnd(1, 2) == 2 ? 5 : 2;
        return true;
    }
    if (nPronouns < 1)
        return false;
    const int b = PersonBox(sel, 0, 5, Rnd(1, nPronouns));
    if (b < 0)
        return false;
    Pronoun[item] = b;
    return true;
}

void BuildContent(const SetupSelection& sel, int item)
{
    if (!TenseMode(sel)) {
        LinkVerbsCalc(item);
        return;
    }
    TenseItemCalc(item);
    if (sel.VerbTests)
        CalcStem(item);
}

// Each "="-separated word of the answer in a random order of its own
// letters, never a word's own order while it has another.
void ScrambleAnswer(int item)
{
    Answer[item].replace(QLatin1Char(' '), QLatin1Char('='));
    Scrambled[item] = Scramble(Answer[item]);
}

} // namespace

void TenseItemCalc(int item)
{
    switch (Tense[item]) {
    case TenseCode::Imperative: ImperativeCalc(item); break;
    case TenseCode::PresentParticiple:
    case TenseCode::PastParticiple: ParticipleCalc(item); break;
    case TenseCode::Infinitive: InfinitiveCalc(item); break;
    default: AllTenseCalc(item); break;
    }
}

bool CheckVerbOK(int item)
{
    using namespace VerbList;
    const SetupSelection& sel = CurrentSelection();
    const int v = Index[item];
    auto summary = [&](int c) { return TenseMark(v, Tense[item], c); };
    for (int c = 0; c <= 3; ++c) {
        if (!sel.vt0cbVerbTypes(6 + c).Value)
            continue;
        if (c == 0 ? summary(0) == 0 : summary(c) != 0)
            return true;
    }
    return false;
}

bool GetNextWord(int item)
{
    const SetupSelection& sel = CurrentSelection();
    if (item < 0 || item >= MaxScores)
        return false;
    const bool tenseMode = TenseMode(sel);
    if (!tenseMode && !sel.LinkVerbs)
        return false;

    const std::vector<int> verbs = FilteredVerbs();
    const int n = nVerbsInList;
    if (n < 1)
        return false;

    int p = Rnd(1, n);
    bool accepted = false;
    for (int s = 0; s <= n && !accepted; ++s) {
        if (s > 0 && ++p > n)
            p = 1;
        if (n > 1 && p == LastTestIdx)
            continue;
        LastTestIdx = p;
        if (p > static_cast<int>(verbs.size()))
            continue; // the flags were rewritten since the filter counted them
        Index[item] = verbs[p - 1];
        const int v = Index[item];
        accepted = true;

        // Distinct verbs in puzzles and games.
        if (sel.Crosswords || sel.WordGames)
            for (int k = 0; k < item; ++k)
                if (Index[k] == v)
                    accepted = false;

        // Third-person-only verbs in verb tests need their person box.
        if (sel.VerbTests) {
            const int third = VerbList::ThirdPerson[v];
            if ((third == 1 && !sel.vt0cbPronoun(2).Value)
                || (third == 2 && !sel.vt0cbPronoun(2).Value && !sel.vt0cbPronoun(5).Value))
                accepted = false;
        }

        if (tenseMode) {
            if (accepted)
                accepted = DrawTense(sel, item);
        } else {
            accepted = DrawLinkVerb(sel, item);
        }
        if (!accepted)
            continue;

        accepted = DrawPerson(sel, item);
        if (!accepted)
            continue;
        BuildContent(sel, item);
        // A word-game board holds answers of at most 31 characters.
        if (sel.WordGames && Answer[item].size() > MaxWordGameAnswer)
            accepted = false;
    }
    if (!accepted)
        return false;

    if (sel.WordGames && sel.vt0rbTest(0).Value)
        ScrambleAnswer(item);

    for (auto& shown : AnsShow)
        shown[item] = false;
    Score[item] = -1;
    Score2[item] = -1;
    TotalScore[item] = 0;
    return true;
}

bool GetNextMinWord(int minLen, int item)
{
    const SetupSelection& sel = CurrentSelection();
    const bool wordSearch = sel.Crosswords && (sel.vt0rbXWord(2).Value || sel.vt0rbXWord(3).Value);
    for (int d = 1; d <= 20; ++d) {
        if (!GetNextWord(item))
            continue;
        const qsizetype len = Answer[item].size();
        if (len < minLen)
            continue;
        if (wordSearch && len > XWords::ThisGridSize)
            continue;
        return true;
    }
    return false;
}

} // namespace VerbTestData
