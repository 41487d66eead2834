/*
 * Fills in the steps that the shared game root leaves to the game. One turns on the analytics
 * reports; the other registers the controllers with the logic module, then sets up the video
 * buttons and the channel data.
 */
#include "games/dwpuzzle/MineGameMain.h"

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MineGameLogicModule.h"
#include "games/dwpuzzle/AnalyticsBridge.h"
#include "games/dwpuzzle/ChallengeLevelControl.h"
#include "games/dwpuzzle/ConfigMgr.h"
#include "games/dwpuzzle/GuideControl.h"
#include "games/dwpuzzle/LevelControl.h"
#include "games/dwpuzzle/ProcessControl.h"
#include "games/dwpuzzle/SkinControl.h"
#include "games/dwpuzzle/UtilityHelper.h"
#include "sdk/widgets/VideoBtnManager.h"

namespace DwPuzzle {

using GameFrame::GameFrameEntry;

void MineGameMain::MnieGameProjectSetting() { AnalyticsBridge::UseAllReports(); }

// A new controller has to be added to this list for the logic module to know it.
void MineGameMain::RegisterLogicCtr() {
    auto logic = GameFrameEntry::GetModule<GameFrame::MineGameLogicModule>();
    logic->RegisterLogicCtr(LevelControl::Shared());
    logic->RegisterLogicCtr(SkinControl::Shared());
    logic->RegisterLogicCtr(SkinUIControl::Shared());
    logic->RegisterLogicCtr(GuideControl::Shared());
    logic->RegisterLogicCtr(ProcessControl::Shared());
    logic->RegisterLogicCtr(ChallengeLevelUIControl::Shared());
    logic->RegisterLogicCtr(ChallengeLevelControl::Shared());
    auto videoTable = std::make_shared<GameFrame::VideoBtnManager::Table>();
    // The table is filled before it is handed to VideoBtnManager, so the manager is not given an
    // empty one.
    UtilityHelper::InitVideoBtnData(*videoTable);
    GameFrame::VideoBtnManager::SetVideoBtnData(videoTable);
    // Comes last, when ProcessControl is registered and the video-button table is in place.
    ProcessControl::I().InitChannelData();
}

}  // namespace DwPuzzle

REFLECT_DEFINE(::DwPuzzle::MineGameMain)
