#pragma once
// Starting and stopping the real main window in a temporary home folder,
// on a pretend screen, with the message dialogs answered by a script.

#include "../support/WindowTestEnv.h"

// The home folder, the 1280 x 1000 screen, the scripted answer, the
// recorded messages, writeSettings and FreshProcess come from WindowTestEnv.
struct ShellFixture : WindowTestEnv {
    // Starts the program's window as main() does and waits for its first activation.
    static WndMain* Start()
    {
        FreshProcess();
        return OpenWindow();
    }

    static void Grab(QWidget* w, const QString& name) { SaveShot(w, name); }
};

// The test programs' application, with the program's look.
#define SHELL_TEST_MAIN(TestClass) WINDOW_TEST_MAIN(TestClass)
