#pragma once
// The framework clock and timers as the economy uses them.
#include <cstdint>
#include <memory>

#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/time/TimeModule.h"

namespace Proj_Gearloft::EconomyClock {

inline std::shared_ptr<GameFrame::TimeModule> Timers() { return GameFrame::GameFrameEntry::GetModule<GameFrame::TimeModule>(); }
// Whole seconds on the framework clock.
inline int64_t Now() { return Timers()->GetNowTimeInt(); }
// Seconds from `then` to now, never negative (a clock moved back counts as no time).
inline int64_t Since(int64_t then) {
    const int64_t elapsed = Now() - then;
    return elapsed > 0 ? elapsed : 0;
}

}  // namespace Proj_Gearloft::EconomyClock
