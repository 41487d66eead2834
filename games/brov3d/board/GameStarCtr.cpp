/*
 * Runs the level's star timer as a bar falling from 1 to 0, split into equal segments, one per
 * level time, and counts the combos that pay into it. SetLevelTimes must come before
 * ResetLevelStar, which reads the segment speeds; StartLevelStartTimer then lets Updata drain the
 * bar. Crossing a segment's lower bound costs a star, except in the last segment, and time rewards
 * push the bar up and can regain one. In battle mode combos add score instead of time.
 */
#include "games/brov3d/board/GameStarCtr.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "framework/kernel/log/CLog.h"
#include "games/brov3d/board/Brov3D_GameUI.h"
#include "games/brov3d/board/GameModes.h"
#include "games/brov3d/board/GameSettingMgr.h"
#include "games/brov3d/game/ConfigHelper.h"

namespace Proj_Brov3D {

using engine::Color;
using GameFrame::CLog;

void GameStarCtr::InitModel() {
    if (ModelEnable && !ModelInit) {
        mStarProgressPause = true;
        ModelInit = true;
    }
}

void GameStarCtr::SetLevelTimes(int levelId) {
    const LevelItemTypeAConfig* row = ConfigHelper::GetDefaultLevelConfig(levelId);
    const LevelDifficultyConfig* diff =
        row ? ConfigHelper::GetLevelDifficultyConfig(row->DifficultyId) : nullptr;
    // A missing level row gives empty times, which the overload replaces with defaults; a missing
    // difficulty row gives rewards of zero, which AddProgressReward ignores.
    SetLevelTimes(row ? row->LevelTime : std::vector<int>{}, diff ? diff->EliminateRewardTime / 1000.0f : 0,
                  diff ? diff->ComboRewardTime / 1000.0f : 0);
}

void GameStarCtr::SetLevelTimes(std::vector<int> times, float eliminateRewardTime, float comboRewardTime) {
    mEliminateRewardTime = eliminateRewardTime;
    mComboRewardTime = comboRewardTime;
    if (times.empty()) {
        CLog::Error("GameStarCtr -> 关卡星级时间为空,使用默认");
        times = {30, 30, 40};
    }
    if (static_cast<int>(times.size()) > mMaxStarCount) {
        // More segments than stars would take the count to zero.
        CLog::Error("GameStarCtr -> 关卡星级时间段过多:", times.size());
        times.resize(static_cast<size_t>(mMaxStarCount));
    }
    // Stored before the loop because GetProgressSpeed divides by the number of segments. For 30,
    // 30, 40 the speeds are 1/90, 1/90 and 1/120 per second, so each third of the bar lasts its
    // own time.
    mLevelTimes = times;
    mStarSpeeds.clear();
    // By reference, so the one-second replacement also reaches mLevelTimes, which
    // AddProgressReward divides by.
    for (int& seconds : mLevelTimes) {
        float speed = GetProgressSpeed(static_cast<float>(seconds));
        if (speed < 0) {
            // A segment of no time would drain at once: it lasts one second instead.
            seconds = 1;
            speed = GetProgressSpeed(1);
        }
        mStarSpeeds.push_back(speed);
    }
}

float GameStarCtr::GetProgressSpeed(float time) const {
    if (time > 0) return 1.0f / static_cast<float>(mLevelTimes.size()) / time;
    CLog::LogByColor(Color::yellow(), "GameStarCtr -> GetProgressSpeed 输入错误:", time);
    return -1;
}

// Lower bound of a segment, the current one for a negative index: with three segments, index 0
// gives 2/3 and index 2 gives 0.
float GameStarCtr::GetNextProgressValue(float index) const {
    float i = index < 0 ? static_cast<float>(mTimeIndex) : index;
    return 1.0f - (i + 1.0f) / static_cast<float>(std::max<size_t>(1, mLevelTimes.size()));
}

void GameStarCtr::ResetLevelStar() {
    mTimeIndex = 0;
    const int n = SegmentCount();
    LevelStarCount = mMaxStarCount;
    mProgressValue = 1;
    mProgressSpeed = mStarSpeeds.empty() ? 0 : mStarSpeeds[0];
    mNextProgressValue = 1.0f - 1.0f / static_cast<float>(std::max(1, n));
    if (auto ui = Brov3D_GameUI::Find()) ui->ResetLevelStarProgress(1, LevelStarCount);
}

void GameStarCtr::StartLevelStartTimer() {
    if (ModelEnable && !mEnable) {
        mStarProgressPause = false;
        mEnable = true;
        CLog::LogByColor(Color::yellow(), "StartLevelStartTimer开始星级倒计时");
    }
}

void GameStarCtr::StopLevelStarTimer() {
    if (ModelEnable && mEnable) {
        mStarProgressPause = true;
        mEnable = false;
    }
}

void GameStarCtr::PauseLevelStarTimer() {
    if (ModelEnable && mEnable) mStarProgressPause = true;
}

void GameStarCtr::ResumeLevelStarTimer() {
    if (ModelEnable && mEnable) mStarProgressPause = false;
}

void GameStarCtr::Updata(float elapseSeconds, float) {
    if (!activeUpdate_ || !ModelEnable || mStarProgressPause) return;
    mProgressValue -= mProgressSpeed * std::max(0.0f, elapseSeconds);
    if (mNextProgressValue >= mProgressValue) ReduceLevelStar();
    UpdateUIProgress();
}

void GameStarCtr::ReduceLevelStar() {
    const int n = SegmentCount();
    // The last segment has no star to lose. The bar stops at 0, but mEnable stays set, so a later
    // reward can restart the timer.
    if (mTimeIndex + 1 >= n) {
        PauseLevelStarTimer();
        mProgressValue = 0;
        return;
    }
    mTimeIndex += 1;
    LevelStarCount -= 1;
    UpdateUIStar();
    // Snapped to the old bound before the bound moves, so overshoot from a long frame isn't
    // charged to the next segment and one call costs at most one star.
    mProgressValue = mNextProgressValue;
    mNextProgressValue = 1.0f - static_cast<float>(mTimeIndex + 1) / static_cast<float>(n);
    UpdateUIProgress();
    mProgressSpeed = mStarSpeeds[static_cast<size_t>(mTimeIndex)];
}

void GameStarCtr::AddEliminateTimeReward() {
    if (mEnable) AddProgressReward(mEliminateRewardTime);
}

// Works in fractions of a segment. With three segments, T = 30, the bar at 0.567 in the second
// segment and 15 seconds of reward, held is 0.7 and reward 0.5; the 0.2 beyond regains the star
// and puts the bar at 2/3 + 0.2/3, about 0.733.
void GameStarCtr::AddProgressReward(float rewardTime) {
    const int n = SegmentCount();
    if (n == 0 || rewardTime <= 0) return;
    const float T = static_cast<float>(mLevelTimes[static_cast<size_t>(mTimeIndex)]);
    const float reward = rewardTime / T;
    const float held = (mProgressValue - mNextProgressValue) * static_cast<float>(n);
    if (reward + held > 1.0f) {
        const float beyond = reward + held - 1.0f;
        AddLevelStar();
        if (mTimeIndex >= 0 && beyond > 0 && mProgressValue < 1.0f) {
            // The part beyond the old segment, placed above the regained segment's lower bound.
            const float lower = 1.0f - static_cast<float>(mTimeIndex + 1) / static_cast<float>(n);
            const float upper = 1.0f - static_cast<float>(mTimeIndex) / static_cast<float>(n);
            // At most one segment is regained. The 1e-4 keeps the bar off the bound, where Updata
            // would take the star away again.
            mProgressValue =
                std::clamp(lower + std::min(beyond, 1.0f) / static_cast<float>(n), lower + 1e-4f, upper);
            UpdateUIProgress();
        }
    } else {
        mProgressValue += mProgressSpeed * rewardTime;
        UpdateUIProgress();
    }
    if (ModelEnable && mEnable) mStarProgressPause = false;
}

void GameStarCtr::AddLevelStar() {
    const int n = SegmentCount();
    if (mTimeIndex == 0) {
        mProgressValue = 1;
        UpdateUIProgress();
        return;
    }
    mTimeIndex -= 1;
    LevelStarCount += 1;
    UpdateUIStar();
    mNextProgressValue = 1.0f - static_cast<float>(mTimeIndex + 1) / static_cast<float>(n);
    mProgressSpeed = mStarSpeeds[static_cast<size_t>(mTimeIndex)];
    mProgressValue = mNextProgressValue + 1e-4f;
    UpdateUIProgress();
}

void GameStarCtr::UpdateUIStar() {
    if (auto ui = Brov3D_GameUI::Find()) ui->SetStarCount(LevelStarCount);
}

void GameStarCtr::UpdateUIProgress() {
    if (auto ui = Brov3D_GameUI::Find()) ui->SetLevelStarProgress(mProgressValue);
}

void GameCombo::InitCombo() {
    ComboCounter = 0;
    mComboTimer = 0;
    // The interval is read from the settings here; ResetCombo keeps it.
    mComboInterval = GameSettingMgr::I().ComboInterval();
}

void GameCombo::ResetCombo() {
    ComboCounter = 0;
    mComboTimer = 0;
}

// With an interval of 2 seconds, eliminations at 10, 11.5 and 14 count 1, 2, 1. Unscaled time
// means the run also expires while game time stands still.
void GameCombo::CheckAndAddCombo() {
    const float now = engine::Time::unscaledTime();
    // A gap of less than zero (a clock set back) starts a new run.
    const float gap = now - mComboTimer;
    if (gap >= 0 && gap <= mComboInterval && ComboCounter > 0) {
        ComboCounter += 1;
    } else {
        ComboCounter = 1;
    }
    mComboTimer = now;
    if (GameBattleMgr::I().IsBattleMode && GameBattleMgr::I().Me) GameBattleMgr::I().Me->Combo = ComboCounter;
    if (ComboCounter >= GameSettingMgr::I().MinComboNum()) {
        IssueComboReward(ComboCounter);
        PlayComboEffect(ComboCounter);
    }
}

void GameCombo::IssueComboReward(int comboNum) {
    ++combosPaid;
    if (!GameBattleMgr::I().IsBattleMode) {
        GameStarCtr::I().AddProgressReward(GameStarCtr::I().mComboRewardTime);
        return;
    }
    auto& battle = GameBattleMgr::I();
    if (!battle.Me) return;
    // Grows with the combo up to a cap: at 5 per combo and a cap of 20, a combo of 3 adds 15 and
    // one of 6 adds 20.
    battle.Me->BattleScore += std::min(comboNum * battle.PerComboReward, battle.ComboRewardMax);
    battle.Me->Combo = comboNum;
}

void GameCombo::PlayComboEffect(int comboNum) {
    if (auto ui = Brov3D_GameUI::Find()) ui->DoCombo(comboNum);
}

}  // namespace Proj_Brov3D
