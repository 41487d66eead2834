/*
 * Moves the cumulative login forward by local date. The frame update compares today with the
 * stored check day: a later day reopens the claim while rows remain, and after the last row it
 * raises the day counter instead. A claim runs the same day check, marks the next row taken,
 * gathers its rewards into one list for a single window, and saves. The progress itself lives in
 * the manager's userData.
 */
#include "games/gearloft/meta/activity/AddupLoginControl.h"

#include <vector>

#include "framework/kernel/core/MsgDispatcher.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/world/travel/LocalClock.h"

namespace Proj_Gearloft {

using GameFrame::CLog;
using GameFrame::MsgDispatcher;

void AddupLoginControl::OnInit() {
    addupMgr = GameFrame::DataManagerPool::Instance().GetModel<AddupLoginManager>();
    activeUpdate_ = true;
}

void AddupLoginControl::Updata(float, float) {
    if (activeUpdate_) UpdateGet();
}

void AddupLoginControl::OnDispose() {
    activeUpdate_ = false;
    addupMgr.reset();
    GearloftControl<AddupLoginControl>::OnDispose();
}

void AddupLoginControl::UpdateGet() {
    if (!addupMgr) return;
    AddupLoginUserData& data = addupMgr->userData;
    const int64_t today = LocalClock::Today();
    // Only a strictly later day passes, so a clock set back changes nothing and further calls on
    // the same day stop here.
    if (today <= data.checkDay) return;
    const int32_t rows = static_cast<int32_t>(ConfigMgr::Instance().dicAddupLogin.size());
    data.checkDay = today;
    data.saveTimeDay = LocalClock::DayOfYear(today);
    // loginId counts the rows taken: with 7 rows, 0 to 6 leave one to claim, and 7 goes to the
    // branch that counts days.
    if (data.loginId < rows) {
        data.get = false;
        MsgDispatcher::SendMessage("AddupLogin_RefreshInfo");
        MsgDispatcher::SendMessageGetKey("AddupLogin_RefreshHint", {});
    } else {
        data.LoginDay += 1;
        MsgDispatcher::SendMessage("AddupLogin_RefreshState", {engine::Box(false)});
    }
}

bool AddupLoginControl::GetReward() {
    if (!addupMgr) return false;
    // The day change first, so a claim made just after midnight counts for the new day.
    UpdateGet();
    AddupLoginUserData& data = addupMgr->userData;
    auto& table = ConfigMgr::Instance().dicAddupLogin;
    if (data.get || data.loginId >= static_cast<int32_t>(table.size())) {
        CLog::Error("累计登录今日已领取或已领完:" + std::to_string(data.loginId));
        return false;
    }
    // AddLogin raises loginId before the lookup, so the first claim, starting from 0, reads the
    // row with key 1.
    addupMgr->AddLogin();
    auto row = table.find(data.loginId);
    if (row != table.end() && row->second) {
        std::vector<RewardItemData> list;
        auto& rewards = ConfigMgr::Instance().dicReward;
        for (int32_t id : row->second->rewardId) {
            auto reward = rewards.find(id);
            if (reward == rewards.end() || !reward->second) continue;
            ItemsControl::I().AddRewardItemNoUI(list, reward->second, PlayFunc::AddupLogin, false, 1);
        }
        ItemsControl::openRewardWindow(list, PlayFunc::AddupLogin);
    }
    MsgDispatcher::SendMessage("AddupLogin_RefreshInfo");
    MsgDispatcher::SendMessageGetKey("AddupLogin_RefreshHint", {});
    data.LoginDay += 1;
    addupMgr->OnSave();
    return true;
}

}  // namespace Proj_Gearloft
