#pragma once
// TickEntry: one tick handler of TimeModule's per-second, per-frame or per-minute pass.
#include <cstdint>

#include "engine/signal/Action.h"

namespace GameFrame {

class TickEntry {
public:
    // Called with the entry's id and the remaining time of its countdown (0 when it has none).
    using EveryHandle = engine::Action<int32_t, int32_t>;

    TickEntry(EveryHandle handle, int32_t maxTime) : handle(std::move(handle)), maxTime(maxTime) {}

    // Adds dt; once maxTime is reached, calls the handler and starts again from 0 (the excess
    // is dropped, not carried).
    void Call(int32_t id, int32_t remaining, float dt) {
        curTime += dt;
        if (curTime >= static_cast<float>(maxTime)) {
            curTime = 0.0f;
            handle(id, remaining);
        }
    }

    EveryHandle handle;
    int32_t maxTime = 1;
    float curTime = 0.0f;
};

}  // namespace GameFrame
