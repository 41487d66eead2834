/*
 * Copies three values from the settings row over the header's defaults, turning the two times from
 * thousandths into seconds: 1500 becomes 1.5.
 */
#include "games/brov3d/board/GameSettingMgr.h"

#include "games/brov3d/game/ConfigMgr.h"

namespace Proj_Brov3D {

void GameSettingMgr::InitGameSetting() {
    const SettingConfig& row = ConfigMgr::Instance().settingConfig;
    mMinComboNum = row.ComboNum;
    mComboInterval = static_cast<float>(row.ComboTimer) / 1000.0f;
    mBattleReadyCountDown = static_cast<float>(row.BattleReadyCountDown) / 1000.0f;
    (void)mStepAsideTime;
}

}  // namespace Proj_Brov3D
