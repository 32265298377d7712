// Help as a learner uses it, off screen: a press of Help until the docked
// pane (or the small window on a short screen) shows the current screen's
// page, and a press of "Next" until the following page shows. Closing again
// is left out of the opening figure. Each should stay well under 50 ms.

#include "help/HelpWindows.h"
#include "help/WndHints.h"
#include "help/WndHintsSmall.h"
#include "support/BenchApp.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

QRect gScreen(0, 0, 1280, 1000);

// The program on its setup page, settings from an earlier run.
WndMain* StartWindow()
{
    BenchApp::WriteEarlierRun(gScreen, [] { Preferences::TenseGroups = {true, true, false, false}; });
    return BenchApp::StartWindow();
}

void Click(QWidget* c)
{
    QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(c->width() / 2, c->height() / 2));
}

HintsWindow* Shown()
{
    if (SmallHintsShown()) return wndHintsSmall();
    return wndHints();
}

void OpenHelp(benchmark::State& state, const QRect& screen)
{
    QTemporaryDir home;
    Preferences::SetHomeFolder(home.path());
    gScreen = screen;
    WndMain* w = StartWindow();
    for (auto _ : state) {
        Click(w->TopBtn(8));
        QCoreApplication::processEvents();
        HintsWindow* h = Shown();
        if (!h->isVisible() || h->edHead->text() != QStringLiteral("Quorel Spanish - Verb Tests - Overview")) {
            state.SkipWithError("help did not show the setup page's help");
            break;
        }
        state.PauseTiming();
        Click(h->bnClose);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    DestroyMainWindow();
    Preferences::SetHomeFolder(QString());
}

void BM_OpenDockedHelp(benchmark::State& state) { OpenHelp(state, QRect(0, 0, 1280, 1000)); }
BENCHMARK(BM_OpenDockedHelp)->Unit(benchmark::kMillisecond);

void BM_OpenSmallHelp(benchmark::State& state) { OpenHelp(state, QRect(0, 0, 1280, 760)); }
BENCHMARK(BM_OpenSmallHelp)->Unit(benchmark::kMillisecond);

void BM_TurnPage(benchmark::State& state)
{
    QTemporaryDir home;
    Preferences::SetHomeFolder(home.path());
    gScreen = QRect(0, 0, 1280, 1000);
    WndMain* w = StartWindow();
    Click(w->TopBtn(8));
    QCoreApplication::processEvents();
    WndHints* pane = wndHints();
    for (auto _ : state) {
        Click(pane->bnPrevNext[1]);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(pane->edHints->document()->characterCount());
    }
    DestroyMainWindow();
    Preferences::SetHomeFolder(QString());
}
BENCHMARK(BM_TurnPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return BenchApp::Main(argc, argv, {.screen = [] { return gScreen; }, .prepare = &HelpWindows::Install});
}
