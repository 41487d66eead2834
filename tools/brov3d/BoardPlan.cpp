/*
 * Turns the game's tiles into the index-based lists the solver works on, and its picks back into
 * tiles. Both entry points first drop the tiles that are off the board, so an index means a
 * position in that filtered list and not in the caller's.
 */
#include "tools/brov3d/BoardPlan.h"

#include <map>

#include "tools/brov3d/Brov3DSolver.h"

namespace brov3d_tools {

namespace {

using Tiles = std::vector<engine::Ref<Proj_Brov3D::Block>>;

Tiles OnBoard(const Tiles& blocks) {
    Tiles out;
    for (const auto& b : blocks) {
        if (b && b->OnBoard()) out.push_back(b);
    }
    return out;
}

// Keyed by raw pointer, so the map is good only while the tile list keeps its references.
std::map<const Proj_Brov3D::Block*, int> IndexOf(const Tiles& tiles) {
    std::map<const Proj_Brov3D::Block*, int> index;
    for (size_t i = 0; i < tiles.size(); ++i) index[tiles[i].get()] = static_cast<int>(i);
    return index;
}

// For each tile, the indices of the tiles of `list(tile)` still on the board.
template <class List>
std::vector<std::vector<int>> Links(const Tiles& tiles, const std::map<const Proj_Brov3D::Block*, int>& index, List list) {
    std::vector<std::vector<int>> out(tiles.size());
    for (size_t i = 0; i < tiles.size(); ++i) {
        for (const auto& c : list(*tiles[i])) {
            // Null links and links to tiles that have left the board are dropped, so a cover
            // already taken no longer blocks the tile.
            auto it = c ? index.find(c.get()) : index.end();
            if (it != index.end()) out[i].push_back(it->second);
        }
    }
    return out;
}

std::vector<int> Types(const Tiles& tiles) {
    std::vector<int> types;
    for (const auto& t : tiles) types.push_back(t->TypeIndex);
    return types;
}

}  // namespace

Tiles SolvedOrder(const Tiles& blocks) {
    const Tiles tiles = OnBoard(blocks);
    const auto index = IndexOf(tiles);
    Board board;
    // The cells only give the board its size here; Solve decides what is free from covers and
    // reads a cell's layer just for ranking moves.
    board.cells.resize(tiles.size());
    board.covers = Links(tiles, index, [](const Proj_Brov3D::Block& b) -> const auto& { return b.BindBlock; });
    board.below = Links(tiles, index, [](const Proj_Brov3D::Block& b) -> const auto& { return b.ChainBlock; });
    const Play plan = Solve(board, Types(tiles));
    Tiles order;
    if (!plan.won) return order;
    for (int pick : plan.picks) order.push_back(tiles[static_cast<size_t>(pick)]);
    return order;
}

Tiles OrderFromTray(const Tiles& blocks, const Proj_Brov3D::TrayBox& tray) {
    const Tiles tiles = OnBoard(blocks);
    const auto covers = Links(tiles, IndexOf(tiles), [](const Proj_Brov3D::Block& b) -> const auto& { return b.BindBlock; });
    std::map<int, int> held;
    for (size_t k = 0; k < tray.blocks.size(); ++k) {
        // Empty slots and entries whose number is not above 0 stay out of the count.
        if (tray.blocks[k] && tray.nums[k] > 0) ++held[tray.nums[k]];
    }
    Tiles order;
    for (int i : SolveFromTray(covers, Types(tiles), held)) order.push_back(tiles[static_cast<size_t>(i)]);
    return order;
}

}  // namespace brov3d_tools
