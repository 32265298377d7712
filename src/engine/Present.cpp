#include "engine/VerbList.h"

namespace VerbList {

void CalcPresentTense(int v)
{
    (void)v; // not built yet
}

} // namespace VerbList
