// One board build of the largest shipped stack with the game's own code: blocks reset and placed,
// covers linked and every block dealt by the classic strategy (views come from a warm pool, so
// they are made once outside the timing, as the game's pool does after its first level).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/kernel/log/CLog.h"
#include "games/brov3d/board/Block.h"
#include "games/brov3d/board/IBlockFillStrategy.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/game/ConfigMgr.h"

namespace {

// Gives an empty string when the file can't be opened.
std::string ReadSource(const std::string& rel) {
    std::ifstream in(std::string(PLAYBOX_SOURCE_DIR) + "/" + rel);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Sets up LevelMgr by hand from the level file and one made-up row, then times the grids, the
// placing, the cover links and the deal. The setup order matters: tables and level text are loaded
// before the largest stack is picked, and the map's bounds are known before a block is placed.
void BM_GameBoardBuildLargestStack(benchmark::State& state) {
    using namespace Proj_Brov3D;
    auto root = std::filesystem::temp_directory_path() / "bench_brov3d_board";
    std::filesystem::create_directories(root);
    engine::EngineOptions options;
    options.dataRoot = root.string();
    options.seed = 7;
    auto engine = std::make_unique<engine::Engine>(options);
    // Keeps log output out of the timing.
    GameFrame::CLog::SetIsShowLog(false);
    for (const auto& name : ConfigMgr::TableNames()) {
        ConfigMgr::Instance().LoadTable(name, ReadSource("assets/Proj_Brov3D/Data/Config/" + name + ".json"));
    }
    auto& mgr = LevelMgr::I();
    mgr.LoadLevelText(ReadSource("assets/Proj_Brov3D/Data/LevelMgr.txt"));
    std::shared_ptr<LevelModel> largest;
    for (const auto& s : *mgr.LevelInfo) {
        // The strict comparison keeps the first of equally large stacks.
        if (!largest || s->blockModels.size() > largest->blockModels.size()) largest = s;
    }
    // A level row playing it.
    auto& row = ConfigMgr::Instance().dicLevelItemTypeA[1000];
    // The filler in the timed loop is made with this same id.
    row.id = 1000;
    row.modelID = largest->levelId;
    row.SkinTypeNum = 10;
    row.DifficultyId = 3;
    mgr.mLayerModels = largest->layerModels;
    // The bounds start inverted, so the first layer replaces all four. Ends are inclusive: layers
    // spanning x 0 to 6 and 2 to 9 give sx 0, ex 9 and a width of 10.
    int sx = 1 << 20, sy = 1 << 20, ex = -(1 << 20), ey = -(1 << 20);
    for (const auto& l : mgr.mLayerModels) {
        sx = std::min(sx, l->StartX);
        sy = std::min(sy, l->StartY);
        ex = std::max(ex, l->EndX);
        ey = std::max(ey, l->EndY);
    }
    mgr.allStartX = sx;
    mgr.allStartY = sy;
    mgr.MapWidth = ex - sx + 1;
    mgr.MapHeight = ey - sy + 1;
    mgr.MapDepth = static_cast<int>(mgr.mLayerModels.size());
    std::vector<engine::Ref<Block>> views;
    std::vector<engine::Ref<engine::GameObject>> objects;
    // One view for each block, in the order of blockModels, so the timed loop can pair them by
    // index. The parent node is kept in objects because destroying it takes its BlockItem child
    // along.
    for (size_t i = 0; i < largest->blockModels.size(); ++i) {
        auto node = engine::GameObject::CreateUI("Node_Block");
        auto go = engine::GameObject::CreateUI("BlockItem", node->transform());
        auto block = go->AddComponent<Block>();
        block->mNode_Parent = node->transform();
        views.push_back(block);
        objects.push_back(node);
    }
    for (auto _ : state) {
        // Both grids are made anew in each iteration, so nothing from the last deal stays in a
        // cell. They are indexed by layer, column and row.
        mgr.BlocksArr = MakeGrid3<engine::Ref<Block>>(mgr.MapDepth, mgr.MapWidth, mgr.MapHeight);
        mgr.BlockDataModel = MakeGrid3<int>(mgr.MapDepth, mgr.MapWidth, mgr.MapHeight, 0);
        for (size_t i = 0; i < largest->blockModels.size(); ++i) {
            const auto& model = largest->blockModels[i];
            auto& block = views[i];
            // The views are reused, so each is reset before it gets its model and position again.
            block->InitBlockData();
            block->MyBlockModel = model;
            block->MyLayerModel = mgr.mLayerModels[static_cast<size_t>(model->layer - 1)];
            block->SetBlockPos(sx, sy, mgr.MapWidth, mgr.MapHeight);
            // Layers count from 1 and x and y from the map's start: with sx 2 and sy 3, a block on
            // layer 1 at x 5, y 4 goes to cell [0][3][1].
            const auto l = static_cast<size_t>(model->layer - 1);
            const auto c = static_cast<size_t>(model->x - sx);
            const auto r = static_cast<size_t>(model->y - sy);
            mgr.BlocksArr[l][c][r] = block;
            // Cells holding a block enter the deal as -1; the others keep the 0 they were made
            // with.
            mgr.BlockDataModel[l][c][r] = -1;
        }
        // Waits until the placing loop is done, since a link needs both of its blocks in the grid;
        // the deal then runs on the linked board.
        mgr.TraverseBlockLayerBind();
        GameBlockFill_1_1 filler(1000);
        filler.SetBlocks(mgr.BlocksArr);
        filler.FillAllBlock();
        benchmark::DoNotOptimize(filler.LastDealOk());
    }
    state.counters["blocks"] = static_cast<double>(largest->blockModels.size());
    // Refs to the blocks are dropped before their objects are destroyed, and the singletons are
    // reset while the engine still exists, so the engine goes last.
    mgr.BlocksArr.clear();
    views.clear();
    for (auto& o : objects) engine::Object::DestroyImmediate(o);
    objects.clear();
    LevelMgr::ResetInstance();
    ConfigMgr::ResetForTests();
    engine.reset();
}
BENCHMARK(BM_GameBoardBuildLargestStack)->Unit(benchmark::kMillisecond);

}  // namespace
