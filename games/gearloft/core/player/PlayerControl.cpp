/*
 * Holds the player's gold, stock, diamonds, counters and flags on top of one PlayerManager, which
 * owns the live big amounts and the saved record. A currency change goes through
 * AddVirtualCurrency, which clamps it at zero, updates peaks and totals, notifies listeners and
 * hooks, and raises flags that Updata later turns into a throttled refresh and a save. Counter
 * methods share Count, which stores the new figure before it announces it. OnInit has to run first
 * to fetch the manager; without one, reads and writes land in an in-memory fallback record and
 * Save does nothing.
 */
#include "games/gearloft/core/player/PlayerControl.h"

#include "framework/kernel/data/DataManagerHelper.h"

#include <algorithm>
#include <climits>

#include "engine/core/Time.h"
#include "engine/cs/DateTime.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/time/TimeModule.h"
#include "games/gearloft/core/AchievementType.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/GlobalEventType.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/report/ReportKey.h"
#include "games/gearloft/core/report/ReportManager.h"

namespace Proj_Gearloft::Player {

using engine::BigInteger;
using GameFrame::MsgDispatcher;

namespace {
// Two int64 values overflow only when their signs match, so the sign of b alone picks the limit:
// INT64_MAX + 5 stays INT64_MAX, and INT64_MIN + (-1) stays INT64_MIN. The builtin detects this
// without performing a signed overflow, which would be undefined.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t out = 0;
    if (__builtin_add_overflow(a, b, &out)) return b > 0 ? INT64_MAX : INT64_MIN;
    return out;
}
// The message carries only the type, not the new figure. Callers here store the value first, so a
// handler that reads it back sees the updated one; keep that order.
void SendAchievement(AchievementType type) {
    MsgDispatcher::SendMessage(GlobalEventType::CheckAchievement, engine::BoxArray{engine::Box(type)});
}
}  // namespace

// Returns a writable reference even from const getters, which is why fallback_ is mutable. Values
// written to the fallback last only as long as this object.
PlayerData& PlayerControl::Data() const { return dataManager ? dataManager->data : fallback_; }

// These return references, so the case without a manager needs a member to refer to; a temporary
// zero would dangle.
const BigInteger& PlayerControl::glods() const { return dataManager ? dataManager->glods : zeroAmount_; }
const BigInteger& PlayerControl::stock() const { return dataManager ? dataManager->stock : zeroAmount_; }
int64_t PlayerControl::Diamond() const { return Data().Diamond; }

// The manager is fetched and initialised before the listeners are added, so a message handled
// afterwards finds the record ready. Clearing activeUpdate_ holds back the timed refresh and save
// in Updata until it is set again.
void PlayerControl::OnInit() {
    activeUpdate_ = false;
    dataManager = GameFrame::DataManagerPool::Instance().GetModel<PlayerManager>();
    if (dataManager) dataManager->Init();
    MsgDispatcher::AddEventListener(GlobalEventType::HoldCarShowResponse,
                                    MsgDispatcher::EventHandler(this, &PlayerControl::HoldCarShowResponse));
    MsgDispatcher::AddEventListener(GlobalEventType::GamePause, MsgDispatcher::EventHandler(this, &PlayerControl::GamePause));
    MsgDispatcher::AddEventListener("GameEnterNewDay", MsgDispatcher::EventHandler(this, &PlayerControl::GameEnterNewDay));
}

// Mirrors OnInit: the handlers are bound to this object, so a listener added there needs its
// removal here, or the dispatcher could call into a control that is gone. The base class is
// disposed last.
void PlayerControl::OnDispose() {
    MsgDispatcher::RemoveEventListener(GlobalEventType::HoldCarShowResponse,
                                       MsgDispatcher::EventHandler(this, &PlayerControl::HoldCarShowResponse));
    MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause,
                                       MsgDispatcher::EventHandler(this, &PlayerControl::GamePause));
    MsgDispatcher::RemoveEventListener("GameEnterNewDay", MsgDispatcher::EventHandler(this, &PlayerControl::GameEnterNewDay));
    GearloftControl::OnDispose();
}

