#pragma once
// A verb's second forms: other words that answer checking counts beside the
// one the table shows for a tense and person. Most are forms the Academy's
// norms give as right beside the table's; one is an older form the norms no
// longer give but a learner may have been taught, counted so as not to mark
// a taught answer wrong.
//
// Given as right by the norms:
// - satisfacer: tú command "satisface" beside "satisfaz";
// - erguir: the ir- series beside the yer- one throughout the present, the
//   present subjunctive and the commands built on it ("irgo", "irga",
//   "no irgas" beside "yergo", "yerga", "no yergas");
// - predecir and contradecir: the future and conditional on "predir-"
//   beside "predecir-", "contradecir-" beside "contradir-";
// - ir and irse: nosotros command "vayamos", "vayámonos" beside "vamos",
//   "vámonos";
// - pudrir: its second infinitive "podrir";
// - irse: vosotros command "iros" beside "idos" (the old "íos", which the
//   norms say to avoid, counts nowhere).
// Older, still counted:
// - valer: tú command "val" beside "vale".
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
