#pragma once
// A verb's second past participle: the few verbs for which Spanish uses two
// participles, alone and with haber in every compound tense, have the one
// the table does not show here. The table, and whatever shows or prints its
// forms, keeps the one form it has; answer checking accepts both.
//
// This is not a second spelling of one word (Orthography): it is another
// word, given by the verb, not by a spelling rule.

#include <QString>

namespace VerbList {

// Verb v's participle beside PastPart[v], or "" when it has one alone:
// imprimir "impreso" (beside imprimido), freír "freído" (beside frito),
// proveer "provisto" (beside proveído), sofreír "sofreído" (beside
// sofrito); a verb built on one of these the same (reimprimir, refreír,
// desproveer). Not the participles used only as adjectives (despierto,
// electo, bendito), which never follow haber. Reads the built table.
QString SecondPastPart(int v);

} // namespace VerbList
