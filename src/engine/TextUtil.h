#pragma once
// Character-counting text helpers, 1-based like the rules that use them.
// Every count is clamped: asking for more characters than a text has gives
// the whole text, asking for none (or a negative count) gives "".

#include <QString>
#include <QStringView>

#include <initializer_list>

namespace Text {

// First n characters.
QString Left(const QString& s, int n);
// Last n characters.
QString Right(const QString& s, int n);
// n characters from 1-based position start; n < 0 means "to the end".
QString Mid(const QString& s, int start, int n = -1);
// The text without its last n characters.
QString DropRight(const QString& s, int n);
// The text without its first n characters.
QString DropLeft(const QString& s, int n);
// True when the last characters of s equal tail, letter for letter.
bool EndsWith(const QString& s, const QString& tail);
// True when the first characters of s equal head, letter for letter.
bool StartsWith(const QString& s, const QString& head);
// The last occurrence of `what` in s replaced by `with`; s unchanged when
// `what` does not occur.
QString ReplaceLast(const QString& s, const QString& what, const QString& with);
// True when s equals one of the texts in list.
bool IsOneOf(QStringView s, std::initializer_list<QStringView> list);
// True when s ends with one of the tails.
bool EndsWithAny(QStringView s, std::initializer_list<QStringView> tails);
// Replaces á é í ó ú ñ ü by a e i o u n u; with keepEnye, ñ stays ñ (a
// letter of its own, not an accented n).
QString NoAccents(const QString& s, bool keepEnye = false);
// Normalised to NFC (every way text comes in).
QString Nfc(const QString& s);

} // namespace Text
