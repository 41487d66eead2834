/*
 * Runs three families of timers from one Update per frame: clock timers, which compare end times
 * and tick intervals with a millisecond clock that SetServerTime can shift; loop timers, which add
 * up frame time; and engine-time timers built on TimerItem. One counter supplies the ids of all
 * three. Clock timers enter their tables at once, while the other two families are staged and join
 * at the next update. Passes walk copies of the tables, so callbacks may create and remove timers
 * freely.
 */
#include "engine/core/StaticState.h"
#include "framework/kernel/time/TimeModule.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/cs/Format.h"
#include "engine/cs/Parse.h"
#include "framework/kernel/core/GlobalEventType.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/log/CLog.h"

namespace GameFrame {

namespace {

using engine::cs::DateTime;
using engine::cs::TimeSpan;

// Copies the id and value pairs so that a callback which changes the table cannot invalidate the
// walk. Timers are held by shared pointer, so one erased during a pass stays alive until the copy
// goes, and is still visited in that pass. One added during a pass waits for the next.
template <class Table>
auto Snapshot(const Table& table) {
    return std::vector<std::pair<int32_t, typename Table::mapped_type>>(table.begin(), table.end());
}

// Saturates instead of wrapping. A deadline 30 days off is 2592000000 ms, above the 32-bit limit
// of 2147483647, and is reported as that limit.
int32_t ClampToInt32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// A double of milliseconds truncated toward zero, kept inside int64.
int64_t TruncateMs(double ms) {
    // Only NaN differs from itself; converting it to an integer would be undefined.
    if (!(ms == ms)) return 0;
    // The int64 limit is about 9.223e18, so stopping at 9.2e18 keeps the cast below in range.
    if (ms >= 9.2e18) return std::numeric_limits<int64_t>::max();
    if (ms <= -9.2e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(ms);
}

}  // namespace

// --- module contract ---

void TimeModule::Init() {
    // The start time goes back to the epoch, but the server offset is kept; only ResetForTests
    // clears that.
    startTime_ = Epoch();
    completeHandlers_.clear();
    endTimes_.clear();
    secondTicks_.clear();
    milliSecondTicks_.clear();
    minuteTicks_.clear();
    loopTimers_.clear();
    vorixTimers_.clear();
    vorixSecondTimers_.clear();
    vorixMinuteTimers_.clear();
    // Zero normally lies far behind the clock, so the first update runs the per-second pass
    // straight away.
    lastSecondTime_ = 0.0;
    lastMinuteTime_ = 0.0;
    timerId_ = 0;
    isInitialized = true;
    CLog::LogFrame("初始化TimeModule完成");
    InvokeInitCompleted();
}

void TimeModule::Start() {
    // Bound weakly when the module is shared-owned (as the registry makes it), so a message sent
    // after this module is gone finds nothing to call.
    if (std::shared_ptr<TimeModule> self = weak_from_this().lock()) {
        MsgDispatcher::AddEventListener(GlobalEventType::GamePause,
                                        MsgDispatcher::EventHandler(self, &TimeModule::OnGamePause));
    } else {
        MsgDispatcher::AddEventListener(GlobalEventType::GamePause,
                                        MsgDispatcher::EventHandler(this, &TimeModule::OnGamePause));
    }
}

void TimeModule::Update(float elapseSeconds, float realElapseSeconds) {
    // Read once, so the completion check and the three tick passes all work from the same instant.
    const DateTime now(LocalNowTicks());
    realtime_ = engine::Time::realtimeSinceStartupAsDouble();
    ProcessClock(now);
    UpdateLoopTimers(elapseSeconds, realElapseSeconds);
    UpdateVorixTimers();
}

void TimeModule::Shutdown() {
    ClearAllTimers();
    isInitialized = false;
}

// --- clock ---

DateTime TimeModule::Epoch() { return DateTime::FromParts(1970, 1, 1, 8); }

int64_t TimeModule::LocalNowTicks() { return engine::Time::NowTicks(); }

double TimeModule::GetNowTime() const { return ToEpochMs(DateTime(LocalNowTicks())); }

// Whole seconds since the start time on the local clock. Unlike GetNowTime, this leaves out the
// server offset.
int64_t TimeModule::GetNowTimeInt() const {
    return (LocalNowTicks() - startTime_.Ticks()) / TimeSpan::TicksPerSecond;
}

// The midnight that ends today, in seconds from the start time. On 1970-01-02, with the start at
// 08:00 on 1970-01-01, that is 40 hours, or 144000.
int64_t TimeModule::GetToDayZeroTime() {
    const DateTime today = DateTime(LocalNowTicks()).Date();
    return (today.Ticks() + TimeSpan::TicksPerDay - startTime_.Ticks()) / TimeSpan::TicksPerSecond;
}

// The midnight that ends tomorrow, 86400 seconds after the result of GetToDayZeroTime.
int64_t TimeModule::GetNextDayTwoTime() {
    const DateTime today = DateTime(LocalNowTicks()).Date();
    return (today.Ticks() + 2 * TimeSpan::TicksPerDay - startTime_.Ticks()) / TimeSpan::TicksPerSecond;
}

// The scale on which end times and pass times are kept: milliseconds from the start time, plus the
// server offset. The cast comes before the division, so fractions of a millisecond survive.
double TimeModule::ToEpochMs(DateTime dateTime) const {
    return static_cast<double>(dateTime.Ticks() - startTime_.Ticks()) / TimeSpan::TicksPerMillisecond + serverOffset_;
}

void TimeModule::SetServerTime(double seconds) {
    if (!serverTimeSet_) {
        // The next per-second pass then runs at once.
        lastSecondTime_ = 0.0;
        serverTimeSet_ = true;
    }
    const double localMs =
        static_cast<double>(LocalNowTicks() - startTime_.Ticks()) / TimeSpan::TicksPerMillisecond;
    // The amount that makes GetNowTime read the server's time now. If the local clock stands at
    // 5000 ms and the server says 8 seconds, the offset is 3000. Stored end times are not moved,
    // so a countdown already running then ends 3 seconds sooner.
    serverOffset_ = seconds * 1000.0 - localMs;
}

void TimeModule::SetStartTime(int32_t year, int32_t month, int32_t day) {
    DateTime date;
    if (!DateTime::TryFromParts(date, year, month, day)) {
        CLog::Error(engine::cs::Format("TimeModule.SetStartTime: {0}-{1}-{2} is not a date; the start time is unchanged.",
                                       year, month, day));
        return;
    }
    // This moves the zero point of the clock but does not convert end times already stored, so set
    // it before creating clock timers.
    startTime_ = date;
}

// Restores the clock state and drops the video query; the timer tables are left to Init and
// Shutdown.
void TimeModule::ResetForTests() {
    startTime_ = Epoch();
    serverOffset_ = 0.0;
    serverTimeSet_ = false;
    lookVideoQuery_.Clear();
}

// --- clock timers ---

int32_t TimeModule::NextId() {
    // Wraps to 1 rather than overflowing after 2^31 creations.
    timerId_ = timerId_ == std::numeric_limits<int32_t>::max() ? 1 : timerId_ + 1;
    return timerId_;
}

int32_t TimeModule::SetCountDown(int32_t seconds, CompleteHandler onComplete, EveryHandle onEverySecond) {
    return AddCountDown(seconds, std::move(onComplete), std::move(onEverySecond));
}

int32_t TimeModule::SetCountDownByMillisecond(int32_t milliseconds, CompleteHandler onComplete,
                                              EveryHandle onEveryFrame) {
    return AddCountDownMs(milliseconds, std::move(onComplete), std::move(onEveryFrame));
}

int32_t TimeModule::SetDeadLine(int64_t clockSeconds, CompleteHandler onComplete, EveryHandle onEverySecond) {
    return AddDeadLineMs(static_cast<double>(clockSeconds) * 1000.0, std::move(onComplete), std::move(onEverySecond));
}

int32_t TimeModule::SetDeadLineMs(double clockMilliseconds, CompleteHandler onComplete, EveryHandle onEverySecond) {
    return AddDeadLineMs(clockMilliseconds, std::move(onComplete), std::move(onEverySecond));
}

int32_t TimeModule::SetDeadLineStr(std::string_view clockSeconds, CompleteHandler onComplete,
                                   EveryHandle onEverySecond) {
    return AddDeadLineFromString(clockSeconds, std::move(onComplete), std::move(onEverySecond));
}

// The count is the number of seconds between calls, since the per-second pass measures its step in
// seconds.
int32_t TimeModule::SetEverySecond(EveryHandle handle, int32_t count) {
    return AddEvery(secondTicks_, std::move(handle), count);
}

// The count is in milliseconds. With a count of 50 and frames of 16 ms, the handler runs on the
// fourth frame, at 64, and starts again from 0.
int32_t TimeModule::SetEveryMilliSecond(EveryHandle handle, int32_t count) {
    return AddEvery(milliSecondTicks_, std::move(handle), count);
}

int32_t TimeModule::SetEveryMinute(EveryHandle handle, int32_t count) {
    // Tested before the line below, so that a call without a handler does not restart the minute.
    if (!handle) return -1;
    // TickEveryMinute leaves this time alone while it has no handlers. Without a fresh start here,
    // the first handler could be called at once with a step covering all the idle time.
    if (minuteTicks_.empty()) lastMinuteTime_ = GetNowTime();
    return AddEvery(minuteTicks_, std::move(handle), count);
}

int32_t TimeModule::AddCountDown(int32_t seconds, CompleteHandler onComplete, EveryHandle onEverySecond) {
    // -1 means that no timer was made; it cannot clash with an id, as NextId gives 1 or more.
    if (!onComplete) return -1;
    // 64-bit: seconds x 1000 passes the 32-bit range after about 24.8 days.
    const double endTime = GetNowTime() + static_cast<double>(static_cast<int64_t>(seconds) * 1000);
    return AddEndTimer(endTime, std::move(onComplete), std::move(onEverySecond), secondTicks_);
}

int32_t TimeModule::AddCountDownMs(int32_t milliseconds, CompleteHandler onComplete, EveryHandle onEveryFrame) {
    if (!onComplete) return -1;
    // The tick handler goes into the per-frame table, so its remaining time is in milliseconds
    // rather than seconds.
    return AddEndTimer(GetNowTime() + milliseconds, std::move(onComplete), std::move(onEveryFrame), milliSecondTicks_);
}

int32_t TimeModule::AddDeadLineMs(double endTime, CompleteHandler onComplete, EveryHandle onEverySecond) {
    if (!onComplete) return -1;
    return AddEndTimer(endTime, std::move(onComplete), std::move(onEverySecond), secondTicks_);
}

int32_t TimeModule::AddDeadLineFromString(std::string_view clockSeconds, CompleteHandler onComplete,
                                          EveryHandle onEverySecond) {
    if (!onComplete) return -1;
    double seconds = 0.0;
    // The finite test matters as much as the parse. A NaN end time fails the "not yet due"
    // comparison and would complete at once, while positive infinity would never be reached.
    if (!engine::cs::TryParseDouble(clockSeconds, seconds) || !std::isfinite(seconds)) {
        CLog::Error("TimeModule.SetDeadLineStr: \"", std::string(clockSeconds),
                    "\" is not a number of seconds; no timer was created.");
        return -1;
    }
    return AddEndTimer(seconds * 1000.0, std::move(onComplete), std::move(onEverySecond), secondTicks_);
}

// The countdown and deadline forms all end here. One id keys the completion handler, the end time
// and the optional tick entry, which is how Remaining and RemoveTimerEntries find the parts that
// belong together.
int32_t TimeModule::AddEndTimer(double endTime, CompleteHandler onComplete, EveryHandle onTick, TickTable& tickTable) {
    const int32_t id = NextId();
    completeHandlers_.insert_or_assign(id, std::move(onComplete));
    endTimes_.insert_or_assign(id, endTime);
    // An interval of 1 is one unit of the chosen table. The per-second pass runs only after at
    // least 1000 ms, so its step is 1 or more and the handler is called on each pass.
    if (onTick) tickTable.insert_or_assign(id, std::make_shared<TickEntry>(std::move(onTick), 1));
    return id;
}

// These entries get no end time, so their handlers receive 0 as the remaining time, and they
// repeat until RemoveTime or a clearing of the tables.
int32_t TimeModule::AddEvery(TickTable& table, EveryHandle handle, int32_t count) {
    if (!handle) return -1;
    const int32_t id = NextId();
    table.insert_or_assign(id, std::make_shared<TickEntry>(std::move(handle), count));
    return id;
}

void TimeModule::RemoveTime(int32_t id) { RemoveTimerEntries(id); }

// An id is present in only some of these tables, and erasing a missing key does nothing, so the
// caller need not know the timer's kind. Loop and engine-time timers have their own removal calls.
void TimeModule::RemoveTimerEntries(int32_t id) {
    completeHandlers_.erase(id);
    endTimes_.erase(id);
    secondTicks_.erase(id);
    minuteTicks_.erase(id);
    milliSecondTicks_.erase(id);
}

// Completions come first and remove their entries, so a timer that falls due in this frame gets no
// further tick after its completion handler.
void TimeModule::ProcessClock(DateTime now) {
    const double nowMs = ToEpochMs(now);
    FireDueTimers(nowMs);
    TickEverySecond(nowMs);
    TickEveryMilliSecond(nowMs);
    TickEveryMinute(nowMs);
}

void TimeModule::FireDueTimers(double nowMs) {
    if (completeHandlers_.empty()) return;
    finishedIds_.clear();
    for (const auto& [id, handler] : Snapshot(completeHandlers_)) {
        // Looked up in the live table, because a handler that ran earlier in this pass may have
        // removed this timer; it must then stay silent.
        const auto end = endTimes_.find(id);
        if (end == endTimes_.end() || nowMs < end->second) continue;
        handler(id);
        // Entries are removed only after the loop, so the timer's end time and tick entry are
        // still in place while its own handler runs.
        finishedIds_.push_back(id);
    }
    const std::vector<int32_t> finished = std::move(finishedIds_);
    finishedIds_.clear();
    for (int32_t id : finished) RemoveTimerEntries(id);
}

// The time left in whole units, or 0 for an id without an end time. With 2999 ms left and a unit
// of 1000 the result is 2, so a countdown reads 0 during its last part-second.
int32_t TimeModule::Remaining(int32_t id, double nowMs, int64_t unit) const {
    const auto end = endTimes_.find(id);
    if (end == endTimes_.end()) return 0;
    // Truncated to whole milliseconds in 64 bits, then to the unit.
    return ClampToInt32(TruncateMs(end->second - nowMs) / unit);
}

// The remaining time is worked out just before each call, not up front. If one handler removes a
// timer that comes later in the copy, that timer is still called in this pass, with 0 remaining.
void TimeModule::RunTicks(const TickTable& table, float dt, const std::function<int32_t(int32_t)>& remaining) {
    for (const auto& [id, entry] : Snapshot(table)) entry->Call(id, remaining(id), dt);
}

void TimeModule::TickEverySecond(double nowMs) {
    if (nowMs - lastSecondTime_ < 1000.0) return;
    if (!secondTicks_.empty()) {
        // The real time since the last pass, usually a little over 1. After a stall of 10 seconds
        // there is one pass with a step of 10, not ten passes, so handlers must not count calls to
        // measure time.
        const auto dt = static_cast<float>((nowMs - lastSecondTime_) / 1000.0);
        RunTicks(secondTicks_, dt, [&](int32_t id) { return Remaining(id, nowMs, 1000); });
    }
    // Moved on even when there are no handlers, so one added later does not receive the idle time
    // as its first step.
    lastSecondTime_ = nowMs;
}

void TimeModule::TickEveryMilliSecond(double nowMs) {
    // Runs only when the clock has moved forward, which keeps the step above zero.
    if (lastMilliSecondTime_ >= nowMs) return;
    if (!milliSecondTicks_.empty()) {
        const auto dt = static_cast<float>(nowMs - lastMilliSecondTime_);
        RunTicks(milliSecondTicks_, dt, [&](int32_t id) { return Remaining(id, nowMs, 1); });
    }
    lastMilliSecondTime_ = nowMs;
}

void TimeModule::TickEveryMinute(double nowMs) {
    if (nowMs - lastMinuteTime_ < 60000.0 || minuteTicks_.empty()) return;
    // The step is in minutes, so a count of 5 means five minutes; 61200 ms gives 1.02.
    const auto dt = static_cast<float>((nowMs - lastMinuteTime_) / 60000.0);
    RunTicks(minuteTicks_, dt, [&](int32_t id) { return Remaining(id, nowMs, 60000); });
    lastMinuteTime_ = nowMs;
}

// --- loop timers ---

int32_t TimeModule::AddLoopTimer(int32_t stepSeconds, LoopTimer::Callback callBack, bool startNow, bool useTimeScale) {
    return CreateLoopTimer(stepSeconds, false, std::move(callBack), startNow, useTimeScale);
}

int32_t TimeModule::AddLoopTimer(int32_t stepSeconds, bool useGamePause, LoopTimer::Callback callBack, bool startNow,
                                 bool useTimeScale) {
    return CreateLoopTimer(stepSeconds, useGamePause, std::move(callBack), startNow, useTimeScale);
}

int32_t TimeModule::CreateLoopTimer(int32_t stepSeconds, bool useGamePause, LoopTimer::Callback callBack,
                                    bool startNow, bool useTimeScale) {
    const int32_t id = NextId();
    auto timer = std::make_shared<LoopTimer>(id, stepSeconds, useGamePause, useTimeScale, std::move(callBack));
    if (startNow) timer->Pause(false);
    // Staged until the next UpdateLoopTimers. Until then FindLoopTimer does not know the id, so
    // pausing, resetting or reading the timer works only from the next update on.
    addedLoopTimers_.push_back(std::move(timer));
    return id;
}

std::shared_ptr<LoopTimer> TimeModule::FindLoopTimer(int32_t id) const {
    const auto it = loopTimers_.find(id);
    return it == loopTimers_.end() ? nullptr : it->second;
}

void TimeModule::RemoveLoopTimer(int32_t id, LoopTimer::Callback onRemoved) {
    // A timer made this frame is still staged. Queuing its id would not do: the pass applies
    // removals before it merges, finds nothing, and the timer would then run for ever.
    const auto staged = std::find_if(addedLoopTimers_.begin(), addedLoopTimers_.end(),
                                     [id](const std::shared_ptr<LoopTimer>& timer) { return timer->id == id; });
    if (staged != addedLoopTimers_.end()) {
        // Holds the timer across the erase, which may drop the last other reference while its time
        // is still needed below.
        const std::shared_ptr<LoopTimer> timer = *staged;
        addedLoopTimers_.erase(staged);
        timer->Destroy();
        if (onRemoved) onRemoved(static_cast<int32_t>(timer->passTime));
        return;
    }
    // The timer leaves the table at the start of the next update. When this is called from a loop
    // timer's callback, the removed timer can still call back in the pass now running.
    removedLoopTimers_.push_back(id);
    if (!onRemoved) return;
    // Reports the whole seconds of the unfinished step: 3.7 gives 3. An unknown id makes no call.
    if (std::shared_ptr<LoopTimer> timer = FindLoopTimer(id)) onRemoved(static_cast<int32_t>(timer->passTime));
}

void TimeModule::PauseLoopTimer(int32_t id) {
    if (std::shared_ptr<LoopTimer> timer = FindLoopTimer(id)) {
        timer->Pause(true);
    } else {
        CLog::Error(engine::cs::Format("PauseLoopTimer，未找到对应ID[{0}]的数据类", id));
    }
}

void TimeModule::PlayLoopTimer(int32_t id) {
    if (std::shared_ptr<LoopTimer> timer = FindLoopTimer(id)) {
        timer->Pause(false);
    } else {
        CLog::Error(engine::cs::Format("PlayLoopTimer错误，未找到对应ID[{0}]的数据类", id));
    }
}

void TimeModule::ResetLoopTimer(int32_t id) {
    if (std::shared_ptr<LoopTimer> timer = FindLoopTimer(id)) {
        timer->ResetTimer();
    } else {
        CLog::Error(engine::cs::Format("ResetLoopTimer，未找到对应ID[{0}]的数据类", id));
    }
}

int32_t TimeModule::GetLoopTimerValue(int32_t id) {
    // The total keeps growing across steps and is cut to whole seconds, so 12.9 gives 12.
    if (std::shared_ptr<LoopTimer> timer = FindLoopTimer(id)) return static_cast<int32_t>(timer->TotalTime);
    CLog::Error(engine::cs::Format("GetLoopTimerValue，未找到对应ID[{0}]的数据类", id));
    return 0;
}

void TimeModule::DestroyLoopTimer(int32_t id) {
    const auto it = loopTimers_.find(id);
    if (it == loopTimers_.end()) {
        CLog::Warning(engine::cs::Format("RemoveLoopTimer，未找到对应ID[{0}]的数据类", id));
        return;
    }
    // The callback is cleared as well as the entry erased, so anyone still holding the shared
    // pointer has a timer that no longer calls out. An id queued twice gets the warning above the
    // second time.
    it->second->Destroy();
    loopTimers_.erase(it);
}

void TimeModule::UpdateLoopTimers(float elapseSeconds, float realElapseSeconds) {
    if (!removedLoopTimers_.empty()) {
        const std::vector<int32_t> removed = std::move(removedLoopTimers_);
        removedLoopTimers_.clear();
        for (int32_t id : removed) DestroyLoopTimer(id);
    }
    if (!addedLoopTimers_.empty()) {
        const std::vector<std::shared_ptr<LoopTimer>> added = std::move(addedLoopTimers_);
        addedLoopTimers_.clear();
        for (const auto& timer : added) loopTimers_.insert_or_assign(timer->id, timer);
    }
    // Asked once per frame, so all loop timers act on the same answer.
    const bool watchingVideo = lookVideoQuery_();
    const auto timers = Snapshot(loopTimers_);
    for (const auto& [id, timer] : timers) timer->AddTimes(elapseSeconds, realElapseSeconds, watchingVideo);
    // A second loop, so that every timer has this frame's time before the first callback runs. A
    // callback that reads another timer's total then does not depend on their order in the table.
    for (const auto& [id, timer] : timers) timer->Check();
}

void TimeModule::OnGamePause(const engine::BoxArray* args) {
    if (args == nullptr || args->empty()) {
        CLog::Error("TimeModule.OnGamePause: \"GamePause\" came without its boolean argument; ignored.");
        return;
    }
    const bool* lost = (*args)[0].TryGet<bool>();
    if (lost == nullptr) {
        CLog::Error("TimeModule.OnGamePause: the first argument of \"GamePause\" is not a boolean; ignored.");
        return;
    }
    // Only true acts. Timers made with useGamePause then report their partial step and begin a new
    // one: at 7.6 seconds of a 10-second step, the callback receives 7.
    if (!*lost) return;
    for (const auto& [id, timer] : Snapshot(loopTimers_)) timer->GamePause();
}

// --- engine-time timers ---

int32_t TimeModule::AddVorixTimer(float interval, bool useTimeScale, engine::Action<> callBack,
                                  engine::Action<float> onTick, engine::Action<> onSecond) {
    const int32_t id = NextId();
    addedVorixTimers_.push_back(
        std::make_shared<TimerItem>(id, interval, useTimeScale, false, std::move(callBack), std::move(onTick)));
    // The companion shares the main timer's id, so a single RemoveVorixTimer, or the main timer's
    // completion, takes out both.
    if (onSecond) {
        addedVorixSecondTimers_.push_back(
            std::make_shared<TimerItem>(id, 1.0f, useTimeScale, true, std::move(onSecond), engine::Action<float>()));
    }
    return id;
}

// UpdateVorixTimers does not look at completion in the per-second and per-minute tables, so this
// timer stays until it is removed by id or the tables are cleared.
int32_t TimeModule::AddVorixEverySecondTimer(bool useTimeScale, engine::Action<> callBack) {
    const int32_t id = NextId();
    addedVorixSecondTimers_.push_back(
        std::make_shared<TimerItem>(id, 1.0f, useTimeScale, true, std::move(callBack), engine::Action<float>()));
    return id;
}

int32_t TimeModule::AddVorixEveryMinuteTimer(bool useTimeScale, engine::Action<> callBack) {
    const int32_t id = NextId();
    addedVorixMinuteTimers_.push_back(
        std::make_shared<TimerItem>(id, 60.0f, useTimeScale, true, std::move(callBack), engine::Action<float>()));
    return id;
}

void TimeModule::RemoveVorixTimer(int32_t id) {
    // A timer made this frame (and its companion of the same id) is still staged; the pass
    // applies removals before it merges, so the staged copy is taken out here.
    const auto unstage = [id](std::vector<std::shared_ptr<TimerItem>>& staged) {
        const auto before = staged.size();
        std::erase_if(staged, [id](const std::shared_ptr<TimerItem>& item) { return item->id == id; });
        return staged.size() != before;
    };
    bool wasStaged = unstage(addedVorixTimers_);
    // The call stands before the ||, since short-circuiting would otherwise skip it once the main
    // timer was found and leave its companion staged.
    wasStaged = unstage(addedVorixSecondTimers_) || wasStaged;
    wasStaged = unstage(addedVorixMinuteTimers_) || wasStaged;
    if (!wasStaged) removedVorixIds_.push_back(id);
}

void TimeModule::RemoveVorixTimerEntries(int32_t id) {
    vorixTimers_.erase(id);
    vorixSecondTimers_.erase(id);
    vorixMinuteTimers_.erase(id);
}

void TimeModule::MergeStagedVorixTimers() {
    const auto merge = [](std::vector<std::shared_ptr<TimerItem>>& staged, TimerTable& table) {
        const std::vector<std::shared_ptr<TimerItem>> items = std::move(staged);
        staged.clear();
        for (const auto& item : items) table.insert_or_assign(item->id, item);
    };
    merge(addedVorixTimers_, vorixTimers_);
    merge(addedVorixSecondTimers_, vorixSecondTimers_);
    merge(addedVorixMinuteTimers_, vorixMinuteTimers_);
}

void TimeModule::UpdateVorixTimers() {
    // Joins the requested removals to the timers that completed last frame, without repeating an
    // id that is in both lists.
    for (int32_t id : removedVorixIds_) {
        if (std::find(finishedVorixIds_.begin(), finishedVorixIds_.end(), id) == finishedVorixIds_.end()) {
            finishedVorixIds_.push_back(id);
        }
    }
    removedVorixIds_.clear();
    // Timers finished in the last frame go here, before the per-second pass, so their companions
    // are not advanced again.
    for (int32_t id : finishedVorixIds_) RemoveVorixTimerEntries(id);
    finishedVorixIds_.clear();
    MergeStagedVorixTimers();

    // Companions are advanced before the main timers, so in the frame where a timer completes its
    // per-second callback has had its turn first.
    for (const auto& [id, timer] : Snapshot(vorixSecondTimers_)) timer->AddTimer();
    for (const auto& [id, timer] : Snapshot(vorixTimers_)) {
        timer->AddTimer();
        // Only noted here; the entry stays in the table until the next update.
        if (timer->isComplete) finishedVorixIds_.push_back(id);
    }
    for (const auto& [id, timer] : Snapshot(vorixMinuteTimers_)) timer->AddTimer();
}

void TimeModule::ClearAllTimers() {
    completeHandlers_.clear();
    secondTicks_.clear();
    minuteTicks_.clear();
    milliSecondTicks_.clear();
    endTimes_.clear();
    loopTimers_.clear();
    vorixTimers_.clear();
    vorixSecondTimers_.clear();
    vorixMinuteTimers_.clear();
    lastSecondTime_ = 0.0;
    lastMinuteTime_ = 0.0;
    // Ids start again from 1, so an id kept from before the clearing may later name a different
    // timer and must be forgotten by its holder.
    timerId_ = 0;
}

}  // namespace GameFrame

// Process-wide state starts afresh with every engine.
ENGINE_RESET_WITH_ENGINE(GameFrame::TimeModule::ResetForTests)

REFLECT_DEFINE(::GameFrame::TimeModule)
