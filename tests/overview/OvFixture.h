#pragma once
// The real main window started as main() starts it, in a temporary home
// folder, on a pretend screen, with the message dialogs answered by a script.

#include "../support/WindowTestEnv.h"

// The home folder, screen (1280 x 1000), recorded messages and settings
// file come from WindowTestEnv.
struct OvFixture : WindowTestEnv, WindowDriver<OvFixture> {
    // A new run of the program: module state as a fresh process has it, the
    // window created, shown and past its first activation.
    static WndMain* Start() { return Restart(); }

    // Saves a picture of the window under SCREENSHOT_DIR when it is set.
    static void Grab(QWidget* w, const QString& name)
    {
        if (ShotDir().isEmpty()) return;
        Settle();
        SaveShot(w, name);
    }
};

#define OV_TEST_MAIN(TestClass) WINDOW_TEST_MAIN(TestClass)
