#pragma once
// The real window driven as a learner drives it between areas: a press on a
// top-bar button, a box ticked, every event let run after each act.

#include "../support/AllTensesWindow.h"

struct TopBarWindow : AllTensesWindow, WindowDriver<TopBarWindow> {
    void press(int button)
    {
        w->TopBtn_MouseDown(button, 5, 5);
        Settle();
    }

    void tick(CheckBox* box)
    {
        if (!box->Value()) Click(box);
    }
};
