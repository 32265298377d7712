#include "engine/VerbList.h"

namespace VerbList {

void CalcPastSubjTense(int v)
{
    (void)v; // not built yet
}

} // namespace VerbList
