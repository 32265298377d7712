#include "engine/VerbList.h"

namespace VerbList {

void CalcPresentPart(int v)
{
    (void)v; // not built yet
}

} // namespace VerbList
