#pragma once
// The scene and view components of the game layer (the chapter node, the developer mover),
// registered by short and full name so views can carry them. Safe to call more than once.
namespace Proj_Brov3D {

void RegisterGameComponents();

}  // namespace Proj_Brov3D
