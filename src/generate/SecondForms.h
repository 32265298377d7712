#pragma once
// A verb's second forms: where the Academy's norms give two forms as right
// for one tense and person, the table shows one and answer checking
// accepts the other beside it.
//
// - satisfacer: tú command "satisface" beside "satisfaz";
// - erguir: the ir- series beside the yer- one throughout the present, the
//   present subjunctive and the commands built on it ("irgo", "irga",
//   "no irgas" beside "yergo", "yerga", "no yergas");
// - predecir and contradecir: the future and conditional on "predir-"
//   beside "predecir-", "contradecir-" beside "contradir-";
// - ir and irse: nosotros command "vayamos", "vayámonos" beside "vamos",
//   "vámonos";
// - pudrir: its second infinitive "podrir";
// - valer: tú command "val" beside "vale"; irse: "idos" beside "íos".
//
// Not second spellings of one word (Orthography), nor a second participle
// (SecondPastPart): other words, each given for its verb. The table,
// prints, puzzles and the shown answer keep the table's form.

#include <QString>
#include <QStringList>

namespace VerbTestData {

// The forms that count beside `form`, verb v's form in tense code `tense`
// (TenseCodes.h) as FormOf gives it; empty where there are none.
QStringList SecondForms(int v, int tense, const QString& form);

} // namespace VerbTestData
