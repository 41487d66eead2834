// The shipped level file and level rows: every stack can be built for every row that uses it,
// the set covers what the board must handle, and every level is winnable without props.
#include <gtest/gtest.h>

#include <set>

#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/board/LevelModels.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "tests/games/brov3d/board/Brov3DTest.h"
#include "tools/brov3d/Brov3DSolver.h"

namespace Proj_Brov3D::testing {
namespace {

// Checks the shipped data itself, without engine or window: the level file and the tables are read
// from the source tree, and rows are joined to stacks through modelID and levelId. The tests ask
// whether each row can be built, whether the set is varied enough, and whether the solver can win
// every level.
class LevelContent : public ::testing::Test {
protected:
    void SetUp() override {
        ResetControllers();
        std::optional<LevelData> data = LevelFile::Parse(SourceFile("assets/Proj_Brov3D/Data/LevelMgr.txt"));
        // Fatal, because the next line reads through the optional; googletest then skips the test
        // body but still runs TearDown.
        ASSERT_TRUE(data);
        levels = data->levels;
        ConfigMgr::Instance().LoadAll([](const std::string& name) -> std::optional<std::string> {
            std::string text = SourceFile("assets/Proj_Brov3D/Data/Config/" + name + ".json");
            if (text.empty()) return std::nullopt;
            return text;
        });
    }
    void TearDown() override { ResetControllers(); }
    // Returns null when no stack has the id, so callers assert the result before reading it.
    std::shared_ptr<LevelModel> Stack(int id) const {
        for (const auto& s : levels) {
            if (s && s->levelId == id) return s;
        }
        return nullptr;
    }
    std::vector<std::shared_ptr<LevelModel>> levels;
};

TEST_F(LevelContent, EveryRowNamesAStackThatCanBeBuiltForIt) {
    const auto& rows = ConfigMgr::Instance().dicLevelItemTypeA;
    ASSERT_GE(rows.size(), 30u);
    ASSERT_GE(levels.size(), 20u);
    for (const auto& [id, row] : rows) {
        SCOPED_TRACE("level " + std::to_string(id));
        auto stack = Stack(row.modelID);
        ASSERT_TRUE(stack);
        EXPECT_TRUE(LevelMgr::CheckStackForRow(*stack, row.SkinArrNum).empty());
        // Every group is three blocks, so the stack must hold exactly three times the row's group
        // count; 327 blocks need 109 groups.
        EXPECT_EQ(stack->blockModels.size(), static_cast<size_t>(row.SkinArrNum) * 3);
        EXPECT_LE(row.SkinTypeNum, 10);
        // Asked with contains, because the lookup by index that follows would quietly add a
        // default row for an unknown id.
        EXPECT_TRUE(ConfigMgr::Instance().dicLevelDifficulty.contains(row.DifficultyId));
        EXPECT_LE(ConfigMgr::Instance().dicLevelDifficulty[row.DifficultyId].FillGroupNum, 9)
            << "more than three groups per batch can fill the tray";
    }
    // Goes over the stacks as well as the rows, so a stack that no row uses is still validated.
    for (const auto& stack : levels) {
        SCOPED_TRACE("stack " + std::to_string(stack->levelId));
        EXPECT_TRUE(LevelFile::Validate(*stack).empty());
    }
}

TEST_F(LevelContent, TheStacksCoverLayersOffsetsSizesAndTheGuide) {
    std::set<size_t> depths;
    bool offsetX = false, offsetY = false, offsetBoth = false, large = false, oversized = false;
    for (const auto& stack : levels) {
        depths.insert(stack->layerModels.size());
        for (const auto& l : stack->layerModels) {
            // The flags gather over all stacks, so one layer anywhere with the offset is enough.
            offsetX |= l->offsetx == 1 && l->offsety == 0;
            offsetY |= l->offsetx == 0 && l->offsety == 1;
            offsetBoth |= l->offsetx == 1 && l->offsety == 1;
        }
        large |= stack->blockModels.size() > 100;
        // Start values beyond the coordinates in use, so the first layer replaces all four.
        int sx = 1000, sy = 1000, ex = -1000, ey = -1000;
        for (const auto& l : stack->layerModels) {
            sx = std::min(sx, l->StartX);
            sy = std::min(sy, l->StartY);
            ex = std::max(ex, l->EndX);
            ey = std::max(ey, l->EndY);
        }
        // Both ends belong to the board, hence the + 1: columns 0 to 11 make a width of 12, which
        // is over 8.
        oversized |= ex - sx + 1 > 8 || ey - sy + 1 > 9;
    }
    // An exact match: a stack with seven layers fails this just as a missing depth does, and the
    // set has to be extended with it.
    EXPECT_EQ(depths, (std::set<size_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(offsetX && offsetY && offsetBoth);
    EXPECT_TRUE(large);
    EXPECT_TRUE(oversized);
    auto first = Stack(ConfigMgr::Instance().dicLevelItemTypeA[1].modelID);
    ASSERT_TRUE(first);
    // Blocks number their layers from 1, so the layer count is also the number of the top layer.
    const int top = static_cast<int>(first->layerModels.size());
    // The same three cells that the level-1 deal fills with its guide triple; if the shipped stack
    // lacked one, the guide could not be dealt.
    for (int x = 2; x <= 4; ++x) {
        bool found = false;
        for (const auto& b : first->blockModels) found |= b->layer == top && b->x == x && b->y == 1;
        EXPECT_TRUE(found) << "guide cell " << x;
    }
}

TEST_F(LevelContent, TheSolverProvesEveryShippedLevelWithoutProps) {
    auto stacks = brov3d_tools::ParseLevelFile(SourceFile("assets/Proj_Brov3D/Data/LevelMgr.txt"));
    ASSERT_TRUE(stacks);
    int longest = 0;
    for (const auto& [id, row] : ConfigMgr::Instance().dicLevelItemTypeA) {
        const auto& diff = ConfigMgr::Instance().dicLevelDifficulty[row.DifficultyId];
        auto it = std::find_if(stacks->begin(), stacks->end(),
                               [&](const auto& s) { return s.levelId == row.modelID; });
        // Fatal, since the iterator is dereferenced right below.
        ASSERT_NE(it, stacks->end());
        brov3d_tools::Proof proof = brov3d_tools::ProveLevel(
            *it, {id, row.modelID, row.SkinTypeNum, diff.FillGroupNum, diff.SubDifId}, 5);
        EXPECT_TRUE(proof.proven) << "level " << id << ": " << proof.problem;
        EXPECT_LE(proof.maxTray, proof.bound);
        longest = std::max(longest, proof.maxTray);
    }
    // Seven blocks fill the tray, as the next test shows, so the longest need has to stay at six
    // or less.
    EXPECT_LT(longest, 7);
    std::cout << "longest tray needed over all levels: " << longest << "\n";
}

TEST(Brov3DSolver, FindsAWinningOrderOnADealtBoardAndSeesAFullTray) {
    auto stacks = brov3d_tools::ParseLevelFile(SourceFile("assets/Proj_Brov3D/Data/LevelMgr.txt"));
    ASSERT_TRUE(stacks);
    auto board = brov3d_tools::BuildBoard((*stacks)[0]);
    std::vector<int> groups;
    // One entry for each three blocks, with the types going round: 1, 2, 3, 4, 1, 2 and so on.
    for (int g = 0; g < board.Size() / 3; ++g) groups.push_back(1 + g % 4);
    auto deal = brov3d_tools::ClassicDeal(board, groups, 2, {}, 7);
    ASSERT_TRUE(deal.complete);
    auto play = brov3d_tools::Solve(board, deal.types);
    EXPECT_TRUE(play.won);
    EXPECT_TRUE(play.legal);
    // Seven distinct types picked first fill the tray.
    auto one = brov3d_tools::BuildBoard(
        brov3d_tools::Stack{9,
                            {{0, 0, 0, 0, 6, 2}},
                            {{1, 0, 0}, {1, 1, 0}, {1, 2, 0}, {1, 3, 0}, {1, 4, 0}, {1, 5, 0}, {1, 6, 0}}});
    // All seven blocks lie side by side in one layer and can be picked in any order; as no two
    // share a type, no triple ever clears and the tray climbs to 7 without a win.
    auto full = brov3d_tools::PlayOrder(one, {1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6});
    EXPECT_FALSE(full.won);
    EXPECT_EQ(full.maxTray, 7);
}

TEST(Brov3DLevelFile, ParseAndValidateReportWhatIsWrong) {
    EXPECT_FALSE(LevelFile::Parse("not json"));
    EXPECT_FALSE(LevelFile::Parse("[1,2]"));
    // One stack breaks several rules at once: an offset of 2, cell (0, 0) given twice, a block in
    // layer 2 where only one layer exists, and x 5 in a layer ending at 1. Parse still accepts it,
    // unknown field included, and leaves the judging to Validate.
    auto data = LevelFile::Parse(R"({"levels":[{"levelId":4,"unknown":1,
        "layerModels":[{"offsetx":2,"StartX":0,"StartY":0,"EndX":1,"EndY":1}],
        "blockModels":[{"layer":1,"x":0,"y":0},{"layer":1,"x":0,"y":0},{"layer":2,"x":0,"y":0},{"layer":1,"x":5,"y":0}]}]})");
    ASSERT_TRUE(data);
    ASSERT_EQ(data->levels.size(), 1u);
    auto problems = LevelFile::Validate(*data->levels[0]);
    // Looks for a part of each message, so the rest of the wording can change without touching the
    // test.
    auto has = [&](const std::string& part) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const auto& p) { return p.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(has("层偏移出错"));
    EXPECT_TRUE(has("given twice"));
    EXPECT_TRUE(has("names no layer"));
    EXPECT_TRUE(has("outside its layer"));
    // One group means three blocks, and this stack has four, besides the faults found above.
    EXPECT_FALSE(LevelMgr::CheckStackForRow(*data->levels[0], 1).empty());
    // A file that does not parse still ends the loading, with no stacks.
    ResetControllers();
    LevelMgr::I().LoadLevelText("{ broken");
    // StartGame waits for this flag, so a failed parse has to set it as well, or the wait would
    // run until it gives up.
    EXPECT_TRUE(LevelMgr::I().LoadComplete);
    ASSERT_TRUE(LevelMgr::I().LevelInfo);
    EXPECT_TRUE(LevelMgr::I().LevelInfo->empty());
    // This test has no fixture to tidy up after it, so the controllers are reset by hand.
    ResetControllers();
}

}  // namespace
}  // namespace Proj_Brov3D::testing
