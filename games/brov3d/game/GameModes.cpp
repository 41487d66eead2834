/*
 * Runs the quick mode's countdown and coins, and feeds both modes their maps. Each mode owns a
 * queue of level ids; NextMap takes the front one and has LevelMgr build it.
 */
#include "games/brov3d/game/GameModes.h"

#include "engine/signal/Action.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/game/ConfigMgr.h"

namespace Proj_Brov3D {

// The countdown stops itself at zero: with 0.01 s left and a 0.02 s frame, TimeLeft becomes 0, not
// -0.01, and the timer is paused.
void QuickModeMgr::Updata(float elapseSeconds, float) {
    if (!IsQuickMode || TimerPaused) return;
    TimeLeft -= elapseSeconds;
    if (TimeLeft <= 0) {
        TimeLeft = 0;
        TimerPaused = true;
    }
}

// Leaves the clock full but paused; StartQucikModeTimer has to follow before time runs.
void QuickModeMgr::ResetQuickModeTimer() {
    TimeLeft = QuickModeTime;
    TimerPaused = true;
}

void QuickModeMgr::AddEliminateReward() {
    if (IsQuickMode) QuickModeCoins += CoinsPerTriple;
}

bool QuickModeMgr::NextMap() {
    if (LevelQueue.empty()) return false;
    int level = LevelQueue.front();
    LevelQueue.pop_front();
    LevelMgr::I().CreateMap(engine::Action<>(), level);
    return true;
}

void GameBattleMgr::OnInit() {
    PerComboReward = ConfigMgr::Instance().settingConfig.BattlePerComboReward;
    ComboRewardMax = ConfigMgr::Instance().settingConfig.BattleComboRewardMax;
}

bool GameBattleMgr::NextMap() {
    if (LevelQueue.empty()) return false;
    int level = LevelQueue.front();
    LevelQueue.pop_front();
    LevelMgr::I().CreateMap(engine::Action<>(), level);
    return true;
}

}  // namespace Proj_Brov3D
