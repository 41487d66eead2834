#pragma once
// Joins the hint points, hint behaviours, hint conditions and notifiers to the game: the
// hint-point calls of every window reach the hint controller, and the classes the tables name
// can be made by name. Called once when the game registers.
namespace Proj_Gearloft {

void InstallActivityFeatures();

}  // namespace Proj_Gearloft
