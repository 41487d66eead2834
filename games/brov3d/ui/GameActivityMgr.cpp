/*
 * Keeps the daily quick-mode tickets and starts a quick-mode round. OnInit reads the daily maximum
 * from the settings before it subscribes to the new-day event, so a refill has a maximum to work
 * with. That event leads through GameEnterNewDay to the refill, which compares the day stamp
 * stored in the player's record with today's. Starting a round only checks that a ticket is left;
 * the count is not changed here.
 */
#include "games/brov3d/ui/GameActivityMgr.h"

#include "engine/cs/Format.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/log/CLog.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/QuickModeMgr.h"
#include "games/brov3d/game/BrovWindows.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/GameConstants.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/game/TimeUtilities.h"
#include "games/brov3d/ui/Brov3D_StartUI.h"

namespace Proj_Brov3D {

using GameFrame::CLog;

void GameActivityMgr::OnInit() {
    InitQuickModeConfig();
    auto& time = TimeUtilities::I();
    if (!time.IsInit) time.OnInit();
    // The callback captures nothing and looks the manager up when the event fires, so it does
    // nothing after OnDispose has cleared the instance.
    time.AddNewDayEvent(engine::Action<>([] {
        if (GameActivityMgr::HasInstance()) GameActivityMgr::I().GameEnterNewDay();
    }));
}

void GameActivityMgr::InitQuickModeConfig() {
    MaxQuicklyModeCount = ConfigMgr::Instance().settingConfig.MaxQuicklyModeCount;
    CLog::LogByColor(engine::Color::yellow(),
                     engine::cs::Format("快消模式次数{0},,{1}", MaxQuicklyModeCount, MaxQuicklyModeCount));
}

void GameActivityMgr::GameEnterNewDay() { ResetQuickModeTickets(); }

bool GameActivityMgr::ResetQuickModeTickets() {
    auto& player = PlayerDataCtr::I();
    const int64_t today = TimeUtilities::TodayStamp();
    if (today <= player.Model().LastQuickTicketDate) {
        CLog::LogByColor(engine::Color::yellow(), "快消模式次数:今日已刷新或时钟回拨,不再刷新");
        return false;
    }
    // Stamp and tickets are both set before the one Save, so they are written together.
    player.Model().LastQuickTicketDate = today;
    player.ResetQuicklyModeTickets(MaxQuicklyModeCount);
    player.Save();
    return true;
}

void GameActivityMgr::RefreshQuickModeData() { GameFrame::GlobalData::CheckNewDay(); }

void GameActivityMgr::PlayQuicklyEliminateMode() {
    const int tickets = PlayerDataCtr::I().QuicklyModeTicket();
    if (tickets < 1) {
        GameUIMgr::I().ShowTip(LangEnumBrov::UI_Activity_NoTicket);
        return;
    }
    CLog::LogByColor(engine::Color::green(), engine::cs::Format("游玩快消模式,剩余可玩次数{0}", tickets));
    if (auto start = BrovWindows::Shown<Brov3D_StartUI>()) start->DisableViewClick(true);
    QuickModeMgr::I().StartQuickMode();
}

}  // namespace Proj_Brov3D
