/*
 * Holds the treasure board and carries it from loading, through drawing and granting, to the red
 * dot. OnInit repairs a saved board or builds one with Reset. GetRewardData draws a cell on first
 * use and saves the result, so a preview and the later grant read the same amounts, and GetReward
 * marks the cell before granting through it. progressIndex counts from 1 while dataList counts
 * from 0, so the index is shifted wherever a cell is looked up.
 */
#include "games/gearloft/meta/activity/TreasureModel.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "engine/cs/Parse.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/numbers/RandomHelper.h"
#include "framework/kernel/time/TimeModule.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/meta/activity/TreasureCtrl.h"
#include "games/gearloft/world/travel/LocalClock.h"

namespace Proj_Gearloft {

using engine::BigInteger;
using GameFrame::CLog;

namespace {

// Reads one number from the settings, chosen by member pointer. Without settings it gives 0, which
// makes the countdown and the arrival wait zero.
int32_t Setting(int32_t SettingConfig::*field) {
    auto setting = ConfigMgr::Instance().settingConfig;
    return setting ? (*setting).*field : 0;
}

// An unknown item is no car, so Draw adds nothing for it.
bool IsCarReward(int32_t itemId) {
    auto item = ItemsControl::I().GetItem(itemId);
    return item && (item->subType == 7 || item->subType == 8);
}

void SendRefresh() { GameFrame::MsgDispatcher::SendMessageGetKey("TreasureRefresh", {}); }

}  // namespace

void TreasureModel::OnInit() {
    // A save that does not parse is set aside by the reader; the board then starts as for a new player.
    std::optional<TreasureList> saved = ReadLocalRecord<TreasureList>();
    hasData = saved.has_value();
    if (hasData) {
        data = std::move(*saved);
        // The cell reached is one of the board's, or just past its last when all were taken.
        const int64_t lastIndex = static_cast<int64_t>(data.dataList.size()) + 1;
        if (data.progressIndex < 1 || data.progressIndex > lastIndex) {
            const int32_t kept = static_cast<int32_t>(std::clamp<int64_t>(data.progressIndex, 1, lastIndex));
            GameFrame::DataManagerHelper::MarkUncleanLocalData(
                DataKey(), "holds progressIndex " + std::to_string(data.progressIndex) + " out of range (1.." +
                               std::to_string(lastIndex) + "), read as " + std::to_string(kept));
            data.progressIndex = kept;
        }
        // A time before any launch or after now measures nothing: read as now (a wait starts
        // again). 0 is a time not set; the board's end may lie one countdown ahead, and a board
        // reset before it started ends one countdown after 0.
        const int64_t now = LocalClock::NowSeconds();
        const int64_t countdown = std::max<int64_t>(Setting(&SettingConfig::TreasureCountDownTime), 0);
        // Each entry holds a field's name, its value, the latest time allowed and the highest
        // value that still counts as not set. Values from 0 to that last bound skip the check, so
        // an untouched board is not reported as damaged.
        for (auto [field, value, latest, unset] : {std::tuple{"startTime", &data.startTime, now, int64_t{0}},
                                                   std::tuple{"endTime", &data.endTime, now + countdown, countdown},
                                                   std::tuple{"receivedTime", &data.receivedTime, now, int64_t{0}}}) {
            if (*value >= 0 && *value <= unset) continue;
            if (!GameFrame::DataManagerHelper::CheckSavedTime(DataKey(), field, *value, latest)) *value = now;
        }
        return;
    }
    Reset(false);
    // Reset has put the end one countdown after 0; 0 marks it as not set, and the cooldown for the
    // first start is counted from there.
    data.endTime = 0;
    data.state = ActivityState::Over;
}

void TreasureModel::OnSave() { SaveLocalData(GameFrame::Json::ToJson(data)); }

void TreasureModel::Reset(bool cutShort) {
    // The old start has to be read before the board is replaced, since the scheduled end is worked
    // out from it.
    const int64_t oldStart = hasData ? data.startTime : 0;
    const bool hadBoard = hasData;
    data = TreasureList{};
    data.startTime = 0;
    if (cutShort) {
        data.endTime = LocalClock::NowSeconds();
    } else {
        // A start at 1000 with a countdown of 300 ends at 1300, whenever the reset happens. With
        // cutShort at 1100 the end would be 1100.
        data.endTime = (hadBoard ? oldStart : 0) + Setting(&SettingConfig::TreasureCountDownTime);
    }
    data.receivedTime = 0;
    data.progressIndex = 1;
    data.state = ActivityState::Over;
    for (const auto& [id, row] : ConfigMgr::Instance().dicTreasure) {
        if (!row) continue;
        TreasureData cell;
        // The reward ids are copied into the cell, so a saved board keeps them even if the
        // treasure table changes later.
        cell.config = TreasureRow{row->id, row->rewardId1, row->rewardId2, row->rewardId3, row->id};
        // The row with id 1 starts open and the others start locked. Rewards are not drawn yet;
        // that waits for GetRewardData.
        cell.state = row->id == 1 ? TreasureState::Unlock : TreasureState::Lock;
        data.dataList.push_back(cell);
    }
    hasData = true;
    OnSave();
}

// Times are only ever lowered, so 0 stays 0. With the clock at 1500, a start saved as 2000 becomes
// 1500, and a countdown of 300 then ends at 1800 instead of 2300. The change stays in memory until
// the next OnSave.
void TreasureModel::ClampToNow() {
    const int64_t now = LocalClock::NowSeconds();
    data.startTime = std::min(data.startTime, now);
    data.endTime = std::min(data.endTime, now);
    data.receivedTime = std::min(data.receivedTime, now);
}

// Turns the cell's reward ids into fixed amounts. Gold depends on the production speed and stock
// on the player's holdings at this moment, which is why the result is stored and not worked out
// again at the grant.
void TreasureModel::Draw(TreasureData& cell) {
    cell.rewards.clear();
    auto& rewards = ConfigMgr::Instance().dicReward;
    for (int32_t rewardId : {cell.config.rewardId1, cell.config.rewardId2, cell.config.rewardId3}) {
        // 0 marks an unused reward slot and is passed over without an error.
        if (rewardId == 0) continue;
        auto found = rewards.find(rewardId);
        if (found == rewards.end() || !found->second) {
            CLog::Error("宝箱奖励不存在:" + std::to_string(rewardId));
            continue;
        }
        const RewardConfig& reward = *found->second;
        // The bounds are sorted, so a row with its minimum and maximum swapped still gives a
        // proper range.
        const int32_t lo = std::min(reward.paramMin, reward.paramMax);
        const int32_t hi = std::max(reward.paramMin, reward.paramMax);
        switch (reward.itemId) {
            case ItemConst::golds: {
                const BigInteger speed = GearloftHooks::productSpeed();
                const BigInteger amount = BigInteger(GameFrame::RandomHelper::Random(lo, hi)) * speed;
                cell.rewards.push_back({reward.itemId, amount.ToString()});
                break;
            }
            case ItemConst::stocks: {
                // The roll is in thousandths of the stock held: 50 with 200000 held gives 10000.
                // Multiplying before dividing keeps small holdings from being cut to 0 too early.
                // A result below 1000 is raised to 1000, as with 50 and 10000 held, which gives
                // only 500.
                BigInteger amount =
                    BigInteger(GameFrame::RandomHelper::Random(lo, hi)) * Player::PlayerControl::I().stock() /
                    BigInteger(1000);
                if (amount < BigInteger(1000)) amount = BigInteger(1000);
                cell.rewards.push_back({reward.itemId, amount.ToString()});
                break;
            }
            case ItemConst::diamond:
                cell.rewards.push_back({reward.itemId, std::to_string(GameFrame::RandomHelper::Random(lo, hi))});
                break;
            case ItemConst::CuItemId:
            case ItemConst::SliverItemId:
            case ItemConst::GoldItemId:
                // These items have a fixed count; paramMin is used without a roll.
                cell.rewards.push_back({reward.itemId, std::to_string(reward.paramMin)});
                break;
            default:
                if (!IsCarReward(reward.itemId)) break;
                // Each car becomes an entry of its own, so paramMin 3 gives three entries that are
                // granted and shown one by one.
                for (int32_t i = 0; i < reward.paramMin; ++i) cell.rewards.push_back({reward.itemId, "1"});
                break;
        }
    }
    // Set even when no reward could be drawn, so a cell with an empty result is not rolled again.
    cell.drawn = true;
}

// Serves both preview and grant. With isGet false the player receives nothing, but the first call
// still draws and saves the cell.
std::vector<RewardItemData> TreasureModel::GetRewardData(int32_t index, bool isGet) {
    std::vector<RewardItemData> list;
    if (index < 0 || static_cast<size_t>(index) >= data.dataList.size()) {
        CLog::Error("宝箱格子索引越界:" + std::to_string(index));
        return list;
    }
    TreasureData& cell = data.dataList[static_cast<size_t>(index)];
    if (!cell.drawn) {
        Draw(cell);
        // Saved at once, so a reload after the preview cannot bring a different roll.
        OnSave();
    }
    auto& player = Player::PlayerControl::I();
    for (const TreasureDrawn& drawn : cell.rewards) {
        switch (drawn.itemId) {
            case ItemConst::golds:
            case ItemConst::stocks: {
                const BigInteger amount = BigInteger::Parse(drawn.count);
                const auto currency = drawn.itemId == ItemConst::golds ? VirtualCurrency::Gold : VirtualCurrency::Stock;
                if (isGet) player.AddVirtualCurrency(currency, amount, 0, true);
                list.emplace_back(drawn.itemId, engine::Box(amount));
                break;
            }
            case ItemConst::diamond: {
                const int32_t n = engine::cs::ToInt(drawn.count);
                // Diamonds travel in the whole-number argument, with the big amount left at 0;
                // gold and stock do the reverse.
                if (isGet) player.AddVirtualCurrency(VirtualCurrency::Diamond, BigInteger(0), n, true);
                list.emplace_back(drawn.itemId, engine::Box(n));
                break;
            }
            case ItemConst::CuItemId:
            case ItemConst::SliverItemId:
            case ItemConst::GoldItemId: {
                const int32_t n = engine::cs::ToInt(drawn.count);
                if (isGet) ItemsControl::I().AddItem(drawn.itemId, engine::Box(n));
                list.emplace_back(drawn.itemId, engine::Box(n));
                break;
            }
            // Any other id is looked up as a car type. If it has no row, only this entry is
            // dropped and the rest are still handled.
            default: {
                auto& cars = ConfigMgr::Instance().dicCarType;
                auto car = cars.find(drawn.itemId);
                if (car == cars.end() || !car->second) {
                    CLog::Error("宝箱车型不存在:" + std::to_string(drawn.itemId));
                    break;
                }
                if (isGet) CarTypeControl::I().GainCar(car->second, false, PlayFunc::Treasure);
                // Read after GainCar, so on a grant the window entry is fetched once the car has
                // been gained.
                list.emplace_back(drawn.itemId, engine::Box(CarTypeControl::I().GetCarTypeDataByConfigId(drawn.itemId)));
                break;
            }
        }
    }
    return list;
}

bool TreasureModel::GetReward(bool isLast, bool isAD) {
    // With progressIndex 4, isLast picks index 3, the cell reached, and otherwise index 2, the one
    // before it. With progressIndex 1 and isLast false the index is -1 and the request is refused.
    const int32_t index = isLast ? data.progressIndex - 1 : data.progressIndex - 2;
    if (index < 0 || static_cast<size_t>(index) >= data.dataList.size()) {
        CLog::Error("宝箱没有可领取的格子:" + std::to_string(index));
        return false;
    }
    TreasureData& cell = data.dataList[static_cast<size_t>(index)];
    if (data.state != ActivityState::Going || cell.state == TreasureState::Received) {
        CLog::Error("宝箱格子已领取或活动未进行:" + std::to_string(cell.config.id));
        return false;
    }
    // Taken before granting, so a repeated request during the grant finds it taken.
    cell.state = TreasureState::Received;
    std::vector<RewardItemData> list = GetRewardData(index, true);
    if (isAD) {
        for (const RewardItemData& entry : list) {
            ReportManager::ReportEvent("Day0_Treasure_Get_" + std::to_string(entry.itemId), 0, false);
        }
    }
    // Written after the grant and before the window opens, so the taken state does not depend on
    // the window.
    OnSave();
    ItemsControl::openRewardWindow(list, PlayFunc::Treasure);
    GameFrame::MsgDispatcher::SendMessage("TreasureUI_ChickActivityClose");
    return true;
}

// Works out whether the dot is hidden and sends the refresh in every case. When progress is past
// the last cell, or the cell reached was taken, the flag keeps its earlier value.
void TreasureModel::CheckRedPoint() {
    ClampToNow();
    auto& ctrl = TreasureCtrl::I();
    const int32_t index = data.progressIndex - 1;
    if (index >= 0 && static_cast<size_t>(index) < data.dataList.size()) {
        switch (data.dataList[static_cast<size_t>(index)].state) {
            case TreasureState::Lock: {
                // With a last receipt at 1000, a wait of 600 and the clock at 1200, 400 seconds
                // remain. ClampToNow has kept receivedTime at or before now, so the rest does not
                // exceed the configured wait and fits the 32-bit countdown.
                const int64_t remaining =
                    data.receivedTime + Setting(&SettingConfig::TreasureArriveTime) - LocalClock::NowSeconds();
                if (remaining < 1) {
                    ctrl.hideRedPoint = false;
                } else {
                    ctrl.hideRedPoint = true;
                    if (auto time = GameFrame::GameFrameEntry::HaveModule<GameFrame::TimeModule>()) {
                        // The callback captures nothing and looks the control up again, because
                        // the control may be gone when the countdown ends. Without a time module
                        // the dot stays hidden until a later check.
                        countTimeID = time->SetCountDown(static_cast<int32_t>(remaining),
                                                         GameFrame::TimeModule::CompleteHandler([](int32_t) {
                                                             if (!TreasureCtrl::HasInstance()) return;
                                                             TreasureCtrl::I().hideRedPoint = false;
                                                             SendRefresh();
                                                         }));
                    }
                }
                break;
            }
            case TreasureState::Unlock:
                ctrl.hideRedPoint = false;
                break;
            case TreasureState::Received:
                break;
        }
    }
    SendRefresh();
}

}  // namespace Proj_Gearloft

REFLECT_DEFINE(::Proj_Gearloft::TreasureModel)
