/*
 * Judges a typed linked-verb phrase by splitting both it and the item's Answer into words and
 * comparing whole words. JudgePhrase first finds where the first verb ends, with or without an
 * object pronoun before it, and then tests what is left against the infinitives that count.
 * IsAcceptedPhrase reduces that judgement to yes or no. Answer, Index, LinkVerb and Pronoun must
 * already be filled for the item.
 */
#include "generate/LinkedPhrase.h"

#include "engine/TextUtil.h"
#include "engine/VerbList.h"
#include "generate/AcceptedAnswers.h"
#include "generate/VerbTestData.h"

#include <QRegularExpression>
#include <QStringList>

namespace VerbTestData {

namespace {

QStringList Words(const QString& text)
{
    static const QRegularExpression kSpace(QStringLiteral("\\s+"));
    return text.split(kSpace, Qt::SkipEmptyParts);
}

bool WordsAt(const QStringList& words, qsizetype at, const QStringList& part)
{
    // An empty part counts as no match, and the length test keeps the loop inside the typed words.
    if (part.isEmpty() || at + part.size() > words.size()) return false;
    for (qsizetype i = 0; i < part.size(); ++i)
        if (words[at + i] != part[i]) return false;
    return true;
}

bool IsObjectPronoun(const QString& word)
{
    for (int p = 0; p < 6; ++p)
        if (word == ObjectPronoun(p)) return true;
    return false;
}

// The infinitives of the reflexive verbs that count for the item, without
// their pronoun: what follows the first verb when the pronoun stands before
// it ("me quiero ir").
QStringList BareInfinitives(int item)
{
    QStringList out;
    // Dropping two letters removes the "se": "irse" becomes "ir". Verbs that are not reflexive add
    // nothing, so a pronoun in front is never right for them.
    for (int w : SameMeaningVerbs(Index[item]))
        if (VerbList::Reflexive[w]) out << Text::DropRight(VerbList::Infinitive[w], 2);
    return out;
}

PhrasePart Part(bool right) { return right ? PhrasePart::Right : PhrasePart::Wrong; }

} // namespace

bool PronounMayClimb(int lv) { return lv >= 0 && lv <= 9 && lv != LinkVerbGustar; }

PhraseJudgement JudgePhrase(int item, const QString& text)
{
    PhraseJudgement j;
    if (item < 0 || item >= MaxItems) return j;
    const QStringList words = Words(text);
    const QStringList first = Words(Answer[item]);
    // Blank text, or an item without an answer, keeps the default of both parts Wrong.
    if (words.isEmpty() || first.isEmpty()) return j;
    const QStringList infinitives = AcceptedInfinitives(item);

    qsizetype after = -1;
    QString climbed;
    // The plain match is tried first, so the "me" of "me gusta" is read as part of the first verb
    // and not as a moved pronoun.
    if (WordsAt(words, 0, first)) {
        after = first.size();
    } else if (IsObjectPronoun(words[0]) && WordsAt(words, 1, first)) {
        climbed = words[0];
        // Skips the pronoun too: in "me tengo que ir" the first verb has two words, so the
        // infinitive is looked for at word 3.
        after = first.size() + 1;
    }

    if (after < 0) {
        const QString& last = words.last();
        const bool right = infinitives.contains(last);
        // "irme" alone leaves the first verb Missing, while "no irme" makes it Wrong; the
        // infinitive is Right in both where it is accepted.
        j.firstVerb = words.size() == 1 && right ? PhrasePart::Missing : PhrasePart::Wrong;
        j.infinitive = Part(right);
        return j;
    }

    j.firstVerb = PhrasePart::Right;
    const QStringList rest = words.mid(after);
    if (rest.isEmpty()) {
        j.infinitive = PhrasePart::Missing;
    } else if (rest.size() > 1) {
        j.infinitive = PhrasePart::Wrong;
    } else if (climbed.isEmpty()) {
        j.infinitive = Part(infinitives.contains(rest[0]));
    } else {
        // The attached form is not accepted here, so "me quiero irme", with the pronoun in both
        // places, is Wrong.
        j.infinitive = Part(PronounMayClimb(LinkVerb[item]) && climbed == ObjectPronoun(Pronoun[item])
                            && BareInfinitives(item).contains(rest[0]));
    }
    return j;
}

bool IsAcceptedPhrase(int item, const QString& text)
{
    const PhraseJudgement j = JudgePhrase(item, text);
    return j.firstVerb == PhrasePart::Right && j.infinitive == PhrasePart::Right;
}

} // namespace VerbTestData
