/*
 * Settles the sell time that passed while the game was closed, then connects hiring requests and
 * the sell-time buff to the SellManager model. OnInit works on the loaded record first and
 * registers the two request listeners last. A request goes to the model, which holds the caps, and
 * is followed by a refresh message and a recalculated stall multiple. While the buff runs,
 * SellBuffOwner writes its remaining time into the model, so a save carries the current value;
 * when it completes, the temporary staff leave.
 */
#include "games/gearloft/economy/SellControl.h"

#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "games/gearloft/economy/EconomyClock.h"
#include "games/gearloft/economy/EconomyLog.h"
#include "games/gearloft/economy/GlobaDataManager.h"

namespace Proj_Gearloft {
namespace {

using GameFrame::MsgDispatcher;

// Null or empty arguments, or a first element that does not convert, give -1; both callers drop
// any negative index.
int32_t SlotIndex(const engine::BoxArray* args) {
    int32_t index = 0;
    if (!args || args->empty() || !(*args)[0].TryConvert(index)) {
        EconomyLog::Error("staff request without a slot index");
        return -1;
    }
    return index;
}

}  // namespace

void SellControl::OnInit() {
    sellMgr = GameFrame::DataManagerPool::Instance().GetModel<SellManager>();
    if (!sellMgr) {
        EconomyLog::Error("SellControl: the sales model is not registered");
    } else {
        SellData& data = sellMgr->GetSellData();
        const int64_t elapsed = EconomyClock::Since(data.saveTime);
        // With 600 seconds saved, 200 away leave 400 for the buff, while 600 or more away end the
        // sale.
        if (static_cast<double>(data.time) <= static_cast<double>(elapsed)) {
            sellMgr->ResetSalesPerson();
            data.time = 0;
        } else {
            const float left = static_cast<float>(static_cast<double>(data.time) - static_cast<double>(elapsed));
            // The remainder travels in the message below; the field itself is filled again by
            // SellBuffOwner::EveryTimeEvent.
            data.time = 0;
            MsgDispatcher::SendMessage("AddBuff", engine::BoxArray{Buff::BuffType::SellTime, left});
        }
    }
    MsgDispatcher::AddEventListener("AddSalesPersonRequest", MsgDispatcher::EventHandler(this, &SellControl::OnAddSalesPerson));
    MsgDispatcher::AddEventListener("AddSalesManagerRequest",
                                    MsgDispatcher::EventHandler(this, &SellControl::OnAddSalesManager));
}

void SellControl::OnDispose() {
    MsgDispatcher::RemoveEventListener("AddSalesPersonRequest",
                                       MsgDispatcher::EventHandler(this, &SellControl::OnAddSalesPerson));
    MsgDispatcher::RemoveEventListener("AddSalesManagerRequest",
                                       MsgDispatcher::EventHandler(this, &SellControl::OnAddSalesManager));
    sellMgr.reset();
    GearloftControl<SellControl>::OnDispose();
}

// Once the sell time is over this pair gives 1.0 and 0.0, which add up to a neutral factor of 1.
float SellControl::GetForeverRate() const { return time() > 0.1f ? foreverRate() : 1.0f; }
float SellControl::GetTempRate() const { return time() > 0.1f ? tempRate() : 0.0f; }

int32_t SellControl::GetColorIndex() const {
    const float current = rate();
    // The first threshold not below the rate wins, so the result depends on the entries being
    // iterated in ascending order. A rate above them all gives 0.
    for (const auto& [threshold, index] : rate_ColorStrDic) {
        if (current <= threshold) return index;
    }
    return 0;
}

void SellControl::AddForeverSellItem() {
    if (!sellMgr) {
        EconomyLog::Error("SellControl: permanent sales staff without a sales model");
        return;
    }
    sellMgr->AddForeverSellItem();
    MsgDispatcher::SendMessage("Sell_ChampionRefresh");
}

void SellControl::OnAddSalesPerson(const engine::BoxArray* args) {
    const int32_t index = SlotIndex(args);
    if (index < 0 || !sellMgr) return;
    sellMgr->AddSalesPerson(index);
    MsgDispatcher::SendMessage("Sell_RefreshSellRate", engine::BoxArray{index, SellPeopleType::SellStaff});
    GlobaDataManager::ReshStallMultiple();
}

void SellControl::OnAddSalesManager(const engine::BoxArray* args) {
    const int32_t index = SlotIndex(args);
    if (index < 0 || !sellMgr) return;
    sellMgr->AddSalesManager(index);
    MsgDispatcher::SendMessage("Sell_RefreshSellRate", engine::BoxArray{index, SellPeopleType::SellManager});
    GlobaDataManager::ReshStallMultiple();
}

void SellBuffOwner::EveryTimeEvent(float time) {
    if (auto& mgr = SellControl::I().sellMgr) mgr->GetSellData().time = time;
    MsgDispatcher::SendMessageGetKey("RefreshSellCD", {});
}

void SellBuffOwner::CompleteEvent() {
    if (auto& mgr = SellControl::I().sellMgr) {
        // Zeroed before the reset, because the reset recalculates the multiple and sends
        // Sell_RefreshStaff, and CanStaffClick reads this time.
        mgr->GetSellData().time = 0;
        mgr->ResetSalesPerson();
    }
    // Sent without a slot or staff type here, unlike after a hire, so listeners have to accept
    // both forms.
    MsgDispatcher::SendMessage("Sell_RefreshSellRate");
}

}  // namespace Proj_Gearloft
