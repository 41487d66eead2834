#pragma once
// ResetBrov3D: puts every singleton, hook and framework table the tile puzzle touches back to
// its first-run state, so each test starts the game afresh.

namespace Proj_Brov3D::testing {

void ResetBrov3D();

// True once the running game's procedures have reached its main procedure (false before any
// procedure is registered).
bool InBrovMainProcedure();

}  // namespace Proj_Brov3D::testing
