// The conjugation tables printed from the print-selection page: one tense
// in bands of verbs, group A (Present, Preterite, Imperfect) and group B
// (every simple tense, both imperatives, the participles) a verb a block;
// as many bands or blocks a page as end above the footer on the paper
// chosen, in the arrangement that paper holds at a readable size.

#include "ui/layout/WndMain.h"

#include "print/ConjugationPages.h"
#include "print/PrintJob.h"
#include "print/PrintedLines.h"
#include "settings/Preferences.h"
#include "ui/shell/TextFit.h"

#include <QPainter>
#include <algorithm>

namespace {
constexpr Color Grey = 0x999999;
constexpr Color White = 0xFFFFFF;

// A conjugation job on the verbs to print, with or without vosotros, in
// the layout of a tense choice (ConjugationSheet::PrintChoice).
struct ConjugationJob {
    PrintJob job;
    std::vector<int> verbs = ConjugationSheet::VerbsToPrint();
    bool vos = !Preferences::NoShowVOS;
    ConjugationSheet::Paper paper;
    ConjugationSheet::Arrangement arrangement;
    ConjugationSheet::PagePlan plan;

    // False when there is no verb, the learner cancelled or the paper
    // chosen is too small for the verbs; the dialog offers the pages the
    // verbs take on the paper shown in it.
    bool Begin(int choice)
    {
        if (verbs.empty()) return false;
        const bool vosotros = vos;
        const std::vector<int>& chosen = verbs;
        const bool begun = job.Begin(QStringLiteral("Conjugation tables"), [&chosen, choice, vosotros](const QPrinter& p) {
            return ConjugationSheet::PageCount(chosen, choice, PrintJobs::ConjugationPaper(p), vosotros);
        });
        if (!begun) return false;
        paper = PrintJobs::ConjugationPaper(job.Printer());
        // The job begins only on a paper that holds the verbs readably.
        arrangement = ConjugationSheet::Arrange(choice, paper, vos, verbs).value();
        plan = ConjugationSheet::PlanPages(arrangement, paper, ConjugationSheet::BlockCount(arrangement, int(verbs.size())));
        return true;
    }

    // The verbs of block k, in order.
    std::vector<int> BlockVerbs(int k) const
    {
        const std::size_t per = std::size_t(ConjugationSheet::VerbsPerBlock(arrangement));
        const std::size_t from = std::min(verbs.size(), std::size_t(k) * per);
        const std::size_t to = std::min(verbs.size(), from + per);
        return std::vector<int>(verbs.begin() + std::ptrdiff_t(from), verbs.begin() + std::ptrdiff_t(to));
    }
};

// The body size: from 16 down until a line, plain and bold, fits the row
// height with a point of white between its letters and the rules above and
// below, and every text the job prints, in the weight it prints in and
// with a space at each side, is narrower than its cell. The texts are tried
// tightest first (by their widths at the least size), so that a size too
// large fails at once.
int FitBody(Graphics& g, int rowH, const ConjugationSheet::CellWidths& cells, const ConjugationSheet::Paper& paper)
{
    struct Text {
        QString spaced;
        bool bold;
        int cell, spare;
    };
    std::vector<Text> texts;
    texts.reserve(cells.size());
    for (const auto& [text, cell] : cells) {
        const QString spaced = QLatin1Char(' ') + text.first + QLatin1Char(' ');
        texts.push_back({spaced, text.second, cell, paper.width ? cell - paper.width(spaced, text.second) : 0});
    }
    std::sort(texts.begin(), texts.end(), [](const Text& a, const Text& b) { return a.spare < b.spare; });
    // Never below the least size, which the arrangement holds every text
    // at.
    const int body = TextFit::Largest(16, PrintedLines::LeastSize, [&](int s) {
        if (!PrintedLines::RowHolds(g.Painter().device(), s, rowH)) return false;
        g.SetTextSize(s);
        const bool fits = std::all_of(texts.begin(), texts.end(), [&](const Text& t) {
            if (g.Bold() != t.bold) g.SetBold(t.bold);
            return g.StringWidth(t.spaced) < t.cell;
        });
        g.SetBold(false);
        return fits;
    });
    g.SetTextSize(body);
    return body;
}

// Grey for the listed cells of the next table, white for the rest.
void SetTableColors(std::array<Color, 61>& colors, const QList<int>& grey)
{
    colors.fill(White);
    for (int i : grey)
        if (i >= 0 && i < int(colors.size())) colors[std::size_t(i)] = Grey;
}

// The job of a tense choice, drawn through the window's table painter.
void PrintConjugation(WndMain& w, int choice)
{
    ConjugationJob cj;
    if (!cj.Begin(choice)) return;
    Graphics& g = cj.job.G();
    const ConjugationSheet::Arrangement& a = cj.arrangement;
    const int body = FitBody(g, a.rowH, ConjugationSheet::Cells(a, cj.verbs), cj.paper);
    const int W = cj.paper.W;

    cj.job.Print([&](int p) {
        g.SetTextSize(body);
        g.SetBold(false);
        if (choice < ConjugationSheet::PrintChoice::GroupA) {
            // The page title of the one-tense layout.
            g.SetTextSize(16);
            PrintJobs::DrawCentred(g, W, ConjugationSheet::TenseTitle(choice), cj.paper.titleHeight);
            g.SetTextSize(body);
        }
        for (const ConjugationSheet::Slice& slice : cj.plan[std::size_t(p - 1)]) {
            // Each print kind fetched right before its column is laid out.
            const auto block = ConjugationSheet::Block(a, cj.BlockVerbs(slice.block), [&w](int v, int kind) {
                w.GetPrintData(v, kind);
                return QStringList(w.PrintData.begin(), w.PrintData.end());
            });
            for (const ConjugationSheet::Placed& placed : ConjugationSheet::Place(a, block, slice)) {
                const ConjugationSheet::Table& t = placed.table;
                g.SetBold(false);
                if (t.fill == 0) SetTableColors(w.GridColors, t.grey);
                w.DrawAll(g, 0, 0, t.cells, t.fill, t.cols, t.rows, placed.y, t.x, t.rows * a.rowH, t.width);
            }
        }
        PrintJobs::DrawConjugationFooter(g, W, cj.job.H());
    });
}
} // namespace

void WndMain::GetPrintData(int verb, int printKind)
{
    const QStringList forms = ConjugationSheet::Forms(verb, printKind);
    for (int i = 0; i < forms.size() && i < int(PrintData.size()); ++i) PrintData[i] = forms[i];
}

void WndMain::PrintCJ1()
{
    using namespace ConjugationSheet;
    const bool oneTense = Preferences::PrintIdx >= PrintKind::Present && Preferences::PrintIdx <= PrintKind::PastSubjunctive;
    PrintConjugation(*this, oneTense ? Preferences::PrintIdx : PrintKind::Present);
}

void WndMain::PrintCJ2() { PrintConjugation(*this, ConjugationSheet::PrintChoice::GroupA); }

void WndMain::PrintCJ3() { PrintConjugation(*this, ConjugationSheet::PrintChoice::GroupB); }
