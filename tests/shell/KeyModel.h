#pragma once
// A text box reduced to its text and caret, driven by keys the way the
// window's boxes are: the key filter first, then the edit, then the rewrite
// of the new text. The same key-sequence table drives the real boxes.

#include "ui/layout/TextBoxNumbers.h"
#include "ui/shell/KeyFilter.h"
#include "ui/shell/TextRewrite.h"

#include <QString>
#include <QtTest>

struct KeyCase {
    const char* name;
    const char* initial;       // text the program wrote first (caret at 0)
    const char* keys;          // typed keys; \b backspace, \x1c left, \x1d right, \x7f delete
    const char* text;          // text afterwards
    int caret;                 // caret afterwards
    int box = TextBox::Search; // the box typed into (TextBox numbers)
};

// Escapes in `keys`: \x1c left, \x1d right, \x1e up, \x1f down, \b backspace,
// \t Tab (the box is left).
// A string is split after a \x escape where the next character would
// otherwise be read as one more hex digit.
// clang-format off
inline const KeyCase kKeyCases[] = {
    {"apostrophe waits for its letter", "", "'", "'", 1},
    {"apostrophe then a", "", "'a", "\u00e1", 1},
    {"all five vowels and n", "", "'a'e'i'o'u'n", "\u00e1\u00e9\u00ed\u00f3\u00fa\u00f1", 6},
    {"double quote then u", "", "ping\"uino", "ping\u00fcino", 8},
    {"apostrophe before b stays", "", "'b", "'b", 2},
    {"two apostrophes then a", "", "''a", "'\u00e1", 2},
    {"double quote before a stays", "", "\"a", "\"a", 2},
    {"typed word with tilde", "", "ma'nana", "ma\u00f1ana", 6},
    {"apostrophe typed before a letter", "", "xa\x1c'", "x\u00e1", 1},
    {"space into an empty box", "", " ", "", 0},
    {"leading spaces never stay", "", "  x", "x", 1},
    {"space after a space", "", "x  ", "x ", 2},
    // A space typed just before a space stays while the caret stands between
    // the two, so the next word typed there keeps a space on each side; the
    // doubled space goes as soon as the caret moves or the box is left.
    {"space before a space", "", "x y\x1c\x1c ", "x  y", 2},
    {"word typed after the space kept", "", "x y\x1c\x1c zz", "x zz y", 4},
    {"two words typed before a space", "", "x y\x1c\x1c zz w", "x zz w y", 6},
    {"two spaces before a space", "", "x y\x1c\x1c  ", "x  y", 2},
    {"caret moved on from a doubled space", "", "x y\x1c\x1c \x1d", "x y", 2},
    {"caret moved back from a doubled space", "", "x y\x1c\x1c \x1c", "x y", 1},
    {"box left on a doubled space", "", "x y\x1c\x1c \t", "x y", 2},
    {"space typed before a last space", "", "x \x1c ", "x  ", 2},
    {"words typed before the program's space", " a\u00f1adir", "tiene que", "tiene que a\u00f1adir", 9},
    {"three words typed before the program's space", " abrir", "va a", "va a abrir", 4},
    {"words and their space typed before the program's space", " levantar", "necesitamos ", "necesitamos  levantar", 12},
    {"box left after a space typed before the program's", " levantar", "necesitamos \t", "necesitamos levantar", 12},
    {"space typed in front of the program's space", " comer", " quiero", "quiero comer", 6},
    // What was typed in front of the program's space, deleted and typed again.
    {"word in front of the program's space typed again", " abrir", "v\b" "va a", "va a abrir", 4},
    {"words in front of the program's space deleted", " abrir", "va\b\b", " abrir", 0},
    {"words typed after a word", "comer", "\x1d\x1d\x1d\x1d\x1d tengo que", "comer tengo que", 15},
    {"word typed in the middle of a phrase", "tengo comer", "\x1d\x1d\x1d\x1d\x1d\x1dque ", "tengo que comer", 10},
    {"accent before a space keeps the caret", "", "x' b\x1c\x1c" "a", "x\u00e1 b", 2},
    {"digits and punctuation dropped", "", "a1?b.", "ab", 2},
    // An answer box folds capitals to small letters; the list name and the
    // search keep them, and the accent rewrite still applies.
    {"capitals folded to small letters", "", "Ab", "ab", 2, TextBox::Answer},
    {"capital accented letters folded", "", "\u00d1\u00c1\u00dc", "\u00f1\u00e1\u00fc", 3, TextBox::Answer},
    {"capital after an apostrophe accents", "", "'A'N", "\u00e1\u00f1", 2, TextBox::Answer},
    {"capitals kept in a list name", "", "Mis Verbos Espa'noles 2", "Mis Verbos Espa\u00f1oles ", 21, TextBox::ListName},
    {"capitals kept in the search", "", "Ab", "Ab", 2, TextBox::Search},
    {"capital accented letters kept", "", "\u00d1\u00c1\u00dc", "\u00d1\u00c1\u00dc", 3, TextBox::ListName},
    {"capital after an apostrophe kept", "", "'A'N\"U", "\u00c1\u00d1\u00dc", 3, TextBox::Search},
    {"backspace and delete", "", "abc\b\x1c\x7f", "a", 1},
    {"up and down dropped", "", "a\x1e\x1f" "b", "ab", 2},
    {"accented letters typed directly", "", "\u00e1\u00f1\u00fc", "\u00e1\u00f1\u00fc", 3},
    {"program's leading space kept", " comer", "quiero", "quiero comer", 6},
    {"learner types after the program's space", " comer", "\x1d\x1d\x1d\x1d\x1d\x1ds", " comers", 7},
    // A stored list name keeps its capitals when the learner adds to it.
    {"program's capitals kept", "Mi Lista", "\x1d\x1d\x1d\x1d\x1d\x1d\x1d\x1ds", "Mi Listas", 9},
    {"program's capitals kept, typing inside", "Mi Lista", "\x1d\x1d\x1d" "1? 'e", "Mi \u00e9Lista", 4},
};
// clang-format on

