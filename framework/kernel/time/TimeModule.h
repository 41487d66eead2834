#pragma once
// TimeModule: the framework module (priority 60) that owns time: one clock for the system,
// counted in milliseconds from the local wall-clock date-time 1970-01-01 08:00 (no time-zone
// conversion) plus a server offset, the day-boundary queries, and every timer.
//
//   auto time = GameFrameEntry::GetModule<TimeModule>();
//   int id = time->SetCountDown(30, TimeModule::CompleteHandler(this, &Box::OnOpen),
//                               TimeModule::EveryHandle(this, &Box::OnTick));   // remaining seconds
//   if (time->GetNowTimeInt() >= TimeModule::GetToDayZeroTime()) { ... }
//
// Three timer families share one id counter (ids from 1 after Init; -1 for a creation refused
// for a missing handler): clock timers (countdowns, deadlines and every-N ticks on the clock
// reading, so suspended time counts), loop timers (steps of frame time) and engine-time timers
// (the engine's frame delta). Handlers may create and remove timers of any family while a pass
// runs: clock passes walk copies, the other two apply staged changes at a fixed point.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/cs/DateTime.h"
#include "engine/reflect/Box.h"
#include "engine/signal/Action.h"
#include "framework/kernel/core/GameFrameModule.h"
#include "framework/kernel/core/ModulePriority.h"
#include "framework/kernel/time/LoopTimer.h"
#include "framework/kernel/time/TickEntry.h"
#include "framework/kernel/time/TimerItem.h"
#include "framework/kernel/hook/Hook.h"

namespace GameFrame {

class TimeModule : public GameFrameModule, public std::enable_shared_from_this<TimeModule> {
public:
    using CompleteHandler = engine::Action<int32_t>;
    using EveryHandle = TickEntry::EveryHandle;
    using DateTime = engine::cs::DateTime;

    int Priority() const override { return ModulePriority::TimeModule; }
    void Init() override;
    // Subscribes the pause handler to "GamePause".
    void Start() override;
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    // --- clock ---
    // 1970-01-01 08:00:00, local wall clock; never changes.
    static DateTime Epoch();
    // Milliseconds from startTime to the local now (with the ticks' fraction), plus the server offset.
    double GetNowTime() const;
    // Whole seconds from startTime to the local now, truncated toward zero; no server offset.
    // 64-bit so it keeps counting past 2038; stored 32-bit values read back unchanged.
    int64_t GetNowTimeInt() const;
    // The clock second of the coming midnight, and of the midnight after it.
    static int64_t GetToDayZeroTime();
    static int64_t GetNextDayTwoTime();
    // The engine's real time since start-up in milliseconds, as of the latest Update.
    double RealtimeSinceStartup() const { return realtime_ * 1000.0; }
    // (dateTime - startTime) in milliseconds plus the server offset: what the timers measure.
    double ToEpochMs(DateTime dateTime) const;
    // `seconds` is the server's now on the clock's scale; later readings advance with the local clock.
    void SetServerTime(double seconds);
    // The clock counts from that date at 00:00 until the next Init.
    static void SetStartTime(int32_t year, int32_t month, int32_t day);
    static DateTime StartTime() { return startTime_; }
    static double ServerOffset() { return serverOffset_; }
    static bool ServerTimeSet() { return serverTimeSet_; }

    // --- clock timers ---
    // Each returns the new id, or -1 (nothing created) when the required handler is missing.
    int32_t SetCountDown(int32_t seconds, CompleteHandler onComplete, EveryHandle onEverySecond = {});
    int32_t SetCountDownByMillisecond(int32_t milliseconds, CompleteHandler onComplete, EveryHandle onEveryFrame = {});
    // Absolute clock readings: whole seconds, milliseconds, or a decimal number of seconds in text
    // (text that is not a number logs an error and gives -1).
    int32_t SetDeadLine(int64_t clockSeconds, CompleteHandler onComplete, EveryHandle onEverySecond = {});
    int32_t SetDeadLineMs(double clockMilliseconds, CompleteHandler onComplete, EveryHandle onEverySecond = {});
    int32_t SetDeadLineStr(std::string_view clockSeconds, CompleteHandler onComplete, EveryHandle onEverySecond = {});
    // Free-running ticks: called once `count` seconds, milliseconds or minutes have accumulated.
    int32_t SetEverySecond(EveryHandle handle, int32_t count);
    int32_t SetEveryMilliSecond(EveryHandle handle, int32_t count);
    int32_t SetEveryMinute(EveryHandle handle, int32_t count);
    // Removes a clock timer and its tick entry at once; unknown ids are ignored.
    void RemoveTime(int32_t id);

    // --- loop timers ---
    // Joins the running timers at the next loop pass.
    int32_t AddLoopTimer(int32_t stepSeconds, LoopTimer::Callback callBack, bool startNow, bool useTimeScale);
    int32_t AddLoopTimer(int32_t stepSeconds, bool useGamePause, LoopTimer::Callback callBack, bool startNow,
                         bool useTimeScale);
    // Queued for the next loop pass; onRemoved gets the unfinished step's whole seconds. A timer
    // made this frame (not yet joined) is taken out at once.
    void RemoveLoopTimer(int32_t id, LoopTimer::Callback onRemoved = {});
    void PauseLoopTimer(int32_t id);
    void PlayLoopTimer(int32_t id);
    void ResetLoopTimer(int32_t id);
    // Whole seconds counted since creation or reset; 0 with a logged error for an unknown id.
    int32_t GetLoopTimerValue(int32_t id);

