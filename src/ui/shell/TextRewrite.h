#pragma once
// The text boxes' typing rules as plain functions: an apostrophe or a double
// quote typed before a letter becomes the accented letter, doubled spaces
// collapse, the learner's text never starts with a space; and the go-to-verb
// box's type-ahead key and row.

#include <QString>
#include <functional>

namespace TextRewrite {

struct Edit {
    QString text;
    int caret = 0;
    bool changed = false; // text differs from what the box held
};

// One pass over text T with the caret at P (characters before the caret):
// optionally drop one leading space, then rewrite "'" + a e i o u n and
// '"' + u into the accented letters (their capitals into the capital
// accented letters) and drop the second of two spaces. The caret stays where
// the learner was typing: it moves left for each character that goes from
// before it, so a space typed just before another leaves one space with the
// caret after it. changed is false (and text, caret as given) when the pass
// finds nothing to do.
Edit RewriteOnce(const QString& T, int P, bool dropLeadingSpace);

// What a box does with the capitals the learner puts in: an answer box folds
// them to small letters (the answers are all small letters); a box whose
// text is only rewritten, a name or a search, keeps them.
enum class Capitals {
    Fold,
    Keep,
};

// Everything one change of a box's text leads to, rewrites of rewrites
// included. learner: the learner typed, pasted or composed the change, and
// before is the text the box held until then. What the learner put in is
// normalised, its capitals folded or kept as capitals says, and loses the
// characters no key could type (see AllowedInText; capitals of those letters
// where they are kept); the text that was there stays as it was. The
// learner's text loses its leading spaces, except while it still starts with
// a space the program wrote. Text the program writes keeps its leading space.
Edit Rewrite(const QString& text, int caret, bool learner, const QString& before = QString(),
             Capitals capitals = Capitals::Fold);

// Characters the learner's text may hold, besides capitals where a box keeps
// them: a-z, space, the apostrophe and the double quote, á é í ó ú ñ ü and
// the dead-key marks ´ ˜ ¨.
bool AllowedInText(QChar c);

// The type-ahead key of the go-to-verb box: the letters of the text, small,
// accented letters as typed; spaces, apostrophes and other marks dropped.
QString TypeAheadKey(const QString& text);

// The row a key selects among rowCount rows whose names (as the list shows
// them) rowText gives: the first row whose name is the key, letter for
// letter; else the first whose name begins with it; else the same two tests
// with the accents set aside on both sides (á as a, ñ as n, ü as u); else
// -1, nothing found. An empty key selects row 0.
int TypeAheadRow(const QString& key, int rowCount, const std::function<QString(int row)>& rowText);

} // namespace TextRewrite