// The key cases as a Qt Test data table: initial text, keys typed, the
// text and caret they leave. The rules and the real text box read the same rows.
inline void AddKeyCaseRows()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("box");
    for (const KeyCase& c : kKeyCases)
        QTest::newRow(c.name) << QString::fromUtf8(c.initial) << QString::fromUtf8(c.keys)
                              << QString::fromUtf8(c.text) << c.caret << c.box;
}

struct ModelBox {
    QString text;
    int caret = 0;
    TextRewrite::Capitals capitals = TextRewrite::Capitals::Fold;

    explicit ModelBox(int box = TextBox::Search)
        : capitals(TextBox::KeepsCapitals(box) ? TextRewrite::Capitals::Keep : TextRewrite::Capitals::Fold)
    {
    }

    QString written; // what the program last wrote

    void write(const QString& t) // the program writes the text
    {
        const TextRewrite::Edit e = TextRewrite::Rewrite(t, int(t.size()), false);
        text = e.text;
        written = t;
        caret = 0;
    }
    void learnerChange(const QString& before, const QString& t, int p)
    {
        const TextRewrite::Edit e = TextRewrite::Rewrite(t, p, true, before, capitals, written);
        text = e.text;
        caret = e.caret;
    }
    // The caret moved, the box was left or its text checked.
    void settle(TextRewrite::Spaces spaces)
    {
        const TextRewrite::Edit e = TextRewrite::Settle(text, caret, spaces);
        text = e.text;
        caret = e.caret;
    }
    void key(const QString& k)
    {
        // The window's key path: the filter sees a capital as its small
        // letter; the box takes the key as typed and its rewrite folds or
        // keeps the capital.
        if (!KeyFilter::Passes(KeyFilter::FoldCapitals(k))) return;
        const ushort u = k.at(0).unicode();
        const QString before = text;
        switch (u) {
        case 8:
            if (caret > 0) learnerChange(before, text.left(caret - 1) + text.mid(caret), caret - 1);
            return;
        case 127:
            if (caret < text.size()) learnerChange(before, text.left(caret) + text.mid(caret + 1), caret);
            return;
        case 28:
            if (caret > 0) --caret;
            settle(TextRewrite::Spaces::KeepAtCaret);
            return;
        case 29:
            if (caret < text.size()) ++caret;
            settle(TextRewrite::Spaces::KeepAtCaret);
            return;
        case 9:  // the box is left
        case 13: // what was typed is checked
            settle(TextRewrite::Spaces::Collapse);
            return;
        default:
            learnerChange(before, text.left(caret) + k + text.mid(caret), caret + 1);
        }
    }
};
