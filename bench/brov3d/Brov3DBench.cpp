// The level solver over every shipped level (proof by the reverse of a deal, five deals each),
// a search solve of level 1's board, and building plus dealing the largest shipped stack.
#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/brov3d/Brov3DSolver.h"

namespace {

// Gives an empty string when the file can't be opened.
std::string Read(const std::string& rel) {
    std::ifstream in(std::string(PLAYBOX_SOURCE_DIR) + "/" + rel);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Joins the shipped files into solver input: a row names its stack by modelID and takes its batch
// number from the difficulty table. JSON text that is empty or broken makes parse throw, while a
// level file that gives no value leaves stacks empty.
struct Content {
    std::vector<brov3d_tools::Stack> stacks;
    std::vector<brov3d_tools::LevelRow> rows;
    Content() {
        stacks = brov3d_tools::ParseLevelFile(Read("assets/Proj_Brov3D/Data/LevelMgr.txt"))
                     .value_or(std::vector<brov3d_tools::Stack>{});
        auto diffs = nlohmann::json::parse(Read("assets/Proj_Brov3D/Data/Config/LevelDifficultyConfig.json"));
        // Difficulty id to FillGroupNum; a row with an id not in the table gets 0 from operator[].
        std::map<int, int> batch;
        for (const auto& d : diffs) batch[d["id"].get<int>()] = d["FillGroupNum"].get<int>();
        for (const auto& r :
             nlohmann::json::parse(Read("assets/Proj_Brov3D/Data/Config/LevelItemTypeAConfig.json"))) {
            rows.push_back({r["id"].get<int>(), r["modelID"].get<int>(), r["SkinTypeNum"].get<int>(),
                            batch[r["DifficultyId"].get<int>()], 0});
        }
    }
    // Returns null when no stack has the id. The benchmarks dereference the result directly, so
    // each row's modelID and level 1 must be among the stacks.
    const brov3d_tools::Stack* Find(int id) const {
        for (const auto& s : stacks) {
            if (s.levelId == id) return &s;
        }
        return nullptr;
    }
};

// Loads on the first call, which the benchmarks make before their timed loops, so reading files
// isn't measured.
const Content& Shipped() {
    static const Content content;
    return content;
}

void BM_ProveAllLevels(benchmark::State& state) {
    const auto& c = Shipped();
    // Kept over all iterations, so the counter is the longest tray of the whole run.
    int longest = 0;
    for (auto _ : state) {
        for (const auto& row : c.rows) {
            auto proof = brov3d_tools::ProveLevel(*c.Find(row.modelID), row, 5);
            longest = std::max(longest, proof.maxTray);
            benchmark::DoNotOptimize(proof.proven);
        }
    }
    state.counters["levels"] = static_cast<double>(c.rows.size());
    state.counters["longest_tray"] = longest;
}
BENCHMARK(BM_ProveAllLevels)->Unit(benchmark::kMillisecond);

void BM_SearchSolveLevelOne(benchmark::State& state) {
    const auto& c = Shipped();
    auto board = brov3d_tools::BuildBoard(*c.Find(1));
    std::vector<int> groups;
    // One group number for three blocks, cycling through 1 to 4: a board of 18 blocks gets 1, 2,
    // 3, 4, 1, 2.
    for (int g = 0; g < board.Size() / 3; ++g) groups.push_back(1 + g % 4);
    // Dealt once with a fixed seed, so every iteration searches the same position.
    auto deal = brov3d_tools::ClassicDeal(board, groups, 1, {}, 3);
    for (auto _ : state) benchmark::DoNotOptimize(brov3d_tools::Solve(board, deal.types).won);
}
BENCHMARK(BM_SearchSolveLevelOne)->Unit(benchmark::kMicrosecond);

void BM_BuildAndDealLargestStack(benchmark::State& state) {
    const auto& c = Shipped();
    // Needs at least one stack; of equally large ones the first stays.
    const brov3d_tools::Stack* largest = &c.stacks.front();
    for (const auto& s : c.stacks) {
        if (s.blocks.size() > largest->blocks.size()) largest = &s;
    }
    // Goes up by one each iteration, so the time is spread over different deals rather than
    // resting on one easy or hard deal.
    uint32_t seed = 1;
    for (auto _ : state) {
        auto board = brov3d_tools::BuildBoard(*largest);
        std::vector<int> groups;
        for (int g = 0; g < board.Size() / 3; ++g) groups.push_back(1 + g % 10);
        benchmark::DoNotOptimize(brov3d_tools::ClassicDeal(board, groups, 3, {}, seed++).complete);
    }
    state.counters["blocks"] = static_cast<double>(largest->blocks.size());
}
BENCHMARK(BM_BuildAndDealLargestStack)->Unit(benchmark::kMillisecond);

}  // namespace
