#pragma once
// TweenCore: the state and timing shared by every tween and sequence: delay,
// duration, loops, ease, callbacks, play state. Game code uses the Tween
// handle; the kinds of tween (values, paths, shakes, sequences) derive from
// this and supply Startup and Render.
//
// Time model: after the delay, a tween runs `loops` loops of `duration`
// seconds (loops -1: without end). Elapsed() counts loop time only, never the
// delay. A tween nested in a sequence has no delay of its own: the sequence
// folds it into the nested tween's place on its timeline.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenEnums.h"

namespace engine {

class SequenceTween;

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    TweenCore();
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings. Changing them on a running tween takes effect from the next update.
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaledTime = false;
    bool autoKill = true;
    bool speedBased = false;
    // Value tweens: the end is added to the start; path tweens: waypoints are offsets from the start.
    bool relative = false;
    Ease ease = Ease::OutQuad;
    float overshootOrAmplitude = Easing::DefaultOvershoot;
    float period = 0.0f;
    EaseFunction customEase;
    // When set, the tween is killed silently (no callbacks) once this object is destroyed.
    Ref<Object> target;
    bool hasTarget = false;

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    std::function<void(int)> onWaypointChange;

    // State.
    bool killed() const { return killed_; }
    bool paused() const { return paused_; }
    bool complete() const { return complete_; }
    bool started() const { return startupDone_; }
    bool nested() const { return parent_ != nullptr; }
    SequenceTween* parent() const { return parent_; }
    double elapsed() const { return elapsed_; }
    int completedLoops() const;
    // Loop time of all loops; infinity for endless loops.
    double FullDuration() const;
    bool TargetAlive() const { return !hasTarget || static_cast<bool>(target); }

    // One frame of a root tween: delay, then loop time, with callbacks.
    void Tick(float dt);
    // Moves to `time` of loop time (clamped to the full duration), rendering the
    // value there; with callbacks it fires what lies on the way, as an update would.
    void GotoElapsed(double time, bool callbacks);
    void Play() { paused_ = false; }
    // Counts the delay as passed (Goto, Complete).
    void SkipDelay() { delayDone_ = true; }
    void Pause() { paused_ = true; }
    void Restart(bool includeDelay);
    // Jumps to the end of the last loop, firing the callbacks on the way. Nothing for endless loops.
    void Complete();
    // Ends the tween: OnKill runs unless silent. Idempotent.
    virtual void Kill(bool silent = false);
    // Puts the tween back at its start (loop 0, time 0) without callbacks; values only if it had started.
    void Rewind();

    // Eased fraction of `t` (0..1) with this tween's ease settings.
    float EaseFraction(float t) const;
    // Invokes a callback safely: a copy runs, so the tween may be killed or changed inside;
    // an exception is logged.
    static void Invoke(const std::function<void()>& callback, std::string_view what);

    // Plumbing for sequences.
    void SetParent(SequenceTween* parent) { parent_ = parent; }

protected:
    // Captures start values (and computes a speed-based duration). False kills the tween silently.
    virtual bool Startup() { return true; }
    // Shows the tween at `timeInLoop` seconds into loop `loop`. `callbacks` says whether
    // events of the kind (waypoints, nested callbacks) may fire.
    virtual void Render(int loop, double timeInLoop, bool callbacks) = 0;
    // Brings back the state Render depends on before the first frame (sequences reset their cursor).
    virtual void ResetRender() {}

    // Fraction (0..1) of a loop at timeInLoop, honouring yoyo.
    float LoopFraction(int loop, double timeInLoop) const;
    bool EnsureStarted(bool callbacks);

private:
    int LoopAt(double time) const;

    double elapsed_ = 0.0;
    double delayElapsed_ = 0.0;
    int loop_ = 0;
    bool killed_ = false;
    bool paused_ = false;
    bool complete_ = false;
    bool startupDone_ = false;
    bool startFired_ = false;
    bool delayDone_ = false;
    SequenceTween* parent_ = nullptr;
};

}  // namespace engine
