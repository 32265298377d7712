/*
 * Cuts, compares and cleans text for the conjugation rules, each function returning a new value
 * and leaving its argument as it was. The functions share no state, so threads may call them at
 * the same time.
 */
#include "engine/TextUtil.h"

namespace Text {

QString Left(const QString& s, int n)
{
    if (n <= 0) return QString();
    return n >= s.size() ? s : s.left(n);
}

QString Right(const QString& s, int n)
{
    if (n <= 0) return QString();
    return n >= s.size() ? s : s.right(n);
}

QString Mid(const QString& s, int start, int n)
{
    if (start < 1) {
        if (n >= 0) n += start - 1;
        start = 1;
    }
    if (start > s.size()) return QString();
    if (n < 0) return s.mid(start - 1);
    if (n == 0) return QString();
    // Turns the 1-based start into Qt's 0-based one: Mid("hablar", 2, 3) takes s.mid(1, 3), "abl".
    // An n that runs past the end gives what is left.
    return s.mid(start - 1, n);
}

QString DropRight(const QString& s, int n)
{
    if (n <= 0) return s;
    return n >= s.size() ? QString() : s.left(s.size() - n);
}

QString DropLeft(const QString& s, int n)
{
    if (n <= 0) return s;
    return n >= s.size() ? QString() : s.mid(n);
}

bool EndsWith(const QString& s, const QString& tail)
{
    return s.endsWith(tail, Qt::CaseSensitive);
}

bool StartsWith(const QString& s, const QString& head)
{
    return s.startsWith(head, Qt::CaseSensitive);
}

QString ReplaceLast(const QString& s, const QString& what, const QString& with)
{
    // Searching from the end picks the vowel nearest the ending: "prefer" with "e" replaced by
    // "ie" gives "prefier", its first e untouched.
    const qsizetype at = s.lastIndexOf(what);
    if (at < 0) return s;
    return s.left(at) + with + s.mid(at + what.size());
}

QString NoAccents(const QString& s, bool keepEnye)
{
    QString r = s;
    // Only small letters stored as one character are matched; capitals keep their accents, and a
    // letter followed by a combining accent must go through Nfc first.
    r.replace(QChar(0xE1), QLatin1Char('a'));
    r.replace(QChar(0xE9), QLatin1Char('e'));
    r.replace(QChar(0xED), QLatin1Char('i'));
    r.replace(QChar(0xF3), QLatin1Char('o'));
    r.replace(QChar(0xFA), QLatin1Char('u'));
    if (!keepEnye) r.replace(QChar(0xF1), QLatin1Char('n'));
    r.replace(QChar(0xFC), QLatin1Char('u'));
    return r;
}

QString Nfc(const QString& s)
{
    return s.normalized(QString::NormalizationForm_C);
}

bool IsOneOf(QStringView s, std::initializer_list<QStringView> list)
{
    for (QStringView item : list)
        if (s == item) return true;
    return false;
}

bool EndsWithAny(QStringView s, std::initializer_list<QStringView> tails)
{
    for (QStringView t : tails)
        if (s.endsWith(t)) return true;
    return false;
}

} // namespace Text
