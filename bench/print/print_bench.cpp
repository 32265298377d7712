// The largest print jobs, every verb of the table into a PDF file: the
// all-tenses layout (three verbs a page) and the one-tense layout (28 a
// page). Pages per second are reported. Run offscreen.

#include "print/ConjugationPages.h"
#include "print/PrintJob.h"
#include "support/BenchApp.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

namespace {

QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

QPageLayout A4()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

WndMain* Window()
{
    static WndMain* w = [] {
        Preferences::SetHomeFolder(Folder().path());
        Preferences::SetScreenAreaSource([] { return QRect(0, 0, 1280, 800); });
        WndMain* win = wndMain();
        win->show();
        QCoreApplication::processEvents();
        PrintJobs::SetChooser([](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(Folder().filePath(QStringLiteral("bench.pdf")));
            p.setPageLayout(A4());
            return true;
        });
        return win;
    }();
    return w;
}

void PrintAll(benchmark::State& state, int printIdx)
{
    WndMain* w = Window();
    for (int v = 0; v < VerbList::nVerbs; ++v) VerbList::InThis2[v] = true;
    Preferences::PrintIdx = printIdx;
    for (auto _ : state) w->cn1bnPrint_Action();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(A4());
    const int pages = ConjugationSheet::PageCount(ConjugationSheet::VerbsToPrint(), printIdx, PrintJobs::ConjugationPaper(printer),
                                                  !Preferences::NoShowVOS);
    state.counters["pages"] = pages;
    state.counters["pages/s"] = benchmark::Counter(double(pages) * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_PrintAllVerbsGroupB(benchmark::State& state) { PrintAll(state, 8); }
void BM_PrintAllVerbsGroupA(benchmark::State& state) { PrintAll(state, 7); }
void BM_PrintAllVerbsOneTense(benchmark::State& state) { PrintAll(state, 0); }

// The page count of every verb on a paper, as the Print button's caption
// and the print dialog count it: the arrangement the paper holds at a
// readable size, and the pages it takes.
void PageCount(benchmark::State& state, QPageSize::PageSizeId size, QPageLayout::Orientation orientation)
{
    Window();
    for (int v = 0; v < VerbList::nVerbs; ++v) VerbList::InThis2[v] = true;
    const int printIdx = int(state.range(0));
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(size), orientation, QMarginsF(10, 10, 10, 10), QPageLayout::Point));
    const ConjugationSheet::Paper paper = PrintJobs::ConjugationPaper(printer);
    const std::vector<int> verbs = ConjugationSheet::VerbsToPrint();
    int pages = 0;
    for (auto _ : state) pages = ConjugationSheet::PageCount(verbs, printIdx, paper, true);
    state.counters["pages"] = pages;
}
void BM_PageCountA4(benchmark::State& state) { PageCount(state, QPageSize::A4, QPageLayout::Portrait); }
void BM_PageCountA6(benchmark::State& state) { PageCount(state, QPageSize::A6, QPageLayout::Portrait); }
void BM_PageCountA5Landscape(benchmark::State& state) { PageCount(state, QPageSize::A5, QPageLayout::Landscape); }

// One refill of the print-selection page's two lists after a move: every
// verb passes the filter, half of them chosen.
void BM_FillPrintList(benchmark::State& state)
{
    WndMain* w = Window();
    Preferences::VerbTypes.fill(true);
    w->cn0bnPrint_Action();
    for (int v = 0; v < VerbList::nVerbs; ++v) VerbList::InThis2[v] = v % 2 == 0;
    for (auto _ : state) w->FillPrintList();
    state.counters["rows"] = w->cn1lbVerbs(0)->ListCount() + w->cn1lbVerbs(1)->ListCount();
}

BENCHMARK(BM_FillPrintList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageCountA4)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(7)->Arg(8);
BENCHMARK(BM_PageCountA6)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(7)->Arg(8);
BENCHMARK(BM_PageCountA5Landscape)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(7)->Arg(8);
BENCHMARK(BM_PrintAllVerbsGroupB)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PrintAllVerbsGroupA)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PrintAllVerbsOneTense)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // The window's screen and home folder are set where it is made.
    return BenchApp::Main(argc, argv, {.messages = BenchApp::Messages::Leave, .keepRunningWithoutWindows = false});
}
