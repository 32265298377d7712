#include "ui/layout/WndMain.h"

// The help windows add no operations to the main window.
