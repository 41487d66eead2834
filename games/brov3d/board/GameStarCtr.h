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

// A board feature that can be switched off and is set up once.
class IModelCtr {
public:
    virtual ~IModelCtr() = default;
    virtual bool GetModelEnable() const = 0;
    virtual void SetModelEnable(bool value) = 0;
    virtual bool GetModelInit() const = 0;
    virtual void SetModelInit(bool value) = 0;
    virtual void InitModel() = 0;
};

// The combo counter as the play state drives it.
class ICombo {
public:
    virtual ~ICombo() = default;
    virtual void InitCombo() = 0;
    virtual void ResetCombo() = 0;
    virtual void CheckAndAddCombo() = 0;
    virtual void PlayComboEffect(int comboNum) = 0;
    virtual void IssueComboReward(int comboNum) = 0;
};

class GameStarCtr : public GameFrame::ControlBase<GameStarCtr>, public GameFrame::IControl, public IModelCtr {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override { InitModel(); }
    void Updata(float elapseSeconds, float realElapseSeconds) override;
    void OnDispose() override { ClearInstance(); }

    void InitModel() override;
    bool GetModelEnable() const override { return ModelEnable; }
    void SetModelEnable(bool value) override { ModelEnable = value; }
    bool GetModelInit() const override { return ModelInit; }
    void SetModelInit(bool value) override { ModelInit = value; }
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

class GameCombo : public GameFrame::ControlBase<GameCombo>, public GameFrame::IControl, public ICombo {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override { InitCombo(); }
    void Updata(float, float) override {}
    void OnDispose() override { ClearInstance(); }

    void InitCombo() override;
    void ResetCombo() override;
    void CheckAndAddCombo() override;
    void PlayComboEffect(int comboNum) override;
    void IssueComboReward(int comboNum) override;

    int ComboCounter = 0;
    float mComboTimer = 0;
    float mComboInterval = 999;
    // Combos paid, for the flow and tests.
    int combosPaid = 0;

private:
    bool activeUpdate_ = false;
};

}  // namespace Proj_Brov3D
