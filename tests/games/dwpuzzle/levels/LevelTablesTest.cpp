// Every shipped level row is well formed and solvable without the extra cup; repeated levels
// only rotate cups and shift colours, so this covers every level a player reaches.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/dwpuzzle/solver/WaterSortSolver.h"

namespace {

using dwpuzzle_tools::Board;
using dwpuzzle_tools::WaterSortSolver;

nlohmann::json ReadTable(const std::string& name) {
    std::ifstream in(std::string(PLAYBOX_SOURCE_DIR) + "/assets/DwPuzzle/Data/Config/" + name + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

int ColourRows() { return static_cast<int>(ReadTable("WaterColorConfig").size()); }

// Checks a row's shape; empty when it is well formed.
std::string RowProblem(const nlohmann::json& row, int colours) {
    const int lines = row.value("cpuLine", 0);
    const auto cups = row.value("cups", std::vector<int>{});
    const auto waters = row.value("waters", std::vector<std::string>{});
    const int capacity = row.value("cupWaterNum", 0);
    if (lines < 1 || static_cast<int>(cups.size()) != lines) return "cups does not match cpuLine";
    if (lines > 2) return "more board rows than the play screen has";
    int total = 0;
    for (int c : cups) total += c;
    if (total != static_cast<int>(waters.size())) return "cup count differs from waters";
    if (capacity != 4) return "cups hold 4 layers";
    auto board = Board::FromWaters(waters, capacity);
    if (!board) return "unreadable waters";
    std::map<int, int> count;
    bool seenEmpty = false;
    int empties = 0;
    for (size_t i = 0; i < waters.size(); ++i) {
        const auto& cup = board->cups[i];
        if (waters[i] == "#") {
            seenEmpty = true;
            ++empties;
            continue;
        }
        if (seenEmpty) return "a filled cup after an empty one";
        if (static_cast<int>(cup.size()) != capacity) return "a filled cup is not full";
        bool same = true;
        for (int v : cup) {
            if (v < 1 || v > colours) return "colour id outside the colour table";
            ++count[v];
            same = same && v == cup.front();
        }
        if (same) return "a cup starts full of one colour";
    }
    if (empties < 2) return "fewer than two empty cups";
    for (auto [colour, n] : count) {
        if (n != capacity) return "colour " + std::to_string(colour) + " appears " + std::to_string(n) + " times";
    }
    return {};
}

struct TableCase {
    const char* name;
    int firstKey;
};

class LevelTables : public ::testing::TestWithParam<TableCase> {};

TEST_P(LevelTables, EveryRowIsWellFormedSolvableAndKeyedWithoutGaps) {
    const TableCase& c = GetParam();
    const nlohmann::json table = ReadTable(c.name);
    ASSERT_TRUE(table.is_array()) << c.name;
    ASSERT_FALSE(table.empty());
    const int colours = ColourRows();
    std::ostringstream report;
    report << c.name << " shortest solutions:";
    for (size_t i = 0; i < table.size(); ++i) {
        const auto& row = table[i];
        SCOPED_TRACE(std::string(c.name) + " row " + std::to_string(i));
        EXPECT_EQ(row.value("id", -1), c.firstKey + static_cast<int>(i));
        const std::string problem = RowProblem(row, colours);
        ASSERT_EQ(problem, "");
        auto board = Board::FromWaters(row["waters"].get<std::vector<std::string>>(), row["cupWaterNum"].get<int>());
        auto solved = WaterSortSolver::Solve(*board);
        ASSERT_TRUE(solved.solved) << "unsolvable (gave up: " << solved.gaveUp << ")";
        // The solution really solves the board.
        Board replay = *board;
        for (auto m : solved.moves) ASSERT_GT(replay.Pour(m.from, m.to), 0);
        EXPECT_TRUE(replay.IsSolved());
        // As short as the plain breadth-first search finds.
        auto reference = WaterSortSolver::SolveBreadthFirst(*board);
        ASSERT_TRUE(reference.solved);
        EXPECT_EQ(solved.moves.size(), reference.moves.size());
        report << ' ' << row["id"].get<int>() << ':' << solved.moves.size();
    }
    std::cout << report.str() << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelTables,
                         ::testing::Values(TableCase{"LevelConfig", 1}, TableCase{"LevelAConfig", 1},
                                           TableCase{"LevelBConfig", 1}, TableCase{"LevelDiffAConfig", 0},
                                           TableCase{"LevelDiffBConfig", 0}, TableCase{"LevelDiffCConfig", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelTables, LoopingStartLiesInsideEveryMainTable) {
    const auto setting = ReadTable("SettingConfig");
    const int start = setting[0]["cirStartLevel"].get<int>();
    for (const char* name : {"LevelConfig", "LevelAConfig", "LevelBConfig"}) {
        SCOPED_TRACE(name);
        EXPECT_GE(start, 1);
        EXPECT_LE(start, static_cast<int>(ReadTable(name).size()));
    }
}

TEST(WaterSortSolver, PourRuleCases) {
    struct Case {
        std::vector<std::string> waters;
        int from, to, moved;
    };
    const Case cases[] = {
        {{"1/1/2", "#"}, 0, 1, 1},          // top run of one
        {{"2/1/2/2", "#"}, 0, 1, 2},        // the run stops at another colour
        {{"1/2/2/2", "1/2", "#"}, 0, 1, 2},  // cut to the target's free layers
        {{"1/2", "1/3"}, 0, 1, 0},          // a different top colour refuses
        {{"#", "1"}, 0, 1, 0},              // an empty source gives nothing
        {{"1/1/1/1", "1"}, 1, 0, 0},        // a full target takes nothing
    };
    for (const Case& c : cases) {
        auto b = Board::FromWaters(c.waters, 4);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->PourAmount(c.from, c.to), c.moved) << c.waters[0];
    }
    EXPECT_FALSE(Board::FromWaters({"1/x"}, 4));
    EXPECT_FALSE(Board::FromWaters({"1/1/1/1/1"}, 4));
    auto stuck = Board::FromWaters({"1/2/1/2", "2/1/2/1"}, 4);
    EXPECT_FALSE(WaterSortSolver::Solve(*stuck).solved);
}

// Small boards where the cup set, the skipped symmetric pours or the bound could mislead the
// search: each answer replays on the board and is as short as the plain search's.
TEST(WaterSortSolver, ShortestOnBoardsWithEqualAndEmptyCups) {
    struct Case {
        std::vector<std::string> waters;
        int capacity;
        bool solvable;
    };
    const Case cases[] = {
        {{"1/2/1/2", "2/1/2/1", "#", "#"}, 4, true},
        {{"1/2", "1/2", "2/1", "2/1", "#"}, 2, true},     // equal cups
        {{"1/1/2/2", "2/2/1/1", "#"}, 4, true},
        {{"3/1/2", "2/3/1", "1/2/3", "#", "#"}, 3, true},  // two empty cups
        {{"1/2/3/1", "2/3/1/2", "3/1/2/3", "#"}, 4, true},
        {{"1/1/1/1", "2/2/2", "2"}, 4, true},             // one pour joins a colour split in two
        {{"1/1/1", "#"}, 4, false},                       // a colour that fills no whole cup
        {{"1/2/1/2", "2/1/2/1"}, 4, false},               // no room to move
        {{"1/1/1/1", "#"}, 4, true},                      // solved already
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waters[0] + " cap " + std::to_string(c.capacity));
        auto board = Board::FromWaters(c.waters, c.capacity);
        ASSERT_TRUE(board);
        auto fast = WaterSortSolver::Solve(*board);
        auto plain = WaterSortSolver::SolveBreadthFirst(*board);
        EXPECT_EQ(fast.solved, c.solvable);
        EXPECT_EQ(plain.solved, c.solvable);
        if (!c.solvable) continue;
        EXPECT_EQ(fast.moves.size(), plain.moves.size());
        Board replay = *board;
        for (auto m : fast.moves) ASSERT_GT(replay.Pour(m.from, m.to), 0);
        EXPECT_TRUE(replay.IsSolved());
    }
}

}  // namespace
