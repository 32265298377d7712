// The conjugation tables printed from the print-selection page: one tense
// for 28 verbs a page, group A (Present, Preterite, Imperfect) for 7, and
// group B (every simple tense, both imperatives, the participles) for 3.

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

// A conjugation job on the verbs to print, with or without vosotros.
struct ConjugationJob {
    PrintJob job;
    std::vector<int> verbs = ChosenVerbs();
    bool vos = !Preferences::NoShowVOS;
    // False when there is no verb or the learner cancelled; the dialog
    // offers the pages of the layout (0 one tense, 7 group A, 8 group B).
    bool Begin(int layout)
    {
        return !verbs.empty()
            && job.Begin(QStringLiteral("Conjugation tables"),
                         ConjugationSheet::PageCount(int(verbs.size()), layout));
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

// The body size: from 16 down until a line, tails included, fits the row
// height and every text the job prints, in the weight it prints in and with
// a space at each side, is narrower than its cell.
int FitBody(Graphics& g, int rowH, const ConjugationSheet::CellWidths& cells)
{
    const int body = PrintJobs::FitSize(16, [&](int s) {
        g.SetTextSize(s);
        bool fits = g.TextHeight() < rowH && TextFit::CellHeight(g) <= rowH;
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

// Finishes the page with its footer and begins the next at the body size;
// False when the printer refused (the job is then over).
bool BreakPage(PrintJob& job, int body)
{
    PrintJobs::DrawConjugationFooter(job.G(), job.W(), job.H());
    job.G().SetTextSize(body);
    return job.NewPage();
}

// The footer of the last page, and the job to the printer.
void Finish(PrintJob& job)
{
    PrintJobs::DrawConjugationFooter(job.G(), job.W(), job.H());
    job.End();
}

// One block per verb, `step` apart; a new page when another block follows
// and would reach below the page.
void PrintBlocks(PrintJob& job, const std::vector<int>& verbs, int body, int step,
                 const std::function<void(int v, int y)>& block)
{
    int y = 0;
    for (std::size_t k = 0; k < verbs.size(); ++k) {
        job.G().SetBold(false);
        block(verbs[k], y);
        y += step;
        if (k + 1 < verbs.size() && job.H() < y + step) {
            if (!BreakPage(job, body)) return;
            y = 0;
        }
    }
    Finish(job);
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
    if (!cj.Begin(0)) return;
    PrintJob& job = cj.job;
    Graphics& g = job.G();
    const int W = job.W(), H = job.H();

    g.SetTextSize(16);
    const int T16 = g.TextHeight();
    const auto u = ConjugationSheet::OneTense(W, H, T16, cj.vos);
    ConjugationSheet::CellWidths cells;
    ConjugationSheet::AddCells(cells, ConjugationSheet::PronounColumn(cj.vos), u.colW);
    for (int v : cj.verbs)
        ConjugationSheet::AddCells(
            cells, ConjugationSheet::KindColumn(OneTenseHead(v), ConjugationSheet::Forms(v, tense), tense, cj.vos),
            u.colW);
    const int body = FitBody(g, u.rowH, cells);
    const int bandStep = (u.rows + 1) * u.rowH;

    int c = -1, y = 0;
    for (int v : cj.verbs) {
        g.SetBold(false);
        ++c;
        if (c > 4) {
            y += bandStep;
            if (H < y + bandStep) {
                if (!BreakPage(job, body)) return;
                y = 0;
            }
            c = 0;
        }
        if (y == 0) {
            g.SetBold(false);
            g.SetTextSize(16);
            PrintJobs::DrawCentred(g, W, ConjugationSheet::TenseTitle(tense), T16);
            y = 2 * T16;
            g.SetTextSize(body);
        }
        if (c == 0) {
            DrawAll(g, 0, 0, ConjugationSheet::PronounColumn(cj.vos), White, 1, u.rows - 2, y + 2 * u.rowH, 0,
                    (u.rows - 2) * u.rowH, u.colW);
            c = 1;
        }
        GetPrintData(v, tense);
        SetTableColors(GridColors, 2);
        DrawAll(g, 0, 0, ConjugationSheet::FormColumn(OneTenseHead(v), PrintData, 6, 4, cj.vos), 0, 1, u.rows, y,
                c * u.colW, u.rows * u.rowH, u.colW);
    }
    Finish(job);
}

void WndMain::PrintCJ2()
{
    ConjugationJob cj;
    if (!cj.Begin(7)) return;
    PrintJob& job = cj.job;
    Graphics& g = job.G();
    const int W = job.W(), H = job.H();
    const auto u = ConjugationSheet::GroupA(W, H, cj.vos);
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

    PrintBlocks(job, cj.verbs, body, (t + 1) * rv, [&](int v, int y) {
        DrawAll(g, 0, 0, VerbHeader(v), Grey, 1, 1, y, w, rv, 3 * w);
        DrawAll(g, 0, 0, ConjugationSheet::PronounColumn(cj.vos), White, 1, t - 2, y + 2 * rv, 0, (t - 2) * rv, w);
        for (int kind = 0; kind <= 2; ++kind) {
            GetPrintData(v, kind);
            SetTableColors(GridColors, 1);
            const QString label = QString::fromLatin1(GroupALabels[kind]);
            DrawAll(g, 0, 0, ConjugationSheet::FormColumn(label, PrintData, 6, 4, cj.vos), 0, 1, t - 1, y + rv,
                    (kind + 1) * w, (t - 1) * rv, w);
        }
    });
}

void WndMain::PrintCJ3()
{
    ConjugationJob cj;
    if (!cj.Begin(8)) return;
    PrintJob& job = cj.job;
    Graphics& g = job.G();
    const auto u = ConjugationSheet::GroupB(job.W(), job.H(), cj.vos);
    const int M = u.rows, N = u.rowH;
    auto block = [&](int v, const std::function<QStringList(int)>& forms) {
        return ConjugationSheet::GroupBBlock(VerbHeader(v), u, cj.vos, forms);
    };

    ConjugationSheet::CellWidths cells;
    for (int v : cj.verbs)
        for (const ConjugationSheet::Table& t : block(v, [v](int kind) { return ConjugationSheet::Forms(v, kind); }))
            ConjugationSheet::AddCells(cells, t.cells, t.width / t.cols);
    const int body = FitBody(g, N, cells);

    PrintBlocks(job, cj.verbs, body, (2 * M + 5) * N, [&](int v, int y) {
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
    });
}
