#pragma once
// Makes the reward popup known by name (RegisterRewardWindows, once) and lets the controllers
// open it (InstallRewardWindowHooks, every time the game starts): the item controller's reward
// windows (free, with a video, the waiting buffer) and the supply plane's.
namespace Proj_Gearloft::UI {

void RegisterRewardWindows();
void InstallRewardWindowHooks();

}  // namespace Proj_Gearloft::UI
