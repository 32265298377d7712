#pragma once
// What counts as a right answer to a test item. The item's own answer
// counts in every spelling Spanish allows for it: the -se past and
// pluperfect subjunctive beside the -ra one, the spelling before 2010 of a
// word that lost its accent then ("rió" beside the table's "rio"), a verb's second past
// participle alone and in the compound tenses ("impreso" and "he impreso"
// beside "imprimido", "he imprimido"), and the second forms the Academy
// gives beside a few of the table's (SecondForms: "satisface" beside
// "satisfaz", "irgo" beside "yergo", "prediré" beside "predeciré", "iros"
// beside "idos"). Where the prompt is English alone (the translation grid,
// linked verbs), the same form of any verb that has the meaning the row
// shows counts as well: "to walk / you walk" is "caminas" or "andas". The pages show and fill in
// the item's own answer; these only judge what was typed.
//
// Every function reads the items of VerbTestData and the verb table, and
// writes nothing.

#include <QList>
#include <QString>
#include <QStringList>

namespace VerbTestData {

// ---- Forms ----

// Row p (0..5) of a conjugated-tense item (TenseCode::IsConjugated) of verb v,
// as AllTenseCalc writes it: a compound form is haber's form, a space and
// the past participle, with a reflexive verb's pronoun in front. A person
// that a verb used only in the third person lacks is "" in a simple tense,
// as the table has it, and whole in a compound one. "" for a code that is
// not a conjugated tense.
QString ConjugatedForm(int v, int tense, int p);

// The answer verb v gives for a tense code (TenseCodes.h), person and sign,
// as the item builders make it: the conjugated tenses by ConjugatedForm; the
// two participles; the imperative of imperative person 0..4, "no " and the
// present subjunctive when positive is False; the infinitive. "" where the
// verb has no such form.
QString FormOf(int v, int tense, int person, bool positive);

// The object pronoun of person p (0..5): "me", "te", "se", "nos", "os",
// "se"; "" for another p.
QString ObjectPronoun(int p);

// The second verb of a linked-verb item for person p (0..5): verb v's
// infinitive, a reflexive one with the person's pronoun in place of its
// "se" (levantarse gives "levantarme" ... "levantaros", "levantarse").
QString LinkedInfinitive(int v, int p);

// Every spelling of one expected form that counts: the form, its -se twin
// in the past and the pluperfect subjunctive, and today's spelling and the
// spelling before 2010 of each, without repeats.
QStringList Spellings(const QString& form, int tense);

// Every text that counts for verb v's form in a tense, person and sign:
// the Spellings of FormOf, the same with the verb's second past participle
// (VerbList::SecondPastPart) where the participle or a compound tense is
// asked, and the verb's SecondForms of each. Empty where the verb has no
// such form.
QStringList AcceptedForms(int v, int tense, int person, bool positive);

// ---- Meanings ----

// Verb v's English meanings: its English infinitive (EngInfLong) split at
// the commas outside parentheses, each without its leading "to ", a note in
// parentheses kept: "to know (people, places), meet" gives "know (people,
// places)" and "meet".
QStringList EnglishMeanings(int v);

// The verbs a prompt made from verb v's English may ask for: v first, then
// every other verb of the list that has v's first meaning (the one its
// prompts are made from) among its own meanings, word for word.
//
// The row shows that meaning whole, note included ("to be (state,
// location)", "to know (facts)", "to have (auxiliary)"), so the note is part
// of the meaning: estar's "be (state, location)" is not ser's "be", saber's
// "know (facts)" not conocer's "know (people, places)", haber's "have
// (auxiliary)" not tener's "have". A reflexive verb's row asks for a
// reflexive form, so only reflexive verbs stand for it. Where the list gives
// two verbs the very same meaning ("begin" for empezar and comenzar,
// "return" for volver and devolver) either counts. Where the Spanish verb is
// shown ("Fill in verb endings") none of this applies: the answer keeps to
// the verb shown.
QList<int> SameMeaningVerbs(int v);

// ---- Items ----

// Every text that scores item `item` right when typed (trimmed) as the
// answer of a verb test item. translation: the prompt is English alone, so
// the same tense, person and sign of every SameMeaningVerbs verb counts too.
QStringList AcceptedAnswers(int item, bool translation);
bool IsAcceptedAnswer(int item, const QString& text, bool translation);

// Linked-verb items: the infinitives that count after the first verb,
// Infin(item) first, then the LinkedInfinitive of every SameMeaningVerbs
// verb, each with its second infinitive ("podrir" beside "pudrir").
QStringList AcceptedInfinitives(int item);

// How a typed phrase is judged against these: LinkedPhrase.h.

} // namespace VerbTestData