// Ignores both elapsed-time parameters and compares engine time with the stored timers instead.
void PlayerControl::Updata(float, float) {
    const float now = engine::Time::time();
    // Memory is released as it goes in this build; the five-second clock is kept for parity.
    if (now - Gctime >= 5.0f) Gctime = now;
    if (!activeUpdate_) return;
    // Merges a burst of gold changes into one message. If the last went out at 10.0 and gold
    // changes at 10.2 and 10.4, a single message follows on the first update at or after 10.5;
    // after a longer quiet spell it goes out on the next update.
    if (canRefreshMoneyEvent && now - refreshMoneyTimer >= 0.5f) {
        refreshMoneyTimer = now;
        // Cleared before sending, so a gold change made by a handler of this message raises the
        // flag again and gets its own refresh later.
        canRefreshMoneyEvent = false;
        MsgDispatcher::SendMessage(GlobalEventType::RefreshMoney);
    }
    // Limits writing to one save per second however many changes arrive: with the last save at
    // 20.0, changes at 20.3 and 20.7 are written together from 21.0 on.
    if (IsChangeCurrency && now - SaveCurrencyTimer >= 1.0f) {
        SaveCurrencyTimer = now;
        Save();
        IsChangeCurrency = false;
    }
}

void PlayerControl::Save() {
    if (dataManager) dataManager->OnSave();
}

// Applies a signed change: diamonds read IntValue and ignore BigValue, gold and stock do the
// reverse. Nothing is refused here, a deduction larger than the holding is cut to zero, so
// spending that must be affordable belongs in ConsumeVirtualCurrency. ReshVirtualCurrency controls
// only the immediate refresh message; totals, peaks and the pending save are updated either way.
void PlayerControl::AddVirtualCurrency(VirtualCurrency virtualCurrency, const BigInteger& BigValue, int64_t IntValue,
                                       bool ReshVirtualCurrency) {
    PlayerData& data = Data();
    switch (virtualCurrency) {
        case VirtualCurrency::Diamond:
            // No change ever leaves a currency below zero (spending checks first, through
            // ConsumeVirtualCurrency); a larger deduction takes what there is.
            if (IntValue < 0 && data.Diamond >= 0 && IntValue < -data.Diamond) {
                // With 30 held, a change of -50 becomes -30, so the balance ends at 0 and the
                // spent total grows by 30, not 50. The test for a non-negative balance matters:
                // with a balance of -5, the negated limit would be 5 and the deduction would turn
                // into a gain.
                GameFrame::CLog::Warning("diamonds: a change of ", IntValue, " would go below zero; taking the ", data.Diamond, " held");
                IntValue = -data.Diamond;
            }
            data.Diamond = GameFrame::DataManagerHelper::AddSavedCount(data.Diamond, IntValue);
            if (IntValue < 0) {
                // The spent total is kept positive, so the change is negated. INT64_MIN has no
                // positive counterpart in 64 bits and is replaced by INT64_MAX; it can reach this
                // line only when the balance was already negative, since otherwise the clamp above
                // has raised it.
                data.consumeDiamond = SaturatingAdd(data.consumeDiamond, IntValue == INT64_MIN ? INT64_MAX : -IntValue);
                if (dataManager) dataManager->ReportDiamond(ReportKey::Day0_Item_SumCost_3_n);
            } else {
                data.getDiamond = SaturatingAdd(data.getDiamond, IntValue);
                if (dataManager) dataManager->ReportDiamond(ReportKey::Day0_Item_SumGet_3_n);
            }
            if (ReshVirtualCurrency) MsgDispatcher::SendMessageGetKey(GlobalEventType::RefreshStone, {});
            break;
        case VirtualCurrency::Stock: {
            if (!dataManager) break;
            dataManager->stock += BigValue;
            if (dataManager->stock.Sign() < 0) {
                GameFrame::CLog::Warning("stock: a change of ", BigValue.ToString(), " would go below zero; none left");
                dataManager->stock = BigInteger(0);
            }
            // The peak is compared after the clamp and moves only upwards, so the achievement
            // message goes out only when a new record is set, not on each gain.
            if (BigInteger::Parse(data.MaxStock) < dataManager->stock) {
                data.MaxStock = dataManager->stock.ToString();
                SendAchievement(AchievementType::Stock);
            }
            if (ReshVirtualCurrency) MsgDispatcher::SendMessageGetKey(GlobalEventType::RefreshMarkeyValue, {});
            DigitReport(2, dataManager->stock);
            break;
        }
        case VirtualCurrency::Gold: {
            if (!dataManager) break;
            dataManager->glods += BigValue;
            if (dataManager->glods.Sign() < 0) {
                GameFrame::CLog::Warning("gold: a change of ", BigValue.ToString(), " would go below zero; none left");
                dataManager->glods = BigInteger(0);
            }
            // The hook receives the requested change itself, before any cut to zero, and only
            // while the reported buff time is above 0.001.
            if (GearloftHooks::portBuffTime && GearloftHooks::portBuffTime() > 0.001f &&
                GearloftHooks::addPortCollectionMoney) {
                GearloftHooks::addPortCollectionMoney(BigValue);
            }
            if (BigInteger::Parse(data.MaxGoldNum) < dataManager->glods) {
                data.MaxGoldNum = dataManager->glods.ToString();
                SendAchievement(AchievementType::GoldNum);
            }
            GearloftHooks::guideMoney(dataManager->glods);
            DigitReport(1, dataManager->glods);
            if (ReshVirtualCurrency) MsgDispatcher::SendMessageGetKey(GlobalEventType::RefreshMoney, {});
            // Adds up income only: a gain of 300 followed by a spend of 200 leaves this total 300
            // higher, while the balance rises by 100.
            if (BigValue > BigInteger(0)) {
                data.lastTimeCarShowGlod = (BigInteger::Parse(data.lastTimeCarShowGlod) + BigValue).ToString();
            }
            // Asks Updata for a throttled RefreshMoney, even when the caller passed false for the
            // immediate one.
            canRefreshMoneyEvent = true;
            break;
        }
    }
    // Only marks the record as changed; the write happens in Updata, so a burst of changes costs
    // one save.
    IsChangeCurrency = true;
}

