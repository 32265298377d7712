#pragma once
// The real main window in a temporary home folder, started from settings
// that skip the first-run overview with every tense group chosen, at a
// given window size; the start the page fixtures share.

#include "WindowTestEnv.h"

struct AllTensesWindow : WindowTestEnv {
    WndMain* w = nullptr;

    // Starts the window on the pretend screen; false when it never became
    // active.
    bool start(int width = 1000, int height = 700)
    {
        setUp();
        writeSettings(false, 20, 40, width, height,
                      [] { Preferences::TenseGroups = {true, true, true, true}; });
        FreshProcess();
        w = OpenWindow();
        return w != nullptr;
    }

    void stop()
    {
        tearDown();
        w = nullptr;
    }
};
