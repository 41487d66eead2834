#pragma once
// Level checker and solver of the tile puzzle, for tools and tests.
//
// The classic deal types blocks bottom up: a block is typed only after every block it covers.
// So the reverse of a deal is always a legal order of picks, and played in that order the tray
// never holds more than two blocks of each group of the batch in hand: 2 x groups-per-batch. With
// at most three groups per batch a level never fills the seven slots. ProveLevel checks that on
// real deals; Solve finds a pick order for any dealt board by search.
//
//   auto stacks = brov3d_tools::ParseLevelFile(text);
//   auto board = brov3d_tools::BuildBoard(stacks[0]);
//   auto deal = brov3d_tools::ClassicDeal(board, groups, 3, {}, seed);
//   auto play = brov3d_tools::PlayOrder(board, deal.types, Reverse(deal.order));
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace brov3d_tools {

struct StackLayer {
    int offsetx = 0, offsety = 0, StartX = 0, StartY = 0, EndX = 0, EndY = 0;
};
struct StackBlock {
    int layer = 0, x = 0, y = 0;
};
struct Stack {
    int levelId = 0;
    std::vector<StackLayer> layers;
    std::vector<StackBlock> blocks;
};

// None when the text is no level file.
std::optional<std::vector<Stack>> ParseLevelFile(const std::string& text);

struct Board {
    int width = 0, height = 0, depth = 0;
    std::vector<StackBlock> cells;         // grid coordinates: column, row, layer index + 1
    std::vector<std::vector<int>> covers;  // blocks of the layer above lying on this one
    std::vector<std::vector<int>> below;   // blocks of the layer below that this one lies on
    int Size() const { return static_cast<int>(cells.size()); }
    // The block at [layer index][column][row], or -1.
    int At(int layerIndex, int column, int row) const;
};

Board BuildBoard(const Stack& stack);

struct Deal {
    std::vector<int> types;  // per block
    std::vector<int> order;  // block indices in the order they were typed
    bool complete = false;
};

// groups: one type per group of three; fixedTriple: blocks given the first group's type up front.
Deal ClassicDeal(const Board& board, std::vector<int> groups, int groupsPerBatch,
                 const std::vector<int>& fixedTriple, uint32_t seed);

struct Play {
    bool legal = true;  // every pick was free when made
    bool won = false;   // board emptied without seven unmatched blocks in the tray
    int maxTray = 0;    // most unmatched blocks in the tray at once
    std::vector<int> picks;
};

Play PlayOrder(const Board& board, const std::vector<int>& types, const std::vector<int>& order);
// Depth-first search for a winning order; gives up (won false) after `budget` expanded states.
Play Solve(const Board& board, const std::vector<int>& types, int64_t budget = 200000);
// The same search from a game in progress: the blocks still on the board (covers[i]: the blocks
// lying on block i, types[i] its type) and the unmatched blocks already in the tray, counted by
// type. The picks that empty the board, or none when no order within `budget` does.
std::vector<int> SolveFromTray(const std::vector<std::vector<int>>& covers, const std::vector<int>& types,
                               std::map<int, int> tray, int64_t budget = 200000);

struct LevelRow {
    int id = 0, modelID = 0, SkinTypeNum = 0, FillGroupNum = 3, SubDifId = 0;
};

struct Proof {
    int levelId = 0, modelId = 0, blocks = 0, groupsPerBatch = 0;
    int maxTray = 0;      // longest tray seen over the deals tried
    int bound = 0;        // 2 x groups per batch
    bool proven = false;  // bound below seven and every deal tried won in reverse order
    std::string problem;
};

// Deals the level `deals` times (level 1 with its guide triple) and plays each in reverse.
Proof ProveLevel(const Stack& stack, const LevelRow& row, int deals = 20);

}  // namespace brov3d_tools
