/*
 * Defines the window title; the header's extern gives this const external linkage.
 */
#include "ui/AppInfo.h"

namespace AppInfo {
const char* const Title = "Quorel Spanish";
}
