#pragma once
// Makes the main screen's windows known by name (once, when the game registers) and fills the
// hooks through which the economy, the tasks, the treasure and the hint conditions reach them
// (offline earnings, the sales window and its champion offer, the treasure button, the sales
// state; every time the game starts).
namespace Proj_Gearloft::UI {

void RegisterMainWindows();
void InstallMainWindowHooks();

// The sales window as the factory scene reaches it: open it (or slide the open one back), and
// whether it is open and on screen.
struct SellWindow {
    static void Open();
    static bool IsOpen();
    static bool IsVisible();
};

}  // namespace Proj_Gearloft::UI
