#include "ui/pages/wordgames/GameButtons.h"

#include "ui/layout/WndMain.h"
#include "ui/shell/Generation.h"
#include "ui/window/KeptWork.h"

namespace GameButtons {

void Press(WndMain& w, int index, const Acts& acts)
{
    switch (index) {
    case 0:
        // The game waits for the top bar's Word Games, as when the top bar
        // is used.
        KeptWork::Leave(w);
        w.ShowScreen(Screen::WordGameSetup);
        return;
    case 1:
        if (!Generation::NewActivity()) return;
        w.ShowScreen(acts.screen);
        acts.start();
        break;
    case 2:
        acts.fill();
        break;
    case 3:
        acts.check();
        break;
    default:
        return;
    }
    acts.board->Refresh();
}

} // namespace GameButtons
