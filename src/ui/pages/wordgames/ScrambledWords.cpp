#include "ui/pages/wordgames/ScrambledWords.h"

namespace ScrambledWords {

using namespace WordGameRules;

namespace {

const QString kEmpty = QStringLiteral(" ");

// The first empty position from `from` on, blank cells included; -1 for none.
int FirstEmpty(const GameBoards& b, const Answers& a, int w, int from = 0)
{
    for (int i = from; i < Cells(a, w); ++i)
        if (b.Show1[w][i] == kEmpty) return i;
    return -1;
}

// Position i takes its answer character and uses up the leftmost tile that
// shows it; a blank cell uses up its own tile, the one below it.
void GiveAnswerCharacter(GameBoards& b, const Answers& a, int w, int i)
{
    const QString letter = At(a[w], i);
    b.Show1[w][i] = letter;
    if (Blank(b, w, i)) {
        b.Show2[w][i] = Mark(QLatin1Char('-'), letter);
        return;
    }
    for (int k = 0; k < Cells(a, w); ++k) {
        if (b.Show2[w][k] == Mark(QLatin1Char('+'), letter)) {
            b.Show2[w][k] = Mark(QLatin1Char('-'), letter);
            break;
        }
    }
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

bool Begun(const GameBoards& b, const Answers& a, int words)
{
    for (int w = 0; w < std::min(words, 6); ++w)
        for (int i = 0; i < Cells(a, w); ++i)
            if (b.Show1[w][i] != kEmpty) return true;
    return false;
}

Outcome Click(GameBoards& b, const Answers& a, int row, int col)
{
    Outcome o;
    if (row < 0 || col < 0 || row > 11) return o;
    const int w = row / 2;
    b.WordWorked = w;
    const int n = Cells(a, w);
    if (col >= n || Solved(b, a, w)) return o;

    if (row % 2 == 0) {
        const QString letter = b.Show1[w][col];
        if (letter == kEmpty) return o;
        int k = -1;
        for (int i = 0; i < n; ++i)
            if (Used(b.Show2[w][i]) && b.Show2[w][i].right(1) == letter) k = i;
        // A filled blank cell frees its own tile, so it stays a blank.
        if (letter == QLatin1String("=") && b.Show2[w][col] == QLatin1String("-=")) k = col;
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

QString Placed(const GameBoards& b, const Answers& a, int w)
{
    QString word;
    for (int i = 0; i < Cells(a, w); ++i) word += Blank(b, w, i) ? QStringLiteral("=") : b.Show1[w][i];
    return word;
}

bool FinishAsSpelled(GameBoards& b, const Answers& a, int w, Outcome& o,
                     const std::function<bool(const QString&)>& takeForm)
{
    if (Cells(a, w) == 0 || !Full(b, a, w) || Solved(b, a, w) || !takeForm(Placed(b, a, w))) return false;
    b.CheckIt[w] = true;
    o.finishedWord = w;
    o.repaint = true;
    return true;
}

Outcome Clue(GameBoards& b, const Answers& a, int w)
{
    Outcome o;
    const int n = Cells(a, w);
    if (n == 0) return o;
    bool wrong = false;
    for (int i = 0; i < n; ++i)
        if (b.Show1[w][i] != kEmpty && b.Show1[w][i] != At(a[w], i)) wrong = true;
    if (wrong) {
        b.CheckIt[w] = true;
        o.repaint = true;
        return o;
    }
    int next = FirstEmpty(b, a, w);
    // A word with every cell right has nothing left to give.
    if (next < 0) return o;

    // A blank cell shows nothing of its own: it is given together with the
    // letter after it, so every press shows a new letter.
    while (next >= 0 && Blank(b, w, next)) {
        GiveAnswerCharacter(b, a, w, next);
        next = FirstEmpty(b, a, w, next + 1);
    }
    if (next >= 0) GiveAnswerCharacter(b, a, w, next);
    // Judged as clicks judge a word: a blank left empty does not count.
    if (Solved(b, a, w)) o.finishedWord = w;
    b.CheckIt[w] = Full(b, a, w);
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
