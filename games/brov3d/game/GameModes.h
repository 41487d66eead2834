#pragma once
// The quick mode and the battle mode as the board sees them: their flags, the next map of the
// mode's level queue, and the per-triple rewards. The modes' own windows, clocks and opponent
// fill in the rest.
#include <deque>
#include <memory>

#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"

namespace Proj_Brov3D {

class QuickModeMgr : public GameFrame::ControlBase<QuickModeMgr>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override {}
    void Updata(float elapseSeconds, float realElapseSeconds) override;
    void OnDispose() override { ClearInstance(); }

    bool IsQuickMode = false;
    std::deque<int> LevelQueue;
    int QuickModeCoins = 0;
    int CoinsPerTriple = 1;
    float QuickModeTime = 120;
    float TimeLeft = 0;
    bool TimerPaused = true;

    void ResetQuickModeTimer();
    void StartQucikModeTimer() { TimerPaused = false; }
    void EndQuickModeTimer() { TimerPaused = true; }
    void AddEliminateReward();
    // Builds the next level of the queue; false when none is left.
    bool NextMap();

private:
    bool activeUpdate_ = true;
};

class GamePlayer {
public:
    int BattleScore = 0;
    int Combo = 0;
    int EliminateReward = 10;
    void Eliminate() { BattleScore += EliminateReward; }
};

class GameBattleRoom {
public:
    std::shared_ptr<GamePlayer> Me = std::make_shared<GamePlayer>();
    std::shared_ptr<GamePlayer> Other = std::make_shared<GamePlayer>();
};

class GameBattleMgr : public GameFrame::ControlBase<GameBattleMgr>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    // Copies the combo score settings of the settings row.
    void OnInit() override;
    void Updata(float, float) override {}
    void OnDispose() override { ClearInstance(); }

    bool IsBattleMode = false;
    std::deque<int> LevelQueue;
    std::shared_ptr<GameBattleRoom> BattleRoom_ = std::make_shared<GameBattleRoom>();
    GameBattleRoom& BattleRoom() { return *BattleRoom_; }
    int PerComboReward = 0;
    int ComboRewardMax = 0;
    bool NextMap();

private:
    bool activeUpdate_ = false;
};

}  // namespace Proj_Brov3D
