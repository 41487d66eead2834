/*
 * Runs the daily reward claims on top of the uses kept by DayRewardManager. The frame update
 * refills the uses when the date has moved on and tells the listeners. A claim arrives as a
 * message, has its row id unpacked, and goes through Claim, which checks, consumes, grants,
 * counts, saves and then announces the changed item.
 */
#include "games/gearloft/meta/activity/DayRewardControl.h"

#include "framework/kernel/core/MsgDispatcher.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/ItemsControl.h"

namespace Proj_Gearloft {

using GameFrame::CLog;
using GameFrame::MsgDispatcher;

void DayRewardControl::OnInit() {
    activeUpdate_ = true;
    dRMgr = GameFrame::DataManagerPool::Instance().GetModel<DayRewardManager>();
    MsgDispatcher::AddEventListener("DayReward_GetReward",
                                    MsgDispatcher::EventHandler(this, &DayRewardControl::DayReward_GetReward));
}

void DayRewardControl::Updata(float, float) {
    if (!dRMgr || !dRMgr->NeedsRefill()) return;
    dRMgr->RefreshRewardTimes();
    MsgDispatcher::SendMessage("DayReward_Refresh");
}

void DayRewardControl::OnDispose() {
    // The handler is built from the same object and method as in OnInit, so the removal matches
    // that registration.
    MsgDispatcher::RemoveEventListener("DayReward_GetReward",
                                       MsgDispatcher::EventHandler(this, &DayRewardControl::DayReward_GetReward));
    dRMgr.reset();
    GearloftControl<DayRewardControl>::OnDispose();
}

void DayRewardControl::DayReward_GetReward(const engine::BoxArray* args) {
    int32_t id = 0;
    // A missing, empty or unconvertible argument ends here, so Claim never runs with the
    // placeholder id 0.
    if (!args || args->empty() || !args->front().TryConvert(id)) {
        CLog::Error("DayReward_GetReward参数错误");
        return;
    }
    Claim(id);
}

bool DayRewardControl::Claim(int32_t id) {
    if (!dRMgr) return false;
    // A new day's uses first, so a claim right after midnight is not refused.
    Updata(0, 0);
    auto item = dRMgr->GetDayRewardItemDataById(id);
    auto& rows = ConfigMgr::Instance().dicDayReward;
    auto row = rows.find(id);
    if (!item || row == rows.end() || !row->second) {
        CLog::Error("没找到Data.id" + std::to_string(id));
        return false;
    }
    auto& rewards = ConfigMgr::Instance().dicReward;
    auto reward = rewards.find(row->second->rewardPoolId);
    if (reward == rewards.end() || !reward->second) {
        CLog::Error("没找到rewardPoolId" + std::to_string(row->second->rewardPoolId));
        return false;
    }
    // The use is taken only after the row and its reward are found, so a bad table entry costs the
    // player nothing. It is taken before the grant, so a row with no uses left grants nothing.
    if (!dRMgr->ConsumeTimes(item)) {
        CLog::Error("每日奖励今日次数已用完:" + std::to_string(id));
        return false;
    }
    ItemsControl::I().AddRewardItem(reward->second, PlayFunc::DayReward, false, 1);
    auto& player = Player::PlayerControl::I();
    player.AddDailyRewardCount();
    player.AddADClickCount();
    // Saved before the refresh message, so listeners run when the consumed use has already been
    // handed to the save.
    dRMgr->OnSave();
    MsgDispatcher::SendMessage("DayReward_RefreshItem", {engine::Box(id)});
    return true;
}

}  // namespace Proj_Gearloft
