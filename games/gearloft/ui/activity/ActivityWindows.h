#pragma once
// Joins the activities to the game: hint points, hint behaviours and conditions, notifiers and
// the leaderboard window. `enteredGame` tells the notifications whether play has started.
#include <functional>

namespace Proj_Gearloft::UI {

void RegisterActivityWindows(std::function<bool()> enteredGame);

}  // namespace Proj_Gearloft::UI
