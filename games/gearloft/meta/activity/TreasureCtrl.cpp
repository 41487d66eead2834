/*
 * Drives the timed treasure activity through messages and leaves the saved board to TreasureModel.
 * "StartActivity" moves the board from Over to Going, and the deadline check moves it back once
 * the countdown has run out. The window hooks are optional and are tested before each call. After
 * OnDispose the model is gone, so the handlers return without effect.
 */
#include "games/gearloft/meta/activity/TreasureCtrl.h"

#include "framework/kernel/core/MsgDispatcher.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/world/travel/LocalClock.h"

namespace Proj_Gearloft {

using GameFrame::MsgDispatcher;

void TreasureCtrl::OnInit() {
    hideRedPoint = false;
    model = GameFrame::DataManagerPool::Instance().GetModel<TreasureModel>();
    MsgDispatcher::AddEventListener("CheckTreasureDeadline",
                                    MsgDispatcher::EventHandler(this, &TreasureCtrl::CheckTreasureDeadline));
    MsgDispatcher::AddEventListener("StartActivity", MsgDispatcher::EventHandler(this, &TreasureCtrl::StartActivity));
    MsgDispatcher::AddEventListener("CheckTreasure", MsgDispatcher::EventHandler(this, &TreasureCtrl::CheckRedPoint));
}

// Each removal names the same object and method as its registration in OnInit.
void TreasureCtrl::OnDispose() {
    MsgDispatcher::RemoveEventListener("CheckTreasureDeadline",
                                       MsgDispatcher::EventHandler(this, &TreasureCtrl::CheckTreasureDeadline));
    MsgDispatcher::RemoveEventListener("StartActivity", MsgDispatcher::EventHandler(this, &TreasureCtrl::StartActivity));
    MsgDispatcher::RemoveEventListener("CheckTreasure", MsgDispatcher::EventHandler(this, &TreasureCtrl::CheckRedPoint));
    model.reset();
    GearloftControl<TreasureCtrl>::OnDispose();
}

void TreasureCtrl::StartActivity(const engine::BoxArray*) {
    if (!model) return;
    auto& modules = ConfigMgr::Instance().dicModuleOpen;
    auto row = modules.find(15);
    // Without a row, or with an empty one, no stalls are required.
    const int32_t needed = row != modules.end() && row->second ? row->second->openParam : 0;
    const int32_t unlocked = GearloftHooks::unlockStallNum();
    if (unlocked < needed) return;
    TreasureList& board = model->data;
    if (board.state != ActivityState::Over) return;
    // An end time ahead of the clock is pulled back to now first, so the wait is at most one full
    // cooldown.
    model->ClampToNow();
    auto setting = ConfigMgr::Instance().settingConfig;
    const int64_t cooldown = setting ? setting->TreasureCDTime : 0;
    const int64_t now = LocalClock::NowSeconds();
    // With an end at 1000 and a cooldown of 600, second 1599 leaves 1 and is refused; second 1600
    // leaves 0 and starts.
    if (board.endTime + cooldown - now >= 1) return;
    board.state = ActivityState::Going;
    board.startTime = now;
    if (openUnlockTreasureUI) openUnlockTreasureUI();
    model->OnSave();
}

void TreasureCtrl::CheckTreasureDeadline(const engine::BoxArray*) {
    if (!model) return;
    model->ClampToNow();
    bool show = false;
    if (model->data.state == ActivityState::Going) {
        auto setting = ConfigMgr::Instance().settingConfig;
        const int64_t length = setting ? setting->TreasureCountDownTime : 0;
        if (model->data.startTime + length - LocalClock::NowSeconds() <= 0) {
            // The board ends at its scheduled time, not when this check notices it: a start at
            // 1000 with a length of 300 gives 1300 even if checked at 5000. The cooldown therefore
            // runs from 1300.
            model->Reset(false);
            MsgDispatcher::SendMessage("SaveActivity");
        } else {
            show = true;
        }
    }
    // Sent on each check, so the button is also hidden when no activity runs.
    if (setTreasureState) setTreasureState(show, false);
    CheckRedPoint(nullptr);
}

void TreasureCtrl::CheckRedPoint(const engine::BoxArray*) {
    if (model) model->CheckRedPoint();
}

void TreasureCtrl::ResetData(bool cutShort) {
    if (model) model->Reset(cutShort);
}

bool TreasureCtrl::GetReward(bool last, bool isAD) { return model && model->GetReward(last, isAD); }

}  // namespace Proj_Gearloft
