/*
 * Starts the tile puzzle on top of the shared game root. Component types are registered before the
 * base Awake runs; the other overrides supply the loading windows, the feature controllers and the
 * focus reports when the shared sequence calls for them. The controllers are handed to the logic
 * module as shared instances, and the focus report later reads two of them, for the level and the
 * star count. It asks HasInstance first, since focus can change at a time when they are not made
 * yet.
 */
#include "games/brov3d/root/MineGameMain.h"

#include <string>
#include <vector>

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MineGameLogicModule.h"
#include "framework/kernel/core/ProcedureManager.h"
#include "framework/ui/BaseUI.h"
#include "games/brov3d/board/BlockItemPoolMgr.h"
#include "games/brov3d/board/GameAIMgr.h"
#include "games/brov3d/board/GameModes.h"
#include "games/brov3d/board/GameSettingMgr.h"
#include "games/brov3d/board/GameStarCtr.h"
#include "games/brov3d/board/GameStateCtr.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/GuideCtr.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/board/PropsMgr.h"
#include "games/brov3d/game/ADCtr.h"
#include "games/brov3d/game/AchievementMgr.h"
#include "games/brov3d/game/BrovWindows.h"
#include "games/brov3d/game/ChapterAndLevelCtr.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/GameChannelCtr.h"
#include "games/brov3d/game/GameComponents.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/game/ResCtr.h"
#include "games/brov3d/game/SkinMgr.h"
#include "games/brov3d/game/TimeUtilities.h"
#include "games/brov3d/root/Procedures.h"
#include "games/brov3d/ui/GameActivityMgr.h"
#include "games/brov3d/ui/GameStoreMgr.h"
#include "sdk/services/JsonProperties.h"
#include "sdk/services/ReportManager.h"

namespace Proj_Brov3D {

using GameFrame::GameFrameEntry;

void MineGameMain::Awake() {
    // Registration comes first, so that whatever the base Awake sets going finds the component
    // types known.
    RegisterGameComponents();
    SdkConfigGameRoot::Awake();
}

engine::Routine MineGameMain::OpenLoadingUI(std::function<void()> loadOver) {
    // The curtain is switched off before the puzzle's own windows open. Each window is awaited
    // only if Open returned one, so a window that does not open is skipped and loadOver is still
    // called, after both waits.
    ShowLoadingCurtain(false);
    if (auto load = BrovWindows::Open("Brov3D_LoadUI", {engine::Box(LoadAndStart::LoadToStart)}))
        co_await load->AwaitRoutine();
    if (auto mask = BrovWindows::Open("PadMaskUI")) co_await mask->AwaitRoutine();
    if (loadOver) loadOver();
}

void MineGameMain::MnieGameProjectSetting() { UseAllReports(); }

void MineGameMain::RegisterLogicCtr() {
    auto logic = GameFrameEntry::GetModule<GameFrame::MineGameLogicModule>();
    logic->RegisterLogicCtr(GameSettingMgr::Shared());
    logic->RegisterLogicCtr(GameStateCtr::Shared());
    logic->RegisterLogicCtr(ResCtr::Shared());
    logic->RegisterLogicCtr(PlayerDataCtr::Shared());
    logic->RegisterLogicCtr(GameUIMgr::Shared());
    logic->RegisterLogicCtr(PropsMgr::Shared());
    logic->RegisterLogicCtr(BlockItemPoolMgr::Shared());
    logic->RegisterLogicCtr(GuideCtr::Shared());
    logic->RegisterLogicCtr(ADCtr::Shared());
    logic->RegisterLogicCtr(SkinMgr::Shared());
    logic->RegisterLogicCtr(LevelMgr::Shared());
    logic->RegisterLogicCtr(GameChannelCtr::Shared());
    logic->RegisterLogicCtr(ChapterAndLevelCtr::Shared());
    logic->RegisterLogicCtr(GameCombo::Shared());
    logic->RegisterLogicCtr(GameStoreMgr::Shared());
    // The activity controller stands before the battle controller, the same order in which
    // TimeUtilities describes its new-day subscribers; keep the two in this order.
    logic->RegisterLogicCtr(GameActivityMgr::Shared());
    logic->RegisterLogicCtr(GameBattleMgr::Shared());
    logic->RegisterLogicCtr(GameStarCtr::Shared());
    logic->RegisterLogicCtr(QuickModeMgr::Shared());
    logic->RegisterLogicCtr(TimeUtilities::Shared());
    logic->RegisterLogicCtr(GameAIMgr::Shared());
    logic->RegisterLogicCtr(AchievementMgr::Shared());
}

void MineGameMain::ReportFocus(bool hasFocus) {
    auto reports = PLXSDK::ReportManager::Instance();
    if (!reports) return;
    // Without the controller the figure is 0, and I() is not called. A pause on level 12 with 30
    // stars sends 12 and 30, and so does the next continue if neither has changed meanwhile.
    const int level = PlayerDataCtr::HasInstance() ? PlayerDataCtr::I().LevelId() : 0;
    const int stars = GameStarCtr::HasInstance() ? GameStarCtr::I().LevelStarCount : 0;
    using namespace PLXSDK::NewReport::JsonProperties;
    if (hasFocus) {
        auto record = std::make_shared<game_continue>();
        record->mode_level = level;
        record->mode_level_score = stars;
        reports->NewReportGameContinue(record);
    } else {
        auto record = std::make_shared<game_pause>();
        record->mode_level = level;
        record->mode_level_score = stars;
        reports->NewReportGamePause(record);
    }
}

}  // namespace Proj_Brov3D

REFLECT_DEFINE(::Proj_Brov3D::MineGameMain)
