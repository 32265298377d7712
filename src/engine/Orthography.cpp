#include "engine/Orthography.h"

#include "engine/TextUtil.h"

#include <QStringList>

#include <algorithm>
#include <string_view>

namespace Orthography {

namespace {

// Looked up as plain UTF-16 text: the table build asks these of every letter.
bool Among(std::u16string_view letters, QChar c) { return letters.find(c.unicode()) != std::u16string_view::npos; }
bool IsOpen(QChar c) { return Among(u"aeoáéó", c); }
bool IsClosed(QChar c) { return Among(u"iuíúü", c); }
bool IsVowel(QChar c) { return IsOpen(c) || IsClosed(c); }
bool IsAccented(QChar c) { return Among(u"áéíóú", c); }
bool IsAccentedClosed(QChar c) { return c == u'í' || c == u'ú'; }

// Two vowels side by side that the rules part into two syllables.
bool Hiatus(QChar a, QChar b)
{
    return (IsOpen(a) && IsOpen(b)) || (IsOpen(a) && IsAccentedClosed(b)) || (IsAccentedClosed(a) && IsOpen(b));
}

// The u of gue, gui, que, qui: written but not spoken.
bool SilentU(const QString& w, qsizetype i)
{
    if (w[i] != u'u' || i == 0 || i + 1 >= w.size()) return false;
    const QChar before = w[i - 1].toLower();
    const QChar after = w[i + 1];
    return (before == u'q' || before == u'g') && QStringView(u"eiéí").contains(after);
}

// A vowel that is spoken: the character at i is a vowel and not a silent u.
bool SpokenVowel(const QString& w, qsizetype i)
{
    return i >= 0 && i < w.size() && IsVowel(w[i]) && !SilentU(w, i);
}

QString Unaccented(QChar c)
{
    return Text::NoAccents(QString(c));
}

struct SeEnding {
    const char16_t* ra;
    const char16_t* se;
};
// The longer endings first: "ramos" and "rais" before "ras" and "ra".
const SeEnding kSeEndings[] = {
    {u"ramos", u"semos"},
    {u"rais", u"seis"},
    {u"ras", u"ses"},
    {u"ran", u"sen"},
    {u"ra", u"se"},
};

} // namespace

int Syllables(const QString& word)
{
    // Most words come in lower case: taken as they are, without a copy.
    const bool upper = std::any_of(word.begin(), word.end(), [](QChar c) { return c.isUpper(); });
    const QString w = upper ? word.toLower() : word;
    int count = 0;
    QChar previous; // the vowel before, null after a consonant
    for (qsizetype i = 0; i < w.size(); ++i) {
        if (SilentU(w, i)) continue;
        const QChar c = w[i];
        if (!IsVowel(c)) {
            previous = QChar();
            continue;
        }
        if (previous.isNull() || Hiatus(previous, c)) ++count;
        previous = c;
    }
    return count;
}

QString CurrentWord(const QString& word)
{
    // Their accent tells a question from a statement, one syllable or not.
    if (Text::IsOneOf(word, {u"cuál", u"cuán", u"quién"})) return word;
    qsizetype accent = -1;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (!IsAccented(word[i])) continue;
        if (accent >= 0) return word; // two accents: not a word of these rules
        accent = i;
    }
    if (accent < 0) return word;
    const bool inGroup = SpokenVowel(word, accent - 1) || SpokenVowel(word, accent + 1);
    if (!inGroup || Syllables(word) != 1) return word;
    QString today = word;
    today.replace(accent, 1, Unaccented(word[accent]));
    return today;
}

QString CurrentSpelling(const QString& text)
{
    // Most forms are plain ASCII, no accent among them: nothing to part
    // into words (the table build passes every form through here).
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) return text;
    if (!text.contains(QLatin1Char(' '))) return CurrentWord(text);
    QStringList words = text.split(QLatin1Char(' '));
    for (QString& w : words) w = CurrentWord(w);
    return words.join(QLatin1Char(' '));
}

QString OlderWord(const QString& word)
{
    // Monosyllables by the rules of 1959 already, never accented since.
    if (Text::IsOneOf(word, {u"fue", u"fui", u"dio", u"vio"})) return word;
    if (word.isEmpty() || Syllables(word) != 1) return word;
    for (QChar c : word)
        if (IsAccented(c)) return word;
    const QChar last = word.back();
    if (!IsVowel(last) && last != u'n' && last != u's') return word;
    // The first spoken vowel: an i or u with a vowel after it.
    qsizetype first = 0;
    while (first < word.size() && !SpokenVowel(word, first)) ++first;
    if (first >= word.size() || !IsClosed(word[first]) || !SpokenVowel(word, first + 1)) return word;
    // The stressed vowel of what follows: its a, e or o, else the vowel itself.
    qsizetype stressed = first + 1;
    for (qsizetype i = first + 1; SpokenVowel(word, i); ++i) {
        if (IsOpen(word[i])) {
            stressed = i;
            break;
        }
    }
    QString older = word;
    static const QString plain = QStringLiteral("aeiou"), accented = QStringLiteral("áéíóú");
    const qsizetype k = plain.indexOf(word[stressed]);
    if (k < 0) return word;
    older[stressed] = accented[k];
    return older;
}

QString OlderSpelling(const QString& text)
{
    QStringList words = text.split(QLatin1Char(' '));
    for (QString& w : words) w = OlderWord(w);
    return words.join(QLatin1Char(' '));
}

QString PastSubjSeWord(const QString& raWord)
{
    for (const SeEnding& e : kSeEndings) {
        const QString ra = QString::fromUtf16(e.ra);
        if (raWord.size() > ra.size() && raWord.endsWith(ra))
            return raWord.left(raWord.size() - ra.size()) + QString::fromUtf16(e.se);
    }
    return QString();
}

QString PastSubjSeForm(const QString& raForm)
{
    QStringList words = raForm.split(QLatin1Char(' '));
    for (QString& w : words) {
        const QString se = PastSubjSeWord(w);
        if (se.isEmpty()) continue;
        w = se;
        return words.join(QLatin1Char(' '));
    }
    return QString();
}

} // namespace Orthography
