#pragma once
// Steps the two subjunctive tenses share.

#include <QString>
#include <array>

namespace VerbList {

// Puts the reflexive pronoun of each person in front of its form, unless
// the form already starts with it.
void AddReflexivePronouns(std::array<QString, 6>& forms);

// The English glosses ".. that I <modal> <verb>" .. ".. that they <modal>
// <verb>", the third person with the verb's English pronoun.
void WriteThatGlosses(std::array<QString, 6>& glosses, const QString& modal, const QString& eng);

} // namespace VerbList
