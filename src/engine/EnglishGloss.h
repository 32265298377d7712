#pragma once
// English helpers shared by the tense steps that write glosses.

#include <QString>

namespace English {

// The subject in front of a gloss of person p (0..5): "I ", "you ", the
// third-person pronoun piece given (such as "he " or "it "), "we ",
// "you (plural) ", "they ".
QString Subject(int p, const QString& thirdPronoun);

// Third person singular present of one English verb word, by ordinary
// spelling: eat -> eats, go -> goes, watch -> watches, buzz -> buzzes,
// study -> studies, pay -> pays; be -> is, have -> has, lay -> lies.
QString ThirdSingular(const QString& word);

} // namespace English
