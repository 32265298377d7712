/*
 * Defines WndMain's cn0 event handlers and its conjugation helpers with empty bodies: a call draws
 * nothing and changes no state, and the mouse-down and key-down handlers return false whatever
 * their arguments.
 */
#include "ui/layout/WndMain.h"

void WndMain::cn0Canvas_Paint(Graphics&) { }
bool WndMain::cn0Canvas_MouseDown(int, int) { return false; }
void WndMain::cn0cbVerbTypes_Action(int) { }
void WndMain::cn0cbShow_Action(int) { }
void WndMain::cn0lbVerbs_Change() { }
bool WndMain::cn0lbVerbs_KeyDown(const QString&) { return false; }
void WndMain::cn0bnClear_Action() { }
void WndMain::cn0bnClose_Action() { }
void WndMain::cn0pmCustomLists_Change() { }
void WndMain::cn0rbList_Action(int) { }
void WndMain::FillVerbSelectBox() { }
void WndMain::UpdateCNScreen() { }
void WndMain::DrawConj(Graphics&, const QString&, const QString&, int, int, int, int, int) { }
void WndMain::ResetConj() { }
