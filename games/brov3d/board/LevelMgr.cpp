/*
 * Builds and runs the block board of a level. Loading the level text sets LoadComplete; the
 * CreateLevel coroutine waits for that flag, then picks the stack named by the level's config row,
 * checks it, sizes the grids, spawns the blocks, links their covers, deals the types and starts
 * play. Later steps read members that earlier ones wrote, such as MapDepth, BlocksArr and
 * mGameBlockFiller, so the order matters. IsCreatingMap makes CreateMap turn down calls while a
 * build runs. Replays and partial re-deals keep the spawned blocks, refill them through
 * mGameBlockFiller and fly the layers in again.
 */
#include "games/brov3d/board/LevelMgr.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/TextAsset.h"
#include "engine/tween/Tween.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/assets/ResLoadHelper.h"
#include "framework/resources/assets/ResourcesInfo.h"
#include "framework/resources/assets/ResourcesModule.h"
#include "framework/ui/UIModule.h"
#include "games/brov3d/board/ArrExtesion.h"
#include "games/brov3d/board/Block.h"
#include "games/brov3d/board/BlockItem.h"
#include "games/brov3d/board/BlockItemPoolMgr.h"
#include "games/brov3d/board/Brov3D_GameUI.h"
#include "games/brov3d/board/GameModes.h"
#include "games/brov3d/board/GameSettingMgr.h"
#include "games/brov3d/board/GameStarCtr.h"
#include "games/brov3d/board/GameStateCtr.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/GuideCtr.h"
#include "games/brov3d/board/IBlockFillStrategy.h"
#include "games/brov3d/game/BrovWindows.h"
#include "games/brov3d/game/ConfigHelper.h"
#include "games/brov3d/game/GameHooks.h"

