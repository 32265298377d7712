#include "generate/Scramble.h"

#include "generate/Rnd.h"

#include <QStringList>

namespace VerbTestData {

namespace {

// Draws a word again at most this often before the swap: a real generator
// gives a two-letter word's own order this many times in a row about once
// in a thousand scrambles, and never in practice otherwise.
constexpr int MaxRedraws = 10;

// One draw: the word's letters taken at random, one at a time, from those
// not yet taken.
QString DrawOnce(QString word)
{
    QString scrambled;
    const qsizetype letters = word.size();
    for (qsizetype n = 0; n < letters; ++n) {
        const int i = Rnd(1, static_cast<int>(word.size()));
        scrambled += word.at(i - 1);
        word.remove(i - 1, 1);
    }
    return scrambled;
}

// The word's first letter swapped with the first letter unlike it; the word
// as it is where all its letters are alike.
QString SwapFirstUnlike(QString word)
{
    for (qsizetype k = 1; k < word.size(); ++k) {
        if (word.at(k) != word.at(0)) {
            const QChar first = word.at(0);
            word[0] = word.at(k);
            word[k] = first;
            break;
        }
    }
    return word;
}

bool WordHasOtherOrder(const QString& word)
{
    return SwapFirstUnlike(word) != word;
}

// The word in another order of its letters wherever they have one.
QString ScrambleWord(const QString& word)
{
    QString scrambled = DrawOnce(word);
    if (scrambled != word || !WordHasOtherOrder(word))
        return scrambled;
    for (int n = 0; n < MaxRedraws; ++n) {
        scrambled = DrawOnce(word);
        if (scrambled != word)
            return scrambled;
    }
    return SwapFirstUnlike(word);
}

} // namespace

QString Scramble(const QString& answer)
{
    QStringList words = answer.split(QLatin1Char('='));
    for (QString& word : words)
        word = ScrambleWord(word);
    return words.join(QLatin1Char('='));
}

} // namespace VerbTestData