    // --- engine-time timers ---
    // A one-shot timer; with onSecond also a one-second companion of the same id until it fires.
    int32_t AddVorixTimer(float interval, bool useTimeScale, engine::Action<> callBack,
                          engine::Action<float> onTick = {}, engine::Action<> onSecond = {});
    int32_t AddVorixEverySecondTimer(bool useTimeScale, engine::Action<> callBack);
    int32_t AddVorixEveryMinuteTimer(bool useTimeScale, engine::Action<> callBack);
    // Takes effect at the next engine-time pass; a timer made this frame is taken out at once.
    void RemoveVorixTimer(int32_t id);

    // The "GamePause" handler: true (focus lost) flushes the loop timers' partial steps.
    void OnGamePause(const engine::BoxArray* args);
    // Empties the nine timer tables and restarts the id counter; staged lists are kept.
    void ClearAllTimers();

    // Whether a rewarded video is being watched (the player store's flag). Installed by the
    // launcher's FrameworkServices::Install (app/launch); none means never.
    static void SetLookVideoQuery(std::function<bool()> query) { lookVideoQuery_.Install(std::move(query)); }

    // Inspection, for tests and tools.
    int32_t TimerId() const { return timerId_; }
    double LastSecondTime() const { return lastSecondTime_; }
    double LastMinuteTime() const { return lastMinuteTime_; }
    double LastMilliSecondTime() const { return lastMilliSecondTime_; }
    bool HasClockTimer(int32_t id) const { return completeHandlers_.contains(id) || endTimes_.contains(id); }
    bool HasTick(int32_t id) const {
        return secondTicks_.contains(id) || milliSecondTicks_.contains(id) || minuteTicks_.contains(id);
    }
    bool HasLoopTimer(int32_t id) const { return loopTimers_.contains(id); }
    bool HasVorixTimer(int32_t id) const {
        return vorixTimers_.contains(id) || vorixSecondTimers_.contains(id) || vorixMinuteTimers_.contains(id);
    }
    size_t ClockTimerCount() const { return completeHandlers_.size(); }

    // Puts the process-wide clock state (start time, server offset) back to launch values.
    static void ResetForTests();

    REFLECT(TimeModule, "GameFrame.TimeModule", GameFrameModule)

private:
    template <class T>
    using Table = tsl::ordered_map<int32_t, T>;
    using TickTable = Table<std::shared_ptr<TickEntry>>;
    using TimerTable = Table<std::shared_ptr<TimerItem>>;

    static int64_t LocalNowTicks();
    int32_t NextId();

    int32_t AddCountDown(int32_t seconds, CompleteHandler onComplete, EveryHandle onEverySecond);
    int32_t AddCountDownMs(int32_t milliseconds, CompleteHandler onComplete, EveryHandle onEveryFrame);
    int32_t AddDeadLineMs(double endTime, CompleteHandler onComplete, EveryHandle onEverySecond);
    int32_t AddDeadLineFromString(std::string_view clockSeconds, CompleteHandler onComplete, EveryHandle onEverySecond);
    int32_t AddEndTimer(double endTime, CompleteHandler onComplete, EveryHandle onTick, TickTable& tickTable);
    int32_t AddEvery(TickTable& table, EveryHandle handle, int32_t count);
    void RemoveTimerEntries(int32_t id);

    void ProcessClock(DateTime now);
    void FireDueTimers(double nowMs);
    void TickEverySecond(double nowMs);
    void TickEveryMilliSecond(double nowMs);
    void TickEveryMinute(double nowMs);
    // Remaining time of the id's countdown in `unit` milliseconds, 0 when it has no end time.
    int32_t Remaining(int32_t id, double nowMs, int64_t unit) const;
    // Calls every entry of a copy of the table, so handlers may change the table.
    static void RunTicks(const TickTable& table, float dt, const std::function<int32_t(int32_t)>& remaining);

    int32_t CreateLoopTimer(int32_t stepSeconds, bool useGamePause, LoopTimer::Callback callBack, bool startNow,
                            bool useTimeScale);
    std::shared_ptr<LoopTimer> FindLoopTimer(int32_t id) const;
    void UpdateLoopTimers(float elapseSeconds, float realElapseSeconds);
    void DestroyLoopTimer(int32_t id);

    void UpdateVorixTimers();
    void RemoveVorixTimerEntries(int32_t id);
    void MergeStagedVorixTimers();

    static inline DateTime startTime_ = DateTime::FromParts(1970, 1, 1, 8);
    static inline double serverOffset_ = 0.0;
    static inline bool serverTimeSet_ = false;
    static inline Hook<bool()> lookVideoQuery_{"TimeModule::lookVideoQuery", HookOwner::App};

    double realtime_ = 0.0;
    int32_t timerId_ = 0;
    double lastSecondTime_ = 0.0;
    double lastMilliSecondTime_ = 0.0;
    double lastMinuteTime_ = 0.0;

    Table<CompleteHandler> completeHandlers_;
    Table<double> endTimes_;
    TickTable secondTicks_;
    TickTable milliSecondTicks_;
    TickTable minuteTicks_;
    std::vector<int32_t> finishedIds_;

    Table<std::shared_ptr<LoopTimer>> loopTimers_;
    std::vector<std::shared_ptr<LoopTimer>> addedLoopTimers_;
    std::vector<int32_t> removedLoopTimers_;

    TimerTable vorixTimers_;
    TimerTable vorixSecondTimers_;
    TimerTable vorixMinuteTimers_;
    std::vector<std::shared_ptr<TimerItem>> addedVorixTimers_;
    std::vector<std::shared_ptr<TimerItem>> addedVorixSecondTimers_;
    std::vector<std::shared_ptr<TimerItem>> addedVorixMinuteTimers_;
    std::vector<int32_t> finishedVorixIds_;
    std::vector<int32_t> removedVorixIds_;
};

}  // namespace GameFrame
