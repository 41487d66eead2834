/*
 * Binds the scene's stalls to their saved records and passes game-wide events on to the right
 * stall. OnInit subscribes to the messages, and InitData then numbers the scene stalls, gives each
 * its record and credits offline profit that came early. After that, choosing a car, research and
 * offline gains arrive as messages and are turned into calls on a Stall or on the StallManager.
 * The public queries forward to the manager and return zero-like values without one. The car-show
 * reset runs as a coroutine that may outlive the group, so it checks a shared alive flag.
 */
#include "games/gearloft/world/stall/StallGroup.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/log/CLog.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/economy/CarTypeData.h"
#include "games/gearloft/economy/OfflineControl.h"
#include "games/gearloft/world/FloorFx.h"
#include "games/gearloft/world/WorldHooks.h"

namespace Proj_Gearloft {

using engine::BigInteger;
using GameFrame::CLog;
using GameFrame::MsgDispatcher;

namespace {

// The type is a template parameter so that the `requires` test can fail quietly: if it has no
// usable offlineMultiple, that branch is discarded and the settings value is used, or 1 without
// settings.
template <class O = OfflineControl>
int32_t OfflineMultiple() {
    if constexpr (requires { static_cast<int32_t>(O::I().offlineMultiple); }) {
        return static_cast<int32_t>(O::I().offlineMultiple);
    } else {
        auto s = ConfigMgr::Instance().settingConfig;
        return s ? s->offlineMultiple : 1;
    }
}

// Returns false for missing arguments, a short array or a value of another type, so handlers can
// reject a bad message with one test.
template <class T>
bool Arg(const engine::BoxArray* args, size_t index, T& out) {
    return args && args->size() > index && (*args)[index].TryConvert(out);
}

}  // namespace

void StallGroup::OnInit() {
    activeUpdate_ = false;
    alive_ = std::make_shared<bool>(true);
    stallMgr = GameFrame::DataManagerPool::Instance().GetModel<StallManager>();
    Listen(true);
    auto s = ConfigMgr::Instance().settingConfig;
    // The setting is stored in ten-thousandths: 5000 becomes 0.5. Without settings the wait is 0.
    carMoveOutTime = s ? static_cast<float>(s->CarMoveOutTime / 10000.0) : 0.0f;
    time = engine::Time::time();
}

// Clears the alive flag first, so a reset still waiting stops when it wakes and doesn't touch a
// disposed group.
void StallGroup::OnDispose() {
    *alive_ = false;
    Listen(false);
    // Disposed after the game left (its hooks cleared), the coins' pool is gone already: the
    // next start makes a fresh one.
    if (WorldHooks::disposeMoneyEffect) WorldHooks::disposeMoneyEffect();
    GearloftControl::OnDispose();
}

void StallGroup::Listen(bool add) {
    auto apply = [add](const std::string& key, const MsgDispatcher::EventHandler& handler) { FloorFx::Listen(add, key, handler); };
    apply("ChooseCarType", MsgDispatcher::EventHandler(this, &StallGroup::OnChooseCarType));
    apply("HoldCarShowResponse", MsgDispatcher::EventHandler(this, &StallGroup::OnHoldCarShowResponse));
    apply("Research_ParkingLv", MsgDispatcher::EventHandler(this, &StallGroup::OnResearchParkingLv));
    apply("Research_AutoProduce", MsgDispatcher::EventHandler(this, &StallGroup::OnResearchAutoProduce));
    apply("OfflineProfit_StallGet", MsgDispatcher::EventHandler(this, &StallGroup::OnOfflineProfit));
    apply("CarTypeQualityLevelUp", MsgDispatcher::EventHandler(this, &StallGroup::OnCarTypeQualityLevelUp));
    apply("ClearCollectTimes", MsgDispatcher::EventHandler(this, &StallGroup::OnClearCollectTimes));
    apply("Globa_RefreshStallAddUpCacheMoney", MsgDispatcher::EventHandler(this, &StallGroup::OnRefreshCache));
    apply("RefreshMarkeyValue", MsgDispatcher::EventHandler(this, &StallGroup::OnRefreshCache));
}

void StallGroup::Updata(float, float) {
    const float now = engine::Time::time();
    if (now - time > 1.0f) {
        // Restarts from the current time and doesn't add 1, so a long pause sends one message, not
        // one for each second missed.
        time = now;
        MsgDispatcher::SendMessageGetKey("Stall_AddUpMoneyChange", {});
    }
}

// Rebuilds the id map from the scene on each call. It has to run after the scene is built, since
// the stalls and the end points are looked up by object name.
void StallGroup::InitData() {
    if (!stallMgr) stallMgr = GameFrame::DataManagerPool::Instance().GetModel<StallManager>();
    if (!stallMgr) return;
    std::vector<engine::Ref<Stall>> stalls;
    if (auto base = engine::GameObject::Find("StallBase")) stalls = base->GetComponentsInChildren<Stall>(true);
    if (auto start = engine::GameObject::Find("StartPoint")) startPoint = start->transform();
    if (auto end = engine::GameObject::Find("EndPoint")) endPoint = end->transform();
    stallDic = stallMgr->stallDic;
    if (!stallDic) {
        stallMgr->CreateData();
        stallDic = stallMgr->stallDic;
    }
    stallMonoDic.clear();
    // Must come before the stalls are bound: a stall that starts in Once reads the record's
    // elapsed time as it enters that state.
    stallMgr->CalcueOncePassTime();
    int32_t id = 1;
    // Ids come from the order in which the stalls are returned, starting at 1, so that order has
    // to match the ids of the records.
    for (const auto& stall : stalls) stallMonoDic[id++] = stall;
    for (const auto& [stallId, stall] : stallMonoDic) {
        auto record = stallMgr->GetStallItemDataById(stallId);
        if (!record) {
            CLog::Error("StallGroup.InitData: 摊位", stallId, "没有记录");
            continue;
        }
        stall->InitData(record);
    }
    ShowCarLock();
    // Offline profit that arrived before the stalls were bound is credited now, once.
    if (offlinePending_) CreditOfflineProfit();
}

// Finds the first record that isn't Selected and locks the money display of the stalls after it.
// With stalls 1 and 2 Selected and 3 not, k is 3, so stalls 1 to 3 are unlocked and 4 onward are
// locked.
void StallGroup::ShowCarLock() {
    if (!stallDic) return;
    int32_t k = 0;
    for (const auto& [id, record] : *stallDic) {
        if (record && record->stallState != StallState::Selected) {
            k = id;
            break;
        }
    }
    for (const auto& [id, stall] : stallMonoDic) {
        if (stall && stall->view()) stall->view()->SetLockMoney(k < id);
    }
}

engine::Ref<Stall> StallGroup::GetStall(int32_t id) const {
    auto it = stallMonoDic.find(id);
    return it == stallMonoDic.end() ? engine::Ref<Stall>() : it->second;
}

// Puts the chosen car on the stall named in its config row, then unlocks the stall with the next
// id. Saving and ShowCarLock come last because both depend on the states just changed.
void StallGroup::OnChooseCarType(const engine::BoxArray* args) {
    std::shared_ptr<CarTypeItemData> car;
    if (!Arg(args, 0, car) || !car) return;
    auto& dic = ConfigMgr::Instance().dicCarType;
    auto row = dic.find(car->carId);
    if (row == dic.end() || !row->second) {
        CLog::Error("StallGroup: 未知车型", car->carId);
        return;
    }
    const int32_t stallId = row->second->stallId;
    auto stall = GetStall(stallId);
    if (!stall) {
        CLog::Error("StallGroup: 没有摊位", stallId);
        return;
    }
    stall->ChangeCarType(row->second);
    FloorFx::ShowEffect(1010, engine::Vector3::zero(), stall->transform(), "Top", 10);
    // The last stall has no successor, so the lookup may find nothing.
    if (auto next = GetStall(stallId + 1)) next->Unlock();
    if (stallMgr) stallMgr->OnSave();
    ShowCarLock();
}

void StallGroup::OnResearchParkingLv(const engine::BoxArray* args) {
    int32_t stallId = 0, levels = 0;
    if (!Arg(args, 0, stallId) || !Arg(args, 1, levels) || !stallMgr) return;
    // Levels granted by research are free.
    stallMgr->LevelUp(stallId, levels, false, true);
}

void StallGroup::OnResearchAutoProduce(const engine::BoxArray* args) {
    int32_t stallId = 0;
    if (!Arg(args, 0, stallId)) return;
    // A stall that isn't Selected ignores this call.
    if (auto stall = GetStall(stallId)) stall->ChangeAutoCollect();
    if (stallMgr) stallMgr->OnSave();
}

// Accepts the profit as a map from stall id to amount or as a plain list whose first entry belongs
// to stall 1. The amounts are kept until the stalls are bound, since the message may arrive before
// InitData.
void StallGroup::OnOfflineProfit(const engine::BoxArray* args) {
    using ProfitMap = tsl::ordered_map<int32_t, BigInteger>;
    ProfitMap profit;
    bool multiple = false;
    if (!args || args->empty()) return;
    if (const auto* map = (*args)[0].TryGet<ProfitMap>()) {
        profit = *map;
    } else if (const auto* list = (*args)[0].TryGet<std::vector<BigInteger>>()) {
        int32_t id = 1;
        for (const auto& amount : *list) profit[id++] = amount;
    } else {
        CLog::Error("StallGroup: 离线收益参数错误");
        return;
    }
    // The flag is optional; if it is absent, `multiple` stays false and the amounts are credited
    // once.
    Arg(args, 1, multiple);
    stallOfflineProfit = std::move(profit);
    isMultiple = multiple;
    offlinePending_ = true;
    if (!stallMonoDic.empty()) CreditOfflineProfit();
}

void StallGroup::CreditOfflineProfit() {
    offlinePending_ = false;
    const int32_t multiple = isMultiple ? OfflineMultiple() : 1;
    for (int32_t id = 1; id <= static_cast<int32_t>(stallOfflineProfit.size()); ++id) {
        auto stall = GetStall(id);
        // Stops at the first stall that isn't Selected, because stalls open in id order. With
        // amounts for 1 to 3 and stall 2 unselected, only stall 1 is credited.
        if (!stall || !stall->data() || stall->data()->stallState != StallState::Selected) break;
        auto it = stallOfflineProfit.find(id);
        if (it == stallOfflineProfit.end()) break;
        stall->AddUpMoneyByBig(it->second * BigInteger(multiple));
    }
}

void StallGroup::OnCarTypeQualityLevelUp(const engine::BoxArray* args) {
    std::shared_ptr<CarTypeItemData> car;
    if (!Arg(args, 0, car) || !car) return;
    auto& dic = ConfigMgr::Instance().dicCarType;
    auto row = dic.find(car->carId);
    if (row == dic.end() || !row->second) return;
    auto stall = GetStall(row->second->stallId);
    // Redraws only if the stall shows the very car that gained quality; another car on the same
    // stall is left alone.
    if (stall && stall->data() && stall->data()->carTypeId == car->carId) stall->RefreshEffect();
}

void StallGroup::OnClearCollectTimes(const engine::BoxArray*) { ClearCollectTimes(); }

void StallGroup::OnRefreshCache(const engine::BoxArray*) { RemoveAddUpCacheMoney(); }

// The task is deliberately not awaited, because a message handler can't wait; the reset continues
// on its own.
void StallGroup::OnHoldCarShowResponse(const engine::BoxArray*) { (void)CarShowReset(); }

engine::Task<> StallGroup::CarShowReset() {
    // Copied into the coroutine before the first wait, because after a wait the group may be gone
    // and reading its own member would be invalid.
    std::shared_ptr<bool> alive = alive_;
    if (!stallMgr) co_return;
    resetting_ = true;
    // Stall ignores touches while "LockUI" is open, so nothing can be collected or opened until
    // the reset ends.
    FloorFx::OpenWindow("LockUI");
    stallMgr->ClearStall();
    // Read again after clearing, so the group doesn't keep a map that ClearStall may have
    // replaced.
    stallDic = stallMgr->stallDic;
    for (const auto& [id, stall] : stallMonoDic) {
        if (!stall) continue;
        // Has to come before InitData, which creates a new view: the old view knows whether there
        // was a car to send off.
        const bool left = stall->Dispose();
        stall->InitData(stallMgr->GetStallItemDataById(id));
        if (left) {
            FloorFx::ShowEffect(12014, engine::Vector3::zero(), stall->transform(), "UIWindow", 200);
            // Stalls are cleared one after another, each wait finishing before the next stall
            // starts; those with nothing to send off add no delay.
            co_await engine::Delay(carMoveOutTime);
            if (!*alive) co_return;
        }
    }
    MsgDispatcher::SendMessage("Module_Open");
    ShowCarLock();
    FloorFx::CloseWindow("LockUI");
    resetting_ = false;
    // Sent last, when the window is closed and the flag cleared, so listeners find the stalls
    // ready for use.
    MsgDispatcher::SendMessage("CarShow_CarMoveOut");
}

BigInteger StallGroup::efficient() { return stallMgr ? stallMgr->GetProductSpeedWhole(1) : BigInteger(0); }

BigInteger StallGroup::GetProductSpeedWhole(float t) { return stallMgr ? stallMgr->GetProductSpeedWhole(t) : BigInteger(0); }

BigInteger StallGroup::GetAllStallAddUpMoney() const { return stallMgr ? stallMgr->GetAllStallAddUpMoney() : BigInteger(0); }

int32_t StallGroup::CollectTimes() const { return stallMgr ? stallMgr->GetCollectTimes() : 0; }

void StallGroup::ClearCollectTimes() {
    if (stallMgr) stallMgr->ClearCollectTimes();
}

int32_t StallGroup::unlockStallNum() const { return stallMgr ? stallMgr->GetUnLockCarNum() : 0; }

int32_t StallGroup::GetCarLevel(int32_t stallid) const {
    auto record = stallMgr ? stallMgr->GetStallItemDataById(stallid) : nullptr;
    // A record's level starts at 1 even without a car, so the state is checked and an unselected
    // stall reports 0.
    return record && record->stallState == StallState::Selected ? record->level : 0;
}

StallState StallGroup::GetStallState(int32_t stallId) const { return stallMgr ? stallMgr->GetStallState(stallId) : StallState::UnLock; }

int32_t StallGroup::GetOncePassTime(int32_t id) const { return stallMgr ? stallMgr->GetOncePassTime(id) : 0; }

void StallGroup::SetOncePassTime(int32_t id, int32_t t) {
    if (stallMgr) stallMgr->SetOncePassTime(id, t);
}

void StallGroup::CalcueOncePassTime() {
    if (stallMgr) stallMgr->CalcueOncePassTime();
}

void StallGroup::RemoveAddUpCacheMoney() {
    if (stallMgr) stallMgr->RemoveAddUpCacheMoney();
}

}  // namespace Proj_Gearloft
