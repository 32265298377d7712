#pragma once
// The keys the text boxes take. A key reaches every KeyDown handler (the
// text boxes, the list and the canvases) as a one-character string: the typed
// character, or a control code for the editing keys (Code below). With Ctrl
// held a letter key gives its small letter, so Ctrl+i and Ctrl+x read as "i"
// and "x".

#include <QString>
#include <Qt>

#include <algorithm>
#include <array>

class QKeyEvent;

namespace KeyFilter {

// The control codes of the editing keys, as every key handler receives them,
// named once for the handlers that tell them apart.
namespace Code {
inline constexpr char16_t Home = 1;
inline constexpr char16_t End = 4;
inline constexpr char16_t Backspace = 8;
inline constexpr char16_t Tab = 9;
inline constexpr char16_t PageUp = 11;
inline constexpr char16_t PageDown = 12;
inline constexpr char16_t Return = 13;
inline constexpr char16_t Escape = 27;
inline constexpr char16_t Left = 28;
inline constexpr char16_t Right = 29;
inline constexpr char16_t Up = 30;
inline constexpr char16_t Down = 31;
inline constexpr char16_t Delete = 127; // forward delete
} // namespace Code

// The small accented letters a learner types: á é í ó ú ñ ü.
inline constexpr std::array<char16_t, 7> AccentedLetters = {0xE1, 0xE9, 0xED, 0xF3, 0xFA, 0xF1, 0xFC};
// The marks a dead key leaves before its letter comes: ´ ˜ ¨.
inline constexpr std::array<char16_t, 3> DeadKeyMarks = {0xB4, 0x2DC, 0xA8};

constexpr bool IsAccentedLetter(char16_t u)
{
    return std::find(AccentedLetters.begin(), AccentedLetters.end(), u) != AccentedLetters.end();
}

// The one-character string a handler receives for a code.
inline QString KeyOf(char16_t code) { return QString(QChar(code)); }

// Capital letters folded to small ones (A-Z and the capital accented
// letters), so Caps Lock or Shift never loses a typed letter: the stored
// answers and names are all small letters. Other characters stay.
QString FoldCapitals(const QString& text);

// The one string a key press gives the KeyDown handlers: an editing key's
// code (the keypad's Enter is Return), with Ctrl held a letter key's small
// letter, otherwise the first character of the key's text in NFC (a letter
// and its accent mark, sent apart, are one letter), capitals folded; "" for
// a key with neither (Shift, F1...).
QString KeyString(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);
// The same for a key event, as the controls receive it.
QString KeyString(const QKeyEvent* e);

// A key the boxes accept: "'", '"', "a" to "z", Backspace, Tab, Return, left,
// right, forward delete, space, the accented letters and the dead-key marks.
bool Passes(const QString& k);

inline const QString Return = KeyOf(Code::Return);
inline const QString UpArrow = KeyOf(Code::Up);
inline const QString DownArrow = KeyOf(Code::Down);

} // namespace KeyFilter
