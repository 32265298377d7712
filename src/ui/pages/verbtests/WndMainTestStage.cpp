// How far a verb test has come, for the questions before work is dropped.

#include "ui/layout/WndMain.h"

#include "generate/VerbTestData.h"
#include "ui/pages/verbtests/TestProgress.h"
#include "ui/pages/verbtests/TranslationGrid.h"

WorkStage WndMain::VerbTestStage(int screen) const
{
    const TestProgress::Page page{Screen::IsGrid(screen), screen == Screen::LinkedOne || screen == Screen::LinkedGrid};
    std::vector<QString> typed;
    if (page.grid)
        for (int r = 0; r < TranslationGrid::Rows; ++r) typed.push_back(vtEdit(r)->Text());
    else
        typed.push_back(vtEdit(TextBox::Answer)->Text());
    return TestProgress::Stage(page, VerbTestData::nVerbsInTest, typed);
}
