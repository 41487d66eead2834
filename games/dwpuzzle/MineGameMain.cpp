#include "games/dwpuzzle/MineGameMain.h"

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MineGameLogicModule.h"
#include "framework/kernel/core/ProcedureManager.h"
#include "games/dwpuzzle/AnalyticsBridge.h"
#include "games/dwpuzzle/ChallengeLevelControl.h"
#include "games/dwpuzzle/ConfigMgr.h"
#include "games/dwpuzzle/GuideControl.h"
#include "games/dwpuzzle/LevelControl.h"
#include "games/dwpuzzle/ProcessControl.h"
#include "games/dwpuzzle/Procedures.h"
#include "games/dwpuzzle/SkinControl.h"
#include "games/dwpuzzle/UtilityHelper.h"
#include "sdk/widgets/VideoBtnManager.h"

namespace DwPuzzle {

using GameFrame::GameFrameEntry;

void MineGameMain::MnieGameProjectSetting() { AnalyticsBridge::UseAllReports(); }

void MineGameMain::RegisterProcedure() {
    RegisterProcedures({std::make_shared<ProcedurePreLoad>(), std::make_shared<ProcedureStarGame>(),
                        std::make_shared<ProcedureExitGame>()});
}

void MineGameMain::AddOtherLangData(GameFrame::LangModule::LangTable& table) {
    for (const auto& [id, row] : ConfigMgr::Instance().dicLanguage) {
        if (!row) continue;
        auto it = table.find(row->id);
        if (it == table.end()) continue;
        it->second.ru = row->ru;
        it->second.sp = row->sp;
    }
}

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
    UtilityHelper::InitVideoBtnData(*videoTable);
    GameFrame::VideoBtnManager::SetVideoBtnData(videoTable);
    ProcessControl::I().InitChannelData();
}

void MineGameMain::StartFirstProcedure() {
    GameFrameEntry::GetModule<GameFrame::ProcedureManager>()->StartProcedure<ProcedurePreLoad>();
}

void MineGameMain::ReportStartMineGame() { AnalyticsBridge::StartMineGame(); }

void MineGameMain::CloseIapProcedure() { AnalyticsBridge::CloseIapProcedure(); }

}  // namespace DwPuzzle

REFLECT_DEFINE(::DwPuzzle::MineGameMain)
