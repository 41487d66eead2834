// Boards built from level files in the in-game window: extents, centring, positions, scale,
// creation order, builds spread over frames, refused stacks, and covering with pickability.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "games/brov3d/board/Block.h"
#include "games/brov3d/board/BlockItem.h"
#include "games/brov3d/board/Brov3D_GameUI.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/IBlockFillStrategy.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "tests/games/brov3d/board/Brov3DTest.h"

namespace Proj_Brov3D::testing {
namespace {

std::string Layer(int sx, int sy, int ex, int ey, int ox = 0, int oy = 0) {
    return "{\"w\":" + std::to_string(ex - sx + 1) + ",\"h\":" + std::to_string(ey - sy + 1) +
           ",\"offsetx\":" + std::to_string(ox) + ",\"offsety\":" + std::to_string(oy) +
           ",\"StartX\":" + std::to_string(sx) + ",\"StartY\":" + std::to_string(sy) +
           ",\"EndX\":" + std::to_string(ex) + ",\"EndY\":" + std::to_string(ey) + "}";
}

std::string Cells(int layer, int sx, int sy, int ex, int ey) {
    std::string out;
    for (int x = sx; x <= ex; ++x)
        for (int y = sy; y <= ey; ++y)
            out += (out.empty() ? "" : ",") + std::string("{\"layer\":") + std::to_string(layer) +
                   ",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) + "}";
    return out;
}

std::string Stack(int id, const std::vector<std::string>& layers, const std::vector<std::string>& blocks) {
    std::string l, b;
    for (const auto& s : layers) l += (l.empty() ? "" : ",") + s;
    for (const auto& s : blocks) {
        if (!s.empty()) b += (b.empty() ? "" : ",") + s;
    }
    return "{\"levelId\":" + std::to_string(id) + ",\"layerModels\":[" + l + "],\"blockModels\":[" + b + "]}";
}

class BoardBuild : public Brov3DTest {
protected:
    // Level 2 plays `stack` (its id 900) with four types in groups of one.
    void StartWith(const std::vector<std::string>& stacks) {
        // The shipped stacks stay, the test's own come on top.
        nlohmann::json file = nlohmann::json::parse(SourceFile("assets/Proj_Brov3D/Data/LevelMgr.txt"));
        for (const auto& s : stacks) file["levels"].push_back(nlohmann::json::parse(s));
        StartGame(file.dump());
        auto& row = ConfigMgr::Instance().dicLevelItemTypeA[2];
        row.modelID = 900;
        row.SkinTypeNum = 4;
        row.DifficultyId = 1;
    }
};

struct Geometry {
    const char* name;
    std::vector<std::string> layers;
    std::vector<std::string> blocks;
    int width, height, depth;
    float xOffset, yOffset, scale;
};

TEST_F(BoardBuild, ExtentsCentringAndScaleFollowTheStack) {
    const float L = 81.5f;
    const std::vector<Geometry> cases = {
        {"one flat layer", {Layer(0, 0, 5, 7)}, {Cells(1, 0, 0, 5, 7)}, 6, 8, 1, 0, 0, 1},
        {"second layer half a block right",
         {Layer(0, 0, 2, 2), Layer(0, 0, 2, 2, 1, 0)},
         {Cells(1, 0, 0, 2, 2), Cells(2, 0, 0, 2, 2)},
         3,
         3,
         2,
         -0.25f * L,
         0,
         1},
        {"both offsets",
         {Layer(0, 0, 2, 2), Layer(0, 0, 2, 2, 1, 1)},
         {Cells(1, 0, 0, 2, 2), Cells(2, 0, 0, 2, 2)},
         3,
         3,
         2,
         -0.25f * L,
         -0.25f * L,
         1},
        {"wider than the window",
         {Layer(0, 0, 11, 1)},
         {Cells(1, 0, 0, 11, 1)},
         12,
         2,
         1,
         0,
         0,
         8.0f / 12.0f},
    };
    std::vector<std::string> stacks;
    for (size_t i = 0; i < cases.size(); ++i)
        stacks.push_back(Stack(900 + static_cast<int>(i), cases[i].layers, cases[i].blocks));
    StartWith(stacks);
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        ConfigMgr::Instance().dicLevelItemTypeA[2].modelID = 900 + static_cast<int>(i);
        ASSERT_TRUE(Build(2));
        // The last layer lands a moment after the input is given back.
        Tick(12);
        auto& mgr = LevelMgr::I();
        EXPECT_EQ(mgr.MapWidth, c.width);
        EXPECT_EQ(mgr.MapHeight, c.height);
        EXPECT_EQ(mgr.MapDepth, c.depth);
        EXPECT_FLOAT_EQ(mgr.XOffset, c.xOffset);
        EXPECT_FLOAT_EQ(mgr.Yoffset, c.yOffset);
        EXPECT_FLOAT_EQ(mgr.mapScale, c.scale);
        EXPECT_FLOAT_EQ(window->Container()->localScale().x, c.scale);
        // Block (layer 1, 0, 0) sits at the formula's place inside its layer node.
        auto first = mgr.BlocksArr[0][0][0];
        ASSERT_TRUE(first);
        EXPECT_FLOAT_EQ(first->mNode_Parent->localPosition().x,
                        (1.0f - static_cast<float>(c.width)) * 0.5f * L);
        EXPECT_FLOAT_EQ(first->mNode_Parent->localPosition().y,
                        (1.0f - static_cast<float>(c.height)) * 0.5f * L);
        if (c.depth == 2) {
            auto upper = mgr.BlocksArr[1][0][0];
            EXPECT_FLOAT_EQ(upper->mNode_Parent->localPosition().x - first->mNode_Parent->localPosition().x,
                            L * 0.5f);
        }
        // Every layer has flown home and every view is placed under its layer node.
        for (int l = 1; l <= c.depth; ++l) {
            EXPECT_EQ(window->GetLayerTransform(l)->localPosition(), engine::Vector3::zero());
            EXPECT_EQ(window->GetLayerTransform(l)->GetSiblingIndex(), l - 1);
        }
        EXPECT_FALSE(window->IsAllBtnDisabled());
    }
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

TEST_F(BoardBuild, BlocksAreCreatedSortedAndALargeStackOverSeveralFrames) {
    StartWith({Stack(900, {Layer(0, 0, 3, 5)},
                     {R"({"layer":1,"x":3,"y":5},{"layer":1,"x":3,"y":2},{"layer":1,"x":1,"y":0})"})});
    ASSERT_TRUE(Build(2));
    auto blocks = Blocks();
    ASSERT_EQ(blocks.size(), 3u);
    std::vector<std::pair<int, int>> order;
    for (const auto& b : blocks) order.push_back({b->MyBlockModel->x, b->MyBlockModel->y});
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{1, 0}, {3, 5}, {3, 2}}));
    // Child order inside the layer follows the sort.
    EXPECT_LT(blocks[1]->mNode_Parent->GetSiblingIndex(), blocks[2]->mNode_Parent->GetSiblingIndex());

    // The shipped stack of 327 blocks (level 9) is not built in one frame.
    GameUIMgr::I().TempLevel = 9;
    LevelMgr::I().CreateMap(engine::Action<bool>(), -1);
    EXPECT_LT(LevelMgr::I().BlockItems.size(), 327u);
    ASSERT_TRUE(TickUntil([] { return !LevelMgr::I().IsCreatingMap; }));
    EXPECT_EQ(LevelMgr::I().BlockItems.size(), 327u);
    EXPECT_TRUE(LevelMgr::I().mGameBlockFiller->DealIsSound());
    // The three views of the first board were reused, not made again.
    EXPECT_EQ(window->gameItems.size(), 327u);
}

