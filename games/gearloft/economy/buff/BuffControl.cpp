/*
 * Runs timed boosts, one owner for each kind. An AddBuff message makes or extends the kind's data
 * through CreateBuff, and the owner then counts it down on a timer. At the end, Over sends
 * RemoveBuff, on which BuffControl drops the owner from its map, and CompleteEvent follows.
 * Adding, removing and resuming each refresh the stall multiples afterwards, so these are worked
 * out from the new state.
 */
#include "games/gearloft/economy/BuffControl.h"

#include <algorithm>
#include <cmath>

#include "framework/kernel/core/MsgDispatcher.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/economy/EconomyClock.h"
#include "games/gearloft/economy/EconomyLog.h"
#include "games/gearloft/economy/EconomyWorld.h"
#include "games/gearloft/economy/GlobaDataManager.h"
#include "games/gearloft/economy/SellControl.h"

namespace Proj_Gearloft {
namespace {

using GameFrame::MsgDispatcher;
using namespace Buff;

// The kind named by the first argument (the enum itself or its number).
bool TypeOf(const engine::BoxArray* args, BuffType& type) {
    if (!args || args->empty()) return false;
    if (const auto* typed = (*args)[0].TryGet<BuffType>()) {
        type = *typed;
        return true;
    }
    int32_t number = 0;
    // The number is not checked against the known kinds here; CreateBuff refuses one it does not
    // know.
    if (!(*args)[0].TryConvert(number)) return false;
    type = static_cast<BuffType>(number);
    return true;
}

}  // namespace

// The name becomes part of message keys such as RemoveBuffSellTime and BuffToBeOverPort, so
// changing it also changes what listeners must register for.
std::string Buff::BuffName(BuffType type) {
    switch (type) {
        case BuffType::SellTime: return "SellTime";
        case BuffType::Port: return "Port";
    }
    return std::to_string(static_cast<int32_t>(type));
}

void BuffOwnerBase::StartUseBuff() {
    if (!data) return;
    RunCountdown();
    StartUseEvent();
}

// Takes the time away off a running buff, measured from what was left at the pause. With 100
// seconds then and 30 away, 70 remain; if the timer already stands at 65 it is left alone.
void BuffOwnerBase::Resume(float leftAtPause, float elapsed) {
    if (!data || data->buffState != BuffState::Use || serId == -1) return;
    const float left = std::max(0.0f, leftAtPause - elapsed);
    if (left >= data->time) return;
    if (left <= 0.001f) {
        Complete();
        return;
    }
    data->time = left;
    // The same run goes on: no start event (the harbour would take a new start amount).
    RunCountdown();
    EveryTimeEvent(data->time);
}

void BuffOwnerBase::RunCountdown() {
    auto timers = EconomyClock::Timers();
    // The old timer has to be removed before serId takes the new id, or nothing could stop it any
    // more.
    if (data->buffState == BuffState::Use && serId != -1) timers->RemoveVorixTimer(serId);
    // The countdown measures from this start, so the whole time is what remains now.
    data->wholeTime = data->time;
    // Callbacks of an earlier run are ignored, so a replaced countdown can never complete this one.
    const int32_t run = ++run_;
    // Weak, so a pending timer does not keep a removed owner alive. The owner must already be held
    // by a shared_ptr when this runs.
    const std::weak_ptr<BuffOwnerBase> self = weak_from_this();
    auto current = [self, run]() -> std::shared_ptr<BuffOwnerBase> {
        auto owner = self.lock();
        return owner && owner->run_ == run ? owner : nullptr;
    };
    serId = timers->AddVorixTimer(
        data->time, false, engine::Action<>([current] {
            if (auto owner = current()) owner->Complete();
        }),
        engine::Action<float>([current](float t) {
            if (auto owner = current()) owner->UpdateTime(t);
        }),
        engine::Action<>([current] {
            if (auto owner = current()) owner->EveryTime();
        }));
    const std::string key = "BuffToBeOver" + BuffName(data->type);
    // A restart for the same kind keeps the listener it has; only a changed key replaces it.
    if (overKey_ != key) {
        if (!overKey_.empty()) {
            MsgDispatcher::RemoveEventListener(overKey_, MsgDispatcher::EventHandler(this, &BuffOwnerBase::BuffToBeOver));
        }
        overKey_ = key;
        MsgDispatcher::AddEventListener(overKey_, MsgDispatcher::EventHandler(this, &BuffOwnerBase::BuffToBeOver));
    }
}

void BuffOwnerBase::OnDispose() {
    // Turns away callbacks that are still pending. The id and the key are reset below, so a second
    // call, such as one after Over, finds nothing left to remove.
    ++run_;
    if (serId != -1) EconomyClock::Timers()->RemoveVorixTimer(serId);
    serId = -1;
    if (!overKey_.empty()) {
        MsgDispatcher::RemoveEventListener(overKey_, MsgDispatcher::EventHandler(this, &BuffOwnerBase::BuffToBeOver));
        overKey_.clear();
    }
}

void BuffOwnerBase::BuffToBeOver(const engine::BoxArray*) {
    auto self = shared_from_this();  // the controller drops its reference while this ends
    Over();
    CompleteEvent();
}

void BuffOwnerBase::Complete() {
    // RemoveBuff makes the controller erase its reference during Over; without this one the owner
    // could be destroyed before CompleteEvent runs.
    auto self = shared_from_this();
    Over();
    CompleteEvent();
}

void BuffOwnerBase::Over() {
    if (!data) return;
    // Time and state are set before the messages go out, so a listener that reads the buff finds
    // it ended.
    data->time = 0;
    data->buffState = BuffState::UnUse;
    const BuffType type = data->type;
    MsgDispatcher::SendMessage("RemoveBuff", engine::BoxArray{type});
    MsgDispatcher::SendMessageGetKey("RemoveBuff" + BuffName(type), {});
    OnDispose();
}

void BuffOwnerBase::UpdateTime(float time) {
    // `time` is what has passed since the last start: a run begun with 70 seconds has 65 left
    // after 5. This is why RunCountdown sets wholeTime anew.
    if (data) data->time = data->wholeTime - time;
}

void BuffOwnerBase::EveryTime() {
    if (data) EveryTimeEvent(data->time);
}

std::shared_ptr<BuffOwnerBase> BuffUtil::CreateBuff(BuffType buffType, BuffDic& buffDic, float defultTime) {
    auto held = buffDic.find(buffType);
    // The data of a buff still held is used again, so its remaining time counts in the check
    // against the upper limit.
    std::shared_ptr<BuffData> buff =
        held != buffDic.end() && held->second && held->second->data ? held->second->data : std::make_shared<BuffData>();
    buff->type = buffType;
    buff->buffState = BuffState::Use;
    if (buffType == BuffType::Port) {
        if (held == buffDic.end() || !held->second) {
            auto owner = EconomyWorld::createPortBuffOwner();
            if (!owner) {
                EconomyLog::Error("harbour boost without a harbour");
                return nullptr;
            }
            buffDic[buffType] = owner;
        }
        // The harbour boost takes its length from the harbour; the duration passed in plays no
        // part.
        const float a = EconomyWorld::portAddTime();
        buff->wholeTime = buff->time = a;
    } else if (buffType == BuffType::SellTime) {
        const auto setting = ConfigMgr::Instance().settingConfig;
        // The setting is in hours: 24 gives 86400 seconds.
        const double upper = (setting ? setting->SellBuffUpper : 0) * 3600.0;
        // The permanent sales staff asks for the longest time whatever remains.
        const bool forever = static_cast<double>(defultTime) >= static_cast<double>(SellManager::MaxTime);
        // At or above the limit no time is added, but an existing owner is still returned and goes
        // on with the time it has.
        if (static_cast<double>(buff->time) < upper || forever) {
            if (held == buffDic.end() || !held->second) buffDic[buffType] = std::make_shared<SellBuffOwner>();
            auto& mgr = SellControl::I().sellMgr;
            // -1 means that no duration was given and stands for two hours.
            const float addition = defultTime == -1.0f ? 7200.0f : defultTime;
            const float a = mgr ? mgr->AddTime(addition) : addition;
            buff->wholeTime = buff->time = a;
            MsgDispatcher::SendMessage("Sell_RefreshSellRate");
        }
    } else {
        EconomyLog::Error("no buff of the kind ", static_cast<int32_t>(buffType));
        return nullptr;
    }
    // Looked up again because `held` dates from before an owner may have been inserted. It finds
    // none when the limit refused the first sell time.
    auto owner = buffDic.find(buffType);
    if (owner == buffDic.end() || !owner->second) return nullptr;
    owner->second->AddBuff(buff);
    return owner->second;
}

void BuffControl::OnInit() {
    buffs.clear();
    buffTimerId.clear();
    MsgDispatcher::AddEventListener("AddBuff", MsgDispatcher::EventHandler(this, &BuffControl::AddBuff));
    MsgDispatcher::AddEventListener("RemoveBuff", MsgDispatcher::EventHandler(this, &BuffControl::RemoveBuff));
    MsgDispatcher::AddEventListener("GamePause", MsgDispatcher::EventHandler(this, &BuffControl::OnGamePause));
    pausedAt_ = -1;
    leftAtPause_.clear();
}

void BuffControl::OnDispose() {
    MsgDispatcher::RemoveEventListener("AddBuff", MsgDispatcher::EventHandler(this, &BuffControl::AddBuff));
    MsgDispatcher::RemoveEventListener("RemoveBuff", MsgDispatcher::EventHandler(this, &BuffControl::RemoveBuff));
    MsgDispatcher::RemoveEventListener("GamePause", MsgDispatcher::EventHandler(this, &BuffControl::OnGamePause));
    for (auto& [type, owner] : buffs) {
        // Disposes without ending the buff: no RemoveBuff is sent, so the map does not change
        // during this loop, and CompleteEvent does not run.
        if (owner) owner->OnDispose();
    }
    buffs.clear();
    GearloftControl<BuffControl>::OnDispose();
}

float BuffControl::GetBuffTime(BuffType buffType) const {
    auto found = buffs.find(buffType);
    if (found == buffs.end() || !found->second || !found->second->data) return 0.0f;
    return found->second->data->time;
}

void BuffControl::AddBuff(const engine::BoxArray* args) {
    BuffType type{};
    if (!TypeOf(args, type)) {
        EconomyLog::Error("buff类型为空");
        return;
    }
    float d = -1.0f;
    if (args->size() > 1) {
        double seconds = 0;
        if ((*args)[1].TryConvert(seconds) && std::isfinite(seconds)) {
            // To a whole number, halves to even, in 64 bits and within the longest sell time.
            const double whole = std::nearbyint(std::clamp(seconds, 0.0, static_cast<double>(SellManager::MaxTime)));
            d = static_cast<float>(static_cast<int64_t>(whole));
        } else {
            EconomyLog::Error("AddBuff: the duration is not a number, the default applies");
        }
    }
    auto owner = Buff::BuffUtil::CreateBuff(type, buffs, d);
    if (!owner) return;
    // The buff has to be running before the multiples are refreshed, or they would miss it.
    owner->StartUseBuff();
    GlobaDataManager::ReshStallMultiple();
}

// The buffs run on the wall clock while the app is in the background, where no frame moves their
// timers; a clock moved back counts as no time.
void BuffControl::OnGamePause(const engine::BoxArray* args) {
    bool paused = true;
    if (args && !args->empty()) {
        if (const bool* value = (*args)[0].TryGet<bool>()) paused = *value;
    }
    if (paused) {
        pausedAt_ = EconomyClock::Now();
        leftAtPause_.clear();
        for (const auto& [type, owner] : buffs) {
            if (owner && owner->data) leftAtPause_[type] = owner->data->time;
        }
        return;
    }
    if (pausedAt_ < 0) return;
    const float elapsed = static_cast<float>(EconomyClock::Since(pausedAt_));
    pausedAt_ = -1;
    const auto left = std::move(leftAtPause_);
    leftAtPause_.clear();
    // A buff that ends removes itself from `buffs`: walk a copy.
    const Buff::BuffDic running = buffs;
    for (const auto& [type, owner] : running) {
        // A buff added after the pause has no entry here and keeps its own countdown.
        auto found = left.find(type);
        if (owner && found != left.end()) owner->Resume(found->second, elapsed);
    }
    GlobaDataManager::ReshStallMultiple();
}

void BuffControl::RemoveBuff(const engine::BoxArray* args) {
    BuffType type{};
    if (!TypeOf(args, type)) {
        EconomyLog::Error("移除buff类型为空");
        return;
    }
    buffs.erase(type);
    GlobaDataManager::ReshStallMultiple();
}

}  // namespace Proj_Gearloft
