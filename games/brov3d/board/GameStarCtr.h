#pragma once
// GameStarCtr: the star timer of a classic level. The bar is cut into one segment per entry of
// the level's time list and drains through each in that many seconds; crossing into the next
// segment costs a star, the last segment never does. Eliminations and combos add time back.
//
// GameCombo: runs of eliminations each within the combo interval of the one before.
#include <vector>

#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"

namespace Proj_Brov3D {

class GameStarCtr : public GameFrame::ControlBase<GameStarCtr>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override { InitModel(); }
    void Updata(float elapseSeconds, float realElapseSeconds) override;
    void OnDispose() override { ClearInstance(); }

    void InitModel();
    // The level's segments; an empty list, times of 0 or less and lists longer than the star
    // count are replaced or clamped (logged), so a level always starts with three stars.
    void SetLevelTimes(int levelId);
    void SetLevelTimes(std::vector<int> times, float eliminateRewardTime, float comboRewardTime);
    void ResetLevelStar();
    void StartLevelStartTimer();
    void StopLevelStarTimer();
    void PauseLevelStarTimer();
    void ResumeLevelStarTimer();
    void AddEliminateTimeReward();
    void AddComboTimeReward() { AddProgressReward(mComboRewardTime); }
    void AddProgressReward(float rewardTime);
    void AddLevelStar();
    void ReduceLevelStar();
    float GetProgressSpeed(float time) const;
    float GetNextProgressValue(float index = -1) const;
    void UpdateUIStar();
    void UpdateUIProgress();
    int SegmentCount() const { return static_cast<int>(mLevelTimes.size()); }

    bool ModelEnable = true;
    bool ModelInit = false;
    int mMaxStarCount = 3;
    int LevelStarCount = 3;
    float mProgressValue = 1;
    std::vector<int> mLevelTimes{30, 30, 40};
    std::vector<float> mStarSpeeds;
    int mTimeIndex = 0;
    float mProgressSpeed = 0;
    bool mStarProgressPause = true;
    bool mEnable = false;
    float mNextProgressValue = 0;
    float mComboRewardTime = 0;
    float mEliminateRewardTime = 0;

private:
    bool activeUpdate_ = true;
};

class GameCombo : public GameFrame::ControlBase<GameCombo>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override { InitCombo(); }
    void Updata(float, float) override {}
    void OnDispose() override { ClearInstance(); }

    void InitCombo();
    void ResetCombo();
    void CheckAndAddCombo();
    void PlayComboEffect(int comboNum);
    void IssueComboReward(int comboNum);

    int ComboCounter = 0;
    float mComboTimer = 0;
    float mComboInterval = 999;
    // Combos paid, for the flow and tests.
    int combosPaid = 0;

private:
    bool activeUpdate_ = false;
};

}  // namespace Proj_Brov3D
