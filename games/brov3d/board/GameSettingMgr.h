/*
 * Holds the puzzle's shared values behind getters; the two grid sizes also have setters, and
 * DefaultType is open to change. OnInit loads the configured values, so code that reads them
 * earlier gets the defaults written here. Updata does nothing, so no value changes with time.
 */
#pragma once
// GameSettingMgr: the play constants of the tile puzzle; three come from the settings row at
// start-up and two from the game window's board area.
#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"

namespace Proj_Brov3D {

class GameSettingMgr : public GameFrame::ControlBase<GameSettingMgr>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override { InitGameSetting(); }
    void Updata(float, float) override {}
    void OnDispose() override { ClearInstance(); }
    void InitGameSetting();

    float BlockL() const { return mBlockL; }
    float BlockW() const { return mBlockW; }
    float BlockH() const { return mBlockH; }
    float BlockToGridScale() const { return mGameZoneToGridScale; }
    int MinDifId() const { return mMinGameDifId; }
    float XMaxGridNum() const { return mXMaxGridNum; }
    void SetXMaxGridNum(float v) { mXMaxGridNum = v; }
    float YMaxGridNum() const { return mYMaxGridNum; }
    void SetYMaxGridNum(float v) { mYMaxGridNum = v; }
    int EliminateNum() const { return mEliminateNum; }
    int BoxGridNum() const { return mBoxGridNum; }
    int BoxMaxNum() const { return mBoxMaxNum; }
    int MinComboNum() const { return mMinComboNum; }
    float ComboInterval() const { return mComboInterval; }
    float ClickRate() const { return mClickRate; }
    float FlySpeed() const { return mFlySpeed; }
    // Undo shares the fly speed, so a change to mFlySpeed alters both.
    float UndoSpeed() const { return mFlySpeed; }
    float ScaleTiem() const { return mScaleTime; }
    float EliminateTime() const { return mEliminateTime; }
    float MergeTime() const { return mMergeTime; }
    int ReviveUndoBlockNum() const { return mReviveUndoBlockNum; }
    float BattleReadyCountDown() const { return mBattleReadyCountDown; }
    int BattleAddTime() const { return mBattleAddTime; }

    // The tray number of a slot without a live block; refresh, answer and revive treat numbers
    // above it as live. TakeLastLive compares with a literal 0, so the two have to agree.
    int DefaultType = 0;

private:
    bool activeUpdate_ = false;
    float mBlockL = 81.5f;
    float mBlockW = 81.5f;
    float mBlockH = 0;
    float mGameZoneToGridScale = 0.9f;
    int mMinGameDifId = 0;
    float mXMaxGridNum = 8;
    float mYMaxGridNum = 9;
    int mEliminateNum = 3;
    // Together with mEliminateNum this sets when the answer prop gives up: at six or more
    // different types in the tray.
    int mBoxGridNum = 7;
    int mBoxMaxNum = 10;
    int mMinComboNum = 2;
    // In seconds; replaced in InitGameSetting, as are mMinComboNum and mBattleReadyCountDown.
    float mComboInterval = 2;
    float mClickRate = 0.1f;
    float mFlySpeed = 1000;
    float mScaleTime = 0.15f;
    float mStepAsideTime = 1;
    float mEliminateTime = 0.15f;
    float mMergeTime = 1000;
    int mReviveUndoBlockNum = 3;
    float mBattleReadyCountDown = 0;
    int mBattleAddTime = 10;
};

}  // namespace Proj_Brov3D
