#include "ui/layout/WndMain.h"

void WndMain::cl1Canvas_Paint(Graphics&) { }
void WndMain::cl1cbVerbTypes_Action(int) { }
void WndMain::cl0Canvas_Paint(Graphics&) { }
void WndMain::cl0bnTop_Action(int) { }
void WndMain::cl0lbLists_Change() { }
void WndMain::cl1lbVerbs_GotFocus(int) { }
void WndMain::cl1bnMove_Action(int) { }
void WndMain::cl1bnSave_Action() { }
void WndMain::cl1bnCancel_Action() { }
void WndMain::UpdateCLScreen() { }
void WndMain::UpdateCL1Screen() { }
void WndMain::FillCustomList() { }
void WndMain::SortCustomLists() { }
