#pragma once
// WaterSortSolver: shortest solutions of water-sort boards under the game's pour rule: the top
// run of one colour of a cup moves into an empty cup or onto the same colour, as many layers as
// the target has free; a pour moves at least one layer. A board is solved when every cup is
// empty or full of one colour.
//
//   Board b = Board::FromWaters({"1/2/1/2", "2/1/2/1", "#", "#"}, 4);
//   SolveResult r = WaterSortSolver::Solve(b);      // r.solved, r.moves (source, target pairs)
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dwpuzzle_tools {

struct Board {
    // Cups bottom layer first; 0 never appears (colour ids start at 1).
    std::vector<std::vector<int>> cups;
    int capacity = 4;

    // Reads the level row's cup texts ("#" empty, else ids joined by "/"); nullopt for a text
    // that is not such a list or holds more layers than the capacity.
    static std::optional<Board> FromWaters(const std::vector<std::string>& waters, int capacity);
    bool IsSolved() const;
    // Layers a pour from `from` into `to` would move now; 0 when the rule refuses it.
    int PourAmount(size_t from, size_t to) const;
    // Applies the pour; returns the layers moved (0: nothing changed).
    int Pour(size_t from, size_t to);
};

struct Move {
    int from;
    int to;
};

struct SolveResult {
    bool solved = false;
    // Pours in order; empty for an unsolvable board or one that is already solved.
    std::vector<Move> moves;
    // Distinct boards looked at.
    size_t visited = 0;
    // The search stopped at the state limit before deciding.
    bool gaveUp = false;
};

class WaterSortSolver {
public:
    // A shortest solution. Boards are taken with their cups as a set, pours from or into a cup
    // equal to an earlier one are skipped (they reach the same set), and the search runs from
    // both ends at once (the start and the one solved set), always widening the end whose next
    // layer is smaller, so it meets in the middle. Boards that cannot be packed (capacity above
    // 8) go to SolveBreadthFirst. `visited` counts the boards of both ends.
    static SolveResult Solve(const Board& board, size_t maxStates = 4'000'000);
    // The plain breadth-first search from the start over cup sets: the reference the faster
    // search is checked and measured against.
    static SolveResult SolveBreadthFirst(const Board& board, size_t maxStates = 4'000'000);
};

}  // namespace dwpuzzle_tools
