#include "generate/SpelledForms.h"

#include "engine/VerbList.h"
#include "generate/SetupSelection.h"
#include "generate/VerbTestData.h"
#include "settings/Preferences.h"

#include <algorithm>
#include <array>
#include <vector>

namespace VerbTestData {

namespace {

// Everything building an item's content writes, kept to be put back.
struct ItemCopy {
    int index, tense, pronoun;
    bool positive;
    std::array<QString, 6> verbStrs;
    QString answer, engTrans, header, tenseStr, pronounStr;

    explicit ItemCopy(int i)
        : index(Index[i]), tense(Tense[i]), pronoun(Pronoun[i]), positive(Positive[i]), verbStrs(VerbStrs[i]),
          answer(Answer[i]), engTrans(EngTrans[i]), header(Header[i]), tenseStr(TenseStr[i]),
          pronounStr(PronounStr[i])
    {
    }
    void PutBack(int i) const
    {
        Index[i] = index;
        Tense[i] = tense;
        Pronoun[i] = pronoun;
        Positive[i] = positive;
        VerbStrs[i] = verbStrs;
        Answer[i] = answer;
        EngTrans[i] = engTrans;
        Header[i] = header;
        TenseStr[i] = tenseStr;
        PronounStr[i] = pronounStr;
    }
};

// The persons of tense t that an activity may ask of verb v, as item
// drawing chooses them ({-1} for the tenses without persons).
std::vector<int> Persons(int v, int t)
{
    if (t == 5 || t == 6 || t == 16) return {-1};
    const int third = VerbList::ThirdPerson[v];
    const int vosotros = t == 15 ? 3 : 4;
    std::vector<int> persons;
    if (t == 15) {
        if (third != 0) return persons;
        for (int q = 0; q < 5; ++q) persons.push_back(q);
    } else if (third == 1) {
        persons = {2};
    } else if (third == 2) {
        persons = {2, 5};
    } else {
        for (int p = 0; p < 6; ++p) persons.push_back(p);
    }
    if (Preferences::NoShowVOS) std::erase(persons, vosotros);
    return persons;
}

// The row of the item's forms that holds the form asked of person p: the
// person's own, or for the tenses without persons the present participle
// or infinitive in row 0 and the past participle in row 1.
int FormRow(int t, int p)
{
    if (t == 6) return 1;
    return std::max(p, 0);
}

} // namespace

bool TakeFormSpelled(int item, const QString& word)
{
    if (item < 0 || item >= MaxItems || word.isEmpty()) return false;
    const SetupSelection& sel = CurrentSelection();
    const bool puzzleOrGame = sel.Crosswords || sel.WordGames;
    std::vector<int> tenses;
    for (int t = 0; t < sel.vt0cbTense.Count; ++t)
        if (sel.vt0cbTense(t).Value && (t != 16 || puzzleOrGame)) tenses.push_back(t);

    const ItemCopy before(item);
    const int nVerbs = std::min(int(VerbList::nVerbs), VerbList::MaxVerbs);
    std::vector<int> verbs;
    if (before.index >= 0 && before.index < nVerbs) verbs.push_back(before.index);
    for (int v = 0; v < nVerbs; ++v)
        if (v != before.index) verbs.push_back(v);

    // With "=" for each space, as the boards write a form.
    auto spelled = [](QString form) { return form.replace(QLatin1Char(' '), QLatin1Char('=')); };
    for (int v : verbs) {
        for (int t : tenses) {
            Index[item] = v;
            Tense[item] = t;
            Positive[item] = true;
            Pronoun[item] = -1;
            TenseItemCalc(item);
            for (int p : Persons(v, t)) {
                if (spelled(VerbStrs[item][FormRow(t, p)]) != word) continue;
                Pronoun[item] = p;
                TenseItemCalc(item);
                Answer[item] = word;
                return true;
            }
        }
    }
    before.PutBack(item);
    return false;
}

} // namespace VerbTestData
