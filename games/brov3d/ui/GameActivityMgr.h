#pragma once
// GameActivityMgr: the daily quick-mode tickets and the quick-mode entry of the activity view.
// Tickets are set to the daily maximum once per calendar day, only when today's date is later
// than the last refill's, so a clock moved back never refills again.
#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"

namespace Proj_Brov3D {

class GameActivityMgr : public GameFrame::ControlBase<GameActivityMgr>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override;
    void Updata(float, float) override {}
    void OnDispose() override { ClearInstance(); }

    void InitQuickModeConfig();
    void GameEnterNewDay();
    // Refills the tickets when today is later than the last refill; false otherwise.
    bool ResetQuickModeTickets();
    // The framework's new-day check (sends "GameEnterNewDay" when the day changed).
    void RefreshQuickModeData();
    // The activity view's button: tip "UI.Activity.NoTicket" without a ticket, else quick mode.
    void PlayQuicklyEliminateMode();

    int MaxQuicklyModeCount = 0;

private:
    bool activeUpdate_ = false;
};

}  // namespace Proj_Brov3D
