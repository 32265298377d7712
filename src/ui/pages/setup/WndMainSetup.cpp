#include "ui/layout/WndMain.h"

void WndMain::vt0Canvas_Paint(Graphics&) { }
void WndMain::vt0cbTense_Action(int) { }
void WndMain::vt0cbPronoun_Action(int) { }
void WndMain::vt0cbVerbTypes_Action(int) { }
void WndMain::vt0rbTest_Action(int) { }
void WndMain::SpinCanvas_Paint(int, Graphics&) { }
void WndMain::Spinner_Down(int) { }
void WndMain::Spinner_Up(int) { }
void WndMain::vt0cbLV_Action(int) { }
void WndMain::vt0rbXWord_Action(int) { }
void WndMain::vt0bnStart_Action() { }
void WndMain::vt0rbList_Action(int) { }
void WndMain::vt0pmCustomLists_Change() { }
void WndMain::UpdateMainScreen() { }
