// Type dealing on hand-made grids: whole groups, batches, easing, the level-1 triple, fixed type
// sets, refresh around the tray, and rows that break the dealing's assumptions.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/GameObject.h"
#include "framework/kernel/numbers/RandomHelper.h"
#include "games/brov3d/board/Block.h"
#include "games/brov3d/board/BoardGrid.h"
#include "games/brov3d/board/IBlockFillStrategy.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/board/LevelModels.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "tests/games/brov3d/board/Brov3DTest.h"
#include "tests/support/EngineTest.h"

namespace Proj_Brov3D::testing {
namespace {

// Deals types onto blocks made by hand, with no window or packed assets. MakeGrid puts a stack and
// its level row where the fillers look them up by level, so it has to run before a filler is
// constructed: the type list is already there after construction. SetBlocks then hands over the
// grid, FillAllBlock types it, and DealIsSound judges the result.
class Dealing : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetControllers();
        GameFrame::RandomHelper::Reset();
        Brov3DTest::LoadTables();
        // Gives LevelInfo an empty list to hold, because MakeGrid pushes its stack through it
        // without checking.
        LevelMgr::I().LevelInfo = std::vector<std::shared_ptr<LevelModel>>{};
    }
    void TearDown() override {
        // The block references go before their game objects are destroyed, and both lists end up
        // empty, so a test can call TearDown and SetUp in its middle and build a second grid.
        grid.clear();
        for (auto& go : objects) engine::Object::DestroyImmediate(go);
        objects.clear();
        ResetControllers();
        EngineTest::TearDown();
    }
    // `depth` stacked layers of width x height cells, every cell filled, the same offsets: each
    // block covers the one below it. Level row `level` plays it.
    void MakeGrid(int level, int depth, int width, int height, int types, int difficulty) {
        auto stack = std::make_shared<LevelModel>();
        // Ties row and stack together: level 5 gets stack 705, and the row's modelID below names
        // the same number.
        stack->levelId = 700 + level;
        grid = MakeGrid3<engine::Ref<Block>>(depth, width, height);
        for (int l = 0; l < depth; ++l)
            for (int c = 0; c < width; ++c)
                for (int r = 0; r < height; ++r) {
                    auto go = engine::GameObject::CreateUI("b");
                    objects.push_back(go);
                    auto b = go->AddComponent<Block>();
                    grid[static_cast<size_t>(l)][static_cast<size_t>(c)][static_cast<size_t>(r)] = b;
                    // Layers count from 1 in the model but from 0 in the grid, so grid layer 0 is
                    // written as layer 1.
                    stack->blockModels.push_back(std::make_shared<BlockModel>(BlockModel{l + 1, c, r}));
                    // Layers are made from the bottom up, so the block beneath already exists and
                    // can take the new one as its cover.
                    if (l > 0)
                        grid[static_cast<size_t>(l - 1)][static_cast<size_t>(c)][static_cast<size_t>(r)]
                            ->AddBindBlock({b});
                }
        LevelMgr::I().LevelInfo->push_back(stack);
        // Only the columns set here change; a row the shipped table already has keeps its other
        // values, such as those of the quick and battle modes.
        auto& row = ConfigMgr::Instance().dicLevelItemTypeA[level];
        row.id = level;
        row.modelID = stack->levelId;
        row.SkinTypeNum = types;
        row.DifficultyId = difficulty;
    }
    // Blocks without a type are counted under key 0, which is why the tests also look at the key
    // and not just at the counts.
    std::map<int, int> Counts() const {
        std::map<int, int> counts;
        for (const auto& layer : grid)
            for (const auto& column : layer)
                for (const auto& b : column) ++counts[b->TypeIndex];
        return counts;
    }
    BlockGrid grid;
    std::vector<engine::Ref<engine::GameObject>> objects;
};

TEST_F(Dealing, GroupsSplitOverTheTypesAndEveryTypeIsWholeGroups) {
    MakeGrid(5, 1, 6, 3, 4, 1);  // 18 blocks: 6 groups over 4 types
    GameBlockFill_1_1 filler(5);
    std::map<int, int> groupsPerType;
    for (int t : filler.AllBlockGroupTypes()) ++groupsPerType[t];
    std::vector<int> shape;
    for (int t : filler.LevelBlockTypes()) shape.push_back(groupsPerType[t]);
    // Six groups over four types give one each with two left over, and the first two types in the
    // list take those: 2, 2, 1, 1.
    EXPECT_EQ(shape, (std::vector<int>{2, 2, 1, 1}));
    filler.SetBlocks(grid);
    filler.FillAllBlock();
    EXPECT_TRUE(filler.DealIsSound());
    for (const auto& [type, count] : Counts()) {
        EXPECT_GT(type, 0);
        EXPECT_EQ(count % 3, 0);
    }
}

