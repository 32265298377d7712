// Switching screens: the page change that follows every switch, the refresh
// of each screen and where the keyboard focus goes.

#include "ui/layout/WndMain.h"

#include "ui/shell/HelpHooks.h"

// Redraws the screen held in ThisScreen, which must be set beforehand because all three methods
// branch on it. Pages_Change hides the page stack while UpdatePages refreshes it, then empties a
// test screen's answer boxes and places the keyboard through SetTheFocus. The other two also run
// alone, after a text size change or when kept work is resumed.
void WndMain::Pages_Change()
{
    Pages->SetVisible(false);
    UpdatePages();
    Pages->SetVisible(true);
    if (ThisScreen == 1 || ThisScreen == 4) {
        vtEdit(20)->SetText(QString());
    } else if (ThisScreen == 2 || ThisScreen == 5) {
        for (int i = 0; i <= 19; ++i) vtEdit(i)->SetText(QString());
    }
    // Comes before SetTheFocus, which picks the grid box by this row.
    SelectedVTRow = 0;
    SetTheFocus();
    if (HintsShowing) HelpHooks::TurnPage(ThisScreen);
}

// Emptying the answer boxes stays in Pages_Change: MainTextSize::FitAndShow runs this without a
// switch, and typed answers must survive that.
void WndMain::UpdatePages()
{
    switch (ThisScreen) {
    case 0: case 3: case 8: case 12:
        UpdateMainScreen();
        break;
    case 1: case 4:
        UpdateTest1Screen();
        break;
    case 2: case 5:
        UpdateTest2Screen();
        break;
    case 6:
        FillVerbSelectBox();
        UpdateCNScreen();
        break;
    case 7:
        UpdateCNPrintScreen();
        break;
    case 9: case 10: case 11:
        UpdateCWScreen();
        break;
    case 13:
        // Set ahead of the call, as screens 13, 15 and 16 share UpdateWG1Screen.
        ThisWordGame = 0;
        UpdateWG1Screen(false);
        break;
    case 14:
        ThisWordGame = 1;
        UpdateWG2Screen();
        break;
    case 15:
        ThisWordGame = 2;
        UpdateWG1Screen(false);
        break;
    case 16:
        ThisWordGame = 3;
        UpdateWG1Screen(false);
        break;
    case 17:
        UpdateCLScreen();
        break;
    case 18:
        UpdateCL1Screen();
        break;
    case 19:
        UpdateOPScreen();
        op0Canvas->Refresh();
        break;
    case 20:
        UpdateOP1Screen();
        break;
    case 23:
        UpdateOVScreen();
        break;
    default:
        break;
    }
}

void WndMain::SetTheFocus()
{
    switch (ThisScreen) {
    case 1: case 4:
        vtEdit(20)->setFocus();
        break;
    case 2: case 5:
        // A row outside 0 to 19 falls back to the first box; 20 is the one-at-a-time box.
        if (SelectedVTRow >= 0 && SelectedVTRow <= 19) vtEdit(SelectedVTRow)->setFocus();
        else vtEdit(0)->setFocus();
        break;
    case 6:
        cn0lbVerbs->setFocus();
        break;
    case 7:
        cn1lbVerbs(0)->setFocus();
        break;
    case 9: case 10:
        cw1Canvas->setFocus();
        break;
    case 17:
        cl0lbLists->setFocus();
        break;
    default:
        break;
    }
}
