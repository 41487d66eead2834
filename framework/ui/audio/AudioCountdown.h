#pragma once
// AudioCountdown: the millisecond countdowns used while no timer module is hooked in. Measured
// on the engine's real time, stepped once a frame through UpdateManager: every step ticks with
// the whole milliseconds remaining; the first step at or after the deadline completes instead.
#include <cstdint>
#include <map>

#include "engine/core/Ref.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/ui/audio/AudioHooks.h"

namespace GameFrame {

class AudioCountdown {
public:
    static int32_t Start(int32_t milliseconds, AudioHooks::CompleteHandler onComplete, AudioHooks::TickHandler onTick);
    static void Remove(int32_t id);
    static void ResetForTests();

private:
    struct Entry {
        double deadline;
        double last;
        AudioHooks::CompleteHandler onComplete;
        AudioHooks::TickHandler onTick;
    };
    static void Step();
    static double NowMs();

    static inline std::map<int32_t, Entry> entries_;
    static inline int32_t nextId_ = 0;
    static inline engine::Ref<UpdateManager> host_;
};

}  // namespace GameFrame
