// The solver on the largest shipped level and over every shipped level.
#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tools/dwpuzzle/solver/WaterSortSolver.h"

namespace {

using dwpuzzle_tools::Board;
using dwpuzzle_tools::WaterSortSolver;

std::vector<Board> Shipped() {
    std::vector<Board> boards;
    for (const char* name : {"LevelConfig", "LevelAConfig", "LevelBConfig", "LevelDiffAConfig", "LevelDiffBConfig",
                             "LevelDiffCConfig"}) {
        std::ifstream in(std::string(PLAYBOX_SOURCE_DIR) + "/assets/DwPuzzle/Data/Config/" + name + ".json");
        std::stringstream text;
        text << in.rdbuf();
        auto table = nlohmann::json::parse(text.str(), nullptr, false);
        if (!table.is_array()) continue;
        for (const auto& row : table) {
            auto b = Board::FromWaters(row["waters"].get<std::vector<std::string>>(), row["cupWaterNum"].get<int>());
            if (b) boards.push_back(*b);
        }
    }
    return boards;
}

// The largest board: most cups, then the most positions the solver looks at.
Board Largest(const std::vector<Board>& boards) {
    Board best;
    size_t bestVisited = 0;
    for (const Board& b : boards) {
        if (b.cups.size() < best.cups.size()) continue;
        size_t visited = WaterSortSolver::Solve(b).visited;
        if (b.cups.size() > best.cups.size() || visited > bestVisited) {
            best = b;
            bestVisited = visited;
        }
    }
    return best;
}

void BM_SolveLargestShippedLevel(benchmark::State& state) {
    static const Board board = Largest(Shipped());
    size_t visited = 0, moves = 0;
    for (auto _ : state) {
        auto r = WaterSortSolver::Solve(board);
        visited = r.visited;
        moves = r.moves.size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["cups"] = static_cast<double>(board.cups.size());
    state.counters["positions"] = static_cast<double>(visited);
    state.counters["pours"] = static_cast<double>(moves);
}
BENCHMARK(BM_SolveLargestShippedLevel)->Unit(benchmark::kMillisecond);

void BM_SolveEveryShippedLevel(benchmark::State& state) {
    static const std::vector<Board> boards = Shipped();
    for (auto _ : state) {
        size_t solved = 0;
        for (const Board& b : boards) solved += WaterSortSolver::Solve(b).solved ? 1 : 0;
        benchmark::DoNotOptimize(solved);
    }
    state.counters["levels"] = static_cast<double>(boards.size());
}
BENCHMARK(BM_SolveEveryShippedLevel)->Unit(benchmark::kMillisecond);

}  // namespace
