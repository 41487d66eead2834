/*
 * Turns clicks into trips and keeps the energy display current. Each update runs the day check and
 * the refill on the shared TravelManager record; a click message is unpacked and handed to Travel,
 * which checks the cost, draws a row, pays and then announces it. OnInit must have fetched the
 * manager first, since a null one makes both paths return early.
 */
#include "games/gearloft/world/travel/TravelControl.h"

#include <vector>

#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/numbers/RandomHelper.h"
#include "games/gearloft/economy/PlayFuncControl.h"

namespace Proj_Gearloft {

using GameFrame::MsgDispatcher;

void TravelControl::OnInit() {
    activeUpdate_ = true;
    MsgDispatcher::AddEventListener("Travel_Click", MsgDispatcher::EventHandler(this, &TravelControl::Travel_Click));
    travelMgr = GameFrame::DataManagerPool::Instance().GetModel<TravelManager>();
    saveHour = travelMgr ? travelMgr->data.SaveHour : 0;
}

void TravelControl::Updata(float, float) { StartTimer(); }

void TravelControl::StartTimer() {
    if (!travelMgr) return;
    // Run before the refill and kept in a variable, so the new day's count is reset whichever
    // branch follows.
    const bool newDay = travelMgr->CheckRedPacketDay();
    if (travelMgr->RecoverPower()) {
        saveHour = travelMgr->SetSaveHour();
    } else if (newDay) {
        // A successful refill has already sent this message from the manager, so it goes out here
        // only for a day change without one.
        MsgDispatcher::SendMessageGetKey("Travel_ChangeEnergyUI", {});
    }
}

void TravelControl::Travel_Click(const engine::BoxArray* args) {
    int64_t cost = 0;
    if (!args || args->empty() || !args->front().TryConvert(cost)) {
        GameFrame::CLog::Error("Travel_Click参数错误");
        return;
    }
    Travel(cost);
}

bool TravelControl::Travel(int64_t cost) {
    if (!travelMgr) return false;
    // A cost equal to the energy passes: 5 of 5 leaves 0. A negative cost must stop here, because
    // ReducePower would subtract it and so add energy.
    if (cost < 0 || cost > travelMgr->data.Power) {
        GameFrame::CLog::Error("体力不足,无法旅行:" + std::to_string(cost) + "/" + std::to_string(travelMgr->data.Power));
        return false;
    }
    std::vector<std::shared_ptr<TravelItem>> items;
    for (const auto& [id, row] : PlayFuncControl::I().GetRewardPool(PlayFunc::Travel)) {
        if (!row) continue;
        auto item = std::make_shared<TravelItem>();
        item->config = row;
        item->Weight = row->weight;
        items.push_back(item);
    }
    auto picked = GameFrame::RandomHelper::GetRandomWeight(items, 1);
    // An empty draw ends the trip before ReducePower, so no energy is lost.
    if (!picked || picked->empty()) {
        GameFrame::CLog::Error("旅行奖池为空");
        return false;
    }
    // Paid before the result goes out, so a second click inside a result handler sees the cost.
    travelMgr->ReducePower(cost);
    MsgDispatcher::SendMessage("Travel_ClickResult", {engine::Box(picked->front()->config)});
    return true;
}

void TravelControl::OnDispose() {
    MsgDispatcher::RemoveEventListener("Travel_Click", MsgDispatcher::EventHandler(this, &TravelControl::Travel_Click));
    travelMgr.reset();
    GearloftControl<TravelControl>::OnDispose();
}

}  // namespace Proj_Gearloft
