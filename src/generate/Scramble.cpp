#include "generate/Scramble.h"

#include "generate/Rnd.h"

namespace VerbTestData {

namespace {

// Draws again at most this often before the swap: a real generator gives
// the answer's order again this many times in a row about once in a
// thousand scrambles of a two-letter word, and never in practice otherwise.
constexpr int MaxRedraws = 10;

// One draw: each word's letters taken at random, one at a time, from those
// not yet taken.
QString DrawOnce(const QString& answer)
{
    QString scrambled;
    QString rest = answer;
    while (!rest.isEmpty()) {
        const qsizetype e = rest.indexOf(QLatin1Char('=')) + 1; // 1-based, 0 for none
        QString word;
        if (e >= 2) {
            word = rest.left(e - 1);
            rest = rest.mid(e);
        } else {
            word = rest;
            rest.clear();
        }
        const qsizetype letters = word.size();
        for (qsizetype n = 0; n < letters; ++n) {
            const int i = Rnd(1, static_cast<int>(word.size()));
            scrambled += word.at(i - 1);
            word.remove(i - 1, 1);
        }
        if (!rest.isEmpty())
            scrambled += QLatin1Char('=');
    }
    return scrambled;
}

// The first letter of a word whose letters differ swapped with the first
// letter unlike it.
QString SwapFirstUnlike(const QString& answer)
{
    QString s = answer;
    qsizetype start = 0;
    while (start < s.size()) {
        qsizetype end = s.indexOf(QLatin1Char('='), start);
        if (end < 0)
            end = s.size();
        for (qsizetype k = start + 1; k < end; ++k) {
            if (s.at(k) != s.at(start)) {
                const QChar first = s.at(start);
                s[start] = s.at(k);
                s[k] = first;
                return s;
            }
        }
        start = end + 1;
    }
    return s;
}

} // namespace

bool HasOtherOrder(const QString& answer)
{
    return SwapFirstUnlike(answer) != answer;
}

QString Scramble(const QString& answer)
{
    QString scrambled = DrawOnce(answer);
    if (scrambled != answer || !HasOtherOrder(answer))
        return scrambled;
    for (int n = 0; n < MaxRedraws; ++n) {
        scrambled = DrawOnce(answer);
        if (scrambled != answer)
            return scrambled;
    }
    return SwapFirstUnlike(answer);
}

} // namespace VerbTestData
