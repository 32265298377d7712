#include "ui/layout/WndMain.h"

void WndMain::op0Canvas_Paint(Graphics&) { }
void WndMain::op0cbTenseGroups_Action(int) { }
void WndMain::op0cbNotVos_Action() { }
void WndMain::op0rbScreen_Action(int) { }
void WndMain::op0cbOverview_Action() { }
void WndMain::op1Canvas_Paint(Graphics&) { }
void WndMain::op1bnSearch_Action(int) { }
void WndMain::op1bnReturn_Action() { }
void WndMain::op1CanvasHeader_Paint(Graphics&) { }
void WndMain::op1bnClear_Action() { }
void WndMain::op0bnSearch_Action() { }
void WndMain::UpdateOPScreen() { }
void WndMain::UpdateOP1Screen() { }
void WndMain::RefillSearchList(bool) { }
