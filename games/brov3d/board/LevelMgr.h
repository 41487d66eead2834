#pragma once
// LevelMgr: the board controller. It reads the level file at start-up and turns a level's stack
// into a board: a grid of blocks from the pool, placed, linked to their covers, dealt and scaled
// to fit, then flown in layer by layer. It also replays, re-deals, clears and re-skins boards.
//
//   LevelMgr::I().CreateMap(engine::Action<bool>(), -1);   // the classic level being played
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/signal/Action.h"
#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"
#include "games/brov3d/board/BoardGrid.h"
#include "games/brov3d/board/LevelModels.h"

namespace Proj_Brov3D {

class Block;
class BlockItem;
class Brov3D_GameUI;
class IBlockFillStrategy;

class LevelMgr : public GameFrame::ControlBase<LevelMgr>, public GameFrame::IControl {
public:
    // Types in the order their first block comes in the grid walk (layer, column, row), so that
    // "the first type" of a tie is the one met first on the board.
    using BlocksByType = tsl::ordered_map<int, std::vector<engine::Ref<Block>>>;

    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override { ReadLevelConfig(); }
    void Updata(float, float) override {}
    void OnDispose() override;

    void ReadLevelConfig();
    void InitConfig() { ReadLevelConfig(); }
    // Reads level file text; a text that does not parse leaves an empty level list. Stacks that
    // break the file's rules are logged here and refused when a level asks for them.
    void LoadLevelText(const std::string& text);
    // Builds the board of `level` (-1: the classic level being played). `callBack` always runs
    // once: true when the board is in play, false when the build was ignored (one is already
    // being built) or refused (no window, a missing or broken level), so a caller that locked
    // its buttons can unlock them.
    void CreateMap(engine::Action<bool> callBack, int level);
    // Selectable first, then covered, by type; blocks still on the board only, in grid order.
    std::pair<BlocksByType, BlocksByType> GetMapCanOrNotClickBlocks() const;
    std::vector<engine::Ref<engine::GameObject>> GetGuideBlock() const;
    std::shared_ptr<Brov3D_GameUI> GameUI() const;

    void RefreshLevelData();
    void RefreshLevelBlockData(const std::vector<engine::Ref<Block>>& keep);
    void PassAndUnSpawnItems();
    void ChangeSkin();
    void AddFailLevel();
    void ResetFaileLevel() { DicFailLevelFixed.clear(); }
    void StartGameTimer();
    void InitGameSetting();
    void SetLayerNodeOriginalPos();
    engine::Routine DoLayerFly();
    void RegisterAndCancleEvent(bool) {}
    void TraverseBlockLayerBind();
    // Why the stack can not be built for a level row (empty when it can).
    static std::vector<std::string> CheckStackForRow(const LevelModel& stack, int groupCount);

    std::string LevelDataPath = "Data/";
    std::optional<std::vector<std::shared_ptr<LevelModel>>> LevelInfo;
    std::shared_ptr<LevelModel> mNowLevelModel;
    std::vector<std::shared_ptr<BlockModel>> mBlockModels;
    std::vector<std::shared_ptr<LayerModel>> mLayerModels;
    int MapWidth = 0;
    int MapHeight = 0;
    int MapDepth = 0;
    std::shared_ptr<IBlockFillStrategy> mGameBlockFiller;
    float XOffset = 0;
    float Yoffset = 0;
    int allStartX = 0;
    int allStartY = 0;
    bool InitSetting = false;
    bool LoadComplete = false;
    BlockGrid BlocksArr;
    std::vector<engine::Ref<BlockItem>> BlockItems;
    float mapScale = 1;
    std::map<int, int> DicFailLevelFixed;
    bool IsCreatingMap = false;
    int levelId = 1;
    Grid3<int> BlockDataModel;
    // Builds that ran to the end, and builds refused (bad stack, no window, no row).
    int buildsCompleted = 0;
    int buildsAborted = 0;

private:
    static engine::Routine CreateLevel(std::shared_ptr<LevelMgr> self, int level, engine::Action<bool> callBack);
    static engine::Routine CreateBlock(std::shared_ptr<LevelMgr> self,
                                       std::vector<std::shared_ptr<BlockModel>> blocks);
    static engine::Routine FlyRoutine(std::shared_ptr<LevelMgr> self);
    void ClearLevelData();
    void InitGameMapRect();
    bool activeUpdate_ = false;
};

}  // namespace Proj_Brov3D
