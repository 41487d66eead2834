#pragma once
// LoopTimer: a step counter on frame time that calls back every LoopSteepTime seconds with the
// step length. At most one step per frame; time beyond the step is dropped.
#include <cstdint>
#include <functional>

#include "engine/signal/Action.h"

namespace GameFrame {

class LoopTimer {
public:
    using Callback = engine::Action<int32_t>;

    LoopTimer(int32_t id, int32_t stepSeconds, bool useGamePause, bool useTimeScale, Callback callBack)
        : id(id), LoopSteepTime(stepSeconds), UseGamePause(useGamePause), UseTimeScale(useTimeScale),
          callBack(std::move(callBack)) {}

    void ResetTimer() {
        TotalTime = 0.0f;
        passTime = 0.0f;
    }
    // A timer on real time stops counting while `watchingVideo` says a rewarded video is on.
    void AddTimes(float elapse, float realElapse, bool watchingVideo);
    void Check();
    // Reports the partial step (when UseGamePause) and restarts it; counting goes on.
    void GamePause();
    void Destroy() { callBack = nullptr; }
    void Pause(bool pause) { isPause = pause; }

    int32_t id = 0;
    int32_t LoopSteepTime = 0;
    bool UseGamePause = false;
    bool UseTimeScale = false;
    Callback callBack;
    float passTime = 0.0f;
    bool isPause = false;
    float TotalTime = 0.0f;
};

}  // namespace GameFrame
