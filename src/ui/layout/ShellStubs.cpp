// Placeholder bodies for the window shell's operations until the shell supplies them.
#include "ui/layout/WndMain.h"

// Lets the window be built, shown and closed with no work of its own: the void operations do
// nothing, and the handlers that return bool answer false, which leaves the event to its ordinary
// handling.
void WndMain::TopCanvas_Paint(Graphics&) { }
void WndMain::Pages_Open() { }
void WndMain::Pages_Change() { }
void WndMain::vtEdit_TextChange(int) { }
// False lets the key through; committed input-method text is likewise kept, character by
// character.
bool WndMain::vtEdit_KeyDown(int, const QString&) { return false; }
bool WndMain::vtEdit_MouseDown(int, int, int) { return false; }
void WndMain::TopBtn_Paint(int, Graphics&) { }
bool WndMain::TopBtn_MouseDown(int, int, int) { return false; }
void WndMain::AddMenuHandlers(QWidget*) { }
void WndMain::Event_Resized() { }
void WndMain::Event_Open() { }
void WndMain::Event_Activate() { }
void WndMain::Event_Close() { }
// False sends closeEvent on to Event_Close and acceptance; true would ignore the close.
bool WndMain::Event_CancelClose(bool) { return false; }
void WndMain::DrawAll(Graphics&, int, int, const QString&, Color, int, int, int, int, int, int) { }
void WndMain::UpdatePages() { }
void WndMain::CheckResize() { }
void WndMain::DrawBox(Graphics&, int, int, int, int, Color, Color, const QString&, int) { }
void WndMain::SetTheFocus() { }
// Once the window has opened, resizeEvent runs this before FollowAChange and Event_Resized.
void WndMain::ResizeTop() { }
