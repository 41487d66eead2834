#pragma once
// AchievementMgr: counts the calendar days on which the game was started. A day counts when
// today's local midnight lies more than an hour after the stored one, so a clock moved back
// never counts again until it passes the stored day.
#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"

namespace Proj_Brov3D {

class AchievementMgr : public GameFrame::ControlBase<AchievementMgr>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override { CheckAndRefreshLoginDay(); }
    void InitAchievement() { CheckAndRefreshLoginDay(); }
    void Updata(float, float) override {}
    void OnDispose() override { ClearInstance(); }

    // True when today was counted as a new login day.
    bool CheckAndRefreshLoginDay();

private:
    bool activeUpdate_ = false;
};

}  // namespace Proj_Brov3D
