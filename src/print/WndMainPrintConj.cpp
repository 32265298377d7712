// The conjugation tables printed from the print-selection page: one tense
// in bands of four verbs, group A (Present, Preterite, Imperfect) and group
// B (every simple tense, both imperatives, the participles) a verb a block;
// as many bands or blocks a page as end above the footer on the paper
// chosen.

#include "ui/layout/WndMain.h"

#include "engine/VerbList.h"
#include "print/ConjugationSheet.h"
#include "print/PrintJob.h"
#include "settings/Preferences.h"
#include "ui/shell/TextFit.h"

#include <functional>

namespace {
constexpr Color Grey = 0x999999;
constexpr Color White = 0xFFFFFF;
const std::array<const char*, 3> GroupALabels = {"Present", "Preterite", "Imperfect"};

// The verbs to print, in table order.
std::vector<int> ChosenVerbs()
{
    std::vector<int> verbs;
    for (int v = 0; v < VerbList::nVerbs && v < VerbList::MaxVerbs; ++v)
        if (VerbList::InThis2[v]) verbs.push_back(v);
    return verbs;
}

// A conjugation job on the verbs to print, with or without vosotros, in
// the layout of a tense choice (0..6 one tense, 7 group A, 8 group B).
struct ConjugationJob {
    PrintJob job;
    std::vector<int> verbs = ChosenVerbs();
    bool vos = !Preferences::NoShowVOS;
    int layout = 0;
    ConjugationSheet::Paper paper;
    ConjugationSheet::Paging paging;

    // False when there is no verb or the learner cancelled; the dialog
    // offers the pages the verbs take on the paper shown in it.
    bool Begin(int choice)
    {
        layout = choice;
        if (verbs.empty()) return false;
        const int n = int(verbs.size());
        const bool vosotros = vos;
        const bool begun = job.Begin(QStringLiteral("Conjugation tables"), [n, choice, vosotros](const QPrinter& p) {
            return ConjugationSheet::PageCount(n, choice, PrintJobs::ConjugationPaper(p), vosotros);
        });
        if (!begun) return false;
        paper = PrintJobs::ConjugationPaper(job.Printer());
        paging = ConjugationSheet::PagingOf(layout, paper, vos);
        return true;
    }

    // The verbs of page p (1-based), in order.
    std::vector<int> PageVerbs(int p) const
    {
        const std::size_t per = std::size_t(paging.VerbsPerPage());
        const std::size_t from = std::min(verbs.size(), std::size_t(p - 1) * per);
        const std::size_t to = std::min(verbs.size(), from + per);
        return std::vector<int>(verbs.begin() + std::ptrdiff_t(from), verbs.begin() + std::ptrdiff_t(to));
    }

    // Prints the pages asked for: page(verbs) draws the blocks of a page's
    // verbs, `paging.step` apart from `paging.first`, at the body size; the
    // footer follows.
    void Print(int body, const std::function<void(const std::vector<int>& verbs)>& page)
    {
        job.Print([&](int p) {
            Graphics& g = job.G();
            g.SetTextSize(body);
            g.SetBold(false);
            page(PageVerbs(p));
            PrintJobs::DrawConjugationFooter(g, job.W(), job.H());
        });
    }
};

QString VerbHeader(int v)
{
    return VerbList::Infinitive[v] + QStringLiteral(" : to ") + VerbList::EngInfShort[v];
}

// The two header cells of a verb's one-tense column.
QString OneTenseHead(int v)
{
    return VerbList::Infinitive[v] + QLatin1Char('>') + QStringLiteral("to ") + VerbList::EngInfShort[v];
}

// The body size: from 16 down until a line fits the row height with a
// point of white between its letters' tails and the rule below, in both
// weights, and every text the job prints, in the weight it prints in and
// with a space at each side, is narrower than its cell.
int FitBody(Graphics& g, int rowH, const ConjugationSheet::CellWidths& cells)
{
    const int body = PrintJobs::FitSize(16, [&](int s) {
        g.SetTextSize(s);
        bool fits = g.TextHeight() < rowH;
        for (bool bold : {false, true}) {
            g.SetBold(bold);
            fits = fits && TextFit::CellHeight(g) <= rowH
                && PrintJobs::TailGap(g, 0, rowH, 1) >= PrintJobs::TailClearance;
        }
        for (auto it = cells.begin(); fits && it != cells.end(); ++it) {
            g.SetBold(it->first.second);
            fits = g.StringWidth(QLatin1Char(' ') + it->first.first + QLatin1Char(' ')) < it->second;
        }
        g.SetBold(false);
        return fits;
    });
    g.SetTextSize(body);
    return body;
}
} // namespace

void WndMain::GetPrintData(int verb, int printKind)
{
    const QStringList forms = ConjugationSheet::Forms(verb, printKind);
    for (int i = 0; i < forms.size() && i < int(PrintData.size()); ++i) PrintData[i] = forms[i];
}

// Grey for the first `grey` cells of the next table, white for the rest.
static void SetTableColors(std::array<Color, 61>& colors, int grey)
{
    for (int i = 0; i < int(colors.size()); ++i) colors[i] = i < grey ? Grey : White;
}

