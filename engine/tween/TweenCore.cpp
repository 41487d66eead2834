/*
 * Advances a tween through its delay and loops and fires its callbacks. Tick turns frame time into
 * loop time and hands it to GotoElapsed, which Complete uses as well. There the first call runs
 * Startup, loop ends passed on the way are rendered one by one, and the final position is rendered
 * last. Callbacks may kill the tween, so killed_ is checked again before any further work.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

namespace {
// Beyond this many loops passed in one step, the ones in between are skipped without callbacks.
constexpr int kMaxLoopsPerStep = 1000;
}  // namespace

TweenCore::TweenCore() = default;
TweenCore::~TweenCore() = default;

// Zero loops count as one and a negative duration as zero; duration 2 with loops 3 gives 6.
double TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(std::max(duration, 0.0f)) * std::max(loops, 1);
}

int TweenCore::completedLoops() const {
    if (complete_) return std::max(loops, 1);
    return loop_;
}

int TweenCore::LoopAt(double time) const {
    int last = loops < 0 ? std::numeric_limits<int>::max() : std::max(loops, 1) - 1;
    if (duration <= 0.0f) return loops < 0 ? 0 : last;
    double k = std::floor(time / duration);
    // The very end belongs to the last loop, not to one after it: with duration 2 and loops 3,
    // time 6 gives k = 3, held to 2, and GotoElapsed then renders loop 2 at 2 seconds.
    if (k >= static_cast<double>(last)) return last;
    return std::max(0, static_cast<int>(k));
}

float TweenCore::LoopFraction(int loop, double timeInLoop) const {
    if (duration <= 0.0f) return 1.0f;
    float f = static_cast<float>(std::clamp(timeInLoop / duration, 0.0, 1.0));
    if (loopType == LoopType::Yoyo && loop % 2 == 1) f = 1.0f - f;
    return f;
}

float TweenCore::EaseFraction(float t) const {
    if (ease == Ease::Custom && customEase) {
        try {
            return customEase(t);
        } catch (const std::exception& ex) {
            Log::Error(std::string("Tween custom ease failed: ") + ex.what());
            return t;
        }
    }
    return Easing::Evaluate(ease, t, overshootOrAmplitude, period);
}

void TweenCore::Invoke(const std::function<void()>& callback, std::string_view what) {
    if (!callback) return;
    auto copy = callback;
    try {
        copy();
    } catch (const std::exception& ex) {
        Log::Error("Tween " + std::string(what) + " callback failed: " + ex.what());
    }
}

bool TweenCore::EnsureStarted(bool callbacks) {
    if (!startupDone_) {
        // Rewind leaves this set, so a restarted tween replays from the values captured the first
        // time.
        startupDone_ = true;
        if (!Startup()) {
            Kill(true);
            return false;
        }
    }
    // A move without callbacks leaves OnStart pending for the next move that has them.
    if (!startFired_ && callbacks) {
        startFired_ = true;
        Invoke(onStart, "OnStart");
        if (killed_) return false;
    }
    return true;
}

void TweenCore::Tick(float dt) {
    if (killed_ || paused_ || complete_) return;
    if (!TargetAlive()) {
        Kill(true);
        return;
    }
    double step = dt;
    if (!delayDone_) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay) return;
        // Time beyond the delay is carried over: with delay 0.5, 0.4 already waited and dt 0.2,
        // the tween begins 0.1 into its loop time.
        step = delayElapsed_ - delay;
        delayDone_ = true;
    }
    GotoElapsed(elapsed_ + step, true);
}

void TweenCore::GotoElapsed(double time, bool callbacks) {
    if (killed_) return;
    // Keeps the tween alive to the end of this call if a callback drops the last other reference.
    auto keep = shared_from_this();
    // Must come before FullDuration, since Startup may change duration.
    if (!EnsureStarted(callbacks)) return;
    const double full = FullDuration();
    const bool finite = loops >= 0;
    time = std::clamp(time, 0.0, full);
    const int toLoop = LoopAt(time);
    if (time >= elapsed_ && toLoop > loop_) {
        if (toLoop - loop_ > kMaxLoopsPerStep) loop_ = toLoop - 1;
        // Going from 0.5 to 2.25 with duration 1, loops 0 and 1 are each shown at their end with
        // OnStepComplete, then loop 2 at 0.25 with a single OnUpdate.
        for (int k = loop_; k < toLoop; ++k) {
            Render(k, duration, callbacks);
            if (killed_) return;
            loop_ = k + 1;
            if (callbacks) {
                Invoke(onStepComplete, "OnStepComplete");
                if (killed_) return;
            }
        }
    }
    elapsed_ = time;
    loop_ = toLoop;
    double pos = duration > 0.0f ? std::min<double>(time - static_cast<double>(toLoop) * duration, duration) : 0.0;
    Render(toLoop, pos, callbacks);
    if (killed_) return;
    const bool wasComplete = complete_;
    complete_ = finite && time >= full;
    if (!callbacks) return;
    Invoke(onUpdate, "OnUpdate");
    // OnComplete belongs to the change into the complete state, so seeking to the end again does
    // not repeat it.
    if (killed_ || !complete_ || wasComplete) return;
    Invoke(onStepComplete, "OnStepComplete");
    if (killed_) return;
    Invoke(onComplete, "OnComplete");
    if (killed_) return;
    if (autoKill && !nested()) Kill();
}

void TweenCore::Rewind() {
    if (killed_) return;
    complete_ = false;
    elapsed_ = 0.0;
    loop_ = 0;
    if (startupDone_) Render(0, 0.0, false);
    ResetRender();
}

void TweenCore::Restart(bool includeDelay) {
    if (killed_) return;
    auto keep = shared_from_this();
    Rewind();
    delayElapsed_ = 0.0;
    delayDone_ = !includeDelay;
    startFired_ = false;
    paused_ = false;
}

void TweenCore::Complete() {
    if (killed_ || loops < 0 || complete_) return;
    SkipDelay();
    GotoElapsed(FullDuration(), true);
}

void TweenCore::Kill(bool silent) {
    if (killed_) return;
    killed_ = true;
    if (!silent) Invoke(onKill, "OnKill");
}

}  // namespace engine
