#include "engine/VerbList.h"

namespace VerbList {

void Del3rdPerson()
{
    // not built yet
}

} // namespace VerbList
