#pragma once
// How a typed linked-verb phrase is judged, part by part, word for word.
//
// A linked-verb item asks for the first verb as the item has it (Answer,
// "quiero ", "tengo que ", "me gusta ") followed by one infinitive that
// counts for the second verb (AcceptedInfinitives: "irme", or "marcharme"
// for a verb of the same meaning). Each part is right only when its words
// are typed whole: "salir" is not "ir", "no quiero" is not "quiero".
//
// A reflexive infinitive's pronoun may stand attached to the infinitive or,
// as Spanish allows after most first verbs, before the first verb: "quiero
// irme" and "me quiero ir", "tengo que irme" and "me tengo que ir". Not
// after gustar, whose own pronoun stands there ("me gusta irme"). The
// pronoun must be the person's, and in one place only.
//
// White space between the words does not count; letters and accents do.

#include <QString>

namespace VerbTestData {

// What the learner typed for one part of the phrase.
enum class PhrasePart {
    Right,
    Wrong,
    Missing // not typed: the other part stands alone
};

struct PhraseJudgement {
    PhrasePart firstVerb = PhrasePart::Wrong;
    PhrasePart infinitive = PhrasePart::Wrong;
};

// Judges the text typed for linked-verb item `item`:
// - the first verb's words at the start, or after one object pronoun
//   ("me quiero"), make the first verb Right; what follows is judged as the
//   infinitive: one word that counts (with a pronoun before the first verb,
//   the person's pronoun and the bare infinitive of a reflexive verb that
//   counts) is Right, nothing is Missing, anything else Wrong;
// - otherwise the first verb is Wrong, and the last word is judged as the
//   infinitive; one accepted infinitive typed alone leaves the first verb
//   Missing.
// Empty text: both Wrong.
PhraseJudgement JudgePhrase(int item, const QString& text);

// The whole phrase is right: both parts Right.
bool IsAcceptedPhrase(int item, const QString& text);

// Whether a reflexive infinitive's pronoun may stand before first verb lv
// (0..9, the setup page's order): every one but gustar (LinkVerbGustar).
bool PronounMayClimb(int lv);

} // namespace VerbTestData
