#pragma once
// The text boxes' typing rules as plain functions: an apostrophe or a double
// quote typed before a letter becomes the accented letter; doubled spaces
// collapse, except the two the caret stands between while the learner types
// there; the learner's own spaces never start the text, while a space the
// program wrote in front of a word (" abrir", for the words to go before
// it) stays until the text no longer starts with it; and the go-to-verb
// box's type-ahead key and row.

#include <QString>
#include <functional>

namespace TextRewrite {

struct Edit {
    QString text;
    int caret = 0;
    bool changed = false; // text differs from what the box held
};

// What becomes of two spaces side by side. KeepAtCaret: they stay while the
// caret stands between them (a space typed just before another, the learner
// typing on there), except at the start of the text; every other doubled
// space loses its second. Collapse: every doubled space loses its second.
enum class Spaces {
    KeepAtCaret,
    Collapse,
};

// One pass over text T with the caret at P (characters before the caret):
// optionally drop one leading space, then rewrite "'" + a e i o u n and
// '"' + u into the accented letters (their capitals into the capital
// accented letters) and drop the second of two spaces as `spaces` says. The
// caret stays where the learner was typing: it moves left for each
// character that goes from before it. changed is false (and text, caret as
// given) when the pass finds nothing to do.
Edit RewriteOnce(const QString& T, int P, bool dropLeadingSpace, Spaces spaces = Spaces::KeepAtCaret);

// A box's text once the caret has moved to P (KeepAtCaret: a click, an
// arrow) or the learner is done with it (Collapse: the box left, the answer
// checked): the doubled space the caret no longer stands between goes, and
// the caret moves left with what went before it.
Edit Settle(const QString& text, int P, Spaces spaces);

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
// learner's text loses its leading spaces, except one while it still starts
// with a space the program wrote; text the program writes keeps one leading
// space. written: the text the program last wrote in the box; a space it
// wrote in front of a word stays as long as the text ends with that space
// and word, also once the learner has typed in front of it and deleted that
// again. Doubled spaces go as RewriteOnce's KeepAtCaret says.
Edit Rewrite(const QString& text, int caret, bool learner, const QString& before = QString(),
             Capitals capitals = Capitals::Fold, const QString& written = QString());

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
