// Filling a parsed grid template with candidate words by backtracking, and
// numbering the finished grid into crossword items and clue lists.

#include "FillState.h"
#include "XWords.h"

#include "engine/TableGate.h"
#include "generate/TenseCodes.h"
#include "generate/VerbTestData.h"
#include "settings/Preferences.h"

#include <QHash>
#include <algorithm>

namespace XWords {

namespace Fill {

std::array<char32_t, MaxWordLen + 1> MatchCode{};

// The reference points into the cache, and a later insertion may move its values, so callers copy
// the string before asking for another letter.
const QString& LetterString(char32_t code)
{
    static QHash<char32_t, QString> cache;
    auto it = cache.find(code);
    if (it == cache.end())
        it = cache.insert(code, QString::fromUcs4(&code, 1));
    return it.value();
}

char32_t LetterCode(const QString& s)
{
    if (s.isEmpty() || s == QLatin1String(" "))
        return 0;
    const QChar c = s.at(0);
    // A letter above U+FFFF takes two QChars; both are joined into one code point.
    if (c.isHighSurrogate() && s.size() > 1)
        return QChar::surrogateToUcs4(c, s.at(1));
    return c.unicode();
}

// Starts at a random entry and returns the first free candidate that has all k wanted letters, or
// -1. k must not exceed MaxWordLen, the size of the local arrays; with k 0 the first free entry
// fits.
int MatchCodes(int length, int k)
{
    if (length < 3 || length > MaxWordLen)
        return -1;
    const int n = nInList[length];
    if (n <= 0)
        return -1;
    const int g = Preferences::RndNum.InRange(1, n);
    const auto& used = XWordList[length];
    const char32_t* codes = Codes[length].data();
    int pos[MaxWordLen];
    char32_t want[MaxWordLen];
    for (int j = 0; j < k; ++j) {
        // Slot positions count from 1, the letters of a candidate from 0.
        pos[j] = PosnsToMatch[j + 1] - 1;
        want[j] = MatchCode[j + 1];
    }
    // Probes run g, g+1, .., n-1, 0, .., g-1 (entry 0 first when g = n).
    int h = (g >= n) ? 0 : g;
    for (int i = 0; i < n; ++i, ++h) {
        if (h >= n)
            h = 0;
        if (used[h].UsedStep >= 0)
            continue;
        const char32_t* w = codes + static_cast<std::size_t>(h) * length;
        int j = 0;
        while (j < k && w[pos[j]] == want[j])
            ++j;
        if (j == k)
            return h;
    }
    return -1;
}

} // namespace Fill

int MatchChars(int length, int k)
{
    k = std::clamp(k, 0, MaxWordLen);
    for (int j = 1; j <= k; ++j)
        Fill::MatchCode[j] = Fill::LetterCode(CharsToMatch[j]);
    return Fill::MatchCodes(length, k);
}

namespace {

// The letters of the grid during a fill, as code points (0 = empty).
Grid<char32_t, MaxCrossSide> cellCode{};

// The fill works on numbers alone, so the published strings are written here once it ends, filled
// or not. An empty cell becomes a blank, not an empty string.
void SyncLetters(int n)
{
    static const QString blank(QLatin1Char(' '));
    for (int c = 0; c < n; ++c)
        for (int r = 0; r < n; ++r)
            LetterActual[c][r] = cellCode[c][r] ? Fill::LetterString(cellCode[c][r]) : blank;
}

// Goes row by row, at each cell across before down, and numbers the items in that order.
void NumberItems(int n)
{
    StartClueNumbering();
    int lines[2] = {0, 0};
    int item = 0;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            for (int d = 0; d < 2; ++d) {
                if (TestDataIdx[d][c][r] < 0)
                    continue;
                if (item >= MaxItems || lines[d] >= MaxClueLines)
                    continue;
                // Up to here TestDataIdx holds a candidate index, which names a word only together
                // with the slot length; below it is replaced by the item number.
                const TXWordList& e = XWordList[nCharsAns[d][c][r]][TestDataIdx[d][c][r]];
                VerbTestData::Index[item] = e.WordVerb;
                VerbTestData::Tense[item] = e.WordTense;
                VerbTestData::Pronoun[item] = e.WordPerson;
                VerbTestData::ClueNo[item] = ClueNo[c][r];
                const int line = lines[d];
                if (line >= nClueLines)
                    ++nClueLines;
                CluesIdx[d][line] = item;
                TestDataIdx[d][c][r] = item;
                ClueNoIdx[d][c][r] = line;
                ClueToGridCol[d][line] = c;
                ClueToGridRow[d][line] = r;
                switch (e.WordTense) {
                case TenseCode::Imperative:
                    // The builder gets just the item number, so the item's fields have to be set
                    // before the call.
                    VerbTestData::Positive[item] = true;
                    VerbTestData::ImperativeCalc(item);
                    break;
                case TenseCode::PresentParticiple:
                case TenseCode::PastParticiple:
                    VerbTestData::ParticipleCalc(item);
                    break;
                case TenseCode::Infinitive:
                    VerbTestData::InfinitiveCalc(item);
                    break;
                default:
                    VerbTestData::AllTenseCalc(item);
                    break;
                }
                ++lines[d];
                ++item;
            }
        }
    }
}

} // namespace

