/*
 * Loads and repairs the saved sales record, changes the staff lists and derives the rates from
 * their lengths. OnInit takes steps and caps from the settings before it reads the save. Every
 * change to a staff list is followed by GlobaDataManager::ReshStallMultiple, so stall income
 * follows the staff. The rate methods here ignore the remaining time; SellControl's getters apply
 * that condition.
 */
#include "games/gearloft/economy/sell/SellManager.h"

#include <algorithm>
#include <cmath>

#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "games/gearloft/core/AchievementType.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/EconomyClock.h"
#include "games/gearloft/economy/BuffControl.h"
#include "games/gearloft/economy/GlobaDataManager.h"

namespace Proj_Gearloft {

using GameFrame::MsgDispatcher;
using Player::PlayerControl;

void SellManager::OnInit() {
    // Rates are stored in ten-thousandths: a base of 10000 and a manager step of 5000 give 1.0 +
    // 0.5 * 2 = 2.0 with two managers. Without settings the caps stay 0 and no single hire is
    // accepted.
    if (auto setting = ConfigMgr::Instance().settingConfig) {
        rateBase = static_cast<float>(setting->Selln0) / 10000.0f;
        sellN1 = static_cast<float>(setting->Selln1) / 10000.0f;
        sellNr1 = setting->Sellnr1;
        sellN2 = static_cast<float>(setting->Selln2) / 10000.0f;
        sellNr2 = setting->Sellnr2;
        sellBuffTimeUpper = setting->SellBuffUpper;
        sellAddStaffRate = sellN2;
        sellAddManagerRate = sellN1;
        sellAddSellTime = setting->SellAddSellTime;
    }
    data_ = LoadLocalRecord<SellData>();
    // The sales time left never leaves 0..MaxTime and the ad and guide extensions never go below
    // 0; a save outside is read at the bound and kept aside. A save time before any launch or
    // after now counts from now.
    std::string refused;
    // Gathers the field names so that one report covers them all, for example "holds time,
    // guide_AddTime out of range".
    auto refuse = [&refused](const char* field) { refused += (refused.empty() ? "" : ", ") + std::string(field); };
    // NaN fails every comparison, so it needs the explicit finite test; NaN and both infinities
    // are read as 0.
    if (!std::isfinite(data_.time) || data_.time < 0 || static_cast<double>(data_.time) > static_cast<double>(MaxTime)) {
        refuse("time");
        data_.time = std::isfinite(data_.time) && data_.time > 0 ? static_cast<float>(MaxTime) : 0.0f;
    }
    if (data_.clickADBtn_AddTime < 0) {
        refuse("clickADBtn_AddTime");
        data_.clickADBtn_AddTime = 0;
    }
    if (data_.guide_AddTime < 0) {
        refuse("guide_AddTime");
        data_.guide_AddTime = 0;
    }
    if (!refused.empty()) GameFrame::DataManagerHelper::MarkUncleanLocalData(DataKey(), "holds " + refused + " out of range");
    // A saveTime of 0 is left alone. One replaced by the current time makes SellControl::OnInit
    // count almost no time away, so the remaining sell time is kept.
    if (data_.saveTime != 0 &&
        !GameFrame::DataManagerHelper::CheckSavedTime(DataKey(), "saveTime", data_.saveTime, EconomyClock::Now())) {
        data_.saveTime = static_cast<int32_t>(EconomyClock::Now());
    }
}

void SellManager::OnSave() {
    // Stamped together with the remaining time, since the next start subtracts the time since this
    // moment from it.
    data_.saveTime = static_cast<int32_t>(EconomyClock::Now());
    SaveLocalData(GameFrame::Json::ToJson(data_));
}

void SellManager::AddSalesManager(int32_t index) {
    // The cap and the rate both go by the length of the list, not by which slots are in it.
    if (managerCount() >= sellNr1) return;
    PlayerControl::I().AddSalesManagerNum();
    data_.salesManager.push_back(index);
    GlobaDataManager::ReshStallMultiple();
}

void SellManager::AddSalesPerson(int32_t index) {
    if (personsCount() >= sellNr2) return;
    data_.salesPerson.push_back(index);
    // The lifetime counter has to rise before CheckAchievement is sent, because the goals are
    // checked against it.
    PlayerControl::I().AddSalesNum();
    MsgDispatcher::SendMessage("CheckAchievement", engine::BoxArray{engine::Box(AchievementType::SalesNum)});
    GlobaDataManager::ReshStallMultiple();
}

void SellManager::ResetSalesPerson() {
    // Managers stay in either case, and the recalculation and message below go out even when
    // nobody leaves.
    if (!data_.foreverSell) data_.salesPerson.clear();
    GlobaDataManager::ReshStallMultiple();
    MsgDispatcher::SendMessage("Sell_RefreshStaff");
}

void SellManager::AddForeverSellItem() {
    // Emptied first so that slots hired earlier are not listed twice: with 5 places and 2 already
    // taken, the list would hold 7 and the rate would count 7 steps.
    data_.salesManager.clear();
    data_.salesPerson.clear();
    auto& player = PlayerControl::I();
    for (int32_t i = 0; i < sellNr1; ++i) {
        data_.salesManager.push_back(i);
        player.AddSalesManagerNum();
    }
    for (int32_t i = 0; i < sellNr2; ++i) {
        data_.salesPerson.push_back(i);
        player.AddSalesNum();
    }
    data_.foreverSell = true;
    GlobaDataManager::ReshStallMultiple();
    // The amount is boxed as an int32_t here but as a float in SellControl::OnInit, so the AddBuff
    // listener has to read both.
    MsgDispatcher::SendMessage("AddBuff", engine::BoxArray{Buff::BuffType::SellTime, static_cast<int32_t>(MaxTime)});
}

float SellManager::AddTime(float t) {
    // In 64 bits: the room left below the maximum, then the clamped sum.
    const double current = std::clamp(static_cast<double>(data_.time), 0.0, static_cast<double>(MaxTime));
    // Dropping the fraction can leave up to a second too much room: 10.5 plus the full room of
    // 2147483637 is half a second over, which the min below cuts off. A negative t takes away at
    // most what is left, so 100 with -150 ends at 0.
    const double room = static_cast<double>(MaxTime) - std::trunc(current);
    const double added = std::clamp(static_cast<double>(t), -current, room);
    data_.time = static_cast<float>(std::min(current + added, static_cast<double>(MaxTime)));
    return data_.time;
}

SellPeopleState SellManager::CanStaffClick(int32_t index, SellPeopleType type) const {
    const std::vector<int32_t>* list = type == SellPeopleType::SellStaff    ? &data_.salesPerson
                                       : type == SellPeopleType::SellManager ? &data_.salesManager
                                                                             : nullptr;
    // A hired slot reads as working whatever time is left; only a free one depends on the sell
    // time. An unknown type has no list and is treated as free.
    if (list && std::find(list->begin(), list->end(), index) != list->end()) return SellPeopleState::SellWork;
    return data_.time > 0.1f ? SellPeopleState::SellWait : SellPeopleState::SellLock;
}

}  // namespace Proj_Gearloft

REFLECT_DEFINE(::Proj_Gearloft::SellData)
REFLECT_DEFINE(::Proj_Gearloft::SellManager)
