#include "ui/layout/WndMain.h"

void WndMain::wg1Canvas_Paint(Graphics&) { }
bool WndMain::wg1Canvas_MouseDown(int, int) { return false; }
void WndMain::wg1bnShowEng_Action(int) { }
void WndMain::wg1bnDetails_Action(int) { }
void WndMain::wg1bnClue_Action(int) { }
void WndMain::wg1bnFill_Action(int) { }
void WndMain::wg1bnCheck_Action(int) { }
void WndMain::wg2Canvas_Paint(Graphics&) { }
bool WndMain::wg2Canvas_MouseDown(int, int) { return false; }
void WndMain::wg1bn_Action(int) { }
void WndMain::wg2bn_Action(int) { }
void WndMain::UpdateWG1Screen(bool) { }
void WndMain::UpdateWG2Screen() { }
