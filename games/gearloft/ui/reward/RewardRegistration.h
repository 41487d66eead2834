#pragma once
// Makes the reward popup known by name and lets the controllers open it: the item controller's
// reward windows (free, with a video, the waiting buffer) and the supply plane's.
namespace Proj_Gearloft::UI {

void RegisterRewardWindows();

}  // namespace Proj_Gearloft::UI
