#include "print/WorksheetLayout.h"

#include "print/PrintJob.h"
#include "print/PrintedLines.h"
#include "ui/shell/TextFit.h"

#include <algorithm>

namespace Worksheet {

namespace {
constexpr int Least = PrintedLines::LeastSize;
const QString X4 = QStringLiteral("xxxx");
const QString Number = QStringLiteral("x20x");
const QString Reflexive = QStringLiteral(" (reflexive) ");

// The widths of the widest texts at a size, with their margins: "xxxx"
// in boxes of the usual shape, as the usual sheet measures them, and "xx"
// in the taller boxes of narrow paper.
struct Widths {
    double num = 0, tense = 0, inf = 0, phrase = 0, reflexive = 0, person = 0, answer = 0;
};
Widths Measure(const Paper& paper, const Samples& t, bool verbTest, int size, Box box)
{
    const QString margin = box == Box::Beside ? X4 : QStringLiteral("xx");
    auto w = [&](const QString& s) { return double(paper.width(s, size)); };
    Widths m;
    m.num = w(Number);
    m.tense = verbTest ? w(margin + t.tense) : 0;
    m.inf = w(margin + t.infinitive);
    m.phrase = w(margin + t.phrase);
    m.reflexive = t.phraseReflexive ? w(Reflexive) : 0;
    m.person = w(margin + t.person);
    m.answer = w(margin + t.answer);
    return m;
}

// The first line and the second of a box of the usual shape, whole points:
// the cues beside the person and twice the widest answer.
int FirstLine(const Widths& m) { return int(m.num + m.tense + m.inf + m.person + 2 * m.answer); }
int SecondLine(const Widths& m) { return int(int(m.num + m.phrase + m.person + 2 * m.answer) + m.reflexive); }

// The widest line of a box.
int LineWidth(const Widths& m, Box box)
{
    const double phrase = m.phrase + m.reflexive;
    switch (box) {
    case Box::Beside: return std::max(FirstLine(m), SecondLine(m));
    case Box::AnswerBelow: return int(m.num + std::max({m.tense + m.inf, phrase, m.answer}) + m.person);
    case Box::TenseAbove: return int(m.num + std::max({m.tense, m.inf, phrase, m.answer}) + m.person);
    case Box::PersonBelow: return int(m.num + std::max({m.tense, m.inf, phrase, m.answer, m.person}));
    }
    return 0;
}

// The lines of a box: the cues (the tense and infinitive on one or two),
// the phrase, the person where it has no column, the answer where it has
// none.
int Lines(Box box, bool verbTest)
{
    switch (box) {
    case Box::Beside: return 2;
    case Box::AnswerBelow: return 3;
    case Box::TenseAbove: return 4;
    case Box::PersonBelow: return verbTest ? 5 : 4;
    }
    return 2;
}

// The largest size from `from` down to `floor` whose lines fit the width.
int FitWidth(const Paper& paper, const Samples& t, bool verbTest, Box box, int from, int floor)
{
    return TextFit::Largest(from, floor, [&](int size) {
        return LineWidth(Measure(paper, t, verbTest, size, box), box) < paper.W;
    });
}

// The column edges at the body size: boxes of the usual shape share out
// the spare width as the usual sheet does (the number one share, the cues
// two each, the person one, the answer column the rest); taller boxes give
// the number and the person one share each and the cues, with the answer
// line under them, the rest.
void Edges(Sheet& s, const Paper& paper, const Samples& t, bool verbTest)
{
    const Widths m = Measure(paper, t, verbTest, s.body, s.box);
    const int W = paper.W;
    auto& E = s.E;
    E[0] = 0;
    E[4] = W - 2;
    if (s.box == Box::Beside) {
        const int L1 = FirstLine(m), L2 = SecondLine(m);
        const bool firstDecides = L2 < L1;
        const int p = int((W - (firstDecides ? L1 : L2)) / 10.0);
        E[1] = int(E[0] + m.num + p);
        E[2] = verbTest ? int(E[1] + m.tense + 2 * p) : E[1];
        E[3] = firstDecides ? int(E[2] + m.inf + 2 * p) : int(int(E[1] + m.phrase + 2 * p) + m.reflexive);
        s.personRight = int(E[3] + m.person + p);
        return;
    }
    const int p = int((W - LineWidth(m, s.box)) / 10.0);
    E[1] = int(E[0] + m.num + p);
    s.personRight = E[4];
    E[3] = s.PersonColumn() ? int(E[4] - m.person - p) : E[4];
    // The tense and the infinitive sharing the first line, each with half
    // the room they leave.
    E[2] = verbTest && s.box == Box::AnswerBelow ? int(E[1] + m.tense + ((E[3] - E[1]) - m.tense - m.inf) / 2) : E[1];
}

// The key's size for `pairs` items a row: the number and the widest entry
// fit their share of the line, the entry with room at each side for the
// rule beside it, a point of white and the point its centring may lose.
int KeySize(const Sheet& s, const Paper& paper, int pairs)
{
    const int Q = int((s.E[4] - s.E[0]) / double(pairs));
    const int room = 2 * (1 + int(PrintedLines::Clearance) + 1);
    return TextFit::Largest(s.body, 1, [&](int size) {
        return paper.width(QStringLiteral(" 20 "), size) + paper.width(s.widestKey, size) + room <= Q;
    });
}

// A sheet with no page: the paper cannot hold it at the least size.
Sheet Unreadable(Sheet& s)
{
    s.pages.clear();
    return s;
}

// The boxes a page holds, and whether the key fits below the last page's.
void PlanPages(Sheet& s, const Paper& paper)
{
    const double avail = paper.H - paper.noticeHeight;
    auto fits = [&](double units) { return units * s.u + 1 <= avail; };
    int perPage = 1;
    while (perPage < 20 && fits(perPage * s.PitchUnits() + s.BoxUnits())) ++perPage;
    s.pages.clear();
    for (int first = 0; first < 20; first += perPage) s.pages.push_back({first, std::min(perPage, 20 - first), false});
    if (fits(s.KeyTopUnits(s.pages.back().count) + 5 * s.KeyRows()))
        s.pages.back().key = true;
    else
        s.pages.push_back({20, 0, true});
}
} // namespace

Sheet Lay(const Paper& paper, bool verbTest, bool linked)
{
    Sheet s;
    // The unit: the page less the notice line is 250 units high.
    const double avail = paper.H - paper.noticeHeight;
    s.u = float(avail / 250.0);
    auto holds = [&](float u) { return [&paper, u](int size) { return paper.holds(size, 0, int(5 * u), 1); }; };
    // The height fitting: half a box holds a line with its clearance.
    const int s1 = TextFit::Largest(20, 1, holds(s.u));
    // The widest texts of the twenty questions, measured on the printer.
    const Widest rows = FindWidest(verbTest, [&](const QString& t) { return paper.width(t, s1); });
    const Samples texts = SamplesOf(rows, verbTest);

    // The usual sheet: two-line boxes, four key items a row, one page.
    s.body = FitWidth(paper, texts, verbTest, Box::Beside, s1, std::min(5, s1));
    Edges(s, paper, texts, verbTest);
    s.widestKey = WidestKey(linked, [&](const QString& t) { return paper.width(t, s.body); });
    s.keySize = KeySize(s, paper, 4);
    if (s.body < Least || s.keySize < Least) {
        // Readable: units that hold the least size, the fewest lines a box
        // whose texts fit across at it, the most key items a row that do.
        const int band = PrintedLines::LeastRow(paper, Least, int(5 * s.u));
        // A hair over, so that five units are never a hair under the band.
        s.u = std::max(s.u, float((band + 0.001) / 5.0));
        // A linked-verb test has no tense to put above its infinitive.
        std::vector<Box> shapes{Box::Beside, Box::AnswerBelow, Box::TenseAbove, Box::PersonBelow};
        if (!verbTest) std::erase(shapes, Box::TenseAbove);
        auto across = [&](Box box) { return LineWidth(Measure(paper, texts, verbTest, Least, box), box) < paper.W; };
        const auto fits = std::find_if(shapes.begin(), shapes.end(), across);
        // A paper too narrow for every shape at the least size prints none.
        if (fits == shapes.end()) return Unreadable(s);
        s.box = *fits;
        s.lines = Lines(s.box, verbTest);
        const int top = TextFit::Largest(20, 1, holds(s.u));
        s.body = FitWidth(paper, texts, verbTest, s.box, top, std::min(Least, top));
        Edges(s, paper, texts, verbTest);
        s.widestKey = WidestKey(linked, [&](const QString& t) { return paper.width(t, s.body); });
        for (int pairs : {4, 2, 1}) {
            s.keyPairs = pairs;
            s.keySize = KeySize(s, paper, pairs);
            if (s.keySize >= Least) break;
        }
        if (s.keySize < Least) return Unreadable(s);
    }
    PlanPages(s, paper);
    // A box or a key taller than the page has nowhere to go.
    const int tallest = std::max(s.BoxUnits(), 5 * s.KeyRows());
    if (tallest * s.u + 1 > paper.H - paper.noticeHeight) return Unreadable(s);
    return s;
}

} // namespace Worksheet
