#pragma once
// Joins the hint points, hint behaviours, hint conditions and notifiers to the game: the classes
// the tables name can be made by name (InstallActivityFeatures, once when the game registers),
// and the hint-point calls of every window reach the hint controller, the hint sources their
// features (InstallActivityHooks, every time the game starts).
namespace Proj_Gearloft {

void InstallActivityFeatures();
void InstallActivityHooks();

}  // namespace Proj_Gearloft
