#pragma once
// The two timed modes of the tile puzzle, as the board reaches them.
#include "games/brov3d/board/GameBattleMgr.h"
#include "games/brov3d/board/QuickModeMgr.h"
