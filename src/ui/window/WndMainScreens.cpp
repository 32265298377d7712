// Switching screens: the page change that follows every switch, the refresh
// of each screen and where the keyboard focus goes.

#include "ui/layout/WndMain.h"

#include "ui/shell/HelpHooks.h"
#include "ui/window/SettingsSaving.h"

#include <QPushButton>

namespace {

// The setup page's keyboard rests on the page itself, where no key does
// anything, unless the learner has put it on one of the page's choices. It
// never rests on a push button the page brings back (Start, clicked last
// time), so a Space typed after a test never starts another one; Tab from
// the page reaches the choices and Start as ever.
void RestOnSetupPage(WndMain& w)
{
    QWidget* page = w.vt0Canvas->parentWidget();
    const QWidget* f = w.focusWidget();
    const bool onAChoice = f && page && page->isAncestorOf(f) && f->isVisible() && f->isEnabled()
        && !qobject_cast<const QPushButton*>(f);
    if (!onAChoice) w.vt0Canvas->setFocus();
}

} // namespace

void WndMain::Pages_Change()
{
    Pages->SetVisible(false);
    UpdatePages();
    Pages->SetVisible(true);
    if (Screen::IsOneAtATime(ThisScreen)) {
        vtEdit(TextBox::Answer)->SetText(QString());
    } else if (Screen::IsGrid(ThisScreen)) {
        for (int i = 0; i < TextBox::GridRows; ++i) vtEdit(i)->SetText(QString());
    }
    SelectedVTRow = 0;
    SetTheFocus();
    if (HintsShowing) HelpHooks::TurnPage(ThisScreen);
    SettingsSaving::ScreenShown(*this);
}

void WndMain::ShowScreen(int screen)
{
    ThisScreen = screen;
    Pages->SetValue(iPage[ThisScreen]);
}

void WndMain::UpdatePages()
{
    switch (ThisScreen) {
    case Screen::VerbTestSetup:
    case Screen::LinkedSetup:
    case Screen::CrosswordSetup:
    case Screen::WordGameSetup:
        UpdateMainScreen();
        break;
    case Screen::VerbTestOne:
    case Screen::LinkedOne:
        UpdateTest1Screen();
        break;
    case Screen::VerbTestGrid:
    case Screen::LinkedGrid:
        UpdateTest2Screen();
        break;
    case Screen::Conjugation:
        FillVerbSelectBox();
        UpdateCNScreen();
        break;
    case Screen::PrintSelection:
        UpdateCNPrintScreen();
        break;
    case Screen::FreeCrossword:
    case Screen::StandardCrossword:
    case Screen::WordSearch:
        UpdateCWScreen();
        break;
    case Screen::ScrambledWords:
        ThisWordGame = 0;
        UpdateWG1Screen(false);
        break;
    case Screen::MatchWords:
        ThisWordGame = 1;
        UpdateWG2Screen();
        break;
    case Screen::CodeWords:
        ThisWordGame = 2;
        UpdateWG1Screen(false);
        break;
    case Screen::SelectLetters:
        ThisWordGame = 3;
        UpdateWG1Screen(false);
        break;
    case Screen::CustomLists:
        UpdateCLScreen();
        break;
    case Screen::ListEditor:
        UpdateCL1Screen();
        break;
    case Screen::Options:
        UpdateOPScreen();
        op0Canvas->Refresh();
        break;
    case Screen::VerbSearch:
        UpdateOP1Screen();
        break;
    case Screen::Overview:
        UpdateOVScreen();
        break;
    default:
        break;
    }
}

void WndMain::SetTheFocus()
{
    switch (ThisScreen) {
    case Screen::VerbTestSetup:
    case Screen::LinkedSetup:
    case Screen::CrosswordSetup:
    case Screen::WordGameSetup:
        RestOnSetupPage(*this);
        break;
    case Screen::VerbTestOne:
    case Screen::LinkedOne:
        vtEdit(TextBox::Answer)->setFocus();
        break;
    case Screen::VerbTestGrid:
    case Screen::LinkedGrid:
        if (TextBox::IsGridRow(SelectedVTRow)) vtEdit(SelectedVTRow)->setFocus();
        else vtEdit(0)->setFocus();
        break;
    case Screen::Conjugation:
        cn0lbVerbs->setFocus();
        break;
    case Screen::PrintSelection:
        cn1lbVerbs(0)->setFocus();
        break;
    case Screen::FreeCrossword:
    case Screen::StandardCrossword:
        cw1Canvas->setFocus();
        break;
    case Screen::CustomLists:
        cl0lbLists->setFocus();
        break;
    // The word games are played with the mouse: the keyboard rests on the
    // board, where no key does anything, never on a page button.
    case Screen::ScrambledWords:
    case Screen::CodeWords:
    case Screen::SelectLetters:
        wg1Canvas->setFocus();
        break;
    case Screen::MatchWords:
        wg2Canvas->setFocus();
        break;
    default:
        break;
    }
}
