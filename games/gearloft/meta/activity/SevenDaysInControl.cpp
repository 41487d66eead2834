/*
 * Runs the daily sign-in on top of the saved progress in SevenDaysInManager. SetData and Updata
 * let the manager move the day on, and a claim, by message or direct call, ends in Claim, which
 * grants the configured rewards and then marks the day taken. Listeners hear "SevenDaysIn_Refresh"
 * after a day check made by Updata and after a successful claim.
 */
#include "games/gearloft/meta/activity/SevenDaysInControl.h"

#include <vector>

#include "framework/kernel/core/MsgDispatcher.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/economy/ItemsControl.h"

namespace Proj_Gearloft {

using GameFrame::CLog;
using GameFrame::MsgDispatcher;

void SevenDaysInControl::OnInit() {
    activeUpdate_ = true;
    sdiMgr = GameFrame::DataManagerPool::Instance().GetModel<SevenDaysInManager>();
    MsgDispatcher::AddEventListener("SevenDaysIn_GetReward",
                                    MsgDispatcher::EventHandler(this, &SevenDaysInControl::SevenDaysIn_GetReward));
    SetData();
}

void SevenDaysInControl::SetData() {
    if (sdiMgr) sdiMgr->LoginSetData();
}

// Cheap to call often: it does nothing until the local date passes the last day checked.
void SevenDaysInControl::Updata(float, float) {
    if (!sdiMgr || !sdiMgr->IsNewDay()) return;
    sdiMgr->LoginSetData();
    MsgDispatcher::SendMessage("SevenDaysIn_Refresh");
}

void SevenDaysInControl::OnDispose() {
    MsgDispatcher::RemoveEventListener("SevenDaysIn_GetReward",
                                       MsgDispatcher::EventHandler(this, &SevenDaysInControl::SevenDaysIn_GetReward));
    sdiMgr.reset();
    GearloftControl<SevenDaysInControl>::OnDispose();
}

// Missing or empty arguments count as a claim without video.
void SevenDaysInControl::SevenDaysIn_GetReward(const engine::BoxArray* args) {
    bool byVideo = false;
    if (args && !args->empty()) args->front().TryConvert(byVideo);
    Claim(byVideo);
}

bool SevenDaysInControl::Claim(bool byVideo) {
    if (!sdiMgr) return false;
    // The day check runs first, so a claim just after midnight is judged against the new date even
    // if no tick has come yet.
    Updata(0, 0);
    SevenDaysData& data = sdiMgr->data;
    if (data.get) {
        CLog::Error("七日签到今日已领取:" + std::to_string(data.round) + "_" + std::to_string(data.days));
        return false;
    }
    auto& rows = ConfigMgr::Instance().dicSevenDaysIn;
    // Rows are keyed by round and day together: round 2, day 3 gives 3 + 2 * 1000 = 2003.
    auto row = rows.find(data.days + data.round * 1000);
    if (row != rows.end() && row->second && row->second->rewardPoolId.empty()) {
        CLog::Error("七日签到奖励为空:" + std::to_string(row->second->id));
        return false;
    }
    // Counted only after the refusals above, so a refused claim leaves the count alone.
    if (byVideo) sdiMgr->AddGetAdCount();
    if (row != rows.end() && row->second) {
        auto& rewards = ConfigMgr::Instance().dicReward;
        const std::vector<int32_t>& ids = row->second->rewardPoolId;
        // The list holds at least one id here, because an empty one was refused above, so front()
        // is valid.
        if (ids.size() < 2) {
            auto reward = rewards.find(ids.front());
            if (reward != rewards.end() && reward->second) {
                ItemsControl::I().AddRewardItem(reward->second, PlayFunc::SevenDaysIn, byVideo, 2);
            } else {
                CLog::Error("七日签到奖励不存在:" + std::to_string(ids.front()));
            }
        } else {
            // Several rewards are gathered without their own windows and shown together in one; an
            // id with no reward row is skipped.
            std::vector<RewardItemData> list;
            for (int32_t id : ids) {
                auto reward = rewards.find(id);
                if (reward == rewards.end() || !reward->second) continue;
                ItemsControl::I().AddRewardItemNoUI(list, reward->second, PlayFunc::SevenDaysIn, byVideo, 2);
            }
            ItemsControl::openRewardWindow(list, PlayFunc::SevenDaysIn);
        }
    }
    // Marked and saved before the refresh goes out, so listeners read the day as taken.
    sdiMgr->GetReward();
    sdiMgr->OnSave();
    MsgDispatcher::SendMessageGetKey("SevenDaysIn_Refresh", {});
    return true;
}

}  // namespace Proj_Gearloft
