#pragma once
// Makes the tile puzzle's own view components known to the view builder (by full and short
// name, with their reference properties). Safe to call more than once.
namespace Proj_Brov3D {
void RegisterViewTypes();
}
