#include "framework/kernel/time/LoopTimer.h"

namespace GameFrame {

void LoopTimer::AddTimes(float elapse, float realElapse, bool watchingVideo) {
    if (isPause) return;
    if (UseTimeScale) {
        passTime += elapse;
        TotalTime += elapse;
        return;
    }
    if (watchingVideo) return;
    // The step counts real time; the total counts scaled time in both modes.
    passTime += realElapse;
    TotalTime += elapse;
}

void LoopTimer::Check() {
    if (passTime < static_cast<float>(LoopSteepTime)) return;
    passTime = 0.0f;
    if (callBack) callBack(LoopSteepTime);
}

void LoopTimer::GamePause() {
    if (!UseGamePause) return;
    if (callBack) callBack(static_cast<int32_t>(passTime));
    passTime = 0.0f;
}

}  // namespace GameFrame