TEST_F(BoardBuild, ABadStackIsRefusedAndTheNextBuildStillRuns) {
    StartWith({Stack(900, {Layer(0, 0, 1, 1)}, {Cells(1, 0, 0, 1, 1)}),  // four blocks: no whole groups
               Stack(901, {Layer(0, 0, 2, 0)}, {Cells(1, 0, 0, 2, 0)})});
    ASSERT_TRUE(Build(2));
    EXPECT_EQ(LevelMgr::I().buildsAborted, 1);
    EXPECT_TRUE(LevelMgr::I().BlockItems.empty());
    EXPECT_FALSE(LevelMgr::I().IsCreatingMap);
    ConfigMgr::Instance().dicLevelItemTypeA[2].modelID = 901;
    ASSERT_TRUE(Build(2));
    EXPECT_EQ(LevelMgr::I().buildsCompleted, 1);
    EXPECT_EQ(LevelMgr::I().BlockItems.size(), 3u);
    // A row naming no stack is refused the same way.
    ConfigMgr::Instance().dicLevelItemTypeA[2].modelID = 4242;
    ASSERT_TRUE(Build(2));
    EXPECT_EQ(LevelMgr::I().buildsAborted, 2);
}

TEST_F(BoardBuild, CoversFollowTheOffsetsAndPickabilityFollowsTheCovers) {
    // Lower 3x2, upper 3x1 shifted by half a block both ways: each lower block lies under the
    // upper blocks at (c, r), (c, r-1), (c-1, r), (c-1, r-1).
    StartWith({Stack(900, {Layer(0, 0, 2, 1), Layer(0, 0, 2, 0, 1, 1)},
                     {Cells(1, 0, 0, 2, 1), Cells(2, 0, 0, 2, 0)})});
    ASSERT_TRUE(Build(2));
    auto& grid = LevelMgr::I().BlocksArr;
    auto lower = [&](int c, int r) { return grid[0][static_cast<size_t>(c)][static_cast<size_t>(r)]; };
    auto upper = [&](int c) { return grid[1][static_cast<size_t>(c)][0]; };
    const std::vector<std::pair<std::pair<int, int>, int>> expected = {{{0, 0}, 1}, {{1, 0}, 2}, {{2, 0}, 2},
                                                                       {{0, 1}, 1}, {{1, 1}, 2}, {{2, 1}, 2}};
    for (const auto& [cell, covers] : expected) {
        EXPECT_EQ(lower(cell.first, cell.second)->BindNum, covers) << cell.first << "," << cell.second;
        EXPECT_FALSE(lower(cell.first, cell.second)->IsCanBeSelected());
        EXPECT_TRUE(lower(cell.first, cell.second)->ItemScr->Img_Mask->activeSelf());
    }
    for (int c = 0; c < 3; ++c) EXPECT_TRUE(upper(c)->IsCanBeSelected());

    // Picking upper (0) frees the two lower blocks only it covered.
    engine::BoxArray click{upper(0)};
    GameFrame::MsgDispatcher::SendMessage("CLICKBLOCK", click);
    EXPECT_TRUE(lower(0, 0)->IsCanBeSelected());
    EXPECT_TRUE(lower(0, 1)->IsCanBeSelected());
    EXPECT_FALSE(lower(0, 0)->ItemScr->Img_Mask->activeSelf());
    EXPECT_EQ(lower(1, 0)->BindNum, 1);
    EXPECT_FALSE(lower(1, 0)->IsCanBeSelected());
}