TEST_F(Dealing, TheDealBuildsFromTheBottomUp) {
    MakeGrid(5, 3, 3, 3, 3, 3);
    GameBlockFill_1_1 filler(5);
    filler.SetBlocks(grid);
    filler.FillAllBlock();
    EXPECT_TRUE(filler.DealIsSound());
    // Dealing again after a reset never types a block before the one under it.
    for (const auto& layer : grid)
        for (const auto& column : layer)
            for (const auto& b : column) b->TypeIndex = 0;
    // One block is typed per round, so 27 rounds use up the 3x3x3 grid. After each, the filler is
    // asked again which blocks may be typed, and a block offered while one beneath it is still 0
    // fails the check.
    for (int n = 0; n < 27; ++n) {
        auto fillable = filler.RefreshBlockFillData();
        ASSERT_FALSE(fillable.empty());
        for (const auto& b : fillable) {
            for (const auto& below : b->ChainBlock) EXPECT_NE(below->TypeIndex, 0);
        }
        fillable.front()->TypeIndex = 1;
    }
}

TEST_F(Dealing, EasingShrinksTheBatchFromTheRowNotFurther) {
    MakeGrid(5, 1, 6, 5, 3, 3);  // FillGroupNum 9, FailNumSubDif 2, SubDifId 3
    GameBlockFill_1_1 filler(5);
    EXPECT_EQ(filler.FillBlockCount(), 9);
    filler.CheckAndReduceDiff(1);
    EXPECT_EQ(filler.FillBlockCount(), 9);
    // The second failure reaches FailNumSubDif, so SubDifId comes off the batch: 9 - 3 = 6.
    filler.CheckAndReduceDiff(2);
    EXPECT_EQ(filler.FillBlockCount(), 6);
    // A third failure still gives 6, not 3, because the cut is taken from the row's value and not
    // from the batch already cut.
    filler.CheckAndReduceDiff(3);
    EXPECT_EQ(filler.FillBlockCount(), 6);
}

TEST_F(Dealing, RowsThatCannotBeDealtAsWrittenAreClamped) {
    MakeGrid(5, 1, 6, 5, 40, 1);                                   // more types than the skin has
    ConfigMgr::Instance().dicLevelDifficulty[1].FillGroupNum = 0;  // a batch of no groups
    GameBlockFill_1_1 filler(5);
    EXPECT_EQ(static_cast<int>(filler.LevelBlockTypes().size()), 12);  // all the skin has
    // 30 blocks make 10 groups, fewer than the 12 types, so some types get no group at all.
    EXPECT_EQ(filler.AllBlockGroupTypes().size(), 10u);
    // A batch of 0 is raised to one whole group, which is three blocks.
    EXPECT_EQ(filler.FillBlockCount(), 3);
    filler.SetBlocks(grid);
    filler.FillAllBlock();
    EXPECT_TRUE(filler.DealIsSound());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "关卡类型数超出可用类型"));
}

TEST_F(Dealing, LevelOneGetsItsGuideTripleOnlyWhenTheCellsExist) {
    MakeGrid(1, 2, 6, 3, 4, 1);
    GameBlockFill_1_1 filler(1);
    filler.SetBlocks(grid);
    filler.FillAllBlock();
    // The guide triple lies in the upper layer at columns 2 to 4 of row 1, and these three cells
    // must share a type.
    const auto& top = grid[1];
    EXPECT_EQ(top[2][1]->TypeIndex, top[3][1]->TypeIndex);
    EXPECT_EQ(top[3][1]->TypeIndex, top[4][1]->TypeIndex);
    EXPECT_TRUE(filler.DealIsSound());

    // A level-1 board too narrow for the guide: no triple, and still a whole deal.
    TearDown();
    SetUp();
    // Three columns are numbered 0 to 2, so of the guide's columns 2, 3 and 4 only the first
    // exists.
    MakeGrid(1, 1, 3, 3, 3, 1);
    GameBlockFill_1_1 narrow(1);
    narrow.SetBlocks(grid);
    narrow.FillAllBlock();
    EXPECT_TRUE(narrow.DealIsSound());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "第一关引导格缺少方块"));
}

