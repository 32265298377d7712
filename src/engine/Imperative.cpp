#include "engine/VerbList.h"

namespace VerbList {

void CalcImperativeTense(int v)
{
    (void)v; // not built yet
}

} // namespace VerbList