// Holding exactly the price is enough: 500 held passes for 500 and fails for 501. As in
// AddVirtualCurrency, only the amount belonging to the currency is compared.
bool PlayerControl::CheckVirtualCurrency(VirtualCurrency virtualCurrency, const BigInteger& Value, int64_t IntValue,
                                         bool) {
    switch (virtualCurrency) {
        case VirtualCurrency::Gold:
            IsTrue = glods() >= Value;
            break;
        case VirtualCurrency::Stock:
            IsTrue = stock() >= Value;
            break;
        case VirtualCurrency::Diamond:
            IsTrue = Diamond() >= IntValue;
            break;
    }
    return IsTrue;
}

// Returns true only if the amount was taken; on false nothing has changed. A zero amount succeeds.
bool PlayerControl::ConsumeVirtualCurrency(VirtualCurrency virtualCurrency, const BigInteger& Value, int64_t IntValue) {
    const bool negative = virtualCurrency == VirtualCurrency::Diamond ? IntValue < 0 : Value < BigInteger(0);
    // This has to come before the balance check, which a negative amount would pass: -50 is below
    // any holding, and negating it further down would add 50.
    if (negative) {
        GameFrame::CLog::Error("ConsumeVirtualCurrency: 消耗数量不能小于0, 货币" + std::to_string(static_cast<int>(virtualCurrency)));
        return false;
    }
    if (!CheckVirtualCurrency(virtualCurrency, Value, IntValue, false)) return false;
    // The check has just shown that the holding covers the amount, so the cut to zero in
    // AddVirtualCurrency does not come into play. Passing true sends the currency's refresh
    // message at once.
    AddVirtualCurrency(virtualCurrency, -Value, -IntValue, true);
    return true;
}

// Builds an event name from the size of the amount, so the name changes only when the number of
// digits does. Gold, currency 1, at 120000 hundredths is shown as 1200, which has four characters,
// so the name ends in "1_3". The amount must not be negative, as a minus sign would count as a
// digit; both callers clamp first.
void PlayerControl::DigitReport(int currency, const BigInteger& amount) {
    const BigInteger shown = amount / BigInteger(100);
    const int digits = static_cast<int>(shown.ToString().size()) - 1;
    ReportDigit = std::string(ReportKey::Day0_Item_Digit_) + std::to_string(currency) + "_" + std::to_string(digits);
    ReportManager::ReportOnceEvent(ReportDigit, false);
}

// Not a pure read: a stored peak that is zero or below the current gold is first raised to it.
// That changes the record in memory without saving it or sending an achievement message.
std::string PlayerControl::GetMaxGoldNum() {
    PlayerData& data = Data();
    const BigInteger stored = BigInteger::Parse(data.MaxGoldNum);
    if (stored.IsZero() || stored < glods()) data.MaxGoldNum = glods().ToString();
    return data.MaxGoldNum;
}

