// The translation test printed as a worksheet: twenty ruled question boxes
// with the English cues, the person asked for and room for the answer, an
// answer key, and the notice line on every page; on one page where the
// paper holds it at a readable size, on more where it does not.

#include "ui/layout/WndMain.h"

#include "generate/VerbTestData.h"
#include "print/PrintJob.h"
#include "print/WorksheetLayout.h"
#include "print/WorksheetText.h"
#include "ui/shell/CellGrid.h"

#include <QPrinter>

namespace {

// Draws the texts of a sheet, each centred between two edges and in the
// band between two rules, as the table painter centres a cell's line.
class SheetPainter {
public:
    explicit SheetPainter(Graphics& g) : g_(g) { }
    void Centred(const QString& s, int a, int b, int ruleTop, int ruleBottom)
    {
        const int x = int(a + ((b - a) - g_.StringWidth(s)) / 2.0);
        g_.DrawString(s, x, CellGrid::TextBaseline(g_, ruleTop, ruleBottom - ruleTop, 1, 0));
    }

private:
    Graphics& g_;
};

// The question boxes of a page and, where it stands there, the key.
void DrawWorksheetPage(Graphics& g, const Worksheet::Sheet& s, const Worksheet::Page& page, bool verbTest,
                       bool linked)
{
    SheetPainter text(g);
    const auto& E = s.E;
    const float u = s.u;
    g.SetTextSize(s.body);
    for (int k = 0; k < page.count; ++k) {
        const int i = page.first + k;
        const double boxTop = u * double(s.PitchUnits() * k);
        // The rules of the box's lines, from its top to its bottom.
        std::vector<int> rule;
        for (int l = 0; l <= s.lines; ++l) rule.push_back(int(boxTop + 5 * u * l));
        const int top = rule.front(), bottom = rule.back();
        g.DrawLine(E[0], top, E[4], top);
        for (int l = 1; l < s.lines; ++l) g.DrawLine(E[1], rule[std::size_t(l)], E[3], rule[std::size_t(l)]);
        g.DrawLine(E[0], bottom, E[4], bottom);
        for (int x : {E[0], E[1], E[3], s.personRight, E[4]}) g.DrawLine(x, top, x, bottom);
        if (E[2] != E[1]) g.DrawLine(E[2], top, E[2], rule[1]);

        text.Centred(QString::number(i + 1), E[0], E[1], top, bottom);
        if (s.PersonColumn()) text.Centred(Worksheet::Person(i), E[3], s.personRight, top, bottom);
        // The cues, line by line: the tense and the infinitive side by side
        // or a line each (a linked-verb test has no tense), the phrase, and
        // the person where it has no column; the answer's line stays empty.
        const QString inf = Worksheet::EngInfinitive(i);
        QStringList cues;
        std::size_t line = 0;
        if (verbTest && E[2] != E[1]) {
            text.Centred(VerbTestData::TenseStr[i], E[1], E[2], rule[0], rule[1]);
            text.Centred(inf, E[2], E[3], rule[0], rule[1]);
            line = 1;
        } else {
            if (verbTest) cues << VerbTestData::TenseStr[i];
            cues << inf;
        }
        cues << Worksheet::Phrase(i);
        if (!s.PersonColumn()) cues << Worksheet::Person(i);
        for (const QString& cue : cues) {
            text.Centred(cue, E[1], E[3], rule[line], rule[line + 1]);
            ++line;
        }
    }

    if (!page.key) return;
    // The answer key: a row of number and entry pairs for every `keyPairs`
    // items.
    const int keyTop = int(u * double(s.KeyTopUnits(page.count)));
    const int pairs = s.keyPairs, rows = s.KeyRows();
    const int Q = int((E[4] - E[0]) / double(pairs));
    g.SetTextSize(s.keySize);
    const int n = g.StringWidth(QStringLiteral(" 20 "));
    std::vector<int> K;
    for (int c = 0; c < pairs; ++c) {
        K.push_back(E[0] + c * Q);
        K.push_back(E[0] + c * Q + n);
    }
    K.push_back(E[4]);
    std::vector<int> rule;
    for (int r = 0; r <= rows; ++r) rule.push_back(int(keyTop + 5 * u * r));
    for (int x : K) g.DrawLine(x, rule.front(), x, rule.back());
    for (int y : rule) g.DrawLine(K.front(), y, K.back(), y);
    for (int i = 0; i <= 19; ++i) {
        const std::size_t r = std::size_t(i / pairs), c = std::size_t(i % pairs);
        text.Centred(QString::number(i + 1), K[2 * c], K[2 * c + 1], rule[r], rule[r + 1]);
        text.Centred(Worksheet::KeyEntry(i, linked), K[2 * c + 1], K[2 * c + 2], rule[r], rule[r + 1]);
    }
}

} // namespace

void WndMain::PrintVT()
{
    const bool verbTest = VerbTests, linked = LinkVerbs;
    PrintJob job;
    const auto pages = [verbTest, linked](const QPrinter& p) {
        return int(Worksheet::Lay(PrintJobs::SheetPaper(p), verbTest, linked).pages.size());
    };
    if (!job.Begin(QStringLiteral("Verb test"), pages)) return;
    const Worksheet::Sheet sheet = Worksheet::Lay(PrintJobs::SheetPaper(job.Printer()), verbTest, linked);
    job.Print([&](int p) {
        Graphics& g = job.G();
        g.SetBold(false);
        DrawWorksheetPage(g, sheet, sheet.pages[std::size_t(p - 1)], verbTest, linked);
        PrintJobs::DrawNoticeLine(g, job.W(), job.H());
    });
}
