// A test's stand-in for the window operation OPERATION, which the test sets:
// one the window runs once it is built (Event_Open) can be stood in for; one
// that only the constructor runs (Layout, CreateControls) is not virtual, so
// a stand-in for it must not compile rather than never be called (see
// stand_in.cmake).

#include "ui/layout/WndMain.h"

class StandIn : public WndMain {
    void OPERATION() override { }
};