// Works like GetMaxGoldNum, with the same write to the record, for stock.
std::string PlayerControl::GetMaxStock() {
    PlayerData& data = Data();
    const BigInteger stored = BigInteger::Parse(data.MaxStock);
    if (stored.IsZero() || stored < stock()) data.MaxStock = stock().ToString();
    return data.MaxStock;
}

void PlayerControl::AddCounter(std::string& counter, int64_t amount) {
    int64_t value = BigInteger::Parse(counter).ToInt64();
    counter = std::to_string(SaturatingAdd(value, amount));
}

// A counter at "7" with amount 1 and type 83 becomes "8", then the achievement message for 83 goes
// out, then the daily task hook gets the amount 1, not the total 8. A type of 0 skips the
// achievement message.
void PlayerControl::Count(std::string& counter, const char* name, int32_t amount, int32_t achievementType) {
    AddCounter(counter, amount);
    if (achievementType > 0) SendAchievement(static_cast<AchievementType>(achievementType));
    GearloftHooks::dailyTaskCount(name, amount);
}

// In these one-line counters the last number is cast to AchievementType, so it must match that
// enum. The quoted name is handed to the daily task hook as data; renaming a method does not call
// for changing it.
void PlayerControl::AddADClickCount() { Count(Data().ADClickCount, "AddADClickCount", 1, 111); }
void PlayerControl::AddRedPacketCount() { Count(Data().RedPacketCount, "AddRedPacketCount", 1, 83); }
void PlayerControl::AddAutoShowCount() { Count(Data().AutoShowCount, "AddAutoShowCount", 1, 41); }
void PlayerControl::AddAutoShowADCount() { Count(Data().AutoShowADCount, "AddAutoShowADCount", 1, 42); }
void PlayerControl::AddTravelCount() { Count(Data().TravelCount, "AddTravelCount", 1, 81); }
void PlayerControl::AddOpenPortCount() { Count(Data().OpenPortCount, "AddOpenPortCount", 1, 61); }
void PlayerControl::AddOpenPortADCount() { Count(Data().OpenPortADCount, "AddOpenPortADCount", 1, 62); }
void PlayerControl::AddSalesManagerNum() { Count(Data().SaleManagerNum, "AddSalesManagerNum", 1, 32); }
void PlayerControl::AddSaleWorkTime() { Count(Data().SaleWorkTime, "AddSaleWorkTime", 1, 31); }
void PlayerControl::AddDailyRewardCount() { Count(Data().DailyRewardCount, "AddDailyRewardCount", 1, 101); }
void PlayerControl::AddAirDropCount() { Count(Data().AirDropCount, "AddAirDropCount", 1, 91); }
void PlayerControl::AddRemovalCount() { Count(Data().RemovalCount, "AddRemovalCount", 1, 51); }
void PlayerControl::AddSalesNum() { Count(Data().SaleNum, "AddSalesNum", 1, 0); }
void PlayerControl::AddGoldBoxCount(int32_t count) { Count(Data().OpenGoldBox, "AddGoldBoxCount", count, 0); }
void PlayerControl::AddGorgeousBoxCount(int32_t count) { Count(Data().OpenGorgeousBox, "AddGorgeousBoxCount", count, 0); }
void PlayerControl::AddMysticalBoxCount(int32_t count) { Count(Data().OpenMysticalBox, "AddMysticalBoxCount", count, 0); }

// Records distinct scene names up to maxSceneNum. A repeated name, or a new one once the list is
// full, is ignored without any message or hook call.
void PlayerControl::AddSceneNum(const std::string& sceneName) {
    auto& list = Data().SceneList;
    if (static_cast<int32_t>(list.size()) >= maxSceneNum) return;
    if (std::find(list.begin(), list.end(), sceneName) != list.end()) return;
    list.push_back(sceneName);
    SendAchievement(AchievementType::TravelScenicSpotCount);
    GearloftHooks::dailyTaskText("AddSceneNum", sceneName);
}

void PlayerControl::AddFreePlaneCoun() {
    int32_t& count = Data().FreePlaneCount;
    // Stops at the top of the range, because incrementing past INT32_MAX is undefined.
    if (count < INT32_MAX) ++count;
}

