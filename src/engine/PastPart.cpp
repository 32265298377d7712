#include "engine/VerbList.h"

namespace VerbList {

void CalcPastPart(int v)
{
    (void)v; // not built yet
}

} // namespace VerbList
