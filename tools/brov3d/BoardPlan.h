#pragma once
// BoardPlan: the solver's pick orders for the tiles of a board in play, as the game holds them.
// The plays and the flow tests tap the tiles in these orders.
//
//   for (const auto& tile : brov3d_tools::SolvedOrder(LevelMgr::I().Blocks())) Tap(tile);
#include <vector>

#include "engine/core/Object.h"
#include "games/brov3d/board/Block.h"
#include "games/brov3d/board/TrayBox.h"

namespace brov3d_tools {

// The tiles still on the board (of `blocks`) in the order the solver clears them from an empty
// tray; empty when it finds none.
std::vector<engine::Ref<Proj_Brov3D::Block>> SolvedOrder(const std::vector<engine::Ref<Proj_Brov3D::Block>>& blocks);
// The tiles still on the board in an order that empties it from the tray as it stands (its live
// blocks counted by type), never holding seven unmatched; empty when there is none.
std::vector<engine::Ref<Proj_Brov3D::Block>> OrderFromTray(const std::vector<engine::Ref<Proj_Brov3D::Block>>& blocks,
                                                           const Proj_Brov3D::TrayBox& tray);

}  // namespace brov3d_tools
