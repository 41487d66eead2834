#pragma once
// The tutorial, task and plane parts of the game's registration: their saved models, windows
// and scene components, and the hooks through which the core and the world reach them.
namespace Proj_Gearloft {

// Saved models, the guide window and the components views and maps may carry.
void RegisterGuideTypes(const char* game);
// Fills the core's guide and daily-task hooks and the guide's own hooks into the windows.
void InstallGuideHooks();

}  // namespace Proj_Gearloft
