#pragma once
// Makes the activity reward windows: treasure, gold supply, gift bags, daily tasks and achievements, sign-in, daily reward, cumulative login known by name and fills the hooks that open them.
namespace Proj_Gearloft::UI {

void RegisterWelfareWindows();
// Every time the game starts.
void InstallWelfareWindowHooks();

}  // namespace Proj_Gearloft::UI
