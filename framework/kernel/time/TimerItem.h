#pragma once
// TimerItem: an engine-time timer, advanced by the engine's frame delta (scaled or unscaled).
// A repeating one carries its remainder over and fires at most once per frame.
#include <cstdint>

#include "engine/signal/Action.h"

namespace GameFrame {

class TimerItem {
public:
    TimerItem(int32_t id, float interval, bool useTimeScale, bool isLoop, engine::Action<> callBack,
              engine::Action<float> onTick)
        : id(id), interval(interval), useTimeScale(useTimeScale), isLoop(isLoop), callBack(std::move(callBack)),
          onTick(std::move(onTick)) {}

    // The per-frame step: adds this frame's delta, reports it to onTick, fires when due.
    void AddTimer();
    void OnComplete();

    int32_t id = 0;
    float interval = 0.0f;
    float passTime = 0.0f;
    bool useTimeScale = false;
    bool isLoop = false;
    bool isComplete = false;
    engine::Action<> callBack;
    engine::Action<float> onTick;
};

}  // namespace GameFrame
