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

// The control codes of the editing keys, as KeyString hands them to every
// key handler. The text boxes' filter (Passes) lets Backspace, Tab, Return,
// Delete and the left and right arrows through, the crossword takes
// Backspace, Tab and Delete, and the go-to box moves the verb list with the
// up and down arrows. Home, End, PageUp, PageDown and Escape reach the
// handlers too, but no handler acts on them: the text boxes and the
// crossword drop them, and the verb list's handler leaves them to the list,
// which moves on them as any list does.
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

// The capital of a letter the boxes take: A-Z and Á É Í Ó Ú Ñ Ü.
constexpr bool IsFoldedCapital(char16_t u)
{
    return (u >= 'A' && u <= 'Z') || (u >= 0xC0 && u < 0xE0 && IsAccentedLetter(char16_t(u + 0x20)));
}

// Capital letters folded to small ones (A-Z and the capital accented
// letters), so Caps Lock or Shift never loses a typed letter: the handlers
// and the filter see the small letter, and the stored answers are all small
// letters. Other characters stay, capitals of other letters too (Ω, İ, À),
// and the filter drops them as typed.
QString FoldCapitals(const QString& text);

// The one string a key press gives the KeyDown handlers: an editing key's
// code (the keypad's Enter is Return), with Ctrl held a letter key's small
// letter, otherwise the first character of the key's text in NFC (a letter
// and its accent mark, sent apart, are one letter), capitals folded; "" for
// a key with neither (Shift, F1...).
QString KeyString(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);
// A held Return as one control sees it: the keyboard repeats a held key as
// a release and a press at one time, which the toolkit does not always mark
// as a repeat. A control that notes its own Return releases here tells such
// a press from a new one.
class ReturnReleases {
public:
    // Notes a key's release (only Return's count).
    void Note(const QKeyEvent* release);
    // Whether a press is a Return at the very time of the last Return
    // released; an event made by the program itself (as a test's) carries
    // no time, and never is.
    bool AtLastRelease(const QKeyEvent* press) const;

private:
    quint64 last_ = 0; // 0: none
};

// The same for a key event, as the controls receive it, except that a held
// Return acts once: its repeats give "", so a check, or the step to the
// next row, never runs on into a question the learner has not read. A
// repeat is a press the toolkit marks as one, or, where the control passes
// its releases, a press at the very time of the last Return released.
QString KeyString(const QKeyEvent* e, const ReturnReleases* releases = nullptr);

// A key the boxes accept: "'", '"', "a" to "z", Backspace, Tab, Return, left,
// right, forward delete, space, the accented letters and the dead-key marks.
bool Passes(const QString& k);

inline const QString Return = KeyOf(Code::Return);
inline const QString UpArrow = KeyOf(Code::Up);
inline const QString DownArrow = KeyOf(Code::Down);

} // namespace KeyFilter
