/*
 * Accumulates frame deltas on a timer and fires its callback once the interval is reached.
 */
#include "framework/kernel/time/TimerItem.h"

#include "engine/core/Time.h"

namespace GameFrame {

void TimerItem::AddTimer() {
    if (isComplete) return;
    passTime += useTimeScale ? engine::Time::deltaTime() : engine::Time::unscaledDeltaTime();
    if (onTick) onTick(passTime);
    if (passTime >= interval) OnComplete();
}

void TimerItem::OnComplete() {
    if (callBack) callBack();
    if (isLoop) {
        // With interval 1 and passTime 2.5, 1.5 remains, so the next frame fires again.
        passTime -= interval;
    } else {
        isComplete = true;
    }
}

}  // namespace GameFrame