// Stores the text as given, without comparing it with the previous one, so the caller decides
// whether it is a new maximum.
void PlayerControl::SetMaxIncomSpeed(const std::string& str) {
    Data().MaxIncomeSpeed = str;
    GearloftHooks::dailyTaskText("SetMaxIncomSpeed", str);
}

// Replaces the stored number instead of adding to it, and the hook gets that full number, whereas
// Count passes just the increment.
void PlayerControl::SetUnlockCarSeriesNum(int32_t num) {
    Data().UnlockCarSeriesNum = std::to_string(num);
    GearloftHooks::dailyTaskCount("SetUnlockCarSeriesNum", num);
}

// With no exit day recorded (-1) the answer is false. Otherwise any different day number counts:
// 45 to 46 is a new day, and so is 365 to 1.
bool PlayerControl::IsDayFirstSingIn() const {
    const int32_t last = Data().lastExitDayOfYear;
    if (last == -1) return false;
    return last != engine::cs::DateTime::FromTicks(engine::Time::NowTicks()).DayOfYear();
}

// Saves at once, because only currency changes raise the flag that makes Updata save.
void PlayerControl::SaveActivityList(const std::vector<std::string>& list) {
    Data().ActivityList = list;
    Save();
}

// An id of -1 asks for the current gift bag, looked up in the gift list; the result is null when
// the stored id matches no gift there. Any other id goes to the item hook if one is set, and to
// the item table if not.
std::shared_ptr<ItemsConfig> PlayerControl::GetGiftBagItemConfig(int32_t id) const {
    if (id == -1) {
        for (const auto& gift : ConfigMgr::Instance().giftDic) {
            if (gift->id == Data().giftBagItemId) return gift;
        }
        return nullptr;
    }
    if (GearloftHooks::getItem) return GearloftHooks::getItem(id);
    auto it = ConfigMgr::Instance().dicItems.find(id);
    return it == ConfigMgr::Instance().dicItems.end() ? nullptr : it->second;
}

// Moves the current gift one step along the list: with ids 10, 11 and 12, successive calls store
// 11, 12 and then -1. An id not found in the list is left alone, unless the list has exactly one
// gift, when it becomes -1.
void PlayerControl::SetGiftBagItemConfig() {
    const auto& gifts = ConfigMgr::Instance().giftDic;
    int32_t& current = Data().giftBagItemId;
    for (size_t i = 0; i < gifts.size(); ++i) {
        if (gifts[i]->id != current) continue;
        current = i + 1 < gifts.size() ? gifts[i + 1]->id : -1;
        // Without this return the next pass would match the id just stored and run on to -1 in a
        // single call.
        return;
    }
    if (gifts.size() == 1) current = -1;
}

// Appends without looking for duplicates; CheckDesignModelGiftItemId only asks whether the id
// occurs at all.
void PlayerControl::AddDesignModelGiftItemId(int32_t id) { Data().designItemId.push_back(id); }

bool PlayerControl::CheckDesignModelGiftItemId(int32_t id) const {
    const auto& ids = Data().designItemId;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Empties gold and stock by direct assignment, so no hook, digit report or achievement message is
// triggered, and diamonds, peaks and counters keep their values. Both refresh messages go out even
// without a manager.
void PlayerControl::HoldCarShowResponse(const engine::BoxArray*) {
    if (dataManager) {
        dataManager->glods = BigInteger(0);
        dataManager->stock = BigInteger(0);
    }
    MsgDispatcher::SendMessageGetKey(GlobalEventType::RefreshMoney, {});
    MsgDispatcher::SendMessageGetKey(GlobalEventType::RefreshMarkeyValue, {});
}

// Stores the time only for a first argument that converts to true. A resume, an empty argument
// list or a missing time module leaves the earlier exit time in place.
void PlayerControl::GamePause(const engine::BoxArray* args) {
    if (!args || args->empty()) return;
    bool paused = false;
    if (!(*args)[0].TryConvert(paused) || !paused) return;
    if (auto time = GameFrame::GameFrameEntry::HaveModule<GameFrame::TimeModule>()) {
        Data().gameExitTime = time->GetNowTimeInt();
    }
}

// Reports diamonds on a new day without waiting for a diamond change.
void PlayerControl::GameEnterNewDay(const engine::BoxArray*) {
    if (dataManager) dataManager->ReportDiamond(ReportKey::_Item_Mag_3_n);
}

}  // namespace Proj_Gearloft::Player
