// The candidate words of a standard crossword, by length.

#include "FillState.h"
#include "XWords.h"

#include "engine/VerbList.h"
#include "generate/SetupSelection.h"
#include "generate/TenseCodes.h"
#include "settings/Preferences.h"

#include <QList>

namespace XWords {

namespace Fill {
std::array<std::array<char32_t, (MaxListWords + 1) * MaxWordLen>, MaxWordLen + 1> Codes{};
}

// Files a word under its length in code points, so a letter that takes two QChars still fills one
// cell. Words shorter than 3 or longer than MaxWordLen are dropped, as are words for a full list.
// Equal spellings are not merged: each entry keeps its own verb, tense and person.
void AddToXWordList(const QString& word, int verb, int tense, int person)
{
    const QList<uint> codes = word.toUcs4();
    const int len = static_cast<int>(codes.size());
    if (len < 3 || len > MaxWordLen)
        return;
    const int n = nInList[len];
    if (n >= MaxListWords)
        return;
    XWordListSpanish[len][n] = word;
    TXWordList& e = XWordList[len][n];
    // -1 marks the entry as free for the filler, which stores its step number here on use.
    e.UsedStep = -1;
    e.WordVerb = verb;
    e.WordTense = tense;
    e.WordPerson = person;
    // Entries are packed by word length, not by MaxWordLen: for len 5, entry 3 takes codes 15 to
    // 19. The filler computes the same offset.
    char32_t* dst = &Fill::Codes[len][static_cast<std::size_t>(n) * len];
    for (int i = 0; i < len; ++i)
        dst[i] = codes[i];
    nInList[len] = n + 1;
}

namespace {

// Whether the verb's marks in a tense fit the ticked regularity boxes.
// marks[0..3]: any mark, stem change, spelling rule, irregular.
template <typename Row>
bool RegularityFits(const SetupSelection& sel, const Row& marks)
{
    // The ticked boxes are alternatives: marks 1, 1, 0, 0 pass with box 7 ticked but not with box
    // 6 alone. With none of the four ticked, nothing fits.
    if (sel.vt0cbVerbTypes(6).Value && marks[0] == 0)
        return true;
    if (sel.vt0cbVerbTypes(7).Value && marks[1] != 0)
        return true;
    if (sel.vt0cbVerbTypes(8).Value && marks[2] != 0)
        return true;
    if (sel.vt0cbVerbTypes(9).Value && marks[3] != 0)
        return true;
    return false;
}

void AddPersons(const VerbList::PersonStrs& forms, int v, int tense)
{
    for (int p = 0; p <= 5; ++p) {
        // The imperative table has five forms, not six, so the same option skips index 3 there
        // instead of 4.
        if (p == 4 && Preferences::NoShowVOS)
            continue;
        AddToXWordList(forms[v][p], v, tense, p);
    }
}

} // namespace

void FillXWordList()
{
    for (int len = 3; len <= MaxWordLen; ++len) {
        for (int i = 0; i <= MaxListWords; ++i) {
            TXWordList& e = XWordList[len][i];
            e.UsedStep = -1;
            e.WordVerb = 0;
            e.WordTense = 0;
            e.WordPerson = 0;
            XWordListSpanish[len][i].clear();
        }
        nInList[len] = 0;
    }

    const SetupSelection& sel = CurrentSelection();
    auto ticked = [&sel](int code) { return sel.vt0cbTense(code).Value; };
    const int nVerbs = std::clamp(int(VerbList::nVerbs), 0, VerbList::MaxVerbs);

    using namespace VerbList;
    // Verbs are the outer loop, so when the list of a length fills up, it is the forms of later
    // verbs that are left out.
    for (int v = 0; v < nVerbs; ++v) {
        if (!InThis[v])
            continue;
        // Infinitives have no regularity test, so the regularity boxes do not filter them.
        if (ticked(TenseCode::Infinitive))
            AddToXWordList(Infinitive[v], v, TenseCode::Infinitive, 0);
        // Row 6 lies past persons 0 to 5; it is tested once and admits or drops all persons of the
        // tense together.
        if (ticked(TenseCode::Present) && RegularityFits(sel, PresentIrreg[v][6]))
            AddPersons(Present, v, TenseCode::Present);
        if (ticked(TenseCode::Preterite) && RegularityFits(sel, PreteriteIrreg[v][6]))
            AddPersons(Preterite, v, TenseCode::Preterite);
        if (ticked(TenseCode::Imperfect) && RegularityFits(sel, ImperfectIrreg[v][6]))
            AddPersons(Imperfect, v, TenseCode::Imperfect);
        if (ticked(TenseCode::Future) && RegularityFits(sel, FutureIrreg[v][6]))
            AddPersons(Future, v, TenseCode::Future);
        if (ticked(TenseCode::Conditional) && RegularityFits(sel, ConditionalIrreg[v][6]))
            AddPersons(Conditional, v, TenseCode::Conditional);
        if (ticked(TenseCode::PresentParticiple) && RegularityFits(sel, PresentPartIrreg[v]))
            AddToXWordList(PresentPart[v], v, TenseCode::PresentParticiple, 0);
        if (ticked(TenseCode::PastParticiple) && RegularityFits(sel, PastPartIrreg[v]))
            AddToXWordList(PastPart[v], v, TenseCode::PastParticiple, 0);
        if (ticked(TenseCode::PresentSubjunctive) && RegularityFits(sel, PresentSubjIrreg[v][6]))
            AddPersons(PresentSubj, v, TenseCode::PresentSubjunctive);
        if (ticked(TenseCode::PastSubjunctive) && RegularityFits(sel, PastSubjIrreg[v][6]))
            AddPersons(PastSubj, v, TenseCode::PastSubjunctive);
        if (ticked(TenseCode::Imperative) && RegularityFits(sel, ImperativeIrreg[v][10])) {
            for (int q = 0; q <= 4; ++q) {
                if (q == 3 && Preferences::NoShowVOS)
                    continue;
                AddToXWordList(Imperative[v][q], v, TenseCode::Imperative, q);
            }
        }
    }
}

} // namespace XWords
