#pragma once
// Installs every GameHooks entry each time the game's root is made: each answer finds the window
// or controller it speaks for at the time of the call, and does nothing when that one is not
// there (a window closed, a controller not made yet). Nothing else assigns them; a test may
// replace an answer for its own run.
namespace Proj_Brov3D {

void InstallGameHooks();

}  // namespace Proj_Brov3D
