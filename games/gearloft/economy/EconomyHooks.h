#pragma once
// Fills the core's questions the economy answers (item rows, product keys, owned cars); the
// game calls it when it registers its controllers.
namespace Proj_Gearloft {

void InstallEconomyHooks();

}  // namespace Proj_Gearloft