TEST_F(BoardBuild, CountsStayTrueWhateverOrderBlocksComeBackIn) {
    StartWith(
        {Stack(900, {Layer(0, 0, 2, 0), Layer(0, 0, 2, 0)}, {Cells(1, 0, 0, 2, 0), Cells(2, 0, 0, 2, 0)}),
         Stack(901, {Layer(0, 0, 2, 0), Layer(0, 0, 2, 0)}, {Cells(1, 0, 0, 2, 0), Cells(2, 0, 0, 2, 0)})});
    ASSERT_TRUE(Build(2));
    auto& grid = LevelMgr::I().BlocksArr;
    auto top = grid[1][0][0];
    auto bottom = grid[0][0][0];
    ASSERT_EQ(bottom->BindNum, 1);
    // Both picked: the top block first, then the block it covered.
    top->IsClicked = true;
    top->SubChainBlock();
    EXPECT_TRUE(bottom->IsCanBeSelected());
    bottom->IsClicked = true;
    bottom->SetIsCanBeSelected(false);
    bottom->SubChainBlock();
    // The top block comes back first: the bottom one, still in the tray, is left alone.
    top->UndoObstacleFinish();
    EXPECT_EQ(bottom->BindNum, 0);
    EXPECT_TRUE(top->IsCanBeSelected());
    // The bottom one lands under its cover: covered, not pickable.
    bottom->UndoObstacleFinish();
    EXPECT_EQ(bottom->BindNum, 1);
    EXPECT_FALSE(bottom->IsCanBeSelected());
    // The cover leaves again: the count goes to zero, never below.
    top->IsClicked = true;
    top->SubChainBlock();
    top->SubChainBlock();
    EXPECT_EQ(bottom->BindNum, 0);
    EXPECT_TRUE(bottom->IsCanBeSelected());
}

}  // namespace
}  // namespace Proj_Brov3D::testing
