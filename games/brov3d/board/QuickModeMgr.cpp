/*
 * Runs a quick-mode game from the ticket to the final report. StartQuickMode spends the ticket,
 * shuffles the configured levels into a queue and builds the first; NextMap takes the following
 * ones from the same queue. The countdown is a separate optional state: a reset creates it paused,
 * start and end switch it on and off, and Updata advances it and hands over to GameUIMgr at zero.
 * Eliminations fill QuickModeCoin, which has to be paid out before EndQuickMode clears
 * IsQuickMode.
 */
#include "games/brov3d/board/QuickModeMgr.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/numbers/RandomHelper.h"
#include "games/brov3d/board/Brov3D_GameUI.h"
#include "games/brov3d/board/GameStarCtr.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/game/ADCtr.h"
#include "games/brov3d/game/BrovWindows.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/GameHooks.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "sdk/services/ReportManager.h"

namespace Proj_Brov3D {

void QuickModeMgr::InitQuickModeConfig() {
    const auto& settings = ConfigMgr::Instance().settingConfig;
    QuickLevelsConfig = settings.QuickModeLevelIds;
    QuickTimeConfig = settings.QuickModeTime;
    mQuickModeCoinRewardConfig = settings.QuickModeRewardCoin;
}

void QuickModeMgr::Updata(float elapseSeconds, float) {
    if (!QuickModeTweener || !QuickModeTweener->playing || QuickModeTweener->completed) return;
    auto& tween = *QuickModeTweener;
    // A negative frame time counts as 0, so the bar cannot climb back up.
    tween.elapsed += std::max(0.0f, elapseSeconds);
    const float length = static_cast<float>(std::max(0, QuickTimeConfig));
    // With a length of 60, an elapsed time of 15 gives 0.75. A length of 0 gives 0 at once, which
    // avoids the division and ends the countdown on its first playing frame.
    mNowPorgress = length <= 0 ? 0.0f : std::max(0.0f, 1.0f - tween.elapsed / length);
    if (auto window = Brov3D_GameUI::Opened()) window->SetQuickModeProgress(mNowPorgress);
    if (mNowPorgress > 0) return;
    tween.completed = true;
    tween.playing = false;
    // The countdown is gone once it completes.
    QuickModeTweener.reset();
    // Comes last, after the countdown is cleared, so a new countdown created during this call is
    // kept. The tween reference points into the cleared optional and must not be used from here
    // on.
    GameUIMgr::I().PassQuickModeOpenUI();
}

void QuickModeMgr::StartQuickMode() {
    if (IsQuickMode) return;
    // The ticket is taken only after the check for a running game, so a second press during a run
    // costs nothing.
    if (!PlayerDataCtr::I().UseQuicklyModeTicket()) return;
    QuickModeCoin = 0;
    paid_ = false;
    // Set before the map is built and the window refreshed, so code reached from those calls
    // already sees the run as on.
    IsQuickMode = true;
    GenerateQuickModeLevelIds();
    CreateLevelMap();
    if (auto window = Brov3D_GameUI::Opened()) window->RefreshModeNode();
    ReportQuickModeStart();
}

// Draws ids at random until the pool is empty, which puts every configured entry in the queue
// once. An id listed twice is queued twice, because each draw erases a single match.
void QuickModeMgr::GenerateQuickModeLevelIds() {
    std::vector<int> pool = QuickLevelsConfig;
    while (!pool.empty()) {
        const int index = GameFrame::RandomHelper::Random(0, static_cast<int>(pool.size()) - 1);
        const int id = pool[static_cast<size_t>(index)];
        QuickModeLevels.push_back(id);
        pool.erase(std::find(pool.begin(), pool.end(), id));
    }
}

void QuickModeMgr::CreateLevelMap() {
    if (QuickModeLevels.empty()) return;
    const int level = QuickModeLevels.front();
    QuickModeLevels.pop_front();
    // The start window closes only after the map reports success, so a failed build leaves it on
    // screen. A hook, when set, takes the place of closing the window by name.
    LevelMgr::I().CreateMap(engine::Action<bool>([](bool built) {
                                if (!built) return;
                                if (GameHooks::startUIClose) {
                                    GameHooks::startUIClose();
                                } else if (BrovWindows::IsOpen("Brov3D_StartUI")) {
                                    BrovWindows::Close("Brov3D_StartUI");
                                }
                            }),
                            level);
}

bool QuickModeMgr::NextMap() {
    if (QuickModeLevels.empty()) return false;
    const int level = QuickModeLevels.front();
    QuickModeLevels.pop_front();
    LevelMgr::I().CreateMap(engine::Action<bool>(), level);
    return true;
}

void QuickModeMgr::ResetQuickModeTimer() {
    QuickModeTweener.reset();
    if (auto window = Brov3D_GameUI::Opened()) window->SetQuickModeProgress(1.0f);
    mNowPorgress = 1;
    // The new countdown is not playing, so the bar stays full until StartQucikModeTimer is called.
    QuickModeTweener = Countdown{};
}

void QuickModeMgr::StartQucikModeTimer() {
    if (QuickModeTweener && !QuickModeTweener->playing) QuickModeTweener->playing = true;
}

// Works as a pause: elapsed is kept, and StartQucikModeTimer carries on from the same point.
void QuickModeMgr::EndQuickModeTimer() {
    if (QuickModeTweener && QuickModeTweener->playing) QuickModeTweener->playing = false;
}

void QuickModeMgr::AddEliminateReward() {
    if (!IsQuickMode) return;
    // Coins gather here and not in the player's balance. With a reward of 5, three eliminations
    // make 15, and the label is updated only if the window and its text are found.
    QuickModeCoin += mQuickModeCoinRewardConfig;
    auto window = Brov3D_GameUI::Opened();
    auto label = window ? window->Get("Txt_QuickModeCoin") : engine::Ref<engine::GameObject>();
    if (auto text = label ? label->GetComponent<engine::UI::Text>() : engine::Ref<engine::UI::Text>())
        text->SetText(std::to_string(QuickModeCoin));
}

int QuickModeMgr::PayQuickModeCoin() {
    // Returns 0 once IsQuickMode is false, so a call made after EndQuickMode pays nothing.
    if (paid_ || !IsQuickMode) return 0;
    paid_ = true;
    const int coins = std::max(0, QuickModeCoin);
    PlayerDataCtr::I().AddOrSubCoin(coins, true);
    return coins;
}

void QuickModeMgr::EndQuickMode() {
    QuickModeTweener.reset();
    // Cleared before the start window returns and the mode node refreshes, so both run with the
    // mode already off.
    IsQuickMode = false;
    ReportQuickModeEnd();
    // The start window was hidden for the run: shown again, or opened when there is none.
    if (GameHooks::startUIOpen) {
        GameHooks::startUIOpen();
    } else {
        BrovWindows::Open("Brov3D_StartUI");
    }
    if (auto window = Brov3D_GameUI::Opened()) window->RefreshModeNode();
}

void QuickModeMgr::ReportQuickModeStart() {
    if (auto reports = PLXSDK::ReportManager::Instance())
        reports->StartGameModel(GameFrame::MineGameModel::InterminableModel);
    GameUIMgr::I().ReportGameStart(0);
    ADCtr::I().ReportOnceEvent(ReportEvents::FastMode_playpeople);
}

void QuickModeMgr::ReportQuickModeEnd() {
    // Without a star controller the run is reported with 0 stars.
    const int stars = GameStarCtr::HasInstance() ? GameStarCtr::I().LevelStarCount : 0;
    if (GameUIMgr::HasInstance()) GameUIMgr::I().ReportGameFail(0, stars);
    if (auto reports = PLXSDK::ReportManager::Instance()) reports->StartGameModel(GameFrame::MineGameModel::None);
}

}  // namespace Proj_Brov3D