TEST_F(Dealing, AFixedSetSkinDrawsTheSetsInTurn) {
    // The skin is chosen before the filler is made, since the constructor already draws the
    // level's types from it.
    PlayerDataCtr::I().SetNowSkin(1002);  // sets [1 2 3] [4 5 6] [7 8 9 10]
    MakeGrid(5, 1, 6, 3, 5, 1);
    GameBlockFill_1_1 filler(5);
    const auto& types = filler.LevelBlockTypes();
    ASSERT_EQ(types.size(), 5u);
    auto setOf = [](int t) { return t <= 3 ? 0 : t <= 6 ? 1 : 2; };
    std::vector<int> sets;
    for (int t : types) sets.push_back(setOf(t));
    // Five types take one from each set in turn and then start over: sets 0, 1, 2, then 0, 1.
    EXPECT_EQ(sets, (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST_F(Dealing, RefreshDealsTheTrayPartnersAndRecoversFromABadKeepList) {
    MakeGrid(5, 2, 3, 3, 3, 1);
    GameBlockFill_1_1 filler(5);
    filler.SetBlocks(grid);
    filler.FillAllBlock();
    // Two top blocks in the tray as live blocks.
    auto a = grid[1][0][0];
    auto b = grid[1][1][0];
    a->IsClicked = b->IsClicked = true;
    // Of the 18 blocks 16 are dealt again. If a and b share a type they need one partner, leaving
    // 15; if not, two each, leaving 12. Both are whole groups, so the deal can come out even.
    filler.FillSameBlock({a, b});
    EXPECT_TRUE(filler.DealIsSound());
    EXPECT_TRUE(filler.LastDealOk());
    // A keep list that names a block of a matched triple asks for partners that cannot exist;
    // the board is dealt again as a whole instead of leaving blocks untyped.
    auto c = grid[1][2][0];
    c->IsClicked = true;
    c->SetIsEliminate(true);
    auto d = grid[1][0][1];
    auto e = grid[1][1][1];
    d->IsClicked = e->IsClicked = true;
    d->SetIsEliminate(true);
    e->SetIsEliminate(true);
    // Makes c, d and e a matched triple that has left the board, so c has no partner left to ask
    // for when it is named in the keep list.
    d->TypeIndex = e->TypeIndex = c->TypeIndex;
    filler.FillSameBlock({a, b, c});
    EXPECT_TRUE(filler.DealIsSound());
    for (const auto& layer : grid)
        for (const auto& column : layer)
            for (const auto& block : column) {
                // The matched triple is out of play, so only the other 15 blocks have to carry a
                // type.
                if (!block->IsEliminate()) {
                    EXPECT_GT(block->TypeIndex, 0);
                }
            }
}

TEST_F(Dealing, QuickAndBattleModesUseTheirOwnColumnsAndKeepTypesOnRestart) {
    MakeGrid(1, 2, 6, 3, 4, 1);
    auto& row = ConfigMgr::Instance().dicLevelItemTypeA[1];
    row.QuickModeTypeNum = 6;
    row.QuickModeDiffId = 2;
    row.BattleModeTypeNum = 3;
    row.BattleModeDiffId = 1;
    GameBlockFill_QuickMode quick(1);
    // The classic column says 4 types, so 6 here and 3 for the battle mode show that each filler
    // reads its own column.
    EXPECT_EQ(quick.LevelBlockTypes().size(), 6u);
    EXPECT_EQ(quick.FillBlockCount(), 6);
    GameBlockFill_BattleMode battle(1);
    EXPECT_EQ(battle.LevelBlockTypes().size(), 3u);
    battle.SetBlocks(grid);
    battle.FillAllBlock();
    EXPECT_TRUE(battle.DealIsSound());
    std::vector<int> before;
    for (const auto& layer : grid)
        for (const auto& column : layer)
            for (const auto& b : column) before.push_back(b->TypeIndex);
    // A picked block gives the restart something to undo; the loop below expects it back on the
    // board.
    grid[1][0][0]->IsClicked = true;
    battle.ReFillAllBlock();
    std::vector<int> after;
    for (const auto& layer : grid)
        for (const auto& column : layer)
            for (const auto& b : column) {
                after.push_back(b->TypeIndex);
                EXPECT_TRUE(b->OnBoard());
            }
    // Both lists are gathered in the same grid order, so equality means each cell kept its type,
    // not merely that the totals agree.
    EXPECT_EQ(before, after);
}

}  // namespace
}  // namespace Proj_Brov3D::testing
