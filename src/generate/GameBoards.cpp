/*
 * Holds the single shared board set, created on first call.
 */
#include "generate/GameBoards.h"

GameBoards& Boards()
{
    static GameBoards boards;
    return boards;
}
