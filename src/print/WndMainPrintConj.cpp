// The conjugation tables printed from the print-selection page: one tense
// for 28 verbs a page, group A (Present, Preterite, Imperfect) for 7, and
// group B (every simple tense, both imperatives, the participles) for 3.

#include "ui/layout/WndMain.h"

#include "engine/VerbList.h"
#include "print/ConjugationSheet.h"
#include "print/PrintJob.h"
#include "settings/Preferences.h"

#include <functional>

namespace {
constexpr Color Grey = 0x999999;
constexpr Color White = 0xFFFFFF;
const QString Sample = QStringLiteral(" nos preocupabamos ");
const QString SampleB = QStringLiteral(" no nos preocupemos ");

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

// The body size: from 16 down until a line fits the row height and the
// sample fits the column width.
int FitBody(Graphics& g, int rowH, const QString& sample, int colW)
{
    const int body = PrintJobs::FitSize(16, [&](int s) {
        g.SetTextSize(s);
        return g.TextHeight() < rowH && g.StringWidth(sample) < colW;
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
    const int body = FitBody(g, u.rowH, Sample, u.colW);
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
        const QString head = VerbList::Infinitive[v] + QLatin1Char('>') + QStringLiteral("to ")
                             + VerbList::EngInfShort[v];
        SetTableColors(GridColors, 2);
        DrawAll(g, 0, 0, ConjugationSheet::FormColumn(head, PrintData, 6, 4, cj.vos), 0, 1, u.rows, y, c * u.colW,
                u.rows * u.rowH, u.colW);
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
    const int body = FitBody(g, rv, Sample, w);
    static const std::array<const char*, 3> labels = {"Present", "Preterite", "Imperfect"};

    PrintBlocks(job, cj.verbs, body, (t + 1) * rv, [&](int v, int y) {
        DrawAll(g, 0, 0, VerbHeader(v), Grey, 1, 1, y, w, rv, 3 * w);
        DrawAll(g, 0, 0, ConjugationSheet::PronounColumn(cj.vos), White, 1, t - 2, y + 2 * rv, 0, (t - 2) * rv, w);
        for (int kind = 0; kind <= 2; ++kind) {
            GetPrintData(v, kind);
            SetTableColors(GridColors, 1);
            DrawAll(g, 0, 0, ConjugationSheet::FormColumn(QString::fromLatin1(labels[kind]), PrintData, 6, 4, cj.vos),
                    0, 1, t - 1, y + rv, (kind + 1) * w, (t - 1) * rv, w);
        }
    });
}

void WndMain::PrintCJ3()
{
    ConjugationJob cj;
    if (!cj.Begin(8)) return;
    PrintJob& job = cj.job;
    Graphics& g = job.G();
    const int W = job.W(), H = job.H();
    const auto u = ConjugationSheet::GroupB(W, H, cj.vos);
    const int M = u.rows, N = u.rowH, O = u.narrow, P = u.wide;
    const int body = FitBody(g, N, SampleB, O);
    const QString pronouns = ConjugationSheet::PronounColumn(cj.vos);

    // One form column of verb v: label, then print kind `kind`.
    auto column = [&](int v, int kind, const char* label, int x, int width, int top, int rows) {
        GetPrintData(v, kind);
        const bool imperative = kind == 7 || kind == 8;
        SetTableColors(GridColors, 1);
        DrawAll(g, 0, 0,
                ConjugationSheet::FormColumn(QString::fromLatin1(label), PrintData, imperative ? 5 : 6,
                                             imperative ? 3 : 4, cj.vos),
                0, 1, rows, top, x, rows * N, width);
    };

    PrintBlocks(job, cj.verbs, body, (2 * M + 5) * N, [&](int v, int y) {
        const int band1 = int(y + 1.5 * N);
        const int imp = int(y + 2.5 * N);
        const int band2 = y + (M + 2) * N;
        const int partRow = int(y + (2 * M + 2.5) * N);

        DrawAll(g, 0, 0, VerbHeader(v), Grey, 1, 1, y, O, N, 5 * O);
        DrawAll(g, 0, 0, pronouns, White, 1, M - 1, imp, 0, (M - 1) * N, O);
        column(v, 0, "Present", O, O, band1, M);
        column(v, 1, "Preterite", 2 * O, O, band1, M);
        column(v, 2, "Imperfect", 3 * O, O, band1, M);
        DrawAll(g, 0, 0, QStringLiteral("Imperative"), Grey, 1, 1, band1, 4 * O, N, 2 * O);
        column(v, 7, "Positive", 4 * O, O, imp, M - 1);
        column(v, 8, "Negative", 5 * O, O, imp, M - 1);
        DrawAll(g, 0, 0, pronouns, White, 1, M - 1, y + (M + 3) * N, 0, (M - 1) * N, O);
        column(v, 3, "Future", O, P, band2, M);
        column(v, 4, "Conditional", O + P, P, band2, M);
        column(v, 5, "Present Subj.", O + 2 * P, P, band2, M);
        column(v, 6, "Past Subjunctive", O + 3 * P, 5 * O - 3 * P, band2, M);
        GetPrintData(v, ConjugationSheet::Participles);
        SetTableColors(GridColors, 0);
        GridColors[0] = Grey;
        GridColors[2] = Grey;
        DrawAll(g, 0, 0, QStringLiteral("Present Participle>") + PrintData[0] + QStringLiteral(">Past Participle"),
                0, 3, 1, partRow, O, N, 3 * P);
        DrawAll(g, 0, 0, PrintData[1], White, 1, 1, partRow, O + 3 * P, N, 5 * O - 3 * P);
    });
}
