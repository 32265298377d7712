#pragma once
// Spelling rules that give a verb form a second spelling beside the one the
// verb table holds. Today's rules (since 2010) write no accent on a word of
// one syllable: the table shows "rio", "hui", "riais", and answer checking
// also takes the older "rió", "huí", "riáis" a learner may have been taught.
// The -se past subjunctive stands beside the -ra one the table shows.

#include <QString>

namespace Orthography {

// A word's syllables as the spelling rules count them, which need not be as
// it is spoken: vowels that stand together make one syllable, except where
// two of a, e, o meet or where an accented í or ú stands beside one of them
// (ri-ó is one syllable, re-ís and o-í two). The u of gue, gui, que, qui is
// silent and counts as no vowel; h and y count as consonants.
int Syllables(const QString& word);

// The word in today's spelling: a word of one syllable whose accent stands
// in a group of vowels loses it ("rió" gives "rio", "riáis" "riais", "huí"
// "hui", "fié" "fie", "guió" "guio"). A word whose accent stands on a vowel
// alone keeps it, as it tells two words apart ("dé", "sé"), and so do the
// question words cuál, cuán and quién. Any other word comes back unchanged.
QString CurrentWord(const QString& word);

// Every word of a text, as CurrentWord gives it.
QString CurrentSpelling(const QString& text);

// The word as it was written before 2010, for a word in today's spelling:
// a word of one syllable ending in a vowel, n or s whose vowel group starts
// with an unaccented i or u took the accent of a word of two syllables
// stressed on the last ("rio" gives "rió", "riais" "riáis", "hui" "huí",
// "huis" "huís", "guio" "guió"). fue, fui, dio and vio have been written
// without it since 1959 and come back unchanged, as does any other word
// ("dais", "vais", "huid", "huir", "dé").
QString OlderWord(const QString& word);

// Every word of a text, as OlderWord gives it.
QString OlderSpelling(const QString& text);

// The -se twin of one past subjunctive word in -ra: "necesitara" gives
// "necesitase", "hubieras" "hubieses", "habláramos" "hablásemos",
// "fuerais" "fueseis", "dijeran" "dijesen". "" for a word without one of
// those five endings.
QString PastSubjSeWord(const QString& raWord);

// A past or pluperfect subjunctive form with its -ra word in -se ("me
// lavara" gives "me lavase", "hubiera comido" "hubiese comido"); "" when
// no word of the form ends as a -ra past subjunctive does.
QString PastSubjSeForm(const QString& raForm);

} // namespace Orthography
