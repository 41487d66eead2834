#pragma once
// The factory floor's types and hooks: its windows and scene components are made known by
// name, and the world's questions to the windows (flying money, tips) are answered.
namespace Proj_Gearloft {

void RegisterFloorTypes();
void InstallFloorHooks();

}  // namespace Proj_Gearloft
