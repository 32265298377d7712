#include "ui/layout/WndMain.h"

void WndMain::vt1Canvas_Paint(Graphics&) { }
bool WndMain::vt1Canvas_MouseDown(int, int) { return false; }
void WndMain::vt2Canvas_Paint(Graphics&) { }
bool WndMain::vt2Canvas_MouseDown(int, int) { return false; }
void WndMain::vt1CanvasAns_Paint(Graphics&) { }
void WndMain::vt1bn_Action(int) { }
void WndMain::vt1bnAdd_Action(int) { }
void WndMain::vt2bn_Action(int) { }
void WndMain::UpdateTest1Screen() { }
void WndMain::UpdateTest2Screen() { }
