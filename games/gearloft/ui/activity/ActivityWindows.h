#pragma once
// Joins the activities to the game: hint behaviours and conditions, notifiers and the
// leaderboard window (RegisterActivityWindows, once), and the hint points' and hint sources'
// hooks (InstallActivityWindowHooks, every time the game starts). `enteredGame` tells the
// notifications whether play has started.
#include <functional>

namespace Proj_Gearloft::UI {

void RegisterActivityWindows();
void InstallActivityWindowHooks(std::function<bool()> enteredGame);

}  // namespace Proj_Gearloft::UI
