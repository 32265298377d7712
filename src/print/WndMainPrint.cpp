/*
 * Gives these print-page members of WndMain empty bodies: a call that lands here returns at once,
 * draws and prints nothing, and leaves its arguments and the window's state unchanged.
 */
#include "ui/layout/WndMain.h"

void WndMain::cn1Canvas_Paint(Graphics&) { }
void WndMain::cn1cbVerbTypes_Action(int) { }
void WndMain::cn1bnPrint_Action() { }
void WndMain::cn1bnReturn_Action() { }
void WndMain::cn1lbVerbs_GotFocus(int) { }
void WndMain::cn0bnPrint_Action() { }
void WndMain::cn1rbTense_Action(int) { }
void WndMain::cn1bnMove_Action(int) { }
void WndMain::PrintCW(bool) { }
void WndMain::PrintVT() { }
void WndMain::FillPrintList() { }
void WndMain::PrintCJ1() { }
void WndMain::GetPrintData(int, int) { }
void WndMain::PrintCJ2() { }
void WndMain::PrintCJ3() { }
void WndMain::UpdateCNPrintScreen() { }