namespace Proj_Brov3D {

using engine::Color;
using engine::Vector3;
using GameFrame::CLog;

namespace {

// Classic is whatever is neither quick mode nor battle mode; fail counting, the guide and the
// level taken from TempLevel depend on it.
bool Classic() {
    return !QuickModeMgr::I().IsQuickMode && !GameBattleMgr::I().IsBattleMode;
}

// Clears the build flag however the build ends: finished, refused or stopped.
struct CreatingFlag {
    std::shared_ptr<LevelMgr> self;
    ~CreatingFlag() {
        if (self) self->IsCreatingMap = false;
    }
};

}  // namespace

void LevelMgr::OnDispose() {
    ArrExtesion::Dispose(BlockItems);
    BlockItems.clear();
    BlocksArr.clear();
    ClearInstance();
}

std::shared_ptr<Brov3D_GameUI> LevelMgr::GameUI() const {
    return Brov3D_GameUI::Find();
}

// Every path that ends without a level file still leaves an empty LevelInfo and sets LoadComplete,
// because CreateLevel waits on that flag and would otherwise hang instead of refusing the level.
void LevelMgr::ReadLevelConfig() {
    LoadComplete = false;
    CLog::LogByColor(Color::yellow(), "关卡配置为>>>>>>>>>>>>>>>>>>>>>>>>>>:", "LevelMgr");
    LevelDataPath = std::string("Data/") + "LevelMgr" + ".txt";
    if (!GameFrame::GameFrameEntry::HaveModule<GameFrame::ResourcesModule>()) {
        CLog::Error("配置文件不存在", "LevelMgr");
        LevelInfo = std::vector<std::shared_ptr<LevelModel>>{};
        LoadComplete = true;
        return;
    }
    // The load callback holds a weak pointer, so a load that finishes after the manager is gone
    // does nothing and does not keep it alive.
    std::weak_ptr<LevelMgr> weak = Shared();
    GameFrame::ResLoadHelper::LoadAsset(
        LevelDataPath, [weak](std::shared_ptr<GameFrame::ResourcesInfo> info) {
            auto self = weak.lock();
            if (!self) return;
            engine::Ref<engine::TextAsset> text;
            if (info) text = info->mainObject().As<engine::TextAsset>();
            CLog::LogByColor(Color::yellow(), "????????", text ? "LevelMgr" : "none");
            if (text) {
                CLog::LogByColor(Color::yellow(), text->text());
                self->LoadLevelText(text->text());
            } else {
                CLog::LogByColor(Color::yellow(), "配置文件不存在", "LevelMgr");
                self->LevelInfo = std::vector<std::shared_ptr<LevelModel>>{};
                self->LoadComplete = true;
                CLog::LogByColor(Color::green(), "关卡模型配置加载完成!!! 共有【0】关");
            }
        });
}

void LevelMgr::LoadLevelText(const std::string& text) {
    std::optional<LevelData> data = LevelFile::Parse(text);
    // The list is emptied before the result is looked at, so text that fails to parse also drops
    // the levels of an earlier load.
    LevelInfo = std::vector<std::shared_ptr<LevelModel>>{};
    if (!data) {
        CLog::Error("关卡配置解析失败:", "LevelMgr");
    } else {
        LevelInfo = data->levels;
        for (const auto& stack : *LevelInfo) {
            // Parse leaves null entries for malformed levels. They are skipped here but still
            // counted in the total logged below.
            if (!stack) continue;
            for (const std::string& problem : LevelFile::Validate(*stack)) {
                CLog::Error("关卡模型出错:", stack->levelId, problem);
            }
        }
    }
    LoadComplete = true;
    CLog::LogByColor(Color::green(), "关卡模型配置加载完成!!! 共有【" + std::to_string(LevelInfo->size()) + "】关");
}

// Only the returned problems block a build. With EliminateNum 3, 10 blocks are a problem because a
// group would stay incomplete; 12 blocks with a groupCount of 5 (15 expected) are merely logged.
std::vector<std::string> LevelMgr::CheckStackForRow(const LevelModel& stack, int groupCount) {
    std::vector<std::string> problems = LevelFile::Validate(stack);
    const int eliminate = GameSettingMgr::I().EliminateNum();
    const int count = static_cast<int>(stack.blockModels.size());
    if (count % eliminate != 0)
        problems.push_back("block count " + std::to_string(count) + " is no whole number of groups");
    if (groupCount > 0 && count != groupCount * eliminate) {
        CLog::LogByColor(Color::yellow(), "关卡块数与组数不符:", stack.levelId, count, groupCount);
    }
    return problems;
}

// Sets the flag and the level number, then leaves the work to the CreateLevel coroutine. A call
// during a build changes nothing and gets false at once.
void LevelMgr::CreateMap(engine::Action<bool> callBack, int level) {
    if (IsCreatingMap) {
        CLog::LogByColor(Color::yellow(), "关卡创建中,忽略重复创建:", level);
        if (callBack) callBack(false);
        return;
    }
    IsCreatingMap = true;
    if (!Classic()) {
        levelId = level;
    } else {
        // In classic mode the level argument is ignored. A TempLevel past the last config row is
        // held at that row: with 100 rows, 120 becomes 100.
        levelId = GameUIMgr::I().TempLevel;
        int rows = ConfigHelper::LevelCount();
        if (rows > 0 && levelId > rows) levelId = rows;
        // Counts this start before the build begins, so that CreateLevel finds the new count when
        // it eases the dealing.
        AddFailLevel();
    }
    GameFrame::UpdateManager::Instance()->StartCoroutine(CreateLevel(Shared(), levelId, std::move(callBack)));
}

// Gives the blocks back to the pool, then blanks the grids in place so that no cell still refers
// to a returned block. The grids keep their old size until CreateLevel makes new ones.
void LevelMgr::ClearLevelData() {
    BlockItemPoolMgr::I().UnspawnBlockItems(BlockItems);
    BlockItems.clear();
    for (auto& layer : BlocksArr)
        for (auto& column : layer) std::fill(column.begin(), column.end(), nullptr);
    for (auto& layer : BlockDataModel)
        for (auto& column : layer) std::fill(column.begin(), column.end(), 0);
}

engine::Routine LevelMgr::CreateLevel(std::shared_ptr<LevelMgr> self, int level, engine::Action<bool> callBack) {
    // The flag object lives in the coroutine frame, so it is also destroyed, and IsCreatingMap
    // cleared, when the routine is dropped at one of its waits.
    CreatingFlag flag{self};
    // A refused build frees the builder before its caller hears of it, so the caller may retry.
    auto refuse = [&self, &callBack] {
        ++self->buildsAborted;
        self->IsCreatingMap = false;
        if (callBack) callBack(false);
    };
    self->InitGameSetting();
    // A board still in play is abandoned: its round, routines and animations end here.
    GameStateCtr::I().CancelRound();
    // The clearing comes after CancelRound, so the round ends before its blocks return to the
    // pool. It also comes before the checks, so a refused build leaves no old board behind.
    self->ClearLevelData();
    // g++ 12: the awaited value lives in a local, never in a temporary across the suspension.
    engine::WaitUntil loaded{[self] { return self->LoadComplete; }};
    co_await loaded;
    // The window is looked up after the wait, since it may have opened or closed while the level
    // file was loading.
    auto ui = self->GameUI();
    if (!ui) {
        CLog::Error("创建关卡时关卡UI未创建");
        refuse();
        co_return;
    }
    self->mGameBlockFiller = MakeBlockFillStrategy(level);
    // A level failed before gets its eased dealing on this new board too, however it was started.
    if (Classic()) {
        if (auto it = self->DicFailLevelFixed.find(level); it != self->DicFailLevelFixed.end())
            self->mGameBlockFiller->CheckAndReduceDiff(it->second);
    }
    // The row links a level to its stack through modelID, so several levels can share one stack.
    // The first stack with a matching levelId wins.
    const LevelItemTypeAConfig* row = ConfigHelper::GetDefaultLevelConfig(level);
    self->mNowLevelModel = nullptr;
    if (row && self->LevelInfo) {
        for (const auto& stack : *self->LevelInfo) {
            if (stack && stack->levelId == row->modelID) {
                self->mNowLevelModel = stack;
                break;
            }
        }
    }
    if (!self->mNowLevelModel) {
        CLog::Error("关卡模型不存在:", level, row ? row->modelID : -1);
        refuse();
        co_return;
    }
    // row can be used here without a test: mNowLevelModel is set only inside the branch that found
    // a row. Passing this check also means that the layers are not null and that the blocks lie
    // inside their layers, which the code below relies on.
    if (auto problems = CheckStackForRow(*self->mNowLevelModel, row->SkinArrNum); !problems.empty()) {
        for (const auto& p : problems)
            CLog::Error("关卡模型出错,不能创建:", self->mNowLevelModel->levelId, p);
        refuse();
        co_return;
    }
    self->mLayerModels = self->mNowLevelModel->layerModels;
    // This copies the list of pointers, so the sort further down leaves the order in LevelInfo
    // untouched while the models stay shared.
    self->mBlockModels = self->mNowLevelModel->blockModels;
    auto& layers = self->mLayerModels;
    // The grid is the smallest rectangle that holds all layer ranges. Layers spanning columns 1 to
    // 6 and 2 to 8 give allStartX 1, allEndX 8 and a MapWidth of 8, as both ends count.
    int allEndX = -1000000, allEndY = -1000000;
    self->allStartX = 1000000;
    self->allStartY = 1000000;
    for (const auto& l : layers) {
        self->allStartX = std::min(self->allStartX, l->StartX);
        self->allStartY = std::min(self->allStartY, l->StartY);
        allEndX = std::max(allEndX, l->EndX);
        allEndY = std::max(allEndY, l->EndY);
    }
    self->MapWidth = allEndX - self->allStartX + 1;
    self->MapHeight = allEndY - self->allStartY + 1;
    self->MapDepth = static_cast<int>(layers.size());
    int leftMin = 999, rightMax = -999, bottomMin = 999, topMax = -999;
    // Tries the offsets -1, 0 and 1 on each side and considers only layers that touch that side of
    // the rectangle. The result is the smallest offset on the start sides and the largest on the
    // end sides.
    for (int i = 0; i < 3; ++i) {
        const int v = i - 1;
        auto first = [&](auto pred) -> const LayerModel* {
            for (const auto& l : layers) {
                if (pred(*l)) return l.get();
            }
            return nullptr;
        };
        if (auto l =
                first([&](const LayerModel& m) { return m.StartX == self->allStartX && m.offsetx == v; }))
            leftMin = std::min(leftMin, l->offsetx);
        if (auto l = first([&](const LayerModel& m) { return m.EndX == allEndX && m.offsetx == v; }))
            rightMax = std::max(rightMax, l->offsetx);
        if (auto l =
                first([&](const LayerModel& m) { return m.StartY == self->allStartY && m.offsety == v; }))
            bottomMin = std::min(bottomMin, l->offsety);
        if (auto l = first([&](const LayerModel& m) { return m.EndY == allEndY && m.offsety == v; }))
            topMax = std::max(topMax, l->offsety);
    }
    auto& s = GameSettingMgr::I();
    // Recentres the board for shifted layers. If the layers at both edges have offset 0, nothing
    // moves; if the left edge has 0 and the right edge has 1, the parent moves by -0.25 of BlockL.
    self->XOffset = -static_cast<float>(leftMin + rightMax) * 0.25f * s.BlockL();
    self->Yoffset = -static_cast<float>(bottomMin + topMax) * 0.25f * s.BlockW();
    CLog::Log("关卡宽:", self->MapWidth, " ,关卡高: ", self->MapHeight, ",父节点应偏移:【", self->XOffset,
              ",", self->Yoffset, "】");
    // Orders by layer, then column, then descending row. CreateBlock uses the position in this
    // order as the sibling index, so blocks of higher layers get higher indexes.
    std::stable_sort(self->mBlockModels.begin(), self->mBlockModels.end(), [](const auto& a, const auto& b) {
        if (a->layer != b->layer) return a->layer < b->layer;
        if (a->x != b->x) return a->x < b->x;
        return a->y > b->y;
    });
    self->BlocksArr = MakeGrid3<engine::Ref<Block>>(self->MapDepth, self->MapWidth, self->MapHeight);
    // In this grid 0 marks an empty cell, and CreateBlock writes -1 where it places a block.
    self->BlockDataModel = MakeGrid3<int>(self->MapDepth, self->MapWidth, self->MapHeight, 0);
    ui->SetContainnerParentOffset(Vector3(self->XOffset, self->Yoffset, 0));
    // Needs the new MapDepth. It parks the layers away from the centre before blocks are spawned,
    // which can take several frames.
    self->SetLayerNodeOriginalPos();
    engine::Routine create = CreateBlock(self, self->mBlockModels);
    co_await std::move(create);
    // CreateBlock stops early when the pool gives no item, and the shortfall shows up here as
    // fewer items than models.
    if (static_cast<int>(self->BlockItems.size()) != static_cast<int>(self->mBlockModels.size())) {
        CLog::Error("创建关卡时方块未全部创建");
        refuse();
        co_return;
    }
    // Links can be made only now, because a block's covers sit in the layer above and all cells
    // must be filled first.
    self->TraverseBlockLayerBind();
    self->mGameBlockFiller->SetBlocks(self->BlocksArr);
    self->mGameBlockFiller->FillAllBlock();
    float xr = s.XMaxGridNum() / static_cast<float>(self->MapWidth);
    float yr = s.YMaxGridNum() / static_cast<float>(self->MapHeight);
    // The board is shrunk to fit but not enlarged. With room for 6 by 6, a map 8 wide and 6 high
    // gets min(0.75, 1) = 0.75, while a 3 by 3 map gives 2 and stays at 1.
    self->mapScale = (xr < 1 || yr < 1) ? std::min(xr, yr) : 1.0f;
    ui->SetLevelMapAdapter(self->mapScale);
    GameStateCtr::I().InitGamePlayStateSetting();
    ui->Refresh();
    GameStateCtr::I().ChangeGameState(GameState::Play);
    if (Classic()) {
        CLog::LogByColor(Color::yellow(), "-------------> 检测引导");
        GuideCtr::I().CheckGuide(GuideTriggerValueType::LevelToGuide);
        // While the loading window is open, its progress hook is called and the guide is not
        // started from here.
        if (BrovWindows::IsOpen("Brov3D_LoadUI")) {
            GameHooks::loadUIFillFullProgress(0.3f);
        } else {
            GuideCtr::I().StartGuide();
        }
    }
    self->StartGameTimer();
    // The caller hears of success before the layers fly in. IsCreatingMap is still set at this
    // point, so a CreateMap call made inside the callback is ignored.
    if (callBack) callBack(true);
    engine::Routine fly = FlyRoutine(self);
    co_await std::move(fly);
    ++self->buildsCompleted;
}

// Spawns the blocks in the given order and enters each in both grids. Static, with self and the
// list taken by value, so both stay alive in the coroutine frame across its waits.
engine::Routine LevelMgr::CreateBlock(std::shared_ptr<LevelMgr> self,
                                      std::vector<std::shared_ptr<BlockModel>> blocks) {
    for (size_t i = 0; i < blocks.size(); ++i) {
        const auto model = blocks[i];
        if (!model) continue;
        // Spreads the work over frames: the routine pauses before the 100th block, the 200th and
        // so on, so large boards do not spawn in one frame.
        if ((i + 1) % 100 == 0) co_await engine::WaitForEndOfFrame{};
        auto layer = self->mLayerModels[static_cast<size_t>(model->layer - 1)];
        auto item = BlockItemPoolMgr::I().SpawnBlockItem(model->layer);
        if (!item) co_return;
        self->BlockItems.push_back(item);
        auto block = item->GetBlock();
        if (block->mNode_Parent) block->mNode_Parent->SetSiblingIndex(static_cast<int>(i));
        block->MyBlockModel = model;
        block->MyLayerModel = layer;
        block->SetBlockPos(self->allStartX, self->allStartY, self->MapWidth, self->MapHeight);
        const size_t l = static_cast<size_t>(model->layer - 1);
        // Columns and rows are counted from the corner of the rectangle: with allStartX 1, a block
        // at x 3 goes to column 2. Validate has kept x and y inside the layer's range, so the
        // index fits the grid.
        const size_t c = static_cast<size_t>(model->x - self->allStartX);
        const size_t r = static_cast<size_t>(model->y - self->allStartY);
        self->BlocksArr[l][c][r] = block;
        self->BlockDataModel[l][c][r] = -1;
    }
}

// Gives each block the blocks that cover it, looking only at the layer directly above. The walk
// starts at the second layer from the top, since nothing lies over the top one.
void LevelMgr::TraverseBlockLayerBind() {
    for (int k = MapDepth - 2; k >= 0; --k) {
        const auto& lower = *mLayerModels[static_cast<size_t>(k)];
        const auto& upper = *mLayerModels[static_cast<size_t>(k + 1)];
        const int dx = upper.offsetx - lower.offsetx;
        const int dy = upper.offsety - lower.offsety;
        for (int c = 0; c < MapWidth; ++c) {
            for (int r = 0; r < MapHeight; ++r) {
                if (BlockDataModel[static_cast<size_t>(k)][static_cast<size_t>(c)][static_cast<size_t>(r)] ==
                    0)
                    continue;
                std::vector<engine::Ref<Block>> covers;
                // The shift between the two layers decides how many cells above are looked at. No
                // shift gives the same cell; dx 1 with dy 0 gives columns c and c-1; dx -1 gives c
                // and c+1; a shift on both axes gives four cells.
                for (int s = 0; s <= std::abs(dx); ++s) {
                    for (int t = 0; t <= std::abs(dy); ++t) {
                        const int cc = c - s * dx;
                        const int rr = r - t * dy;
                        if (cc < 0 || cc >= MapWidth || rr < 0 || rr >= MapHeight) continue;
                        const auto& up = BlocksArr[static_cast<size_t>(k + 1)][static_cast<size_t>(cc)]
                                                  [static_cast<size_t>(rr)];
                        if (up) covers.push_back(up);
                    }
                }
                // This is called even when covers is empty, so a block below the top layer with
                // nothing over it is bound to an empty list.
                BlocksArr[static_cast<size_t>(k)][static_cast<size_t>(c)][static_cast<size_t>(r)]
                    ->AddBindBlock(covers);
            }
        }
    }
}

std::pair<LevelMgr::BlocksByType, LevelMgr::BlocksByType> LevelMgr::GetMapCanOrNotClickBlocks() const {
    BlocksByType can, cannot;
    for (const auto& layer : BlocksArr)
        for (const auto& column : layer)
            for (const auto& b : column) {
                // Empty cells, eliminated blocks and blocks already clicked are left out of both
                // groups.
                if (!b || b->IsEliminate() || b->IsClicked) continue;
                (b->IsCanBeSelected() ? can : cannot)[b->TypeIndex].push_back(b);
            }
    return {can, cannot};
}

// Looks at columns 2 to 4 of row 1 in the top layer. The result has three entries, null where a
// cell is empty or outside the map, or none at all when there is no board.
std::vector<engine::Ref<engine::GameObject>> LevelMgr::GetGuideBlock() const {
    std::vector<engine::Ref<engine::GameObject>> out;
    if (MapDepth < 1 || BlocksArr.empty()) return out;
    const auto& top = BlocksArr[static_cast<size_t>(MapDepth - 1)];
    for (int c = 2; c <= 4; ++c) {
        engine::Ref<engine::GameObject> go;
        if (c < MapWidth && MapHeight > 1 && top[static_cast<size_t>(c)][1])
            go = top[static_cast<size_t>(c)][1]->gameObject();
        out.push_back(go);
    }
    return out;
}

// Replays the current board: the same blocks are dealt again, nothing is spawned. It counts as
// another start of the level, and the timer restarts along with the fly-in.
void LevelMgr::RefreshLevelData() {
    if (!mGameBlockFiller || BlockItems.empty()) return;
    AddFailLevel();
    SetLayerNodeOriginalPos();
    GameStateCtr::I().CancelRound();
    mGameBlockFiller->ReFillAllBlock();
    GameFrame::UpdateManager::Instance()->StartCoroutine(DoLayerFly());
    StartGameTimer();
}

// Re-deals during a round: unlike RefreshLevelData, it neither counts a start, nor cancels the
// round, nor resets the timer.
void LevelMgr::RefreshLevelBlockData(const std::vector<engine::Ref<Block>>& keep) {
    if (!mGameBlockFiller) return;
    SetLayerNodeOriginalPos();
    mGameBlockFiller->FillSameBlock(keep);
    GameFrame::UpdateManager::Instance()->StartCoroutine(DoLayerFly());
}

// Ends the round first, then returns the blocks. With BlockItems empty, RefreshLevelData and
// ChangeSkin do nothing until another board is built.
void LevelMgr::PassAndUnSpawnItems() {
    GameStateCtr::I().CancelRound();
    for (auto& item : BlockItems) BlockItemPoolMgr::I().UnSpawnBlockItem(item);
    BlockItems.clear();
}

void LevelMgr::ChangeSkin() {
    if (!BlockItems.empty() && mGameBlockFiller) mGameBlockFiller->ChangeSkin();
}

// Counts starts of the same level in a row, not losses. The first start of level 7 stores 1
// without easing the current filler; the next makes it 2 and passes 2 to CheckAndReduceDiff.
// Starting another level clears the map, so it holds one level at most.
void LevelMgr::AddFailLevel() {
    if (auto it = DicFailLevelFixed.find(levelId); it != DicFailLevelFixed.end()) {
        ++it->second;
        if (mGameBlockFiller) mGameBlockFiller->CheckAndReduceDiff(it->second);
    } else {
        DicFailLevelFixed.clear();
        DicFailLevelFixed[levelId] = 1;
    }
}

void LevelMgr::StartGameTimer() {
    if (QuickModeMgr::I().IsQuickMode) {
        QuickModeMgr::I().ResetQuickModeTimer();
    } else if (GameBattleMgr::I().IsBattleMode) {
    } else {
        GameStarCtr::I().SetLevelTimes(levelId);
        GameStarCtr::I().ResetLevelStar();
    }
}

void LevelMgr::InitGameSetting() {
    if (InitSetting) return;
    InitSetting = true;
    GameStateCtr::I().CreateAndEnterGameState();
    InitGameMapRect();
}

// Takes the grid limits from the window's map area. CreateLevel divides them by the map size to
// get mapScale, so this must run before that.
void LevelMgr::InitGameMapRect() {
    auto ui = GameUI();
    if (!ui) return;
    auto [w, h] = ui->GetMapRect();
    GameSettingMgr::I().SetXMaxGridNum(static_cast<float>(w));
    GameSettingMgr::I().SetYMaxGridNum(static_cast<float>(h));
    CLog::LogByColor(Color::green(), "地图宽高:", w, " ,", h);
}

// Parks each layer 2000 units from the centre, ready for FlyRoutine to bring it to zero. Used
// after MapDepth is set, as it covers layers 1 to MapDepth.
void LevelMgr::SetLayerNodeOriginalPos() {
    auto ui = GameUI();
    if (!ui) return;
    for (int L = 1; L <= MapDepth; ++L) {
        auto node = ui->GetLayerTransform(L);
        if (!node) continue;
        // Stops a fly-in that is still running; its tween would otherwise go on moving the node
        // away from the position set below.
        engine::Tween::KillTweensOf(node);
        // The side repeats every four layers: layers 1 and 5 start at y 2000, 2 at y -2000, 3 at x
        // -2000 and 4 at x 2000.
        switch (L % 4) {
            case 1:
                node->SetLocalPosition(Vector3(0, 2000, 0));
                break;
            case 2:
                node->SetLocalPosition(Vector3(0, -2000, 0));
                break;
            case 3:
                node->SetLocalPosition(Vector3(-2000, 0, 0));
                break;
            default:
                node->SetLocalPosition(Vector3(2000, 0, 0));
                break;
        }
    }
}

engine::Routine LevelMgr::DoLayerFly() {
    return FlyRoutine(Shared());
}

engine::Routine LevelMgr::FlyRoutine(std::shared_ptr<LevelMgr> self) {
    auto ui = self->GameUI();
    if (!ui) co_return;
    ui->DisableAllBtn(true);
    // Each layer starts 0.2 s before the one below it ends: 0.3 s per layer in all.
    for (int L = 1; L <= self->MapDepth; ++L) {
        auto node = ui->GetLayerTransform(L);
        if (!node) continue;
        engine::Tween::LocalMove(node, Vector3::zero(), 0.5f)
            .SetEase(engine::Ease::OutSine)
            .SetDelay(0.3f * static_cast<float>(L - 1));
    }
    co_await engine::WaitForSeconds{0.1f};
    // The window is looked up again after each wait, since it may have closed meanwhile. Locking a
    // second time catches buttons that were enabled since the start.
    if (auto again = self->GameUI()) again->DisableAllBtn(true);
    co_await engine::WaitForSeconds{(0.5f - 0.2f) * static_cast<float>(self->MapDepth)};
    if (auto again = self->GameUI()) again->DisableAllBtn(false);
}

}  // namespace Proj_Brov3D
