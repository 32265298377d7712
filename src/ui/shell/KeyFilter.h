#pragma once
// The keys the text boxes take. A key reaches the boxes' handler as a
// one-character string: the typed character, or a control code for the
// editing keys (Backspace 8, Tab 9, Return 13, left 28, right 29, up 30,
// down 31, forward delete 127). With Ctrl held a letter key gives its small
// letter, so Ctrl+i and Ctrl+x read as "i" and "x".

#include <QString>
#include <Qt>

namespace KeyFilter {

// Capital letters folded to small ones (A-Z and the capital accented
// letters), so Caps Lock or Shift never loses a typed letter: the stored
// answers and names are all small letters. Other characters stay.
QString FoldCapitals(const QString& text);

// The one-character string for a key press, capitals folded; "" for a key with no character
// and no editing meaning (Shift, Home, F1...).
QString KeyString(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);

// A key the boxes accept: "'", '"', "a" to "z", the editing keys above other
// than up and down, space, á é í ó ú ñ ü and the dead-key marks ´ ˜ ¨.
bool Passes(const QString& k);

inline const QString Return = QString(QChar(13));
inline const QString UpArrow = QString(QChar(30));
inline const QString DownArrow = QString(QChar(31));

} // namespace KeyFilter
