// A row of the control table naming the window member MEMBER, which the
// test sets: compiled with the member's own name it builds, with a
// misspelling it must not (see check.cmake).

#include "ui/layout/MemberOf.h"

const ControlRow row{Member<&WndMain::MEMBER>, 0, {0, 0}, 23, 62, 100, 20, 1, 1, " Present", {}, {}};
