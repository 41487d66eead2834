#pragma once
// The thirty feature controllers of Gearloft, registered with the game logic in one fixed order:
// the order of their initialisation, their per-frame updates and their disposal.
#include <string>
#include <vector>

#include "framework/kernel/core/MineGameLogicModule.h"

namespace Proj_Gearloft {

// The controllers' class names, in registration order.
const std::vector<std::string>& GearloftControllerNames();
void RegisterGearloftControllers(GameFrame::MineGameLogicModule& logic);

}  // namespace Proj_Gearloft