// Takes the slots in FillOrder's sequence from step 1 and gives each a word matching the letters
// already there. On a dead end it returns to an earlier step and tries another word. True means
// the steps ran to their end and the items are numbered; on false the letters placed so far are
// still published.
bool FillXWordGrid()
{
    // The templates may still be being stored and parsed with the verb table.
    VerbList::TableGate::Pass();
    const int n = std::clamp(int(ThisGridSize), 0, MaxCrossSide);
    for (int len = 3; len <= MaxWordLen; ++len)
        for (int i = 0; i <= MaxListWords; ++i)
            XWordList[len][i].UsedStep = -1;
    WordsUsedIdx.fill(-1);
    WordsUsedLen.fill(-1);
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            FillNo[c][r] = 0;
            cellCode[c][r] = 0;
            LetterTyped[c][r].clear();
            TestDataIdx[0][c][r] = -1;
            TestDataIdx[1][c][r] = -1;
        }
    }

    int failures = 0;
    int m = 1;
    while (m < MaxFillSteps && FillOrder[m].FillCol != -1) {
        const TFillOrder& step = FillOrder[m];
        const int dc = step.FillAcross ? 1 : 0;
        const int dr = step.FillAcross ? 0 : 1;
        const int d = step.FillAcross ? 0 : 1;
        // Walk the slot and collect the letters already in it.
        int len = 0;
        int k = 0;
        int highest = 0;
        for (int c = step.FillCol, r = step.FillRow;
             c >= 0 && r >= 0 && c < n && r < n && GridColor[c][r] != 1; c += dc, r += dr) {
            ++len;
            if (cellCode[c][r] != 0 && k < MaxWordLen) {
                ++k;
                Fill::MatchCode[k] = cellCode[c][r];
                PosnsToMatch[k] = len;
                CharsToMatch[k] = Fill::LetterString(cellCode[c][r]);
            }
            highest = std::max(highest, FillNo[c][r]);
        }
        // A slot longer than MaxWordLen has no list; MatchCodes itself turns down lengths below 3.
        const int pick = (len <= MaxWordLen) ? Fill::MatchCodes(len, k) : -1;
        if (pick >= 0) {
            WordsUsedIdx[m] = pick;
            WordsUsedLen[m] = len;
            nCharsAns[d][step.FillCol][step.FillRow] = len;
            XWordList[len][pick].UsedStep = m;
            const char32_t* w = &Fill::Codes[len][static_cast<std::size_t>(pick) * len];
            for (int i = 0, c = step.FillCol, r = step.FillRow; i < len; ++i, c += dc, r += dr) {
                cellCode[c][r] = w[i];
                // A crossing cell keeps the step that wrote it first, so undoing the later word
                // leaves the earlier word's letter in place.
                if (FillNo[c][r] == 0)
                    FillNo[c][r] = m;
            }
            TestDataIdx[d][step.FillCol][step.FillRow] = pick;
            ++m;
            continue;
        }

        // Dead end: back to the latest step that wrote into this slot.
        ++failures;
        // b is the last step that put a letter into this slot: with letters from steps 3 and 5,
        // step 7 goes back to 5, as undoing 6 alone would change nothing here.
        const int b = highest;
        // There is no way back when the first step fails, at the 101st dead end, or when the slot
        // holds no letter that could be changed.
        if (m == 1 || failures > 100 || b == 0) {
            SyncLetters(n);
            return false;
        }
        for (int c = 0; c < n; ++c) {
            for (int r = 0; r < n; ++r) {
                if (FillNo[c][r] >= b) {
                    FillNo[c][r] = 0;
                    cellCode[c][r] = 0;
                }
            }
        }
        for (int s = b; s <= m && s < MaxFillSteps; ++s) {
            if (WordsUsedIdx[s] == -1)
                continue;
            TXWordList& e = XWordList[WordsUsedLen[s]][WordsUsedIdx[s]];
            // The word of step b stays marked as used, so that the retry cannot draw it again; the
            // words of later steps are freed.
            if (e.UsedStep > b) {
                e.UsedStep = -1;
                WordsUsedIdx[s] = -1;
                WordsUsedLen[s] = -1;
            }
        }
        // The start cells in TestDataIdx need no clearing: each step from b on writes its own
        // again before the fill can succeed.
        m = b;
    }

    SyncLetters(n);
    NumberItems(n);
    return true;
}

} // namespace XWords
