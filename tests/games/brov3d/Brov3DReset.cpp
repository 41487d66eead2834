// ResetBrov3D: the game's controllers and hooks first, then the framework's and services' tables.
#include "framework/kernel/hook/Hook.h"
#include "tests/games/brov3d/Brov3DReset.h"
#include "tests/games/brov3d/FlowRecord.h"

#include <exception>

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/ProcedureManager.h"
#include "games/brov3d/root/Procedures.h"

#include "framework/kernel/config/ConfigRead.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/audio/AudioManager.h"
#include "games/brov3d/board/BlockItemPoolMgr.h"
#include "games/brov3d/board/GameAIMgr.h"
#include "games/brov3d/board/GameBattleMgr.h"
#include "games/brov3d/board/GameSettingMgr.h"
#include "games/brov3d/board/GameStarCtr.h"
#include "games/brov3d/board/GameStateCtr.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/GuideCtr.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/board/PropsMgr.h"
#include "games/brov3d/board/QuickModeMgr.h"
#include "games/brov3d/game/ADCtr.h"
#include "games/brov3d/game/AchievementMgr.h"
#include "games/brov3d/game/ChapterAndLevelCtr.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/GameChannelCtr.h"
#include "games/brov3d/game/GameHooks.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/game/ResCtr.h"
#include "games/brov3d/game/SkinMgr.h"
#include "games/brov3d/game/TimeUtilities.h"
#include "games/brov3d/root/MineGameMain.h"
#include "games/brov3d/ui/GameActivityMgr.h"
#include "games/brov3d/ui/GameStoreMgr.h"
#include "sdk/services/AdsManager.h"
#include "sdk/services/ReportManager.h"
#include "sdk/widgets/VideoBtnManager.h"

namespace Proj_Brov3D::testing {

// Works from the game outwards: its singletons, its entry flag and hooks, then the tables of the
// framework and services, and the recorder at the end. A new singleton of the game that keeps
// state needs its own line here, or that state carries over into the next test.
void ResetBrov3D() {
    ConfigMgr::ResetForTests();
    GameSettingMgr::ResetInstance();
    GameStateCtr::ResetInstance();
    ResCtr::ResetInstance();
    PlayerDataCtr::ResetInstance();
    GameUIMgr::ResetInstance();
    PropsMgr::ResetInstance();
    BlockItemPoolMgr::ResetInstance();
    MyPoolManager::ResetInstance();
    GuideCtr::ResetInstance();
    ADCtr::ResetInstance();
    SkinMgr::ResetInstance();
    LevelMgr::ResetInstance();
    GameChannelCtr::ResetInstance();
    ChapterAndLevelCtr::ResetInstance();
    GameCombo::ResetInstance();
    GameStoreMgr::ResetInstance();
    GameActivityMgr::ResetInstance();
    GameBattleMgr::ResetInstance();
    GameStarCtr::ResetInstance();
    QuickModeMgr::ResetInstance();
    TimeUtilities::ResetInstance();
    GameAIMgr::ResetInstance();
    AchievementMgr::ResetInstance();
    // A static flag that belongs to no instance, so resetting the singletons does not touch it.
    MineGameMain::EnterGame = false;
    // Removes hooks by owner name. The string has to equal the owner under which the game
    // registers them.
    GameFrame::HookRegistry::ClearOwner("Proj_Brov3D");
    GameFrame::DataManagerPool::ResetForTests();
    GameFrame::ConfigRead::ResetForTests();
    GameFrame::VideoBtnManager::ResetForTests();
    GameFrame::AudioManager::ResetForTests();
    GameFrame::UIModule::ResetForTests();
    GameFrame::AdsManager::ResetForTests();
    PLXSDK::ReportManager::ResetForTests();
    // Stays last: it sets the listeners on GameUIMgr and ADCtr, both of which are reset above, and
    // starts with an empty record.
    InstallFlowRecord();
}

// Safe to poll while the game is still starting: a missing procedure module, no registered
// procedure and a different current procedure all give false.
bool InBrovMainProcedure() {
    auto pm = GameFrame::GameFrameEntry::HaveModule<GameFrame::ProcedureManager>();
    if (!pm) return false;
    try {
        // The cast gives null for a null pointer or a procedure of another type, and accepts types
        // derived from ProcedureStarGame.
        return dynamic_cast<Procedure::ProcedureStarGame*>(pm->CurrentProcedure()) != nullptr;
    } catch (const std::exception&) {
        return false;  // no procedure registered yet
    }
}

}  // namespace Proj_Brov3D::testing
