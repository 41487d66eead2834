#pragma once
// Makes the car show, world travel, energy red packets, relocation, map list and map preview windows known by name and fills the hooks that open them.
namespace Proj_Gearloft::UI {

void RegisterTravelWindows();
// Every time the game starts.
void InstallTravelWindowHooks();

}  // namespace Proj_Gearloft::UI
