#pragma once
// A word-game answer spelled another way: the scrambled letters of an item
// put together into a form the activity could have asked as well.

#include <QString>

namespace VerbTestData {

// Looks for a form spelled `word` ("=" for each space) among the forms of the
// activity's chosen tenses and persons (the setup page's choices at Start;
// every person in puzzles and games, vosotros left out while it is never
// shown) of every verb of the verb list, the item's own verb first. When one
// is found, the item becomes that verb, tense and person, its texts built
// again as drawing it builds them (its answer then reads `word`), and the
// result is True. Otherwise the item stays as it was.
bool TakeFormSpelled(int item, const QString& word);

} // namespace VerbTestData
