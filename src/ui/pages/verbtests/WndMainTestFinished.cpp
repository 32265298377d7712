// Whether a verb test is finished, for the questions before work is dropped.

#include "ui/layout/WndMain.h"

#include "generate/VerbTestData.h"
#include "ui/pages/verbtests/TestProgress.h"
#include "ui/pages/verbtests/TranslationGrid.h"

#include <algorithm>

bool WndMain::VerbTestFinished(int screen) const
{
    const int n = VerbTestData::nVerbsInTest;
    if (Screen::IsGrid(screen)) return TestProgress::AllMarked(std::min(n, TranslationGrid::Rows), false);
    return TestProgress::AllMarked(n, screen == Screen::LinkedOne);
}
