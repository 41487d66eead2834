/*
 * Keeps a table of running countdowns and moves them all on from one per-frame step. Start files
 * an entry with its deadline and makes sure Step is registered; Step sorts the entries into
 * finished and ticking against a single reading of the clock, then calls their handlers.
 */
#include "framework/ui/audio/AudioCountdown.h"

#include <cmath>
#include <vector>

#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "framework/kernel/core/UpdateManager.h"

namespace GameFrame {

double AudioCountdown::NowMs() {
    return engine::Time::realtimeSinceStartupAsDouble() * 1000.0;
}

int32_t AudioCountdown::Start(int32_t milliseconds, AudioHooks::CompleteHandler onComplete,
                              AudioHooks::TickHandler onTick) {
    if (!onComplete) return -1;
    // Stepped by the current dispatcher; a replaced one gets the step again.
    auto host = UpdateManager::Instance();
    if (host_ != host) {
        UpdateManager::AddHandle(UpdateManager::UpdateHandle(&AudioCountdown::Step));
        host_ = host;
    }
    // Ids run from 1 and wrap back to 1, so none is ever 0 or -1; AudioFadeAction takes 0 to mean
    // that no countdown runs.
    nextId_ = nextId_ == INT32_MAX ? 1 : nextId_ + 1;
    const double now = NowMs();
    entries_[nextId_] = Entry{now + milliseconds, now, std::move(onComplete), std::move(onTick)};
    return nextId_;
}

void AudioCountdown::Remove(int32_t id) {
    entries_.erase(id);
}

void AudioCountdown::Step() {
    const double now = NowMs();
    std::vector<int32_t> done;
    std::vector<int32_t> ticking;
    for (auto& [id, e] : entries_) {
        if (now >= e.deadline) {
            done.push_back(id);
        } else if (now > e.last) {
            ticking.push_back(id);
        }
    }
    // Handlers may start or remove countdowns: look every id up again before calling it.
    for (int32_t id : done) {
        auto it = entries_.find(id);
        if (it == entries_.end()) continue;
        // Copied out because the erase destroys the entry; with the entry gone first, a handler
        // that removes its own id finds nothing to erase.
        auto handler = it->second.onComplete;
        entries_.erase(it);
        handler(id);
    }
    for (int32_t id : ticking) {
        auto it = entries_.find(id);
        if (it == entries_.end()) continue;
        it->second.last = now;
        auto handler = it->second.onTick;
        // With a deadline of 6000 and now at 5016.5, the 983.5 left is reported as 983.
        const auto remaining = static_cast<int32_t>(std::floor(it->second.deadline - now));
        handler(id, remaining);
    }
}

void AudioCountdown::ResetForTests() {
    entries_.clear();
    nextId_ = 0;
    host_ = nullptr;
}

}  // namespace GameFrame

ENGINE_RESET_WITH_ENGINE(GameFrame::AudioCountdown::ResetForTests);
