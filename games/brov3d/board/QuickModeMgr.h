#pragma once
// QuickModeMgr: quick mode, a timed run over a shuffled queue of board levels. Each level has a
// countdown (scaled game time) that starts with the player's first move; every elimination pays
// into the run's purse; the run ends when a countdown runs out, the tray fills or the player
// quits. A run costs one quick-mode ticket; the purse is paid once, at the settle.
#include <deque>
#include <optional>
#include <vector>

#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"

namespace Proj_Brov3D {

class QuickModeMgr : public GameFrame::ControlBase<QuickModeMgr>, public GameFrame::IControl {
public:
    // The level countdown: mNowPorgress falls linearly from 1 to 0 over QuickTimeConfig seconds
    // of game time while playing; it ends once, at 0.
    struct Countdown {
        bool playing = false;
        bool completed = false;
        float elapsed = 0;
    };

    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override { InitQuickModeConfig(); }
    void InitQuickModeConfig();
    // Runs the countdown on the frame's scaled time.
    void Updata(float elapseSeconds, float realElapseSeconds) override;
    void OnDispose() override { ClearInstance(); }

    // Starts a run (nothing while one is on, or without a ticket).
    void StartQuickMode();
    void GenerateQuickModeLevelIds();
    void CreateLevelMap();
    // Builds the next level of the queue; false when none is left.
    bool NextMap();
    void ResetQuickModeTimer();
    void StartQucikModeTimer();
    void EndQuickModeTimer();
    void AddEliminateReward();
    // The purse, paid into the coin balance once per run: the first call pays and returns it,
    // later calls pay 0.
    int PayQuickModeCoin();
    void EndQuickMode();
    void ReportQuickModeStart();
    void ReportQuickModeEnd();
    bool IsCountdownPlaying() const { return QuickModeTweener && QuickModeTweener->playing; }

    bool IsQuickMode = false;
    std::vector<int> QuickLevelsConfig;
    int QuickTimeConfig = 0;
    std::deque<int> QuickModeLevels;
    std::optional<Countdown> QuickModeTweener;
    float mNowPorgress = 1;
    int mQuickModeCoinRewardConfig = 0;
    int QuickModeCoin = 0;

private:
    bool activeUpdate_ = true;
    bool paid_ = false;
};

}  // namespace Proj_Brov3D
