#pragma once
// The real main window, with the activity pages' follow-up calls recorded
// and every message answered O.K. and kept, for the setup page's tests.

#include "../support/WindowTestEnv.h"

#include "ui/layout/WndMain.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class SetupWnd : public WndMain {
public:
    QStringList calls;
    void CreateCWBack() override { calls << QStringLiteral("CreateCWBack"); }
    void UpdateWG1Screen(bool newGame) override
    {
        calls << (newGame ? QStringLiteral("UpdateWG1Screen(True)") : QStringLiteral("UpdateWG1Screen(False)"));
    }
};

namespace SetupTestSupport {

enum class Mode {
    VerbTests,
    LinkVerbs,
    Crosswords,
    WordGames
};

// Settings under a fresh folder, messages recorded (answered O.K.), a large
// screen, the program's look; then the window is created, shown at 800 x 578
// and past its first activation.
SetupWnd* OpenWindow(QTemporaryDir& home, QStringList& messages);

// The window destroyed and the message and screen hooks taken back.
void CloseWindow();

// What the top bar does for a mode: its flag, its screen, the page change.
void Enter(SetupWnd* w, Mode mode);

// Resizes the window and lets the resize run.
void ResizeTo(SetupWnd* w, int width, int height);

// Settings that every activity can be built from.
void UsableSelection();

} // namespace SetupTestSupport
