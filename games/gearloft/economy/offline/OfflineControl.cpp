/*
 * Measures how long the game was not running and pays the stalls for that time. The model persists
 * one number, exitTime, and keeps haveGet and offeredTime to tell whether a computed result still
 * waits to be collected. On resume the control compares exitTime with the clock, caps the gap,
 * computes earnings per stall into stallOffline and either opens the window or hands them out
 * directly. The hand-out sends them to the stalls, marks the result collected and saves, in that
 * order. A separate coroutine plays the coin flight and gives up after its current wait once the
 * control is disposed.
 */
#include "games/gearloft/economy/OfflineControl.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/tween/Tween.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/resources/assets/LoadHelper.h"
#include "framework/ui/EffectModule.h"
#include "framework/ui/UIModule.h"
#include "engine/ui/SortingLayer.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/economy/EconomyClock.h"
#include "games/gearloft/economy/EconomyLog.h"
#include "games/gearloft/economy/EconomyWorld.h"

namespace Proj_Gearloft {
namespace {

using engine::BigInteger;
using GameFrame::MsgDispatcher;

}  // namespace

// Whatever cannot serve as a start time is replaced by the current time, which makes the measured
// absence zero: a bad save can cost a payout but cannot create one.
void OfflineManager::OnInit() {
    const std::string text = ReadLocalData();
    int64_t saved = 0;
    const char* end = text.data() + text.size();
    // A parse without error is not enough: for "123x" from_chars yields 123 and leaves ptr at the
    // x, so ptr is also compared with the end below.
    auto [ptr, ec] = std::from_chars(text.data(), end, saved);
    // Tested before the parse result, because from_chars reports an error for empty text too and
    // an absent save would then be treated as corrupt.
    if (text.empty()) {
        exitTime = EconomyClock::Now();
    } else if (ec != std::errc() || ptr != end) {
        EconomyLog::Error(DataKey(), ": the exit time is not a number, counting from now");
        GameFrame::DataManagerHelper::KeepCorruptLocalData(DataKey(), "does not parse");
        exitTime = EconomyClock::Now();
    } else if (!GameFrame::DataManagerHelper::CheckSavedTime(DataKey(), "exit time", saved, EconomyClock::Now())) {
        // Before any launch of the app (a cut file, a 1970 date) or after now: no absence can be
        // measured from it, so none is paid; the file is kept aside before the next save.
        exitTime = EconomyClock::Now();
    } else {
        exitTime = saved;
    }
    haveGet = true;
    offeredTime = 0;
}

void OfflineManager::OnSave() {
    // Saved while the game runs: an uncollected result is written as its offered seconds before
    // now, so the next start offers them once more with only the time the app was gone.
    StillRunning(EconomyClock::Now());
    SaveLocalData(std::to_string(exitTime));
}

// From here until the result is collected, StillRunning keeps exitTime this many seconds behind
// the clock.
void OfflineManager::Offered(int64_t seconds) {
    haveGet = false;
    offeredTime = seconds;
}

// Moves exitTime along with the clock. With nothing waiting it becomes now; with 600 s offered and
// now at 10000 it becomes 9400, so a later check measures those 600 s again plus the time passed
// since.
void OfflineManager::StillRunning(int64_t now) {
    if (haveGet) {
        exitTime = now;
    } else if (__builtin_sub_overflow(now, offeredTime, &exitTime)) {
        // On overflow the builtin has already stored the wrapped difference in exitTime, so it has
        // to be replaced.
        exitTime = now;
    }
}

void OfflineCurve::Awake() { I = this; }
void OfflineCurve::OnDestroy() {
    if (I == this) I = nullptr;
}

// Can run again after OnDispose: the dispose flag, the pause flag and old stall results are reset
// before the listeners are added.
void OfflineControl::OnInit() {
    isDestroy = false;
    paused_ = false;
    offlineMgr = GameFrame::DataManagerPool::Instance().GetModel<OfflineManager>();
    if (!offlineMgr) EconomyLog::Error("OfflineControl: the offline model is not registered");
    stallOffline.clear();
    // Without the setting config both values stay as they were.
    if (auto setting = ConfigMgr::Instance().settingConfig) {
        offlineMultiple = setting->offlineMultiple;
        offlineTimeConst = setting->offlineTime;
    }
    MsgDispatcher::AddEventListener("OfflineProfit_SendToStall",
                                    MsgDispatcher::EventHandler(this, &OfflineControl::OfflineProfit_SendToStall));
    MsgDispatcher::AddEventListener("GamePause", MsgDispatcher::EventHandler(this, &OfflineControl::OnGamePause));
}

// The listeners are removed with the same names and handlers OnInit used. isDestroy stays set, so
// a LoadOffLineEffect that is still waiting returns at its next check.
void OfflineControl::OnDispose() {
    MsgDispatcher::RemoveEventListener("OfflineProfit_SendToStall",
                                       MsgDispatcher::EventHandler(this, &OfflineControl::OfflineProfit_SendToStall));
    MsgDispatcher::RemoveEventListener("GamePause", MsgDispatcher::EventHandler(this, &OfflineControl::OnGamePause));
    isDestroy = true;
    offlineMgr.reset();
    GearloftControl<OfflineControl>::OnDispose();
}

// A missing or non-bool argument counts as a pause. False means the game resumes, and the time
// since exitTime is then checked for earnings.
void OfflineControl::OnGamePause(const engine::BoxArray* args) {
    bool paused = true;
    if (args && !args->empty()) {
        if (const bool* value = (*args)[0].TryGet<bool>()) paused = *value;
    }
    paused_ = paused;
    if (!paused) EnterGameCheckOffline();
}

// Only time in which the game did not run is paid as offline earnings: the frames that still run
// while paused produce on the stalls themselves, and so do those that run, in focus or not, while
// the offline window waits.
void OfflineControl::Updata(float, float) {
    // Outside a pause and with nothing waiting, exitTime is left alone here; OnSave moves it in
    // that case.
    if (offlineMgr && (paused_ || !offlineMgr->haveGet)) offlineMgr->StillRunning(EconomyClock::Now());
}

void OfflineControl::EnterGameCheckOffline() {
    // An exitTime of 0 is no usable start: without this test all the time since the clock's zero
    // would count as absence.
    if (!offlineMgr || offlineMgr->exitTime == 0) return;
    CheckOffLine(offlineMgr->exitTime, EconomyClock::Now());
}

// Sorts an absence into buckets with inclusive upper bounds in hours: 5400 s is 1.5 h, which first
// fits under 2 and gives 3. Zero or less gives 0, more than 72 h gives 10.
int32_t OfflineControl::ReportOfflineTimes(float t) {
    const float h = t / 3600.0f;
    if (h <= 0) return 0;
    constexpr float bounds[] = {0.5f, 1, 2, 3, 6, 12, 24, 48, 72};
    for (int32_t i = 0; i < 9; ++i) {
        if (h <= bounds[i]) return i + 1;
    }
    return 10;
}

// Works out the payable seconds, then the earnings of the stalls, and then chooses between window
// and direct payment. While the guide is open it returns before touching any state.
void OfflineControl::CheckOffLine(int64_t StartTime, int64_t EndTime) {
    if (EconomyWorld::GuideOpen()) return;
    const auto setting = ConfigMgr::Instance().settingConfig;
    const int64_t maxTime = setting ? setting->OffLineMaxTime : 0;
    // A clock moved back is no time away; a long absence counts up to the cap.
    int64_t away = 0;
    if (EndTime > StartTime && __builtin_sub_overflow(EndTime, StartTime, &away)) away = INT64_MAX;
    // A waiting result keeps what it offered: a new absence only adds to it, a clock moved back
    // takes nothing from it.
    if (offlineMgr && !offlineMgr->haveGet && away < offlineMgr->offeredTime) away = offlineMgr->offeredTime;
    // The cap follows the adjustment for a waiting result, so repeated absences cannot add up past
    // it. With a cap of 7200, 6900 s waiting and 600 s more away, exitTime lies 7500 s back and
    // 7200 s are paid. A cap of 0 means no limit.
    if (maxTime > 0 && away > maxTime) away = maxTime;
    // The float serves comparison, report and display; it is exact for whole seconds up to 2^24,
    // while the earnings use the integer.
    const float t = static_cast<float>(away);
    if (t <= 10.0f) return;
    // Has to come before the payment: OfflineProfit_SendToStall refuses to pay while haveGet is
    // true.
    if (offlineMgr) offlineMgr->Offered(away);
    stallOffline.clear();
    ReportValue = ReportOfflineTimes(t);
    GameFrame::CLog::Log(EconomyLog::Text("StartTime:", StartTime, "EndTime:", EndTime, "OffLineTime:", t));
    // Earned over the capped interval the window shows.
    const int64_t earnedEnd = StartTime + away;
    BigInteger total(0);
    // The share is added to the total before it is moved into the map. Stalls that earned nothing
    // get a zero entry, so ids 1 to 9 are all present afterwards.
    for (int32_t id = 1; id <= 9; ++id) {
        BigInteger earned = CalculateOfflineGain(id, StartTime, earnedEnd);
        total += earned;
        stallOffline[id] = std::move(earned);
    }
    GameFrame::CLog::Log(EconomyLog::Text("离线总收益:", total));
    if (total.IsZero()) {
        // Nothing to hand out is handed out: the exit time moves on again at the next save.
        if (offlineMgr) offlineMgr->SetGetState(true);
        return;
    }
    // From offlineTimeConst seconds on, the result waits for the collect event; a shorter absence
    // is paid at once through the same handler, with the flag false.
    if (t >= static_cast<float>(offlineTimeConst)) {
        if (EconomyWorld::offlineWindowOpen && EconomyWorld::offlineWindowOpen()) {
            EconomyWorld::refreshOfflineWindow(t, total);
        } else if (EconomyWorld::showOfflineWindow) {
            EconomyWorld::showOfflineWindow(t, total);
        } else {
            // The result stays marked as waiting here, so its seconds are offered again at the
            // next check.
            EconomyLog::Warning("offline earnings without an offline window");
        }
    } else {
        const engine::BoxArray args{false};
        OfflineProfit_SendToStall(&args);
    }
}

BigInteger OfflineControl::CalculateOfflineGain(int32_t stallID, int64_t StartTime, int64_t EndTime) {
    const BigInteger speed = EconomyWorld::productSpeed(stallID, false);
    if (speed.IsZero()) return BigInteger(0);
    BigInteger earned = GameFrame::BigNumExtension::OfflineGain(StartTime, EndTime, speed, {});
    GameFrame::CLog::Log(EconomyLog::Text("车位ID[", stallID, "] 产能速度[", speed, "] 离线收益[", earned, "]"));
    return earned;
}

// Runs for the collect event and for the direct call in CheckOffLine. The haveGet test lets a
// result be paid once: a second event finds it true and is refused.
void OfflineControl::OfflineProfit_SendToStall(const engine::BoxArray* args) {
    if (offlineMgr && offlineMgr->haveGet) {
        EconomyLog::Warning("offline earnings already handed out");
        return;
    }
    bool m = false;
    if (args && !args->empty()) {
        if (const bool* value = (*args)[0].TryGet<bool>()) m = *value;
    }
    // ReportValue is the bucket CheckOffLine stored, so the event name ends in 3 after 1.5 hours
    // away.
    if (m) ReportManager::ReportEvent("Day0_Offline_Click_OffLine" + std::to_string(ReportValue), 0, false);
    MsgDispatcher::SendMessage("OfflineProfit_StallGet", engine::BoxArray{stallOffline, m});
    // Must precede the save: with the result still marked as waiting, OnSave would write now minus
    // the offered seconds and the next start would offer them again.
    if (offlineMgr) offlineMgr->SetGetState(true);
    // Written now, the stalls' credited money with the new exit time: a crash before the next
    // save must not pay this absence again.
    GameFrame::DataManagerPool::Instance().SaveData(true);
}

// Flies a coin to each selected stall that exists, shows an effect there, then starts the stalls'
// own effect. isDestroy is tested after each wait, because the control may be disposed while the
// coroutine is suspended.
engine::Routine OfflineControl::LoadOffLineEffect(engine::Ref<engine::GameObject> textOfflineEarnValue,
                                                  bool isMultiple) {
    const float flyTime = OfflineCurve::I ? OfflineCurve::I->offlineMoneyFlyTime : 1.5f;
    const float lift = OfflineCurve::I ? OfflineCurve::I->offlineMoneyFly : 6.0f;
    engine::AnimationCurve curve =
        OfflineCurve::I ? OfflineCurve::I->offlineMoneyFlyCurve : engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Vector3 start{};
    if (textOfflineEarnValue && textOfflineEarnValue->transform()->childCount() > 0) {
        start = textOfflineEarnValue->transform()->GetChild(0)->position();
    }
    std::vector<engine::Ref<engine::GameObject>> coins;
    engine::Ref<engine::GameObject> coin = co_await GameFrame::LoadHelper::LoadPrefab("Effect/Fly/Money");
    if (isDestroy) co_return;
    if (!coin) {
        EconomyLog::Error("offline coin flight: no coin template");
        co_return;
    }
    // Hidden first so that the copies start inactive and appear once they are placed and have
    // their path.
    coin->SetActive(false);
    // Fetched once and kept in the coroutine, so the stalls that got a coin are the ones that get
    // the effects after the waits.
    const auto stalls = EconomyWorld::selectedStalls ? EconomyWorld::selectedStalls()
                                                     : std::vector<std::pair<int32_t, engine::Ref<engine::GameObject>>>{};
    auto ui = GameFrame::GameFrameEntry::GetModule<GameFrame::UIModule>();
    for (const auto& [id, stall] : stalls) {
        if (!stall) continue;
        auto fly = engine::GameObject::Instantiate(coin, ui && ui->UIRoot ? ui->UIRoot : nullptr);
        fly->transform()->SetPosition(start);
        const engine::Vector3 target = stall->transform()->position();
        engine::Vector3 middle{start.x + target.x / 2, start.y + target.y / 2, start.z + target.z / 2};
        middle.y += lift + target.y;
        engine::Tween::Path(fly->transform(), {start, middle, target}, flyTime, engine::PathType::CatmullRom)
            .SetEase(curve);
        if (fly->transform()->childCount() > 0) engine::Tween::Scale(fly->transform()->GetChild(0), 0.5f, 0.5f);
        fly->SetActive(true);
        coins.push_back(fly);
    }
    co_await engine::WaitForSeconds{flyTime};
    if (isDestroy) co_return;
    const int32_t effectId = isMultiple ? 10002 : 10001;
    auto effects = GameFrame::GameFrameEntry::GetModule<GameFrame::EffectModule>();
    // coins can be shorter than stalls, since an empty stall got no coin, so the index does not
    // pair a coin with its stall. Looping over the longer list still destroys all coins.
    for (size_t i = 0; i < stalls.size(); ++i) {
        if (stalls[i].second && effects) {
            effects->Show(effectId, engine::Vector3{}, stalls[i].second->transform(),
                          engine::SortingLayer::NameToID("UIWindow"), 11);
        }
        if (i < coins.size() && coins[i]) engine::GameObject::Destroy(coins[i]);
    }
    coins.clear();
    const auto& table = ConfigMgr::Instance().dicEffect;
    auto row = table.find(effectId);
    const double duration = row != table.end() && row->second ? row->second->duration : 0.5;
    // Waits for the effect's length less half a second, but not below zero: a 2 s effect waits 1.5
    // s, the 0.5 s fallback not at all.
    co_await engine::WaitForSeconds{static_cast<float>(std::max(0.0, duration - 0.5))};
    if (isDestroy) co_return;
    for (const auto& [id, stall] : stalls) {
        EconomyWorld::stallOffLineEffect(id);
    }
}

}  // namespace Proj_Gearloft
