#pragma once
// Fills the core's questions the economy answers (item rows, product keys, owned cars); the
// game calls it when it registers its controllers.
namespace Proj_Gearloft {

void InstallEconomyHooks();
// Declares the economy's saved models (car collection, research, offline time, gold supply,
// boxes, selling) for the game and registers its scene components (and the core's list cut-out
// and hint-carrying model).
void DeclareEconomyModels(const char* game);

}  // namespace Proj_Gearloft
