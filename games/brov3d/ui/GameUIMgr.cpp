/*
 * Decides what follows the end of a level and records the windows, tips and sounds asked for. A
 * pass pays coins, keeps the best stars and moves progress on. A fail offers one revive when a
 * video is ready and otherwise goes to the fail window; the offer stays used up until
 * ClearReviveOffer.
 */
#include "games/brov3d/ui/GameUIMgr.h"

#include <algorithm>

#include "engine/cs/Math.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/widgets/SDKExtension.h"
#include "framework/ui/UIModule.h"
#include "games/brov3d/board/GameStarCtr.h"
#include "games/brov3d/board/PropsMgr.h"
#include "games/brov3d/game/ADCtr.h"
#include "games/brov3d/game/GameModes.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/ui/Brov3D_GameUI.h"
#include "games/brov3d/ui/Brov3D_Windows.h"

namespace Proj_Brov3D {

using GameFrame::CLog;

// The payment grows by 3 coins for each step of the rounded value: level 1 gives 1.05, rounded to
// 1, so 15 coins; level 20 gives 2, so 18.
int GameUIMgr::LevelCoins(int level) {
    return static_cast<int>(engine::cs::Round(static_cast<double>(level) / 20.0 + 1.0)) * 3 + 12;
}

void GameUIMgr::GameOverOpenUI(int pass) {
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    if (pass != 0) {
        ++passCount;
        int level = TempLevel;
        ADCtr::I().ReportEvent("game_pass_" + std::to_string(level));
        int coins = LevelCoins(level);
        int stars = GameStarCtr::I().LevelStarCount;
        // A level not yet in the map reads as 0, so its first result is kept; later, fewer stars
        // never lower it.
        levelStars[level] = std::max(levelStars[level], stars);
        auto& player = PlayerDataCtr::I();
        // Replaying an old level leaves progress alone: passing level 3 with LevelId at 8 keeps 8,
        // passing level 8 makes it 9.
        if (level >= player.LevelId()) player.LevelId() = level + 1;
        TempLevel = level + 1;
        PropsMgr::I().UnlockProp();
        openedWindows.push_back("Brov3D_PassUI");
        // Adding the coins writes the record, level and unlocked props included.
        player.AddOrSubCoin(coins);
        return;
    }
    ++failCount;
    if (!reviveOffered) {
        // Marked as used before the video check, so a fail with no video ready also uses up the
        // offer and goes on to the fail window.
        reviveOffered = true;
        if (GameFrame::SDKExtension::IsOpen(GameFrame::SDKOpenFunction::VideoIsReady)) {
            openedWindows.push_back("Brov3D_ReviveUI");
            if (ui) ui->Show<Brov3D_ReviveUI>();
            return;
        }
    }
    ADCtr::I().ReportEvent("game_fail_" + std::to_string(TempLevel));
    openedWindows.push_back("Brov3D_FailUI");
}

void GameUIMgr::PassQuickModeOpenUI() {
    QuickModeMgr::I().EndQuickModeTimer();
    openedWindows.push_back("Brov3D_QuickModeSettleUI");
}

void GameUIMgr::ReportGameStart(int level) {
    ADCtr::I().ReportEvent("game_start_" + std::to_string(level));
}

void GameUIMgr::ShowTip(const std::string& key) {
    tips.push_back(key);
    CLog::Log("提示:", key);
}

void GameUIMgr::PlayVoice(int id) {
    if (soundOn) voices.push_back(id);
}

void GameUIMgr::PlayVibration(int) {}

bool GameUIMgr::CheckAndAddCatBankCoin() {
    return false;
}

engine::Ref<engine::Transform> GameUIMgr::GetEliminateNode() {
    auto window = Brov3D_GameUI::Find();
    return window ? window->EliminateNode() : engine::Ref<engine::Transform>();
}

}  // namespace Proj_Brov3D
