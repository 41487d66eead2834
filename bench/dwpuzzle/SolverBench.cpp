// The solver on the largest shipped level and over every shipped level: the search the game's
// tools use (both ends, cup sets, symmetric pours skipped) beside the plain breadth-first search
// it replaced, in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tools/dwpuzzle/solver/WaterSortSolver.h"

namespace {

using dwpuzzle_tools::Board;
using dwpuzzle_tools::SolveResult;
using dwpuzzle_tools::WaterSortSolver;

// Gathers the boards of all six tables into one list, in table order. A row that doesn't make a
// board is left out, so the levels counter tells how many were really used.
std::vector<Board> Shipped() {
    std::vector<Board> boards;
    for (const char* name : {"LevelConfig", "LevelAConfig", "LevelBConfig", "LevelDiffAConfig", "LevelDiffBConfig",
                             "LevelDiffCConfig"}) {
        std::ifstream in(std::string(PLAYBOX_SOURCE_DIR) + "/assets/DwPuzzle/Data/Config/" + name + ".json");
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions off, a missing or broken file gives a discarded value, which isn't an
        // array, so that table is skipped.
        auto table = nlohmann::json::parse(text.str(), nullptr, false);
        if (!table.is_array()) continue;
        for (const auto& row : table) {
            auto b = Board::FromWaters(row["waters"].get<std::vector<std::string>>(), row["cupWaterNum"].get<int>());
            if (b) boards.push_back(*b);
        }
    }
    return boards;
}

// Read once on first use and shared by all four benchmarks.
const std::vector<Board>& Boards() {
    static const std::vector<Board> boards = Shipped();
    return boards;
}

// The largest board: most cups, then the most positions the plain search looks at.
const Board& Largest() {
    // Worked out once, on the first call, because it runs the plain search on many boards.
    // SolveLargest calls it before its timed loop, so that cost isn't measured.
    static const Board best = [] {
        Board b;
        size_t bestVisited = 0;
        for (const Board& c : Boards()) {
            // Smaller boards are dropped before the costly search. More cups win whatever the
            // visited count: after 10 cups with 500 positions, a board of 12 cups with 300 is
            // taken and bestVisited falls to 300; another of 12 then needs more than 300 to
            // replace it.
            if (c.cups.size() < b.cups.size()) continue;
            size_t visited = WaterSortSolver::SolveBreadthFirst(c).visited;
            if (c.cups.size() > b.cups.size() || visited > bestVisited) {
                b = c;
                bestVisited = visited;
            }
        }
        return b;
    }();
    return best;
}

using SolveFn = SolveResult (*)(const Board&, size_t);

void SolveLargest(benchmark::State& state, SolveFn solve) {
    const Board& board = Largest();
    size_t visited = 0, moves = 0;
    for (auto _ : state) {
        // Both solvers get the same board and the same second argument, so their figures can be
        // compared. The counters keep the values of the last pass.
        auto r = solve(board, 4'000'000);
        visited = r.visited;
        moves = r.moves.size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["cups"] = static_cast<double>(board.cups.size());
    state.counters["positions"] = static_cast<double>(visited);
    state.counters["pours"] = static_cast<double>(moves);
}

// Every level once per iteration; `slowest_ms` is the slowest single level of the last pass.
void SolveEvery(benchmark::State& state, SolveFn solve) {
    double slowest = 0;
    size_t pours = 0;
    for (auto _ : state) {
        size_t solved = 0;
        // Cleared for each pass, so the counters describe one pass over the levels and don't grow
        // with the iteration count.
        slowest = 0;
        pours = 0;
        for (const Board& b : Boards()) {
            // Times each level on its own, since the benchmark's clock sees just the whole pass.
            const auto t0 = std::chrono::steady_clock::now();
            auto r = solve(b, 4'000'000);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            slowest = std::max(slowest, ms);
            // An unsolved level adds nothing here, but its time still counts towards the slowest.
            solved += r.solved ? 1 : 0;
            pours += r.moves.size();
        }
        benchmark::DoNotOptimize(solved);
    }
    state.counters["levels"] = static_cast<double>(Boards().size());
    state.counters["pours"] = static_cast<double>(pours);
    state.counters["slowest_ms"] = slowest;
}

// The four wrappers differ just in the solver they hand over; both functions share the SolveFn
// signature.
void BM_SolveLargestShippedLevel(benchmark::State& state) { SolveLargest(state, &WaterSortSolver::Solve); }
void BM_SolveLargestShippedLevel_BreadthFirst(benchmark::State& state) {
    SolveLargest(state, &WaterSortSolver::SolveBreadthFirst);
}
void BM_SolveEveryShippedLevel(benchmark::State& state) { SolveEvery(state, &WaterSortSolver::Solve); }
void BM_SolveEveryShippedLevel_BreadthFirst(benchmark::State& state) {
    SolveEvery(state, &WaterSortSolver::SolveBreadthFirst);
}

// Benchmarks run in the order they are registered, so each plain search is listed right before the
// solver it is compared with.
BENCHMARK(BM_SolveLargestShippedLevel_BreadthFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveLargestShippedLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveEveryShippedLevel_BreadthFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveEveryShippedLevel)->Unit(benchmark::kMillisecond);

}  // namespace
