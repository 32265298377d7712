#pragma once
// Finding verbs by the beginning of a word: a Spanish search tests a verb's
// infinitive, participles, imperative and the persons of the seven simple
// tenses; an English one its English infinitive without "to". Plain
// functions over the verb table, so the search page's button only fills its
// list with what they return.

#include <QString>
#include <vector>

namespace VerbSearch {

// The key a search uses for the text in the search box: blanks at both ends
// removed, normalised to NFC like every text the program compares, capitals
// as small letters (the box keeps the capitals typed; every form searched is
// written in small letters).
QString Key(const QString& boxText);

// The key an English search uses: a leading "to" followed by blanks (any
// case) is set aside, as the English infinitives are kept without it, so
// "to go" looks for "go".
QString EnglishKey(const QString& key);

// How a form is compared with the key: letter for letter (accents and case
// count), or with the accents of a e i o u set aside on both sides, as the
// conjugation page's go-to box does (ñ stays a letter of its own, so "ano"
// never finds "año").
enum class Letters {
    Exact,
    AccentsAside,
};

// Whether verb v has a form that begins with the key, compared as letters
// says. Spanish forms skip the vosotros persons while noShowVos is set. An
// empty key begins nothing.
bool Matches(int v, const QString& key, bool spanish, bool noShowVos, Letters letters = Letters::Exact);

// Every verb 0..nVerbs-1 that matches, each once: the verbs whose forms begin
// with the key letter for letter first, then those found only with the
// accents set aside ("sabia" finds saber's "sabía"), each group in the verb
// table's order. An English search takes the key's EnglishKey.
std::vector<int> Find(const QString& key, bool spanish, bool noShowVos);

// The line the result list shows when a search finds no verb: what was
// searched for, or that nothing was (key is the searched key, blank or not).
QString NothingFound(const QString& key);

} // namespace VerbSearch
