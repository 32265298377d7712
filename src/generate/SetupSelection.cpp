/*
 * Holds the one selection, built on first call and shared by reference.
 */
#include "generate/SetupSelection.h"

SetupSelection& CurrentSelection()
{
    static SetupSelection selection;
    return selection;
}
