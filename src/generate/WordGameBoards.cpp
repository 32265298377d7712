// The word-game boards laid out after a game's items are drawn: scrambled
// words, match words, code words and select letters.
#include "generate/VerbTestData.h"

#include "generate/GameBoards.h"
#include "generate/Rnd.h"

#include <algorithm>

namespace VerbTestData {

namespace {

// Words of the current game that fit the board's rows.
int BoardRows() { return std::clamp(nVerbsInTest, 0, 6); }

// Positions of answer i that fit the source cells (0..30).
int BoardCols(const QString& answer) { return static_cast<int>(std::min<qsizetype>(answer.size(), 31)); }

} // namespace

void FillScrambledBoard()
{
    GameBoards& b = Boards();
    for (int i = 0; i < BoardRows(); ++i) {
        for (int j = 0; j < BoardCols(Answer[i]); ++j) {
            b.Show1[i][j] = QStringLiteral(" ");
            b.Show2[i][j] = QStringLiteral("+") + Scrambled[i].mid(j, 1);
        }
    }
}

void FillMatchBoard()
{
    GameBoards& b = Boards();
    const int n = std::clamp(nVerbsInTest, 0, 16);
    // Places still to be dealt are marked by their own flag, so an empty
    // answer is dealt like any other.
    std::array<QString, 16> list;
    std::array<bool, 16> full{};
    for (int i = 0; i < n; ++i) {
        list[i] = Answer[i];
        full[i] = true;
    }
    for (int i = 0; i < n; ++i) {
        int k = Rnd(0, 15);
        for (;;) {
            if (k < n && full[k])
                break;
            ++k;
            if (k > n - 1)
                k -= n;
        }
        Scrambled[i] = list[k];
        full[k] = false;
        list[k].clear();
        b.Show1[0][i] = QStringLiteral(" ");
        b.Show2[0][i] = QStringLiteral("+") + Scrambled[i];
    }
}

void FillCodeBoard()
{
    GameBoards& b = Boards();
    static const QString accented = QStringLiteral("áéíóúñü");
    auto slotOf = [](QChar ch) {
        if (ch >= QLatin1Char('a') && ch <= QLatin1Char('z'))
            return ch.unicode() - 96;
        const qsizetype a = accented.indexOf(ch);
        return a >= 0 ? static_cast<int>(27 + a) : 0;
    };

    // 1. Clear.
    std::array<QString, 34> letters;
    for (int c = 1; c <= 33; ++c)
        Scrambled[c].clear();

    // 2. Collect the letters.
    for (int i = 0; i < BoardRows(); ++i)
        for (QChar ch : Answer[i])
            if (int s = slotOf(ch))
                letters[s] = ch;

    // 3. Count.
    nCodes = 0;
    for (int s = 1; s <= 33; ++s)
        if (!letters[s].isEmpty())
            ++nCodes;

    // 4. A random code for each letter, probing upwards from the drawn one.
    for (int s = 1; s <= 33; ++s) {
        if (letters[s].isEmpty())
            continue;
        int c = Rnd(1, nCodes);
        while (!Scrambled[c].isEmpty())
            c = c % nCodes + 1;
        Scrambled[c] = letters[s];
    }

    // 5. Answer and source cells.
    for (int i = 0; i < BoardRows(); ++i) {
        for (int j = 0; j < BoardCols(Answer[i]); ++j) {
            b.Show1[i][j] = QStringLiteral(" ");
            const QString ch = Answer[i].mid(j, 1);
            if (ch == QLatin1String(" ")) {
                b.Show2[i][j] = QStringLiteral("+ ");
                continue;
            }
            for (int c = 1; c <= nCodes; ++c) {
                if (Scrambled[c] == ch) {
                    b.Show2[i][j] = QStringLiteral("+%1").arg(c);
                    break;
                }
            }
        }
    }

    // 6, 7. The alphabet grid, the same in every game.
    for (int r = 0; r <= 3; ++r)
        for (int k = 0; k <= 6; ++k)
            b.Show3[r][k] = (r == 3 && k >= 5) ? QStringLiteral("- ")
                                               : QStringLiteral("+") + QChar(97 + 7 * r + k);
    for (int k = 0; k <= 6; ++k)
        b.Show3[4][k] = QStringLiteral("+") + accented.at(k);

    // 8. An empty legend.
    for (int c = 1; c <= nCodes; ++c)
        b.Show4[c] = QStringLiteral(" ");
}

void FillSelectBoard()
{
    GameBoards& b = Boards();
    const int n = BoardRows();

    // 1. Width.
    b.MaxLen[0] = 0;
    for (int i = 0; i < n; ++i)
        if (b.MaxLen[0] < Answer[i].size())
            b.MaxLen[0] = static_cast<int>(Answer[i].size());
    const int w = std::min(b.MaxLen[0], 31);

    // 2. Blank grids and alignment: items 0, 1 left, 2, 3 centred (an odd
    // remainder puts the extra filler after the word), 4, 5 right.
    for (int i = 0; i < n; ++i) {
        for (int c = 0; c < w; ++c) {
            b.Show1[i][c] = QStringLiteral(" ");
            b.Show2[i][c] = QStringLiteral("-=");
        }
        const int r = b.MaxLen[0] - static_cast<int>(Answer[i].size());
        const int lead = i <= 1 ? 0 : (i <= 3 ? r / 2 : r);
        Answer[i] = QString(lead, QLatin1Char('=')) + Answer[i];
        while (Answer[i].size() < b.MaxLen[0])
            Answer[i] += QLatin1Char('=');
    }

    // 3. Spaces become fillers.
    for (int i = 0; i < n; ++i)
        Answer[i].replace(QLatin1Char(' '), QLatin1Char('='));

    // 4. Deal each column's letters at random into its rows.
    for (int c = 0; c < w; ++c) {
        QString s;
        for (int i = 0; i < n; ++i) {
            const QChar ch = Answer[i].at(c);
            if (ch != QLatin1Char('='))
                s += ch;
        }
        const int k = static_cast<int>(s.size());
        for (int r = 0; r < k; ++r) {
            int x = Rnd(1, k);
            while (s.at(x - 1) == QLatin1Char(' ')) {
                ++x;
                if (x > k)
                    x = 1;
            }
            b.Show2[r][c] = QStringLiteral("+") + s.at(x - 1);
            s[x - 1] = QLatin1Char(' ');
        }
    }
}

} // namespace VerbTestData
