/*
 * Gives these puzzle page methods of the window empty bodies: painting, checking and button
 * actions change nothing, and the mouse-down and key-down handlers return false for any input.
 */
#include "ui/layout/WndMain.h"

void WndMain::cw1Canvas_Paint(Graphics&) { }
bool WndMain::cw1Canvas_MouseDown(int, int) { return false; }
bool WndMain::cw1Canvas_KeyDown(const QString&) { return false; }
void WndMain::cw1Canvas_MouseUp(int, int) { }
void WndMain::cw1Canvas_MouseDrag(int, int) { }
void WndMain::cw1bn1_Action(int) { }
void WndMain::cw1bn_Action(int) { }
void WndMain::UpdateCWScreen() { }
void WndMain::DrawGrid(Graphics&, int, int, int, bool) { }
void WndMain::DrawWordSearch(Graphics&, int, int, int) { }
void WndMain::CheckCW() { }
void WndMain::CreateCWBack() { }
void WndMain::CheckClue() { }