void WndMain::PrintCJ1()
{
    const int tense = (Preferences::PrintIdx >= 0 && Preferences::PrintIdx <= 6) ? Preferences::PrintIdx : 0;
    ConjugationJob cj;
    if (!cj.Begin(tense)) return;
    Graphics& g = cj.job.G();
    const int W = cj.paper.W, H = cj.paper.H, T16 = cj.paper.titleHeight;
    const auto u = ConjugationSheet::OneTense(W, H, T16, cj.vos);
    ConjugationSheet::CellWidths cells;
    ConjugationSheet::AddCells(cells, ConjugationSheet::PronounColumn(cj.vos), u.colW);
    for (int v : cj.verbs)
        ConjugationSheet::AddCells(
            cells, ConjugationSheet::KindColumn(OneTenseHead(v), ConjugationSheet::Forms(v, tense), tense, cj.vos),
            u.colW);
    const int body = FitBody(g, u.rowH, cells);

    cj.Print(body, [&](const std::vector<int>& verbs) {
        // The page title, then bands of four verbs, each with its own
        // pronoun column.
        g.SetTextSize(16);
        PrintJobs::DrawCentred(g, W, ConjugationSheet::TenseTitle(tense), T16);
        g.SetTextSize(body);
        for (std::size_t k = 0; k < verbs.size(); ++k) {
            const int v = verbs[k];
            const int y = cj.paging.first + int(k / 4) * cj.paging.step;
            const int c = int(k % 4) + 1;
            g.SetBold(false);
            if (c == 1)
                DrawAll(g, 0, 0, ConjugationSheet::PronounColumn(cj.vos), White, 1, u.rows - 2, y + 2 * u.rowH, 0,
                        (u.rows - 2) * u.rowH, u.colW);
            GetPrintData(v, tense);
            SetTableColors(GridColors, 2);
            DrawAll(g, 0, 0, ConjugationSheet::FormColumn(OneTenseHead(v), PrintData, 6, 4, cj.vos), 0, 1, u.rows,
                    y, c * u.colW, u.rows * u.rowH, u.colW);
        }
    });
}

void WndMain::PrintCJ2()
{
    ConjugationJob cj;
    if (!cj.Begin(7)) return;
    Graphics& g = cj.job.G();
    const auto u = ConjugationSheet::GroupA(cj.paper.W, cj.paper.H, cj.vos);
    const int t = u.rows, rv = u.rowH, w = u.colW;
    ConjugationSheet::CellWidths cells;
    ConjugationSheet::AddCells(cells, ConjugationSheet::PronounColumn(cj.vos), w);
    for (int v : cj.verbs) {
        ConjugationSheet::AddCells(cells, VerbHeader(v), 3 * w);
        for (int kind = 0; kind <= 2; ++kind)
            ConjugationSheet::AddCells(cells,
                                       ConjugationSheet::KindColumn(QString::fromLatin1(GroupALabels[kind]),
                                                                    ConjugationSheet::Forms(v, kind), kind, cj.vos),
                                       w);
    }
    const int body = FitBody(g, rv, cells);

    cj.Print(body, [&](const std::vector<int>& verbs) {
        for (std::size_t k = 0; k < verbs.size(); ++k) {
            const int v = verbs[k];
            const int y = int(k) * cj.paging.step;
            g.SetBold(false);
            DrawAll(g, 0, 0, VerbHeader(v), Grey, 1, 1, y, w, rv, 3 * w);
            DrawAll(g, 0, 0, ConjugationSheet::PronounColumn(cj.vos), White, 1, t - 2, y + 2 * rv, 0, (t - 2) * rv,
                    w);
            for (int kind = 0; kind <= 2; ++kind) {
                GetPrintData(v, kind);
                SetTableColors(GridColors, 1);
                const QString label = QString::fromLatin1(GroupALabels[kind]);
                DrawAll(g, 0, 0, ConjugationSheet::FormColumn(label, PrintData, 6, 4, cj.vos), 0, 1, t - 1, y + rv,
                        (kind + 1) * w, (t - 1) * rv, w);
            }
        }
    });
}

void WndMain::PrintCJ3()
{
    ConjugationJob cj;
    if (!cj.Begin(8)) return;
    Graphics& g = cj.job.G();
    const auto u = ConjugationSheet::GroupB(cj.paper.W, cj.paper.H, cj.vos);
    const int N = u.rowH;
    auto block = [&](int v, const std::function<QStringList(int)>& forms) {
        return ConjugationSheet::GroupBBlock(VerbHeader(v), u, cj.vos, forms);
    };

    ConjugationSheet::CellWidths cells;
    for (int v : cj.verbs)
        for (const ConjugationSheet::Table& t : block(v, [v](int kind) { return ConjugationSheet::Forms(v, kind); }))
            ConjugationSheet::AddCells(cells, t.cells, t.width / t.cols);
    const int body = FitBody(g, N, cells);

    cj.Print(body, [&](const std::vector<int>& verbs) {
        for (std::size_t k = 0; k < verbs.size(); ++k) {
            const int v = verbs[k];
            const int y = int(k) * cj.paging.step;
            g.SetBold(false);
            // Each print kind fetched right before its column is laid out.
            const auto tables = block(v, [&](int kind) {
                GetPrintData(v, kind);
                return QStringList(PrintData.begin(), PrintData.end());
            });
            for (const ConjugationSheet::Table& t : tables) {
                if (t.fill == 0) {
                    SetTableColors(GridColors, 0);
                    for (int i : t.grey) GridColors[std::size_t(i)] = Grey;
                }
                DrawAll(g, 0, 0, t.cells, t.fill, t.cols, t.rows, int(y + t.top * N), t.x, t.rows * N, t.width);
            }
        }
    });
}
