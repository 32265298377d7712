#include "ui/pages/wordgames/ScrambledWords.h"

namespace ScrambledWords {

using namespace WordGameRules;

namespace {

const QString kEmpty = QStringLiteral(" ");

// Every position, blank cells included: the Clue button's view of a word.
bool AllFilled(const GameBoards& b, const Answers& a, int w)
{
    for (int i = 0; i < Cells(a, w); ++i)
        if (b.Show1[w][i] == kEmpty) return false;
    return true;
}

bool AllRight(const GameBoards& b, const Answers& a, int w)
{
    for (int i = 0; i < Cells(a, w); ++i)
        if (b.Show1[w][i] != At(a[w], i)) return false;
    return true;
}

} // namespace

int Cells(const Answers& a, int w)
{
    if (w < 0 || w > 5) return 0;
    return int(std::min<qsizetype>(a[w].size(), 31));
}

bool Blank(const GameBoards& b, int w, int i) { return b.Show2[w][i] == QLatin1String("+="); }

bool Solved(const GameBoards& b, const Answers& a, int w)
{
    for (int i = 0; i < Cells(a, w); ++i)
        if (!Blank(b, w, i) && b.Show1[w][i] != At(a[w], i)) return false;
    return true;
}

bool Full(const GameBoards& b, const Answers& a, int w)
{
    for (int i = 0; i < Cells(a, w); ++i)
        if (!Blank(b, w, i) && b.Show1[w][i] == kEmpty) return false;
    return true;
}

Outcome Click(GameBoards& b, const Answers& a, int row, int col)
{
    Outcome o;
    if (row < 0 || col < 0 || row > 11) return o;
    const int w = row / 2;
    const int n = Cells(a, w);
    if (col >= n || Solved(b, a, w)) return o;

    if (row % 2 == 0) {
        const QString letter = b.Show1[w][col];
        if (letter == kEmpty) return o;
        int k = -1;
        for (int i = 0; i < n; ++i)
            if (Used(b.Show2[w][i]) && b.Show2[w][i].right(1) == letter) k = i;
        if (k < 0) return o;
        b.Show1[w][col] = kEmpty;
        b.Show2[w][k] = Mark(QLatin1Char('+'), letter);
    } else {
        const QString& source = b.Show2[w][col];
        if (!Available(source) || Blank(b, w, col)) return o;
        int k = -1;
        for (int i = 0; i < n && k < 0; ++i)
            if (b.Show1[w][i] == kEmpty && !Blank(b, w, i)) k = i;
        if (k < 0) return o;
        const QString letter = source.right(1);
        b.Show1[w][k] = letter;
        b.Show2[w][col] = Mark(QLatin1Char('-'), letter);
    }

    if (Solved(b, a, w)) o.finishedWord = w;
    b.CheckIt[w] = Full(b, a, w);
    o.repaint = true;
    return o;
}

Outcome Clue(GameBoards& b, const Answers& a, int w)
{
    Outcome o;
    const int n = Cells(a, w);
    if (n == 0) return o;
    int first = -1;
    bool wrong = false;
    for (int i = 0; i < n; ++i) {
        if (b.Show1[w][i] == kEmpty) {
            if (first < 0) first = i;
        } else if (b.Show1[w][i] != At(a[w], i)) {
            wrong = true;
        }
    }
    if (wrong) {
        b.CheckIt[w] = true;
        o.repaint = true;
        return o;
    }
    // A word with every cell right has nothing left to give.
    if (first < 0) return o;

    const QString letter = At(a[w], first);
    b.Show1[w][first] = letter;
    for (int i = 0; i < n; ++i) {
        if (b.Show2[w][i] == Mark(QLatin1Char('+'), letter)) {
            b.Show2[w][i] = Mark(QLatin1Char('-'), letter);
            break;
        }
    }
    if (AllRight(b, a, w)) o.finishedWord = w;
    b.CheckIt[w] = AllFilled(b, a, w);
    o.repaint = true;
    return o;
}

Outcome Fill(GameBoards& b, const Answers& a, int w)
{
    Outcome o;
    for (int i = 0; i < Cells(a, w); ++i) {
        b.Show1[w][i] = At(a[w], i);
        b.Show2[w][i] = Mark(QLatin1Char('-'), b.Show2[w][i].right(1));
    }
    b.CheckIt[w] = true;
    o.finishedWord = w;
    o.repaint = true;
    return o;
}

} // namespace ScrambledWords
