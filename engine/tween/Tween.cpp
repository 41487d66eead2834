/*
 * Implements the Tween handle and the factories that put new tweens under the running engine's
 * manager. A factory checks its target, wraps a getter and a setter in a core and passes it to
 * Start, which registers it and returns a handle holding only a weak_ptr. Settings and controls
 * reach the core through Editable, which refuses dead and nested tweens, while queries use core()
 * and so still answer for nested ones. Calls that depend on the value type find it at run time by
 * casting the core to the ValueTween types.
 */
#include "engine/tween/Tween.h"

#include "engine/anim/AnimationCurve.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/platform/Log.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {

namespace {

// Elastic eases read the shared overshootOrAmplitude field as an amplitude, so they need a
// different default from the rest.
bool IsElastic(Ease ease) {
    return ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic;
}

// Calls fn(ValueTween<T>&) for whichever value type `core` tweens; false when it is no value tween.
template <class Fn>
bool VisitValue(TweenCore& core, Fn&& fn) {
    // The comma drops whatever fn returns and yields true, so the result says only that a type
    // matched.
    if (auto* v = dynamic_cast<ValueTween<float>*>(&core)) return fn(*v), true;
    if (auto* v = dynamic_cast<ValueTween<int>*>(&core)) return fn(*v), true;
    if (auto* v = dynamic_cast<ValueTween<Vector2>*>(&core)) return fn(*v), true;
    if (auto* v = dynamic_cast<ValueTween<Vector3>*>(&core)) return fn(*v), true;
    if (auto* v = dynamic_cast<ValueTween<Quaternion>*>(&core)) return fn(*v), true;
    if (auto* v = dynamic_cast<ValueTween<Color>*>(&core)) return fn(*v), true;
    return false;
}

// The value tween of T behind `core`, also a float tween for an int and back; null otherwise.
template <class T, class Fn>
bool WithValueOf(TweenCore& core, T value, Fn&& fn) {
    if (auto* v = dynamic_cast<ValueTween<T>*>(&core)) {
        fn(*v, value);
        return true;
    }
    // Only int and float convert into each other; a vector, quaternion or colour has to match the
    // tween's type exactly.
    if constexpr (std::is_same_v<T, int>) {
        if (auto* v = dynamic_cast<ValueTween<float>*>(&core)) {
            fn(*v, static_cast<float>(value));
            return true;
        }
    } else if constexpr (std::is_same_v<T, float>) {
        if (auto* v = dynamic_cast<ValueTween<int>*>(&core)) {
            // Rounds to the nearest int, halves away from zero: 2.5 becomes 3 and -2.5 becomes -3,
            // where a plain cast would give 2 and -2.
            fn(*v, static_cast<int>(std::lround(value)));
            return true;
        }
    }
    return false;
}

// Runs before a factory builds lambdas that dereference the Ref, so an empty target ends in a
// logged error and a dead handle.
bool CheckTarget(bool alive, std::string_view what) {
    if (alive) return true;
    Log::Error("Tween::" + std::string(what) + ": the target is empty or destroyed; no tween was made.");
    return false;
}

// The handle keeps only a weak_ptr and the local shared_ptr ends with this call, so the tween
// lives on only through its registration in Start. With no running engine the core is simply
// dropped.
template <class T>
Tween MakeValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
                const Ref<Object>& target) {
    auto core = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
    return Tween::Start(core, target, true);
}

}  // namespace

// A killed core can still be owned by someone for a while, so a successful lock is not enough and
// killed() is checked too. The returned shared_ptr keeps the core valid for the caller even if a
// callback kills the tween in the meantime.
std::shared_ptr<TweenCore> Tween::core() const {
    auto c = core_.lock();
    if (!c || c->killed()) return nullptr;
    return c;
}

// A dead tween gives null silently, since using an old handle is normal; only a nested one logs.
// Each caller has to test the result before touching the core.
std::shared_ptr<TweenCore> Tween::Editable(std::string_view what) const {
    auto c = core();
    if (!c) return nullptr;
    if (c->nested()) {
        Log::Warning("Tween " + std::string(what) + ": the tween is in a sequence, which drives it; ignored.");
        return nullptr;
    }
    return c;
}

// Ease and target are set before Add, so the manager receives a core that is already set up. A
// null target leaves the core's target fields as they were.
Tween Tween::Start(const std::shared_ptr<TweenCore>& core, const Ref<Object>& target, bool defaultEase) {
    TweenManager* manager = TweenManager::Current();
    if (!manager || !core) return Tween();
    if (defaultEase) core->ease = manager->defaultEase();
    if (!target.IsNull()) {
        core->target = target;
        core->hasTarget = true;
    }
    manager->Add(core);
    return Tween(core);
}

// A period of 0 stands for the default period here and in the two-argument overload.
Tween& Tween::SetEase(Ease ease) {
    return SetEase(ease, IsElastic(ease) ? Easing::DefaultAmplitude : Easing::DefaultOvershoot, 0.0f);
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude) { return SetEase(ease, overshootOrAmplitude, 0.0f); }

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
    if (auto c = Editable("SetEase")) {
        // Unset is resolved to the default of this moment, so a later SetDefaultEase does not
        // change this tween.
        c->ease = ease == Ease::Unset ? DefaultEase() : ease;
        c->overshootOrAmplitude = amplitude;
        c->period = period;
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    // An empty curve has no last key, and the index length() - 1 below would be -1.
    if (curve.length() == 0) {
        Log::Error("Tween SetEase: the animation curve has no keys; the ease is unchanged.");
        return *this;
    }
    // Progress is stretched over the curve's own time: with the last key at 2 s, progress 0.25
    // reads the curve at 0.5 s. The lambda captures by value because it outlives the caller's
    // reference.
    float span = curve[curve.length() - 1].time;
    return SetEase([curve, span](float t) { return curve.Evaluate(t * span); });
}

Tween& Tween::SetEase(EaseFunction curve) {
    if (!curve) {
        Log::Error("Tween SetEase: the custom curve is empty; the ease is unchanged.");
        return *this;
    }
    if (auto c = Editable("SetEase")) {
        // The ease kind and the function are set together, as Custom means nothing without
        // customEase. An empty function was refused above, before the old ease could be lost.
        c->ease = Ease::Custom;
        c->customEase = std::move(curve);
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto c = Editable("SetDelay")) c->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto c = Editable("SetLoops")) {
        // Keeps loops either at -1 for endless or at 1 and more: -5 becomes -1, 0 becomes 1, 3
        // stays 3. Goto relies on the sign to tell endless tweens apart.
        c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (auto c = Editable("SetUpdate")) c->unscaledTime = unscaledTime;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto c = Editable("SetAutoKill")) c->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto c = Editable("SetRelative")) {
        // The end value is added to the start value when the tween starts, so a flag set after
        // that would come too late.
        if (c->started()) {
            Log::Warning("Tween SetRelative: the tween has started; ignored.");
        } else {
            c->relative = relative;
        }
    }
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (auto c = Editable("SetSpeedBased")) {
        // Until the start, duration holds a speed; afterwards it holds seconds, and changing the
        // flag then would misread it.
        if (c->started()) {
            Log::Warning("Tween SetSpeedBased: the tween has started; ignored.");
        } else {
            c->speedBased = speedBased;
        }
    }
    return *this;
}

Tween& Tween::SetTarget(const Ref<Object>& target) {
    if (auto c = Editable("SetTarget")) {
        c->target = target;
        // A null Ref unbinds the tween, unlike in Start, where null leaves the fields alone.
        c->hasTarget = !target.IsNull();
    }
    return *this;
}

Tween& Tween::From(bool relative) {
    auto c = Editable("From");
    if (!c) return *this;
    if (c->started()) {
        Log::Warning("Tween From: the tween has started; ignored.");
        return *this;
    }
    // The generic lambda is compiled for every value type, and VisitValue runs the one that fits.
    // A core that is no value tween, such as a sequence or a shake, only logs the warning.
    if (!VisitValue(*c, [relative](auto& v) { v.SetFrom(relative); })) {
        Log::Warning("Tween From: only value tweens can run from their end value; ignored.");
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (auto c = Editable("OnStart")) c->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto c = Editable("OnUpdate")) c->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (auto c = Editable("OnStepComplete")) c->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto c = Editable("OnComplete")) c->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto c = Editable("OnKill")) c->onKill = std::move(callback);
    return *this;
}

Tween& Tween::OnWaypointChange(std::function<void(int)> callback) {
    if (auto c = Editable("OnWaypointChange")) c->onWaypointChange = std::move(callback);
    return *this;
}

Tween& Tween::Play() {
    if (auto c = Editable("Play")) c->Play();
    return *this;
}

Tween& Tween::Pause() {
    if (auto c = Editable("Pause")) c->Pause();
    return *this;
}

Tween& Tween::Restart(bool includeDelay) {
    if (auto c = Editable("Restart")) c->Restart(includeDelay);
    return *this;
}

Tween& Tween::Complete() {
    if (auto c = Editable("Complete")) c->Complete();
    return *this;
}

void Tween::Kill(bool complete) {
    auto c = Editable("Kill");
    if (!c) return;
    // Complete can run user callbacks that end the tween themselves; the shared_ptr in c keeps the
    // core valid for the Kill that follows.
    if (complete) c->Complete();
    c->Kill();
}

Tween& Tween::Goto(float time, bool andPlay) {
    auto c = Editable("Goto");
    if (!c) return *this;
    // The time passed in does not count the delay, so the delay is dropped before the position is
    // set.
    c->SkipDelay();
    // With 3 loops of 2 s, Goto(6) completes the tween while Goto(5) lands 1 s into the third
    // loop. Endless tweens have no end to reach and skip this test. On completion andPlay is not
    // looked at.
    if (c->loops >= 0 && static_cast<double>(time) >= c->FullDuration()) {
        c->Complete();
        return *this;
    }
    // A negative time goes to the start; false turns the callbacks off for the jump.
    c->GotoElapsed(std::max(0.0f, time), false);
    if (andPlay) {
        c->Play();
    } else {
        c->Pause();
    }
    return *this;
}

template <TweenValue T>
Tween& Tween::ChangeEndValue(T value, float newDuration, bool snapStartValue) {
    auto c = Editable("ChangeEndValue");
    if (!c) return *this;
    // The lambda receives the value already converted to the tween's own type as x, so an int
    // passed to a float tween arrives as a float. Without a match nothing is called and the tween
    // keeps its values.
    if (!WithValueOf(*c, value, [&](auto& v, auto x) { v.ChangeEnd(x, newDuration, snapStartValue); })) {
        Log::Error("Tween ChangeEndValue: the value type does not match the tween's; nothing changed.");
    }
    return *this;
}

template <TweenValue T>
Tween& Tween::ChangeStartValue(T value, float newDuration) {
    auto c = Editable("ChangeStartValue");
    if (!c) return *this;
    if (!WithValueOf(*c, value, [&](auto& v, auto x) { v.ChangeStart(x, newDuration); })) {
        Log::Error("Tween ChangeStartValue: the value type does not match the tween's; nothing changed.");
    }
    return *this;
}

namespace {
// The 0 branch only lets the code compile for vectors, quaternions and colours. At run time this
// is reached just for a float end on an int tween.
template <class X>
int RoundedInt(const X& x) {
    if constexpr (std::is_arithmetic_v<X>) {
        return static_cast<int>(std::lround(x));
    } else {
        return 0;
    }
}
}  // namespace

template <TweenValue T>
Tween& Tween::ChangeValues(T start, T end, float newDuration) {
    auto c = Editable("ChangeValues");
    if (!c) return *this;
    // WithValueOf converts only the start, so V tells which type the tween has and end is
    // converted to it here. For example 1.5f and 3.6f on an int tween become 2 and 4.
    bool matched = WithValueOf(*c, start, [&](auto& v, auto s) {
        using V = decltype(s);
        V e;
        if constexpr (std::is_same_v<V, T>) {
            e = end;
        } else if constexpr (std::is_same_v<V, int>) {
            // Through a guarded helper: clang checks this branch for every T, not only numbers.
            e = RoundedInt(end);
        } else {
            e = static_cast<V>(end);
        }
        v.ChangeValues(s, e, newDuration);
    });
    if (!matched) Log::Error("Tween ChangeValues: the value type does not match the tween's; nothing changed.");
    return *this;
}

bool Tween::IsActive() const { return core() != nullptr; }

bool Tween::IsPlaying() const {
    auto c = core();
    // The delay is not tested, so a tween still waiting to start counts as playing.
    return c && !c->paused() && !c->complete();
}

bool Tween::IsComplete() const {
    auto c = core();
    return c && c->complete();
}

float Tween::Elapsed(bool includeLoops) const {
    auto c = core();
    if (!c) return 0.0f;
    double e = c->elapsed();
    if (!includeLoops && c->duration > 0.0f) {
        // A finished tween stands at the end of its last loop, not at the start of another. With 3
        // loops of 2 s complete at 6 s, 2 loops are taken off and the answer is 2, not 0; at 5 s
        // it is 1.
        int loop = c->complete() ? std::max(c->loops, 1) - 1 : c->completedLoops();
        e -= static_cast<double>(loop) * c->duration;
    }
    return static_cast<float>(e);
}

float Tween::Duration(bool includeLoops) const {
    auto c = core();
    // Before the start a speed-based tween holds a speed in duration, which must not be passed off
    // as seconds.
    if (!c || (c->speedBased && !c->started())) return 0.0f;
    return includeLoops ? static_cast<float>(c->FullDuration()) : c->duration;
}

int Tween::CompletedLoops() const {
    auto c = core();
    return c ? c->completedLoops() : 0;
}

int Tween::Loops() const {
    auto c = core();
    return c ? c->loops : 0;
}

float Tween::Delay() const {
    auto c = core();
    return c ? c->delay : 0.0f;
}

// type_identity_t keeps T from being deduced from the getter and setter, so plain lambdas convert
// to std::function and T comes from end or is named by the caller. No target is bound, so the
// caller must keep what the lambdas capture alive or call SetTarget.
template <TweenValue T>
Tween Tween::To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                T end, float duration) {
    if (!getter || !setter) {
        Log::Error("Tween::To: the getter or the setter is empty; no tween was made.");
        return Tween();
    }
    return MakeValue<T>(std::move(getter), std::move(setter), end, duration, {});
}

Tween Tween::DelayedCall(float delay, std::function<void()> callback) {
    if (!callback) {
        Log::Error("Tween::DelayedCall: the callback is empty; no tween was made.");
        return Tween();
    }
    // The wait is the callback's place on an otherwise empty sequence, not the core's delay. It is
    // inserted before Start because a sequence takes content only until it starts. A negative
    // delay counts as 0.
    auto core = std::make_shared<SequenceTween>();
    core->InsertCallback(std::max(0.0f, delay), std::move(callback));
    return Start(core, {}, false);
}

Tween Tween::Move(const Ref<Transform>& t, Vector3 end, float duration) {
    if (!CheckTarget(static_cast<bool>(t), "Move")) return Tween();
    // The lambdas dereference t without a check; passing t as the target as well is what ends the
    // tween when the transform is destroyed.
    return MakeValue<Vector3>([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration, t);
}

Tween Tween::MoveX(const Ref<Transform>& t, float end, float duration) {
    if (!CheckTarget(static_cast<bool>(t), "MoveX")) return Tween();
    return MakeValue<float>(
        [t] { return t->position().x; },
        [t](float v) {
            // Reads the whole position afresh on each write and replaces one axis, so a MoveY or
            // other code can drive the other axes at the same time.
            Vector3 p = t->position();
            p.x = v;
            t->SetPosition(p);
        },
        end, duration, t);
}

Tween Tween::MoveY(const Ref<Transform>& t, float end, float duration) {
    if (!CheckTarget(static_cast<bool>(t), "MoveY")) return Tween();
    return MakeValue<float>(
        [t] { return t->position().y; },
        [t](float v) {
            Vector3 p = t->position();
            p.y = v;
            t->SetPosition(p);
        },
        end, duration, t);
}

Tween Tween::MoveZ(const Ref<Transform>& t, float end, float duration) {
    if (!CheckTarget(static_cast<bool>(t), "MoveZ")) return Tween();
    return MakeValue<float>(
        [t] { return t->position().z; },
        [t](float v) {
            Vector3 p = t->position();
            p.z = v;
            t->SetPosition(p);
        },
        end, duration, t);
}

Tween Tween::LocalMove(const Ref<Transform>& t, Vector3 end, float duration) {
    if (!CheckTarget(static_cast<bool>(t), "LocalMove")) return Tween();
    // Works relative to the parent, so a moving parent carries the tween along, where Move would
    // hold world positions.
    return MakeValue<Vector3>([t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end,
                              duration, t);
}

Tween Tween::LocalMoveX(const Ref<Transform>& t, float end, float duration) {
    if (!CheckTarget(static_cast<bool>(t), "LocalMoveX")) return Tween();
    return MakeValue<float>(
        [t] { return t->localPosition().x; },
        [t](float v) {
            Vector3 p = t->localPosition();
            p.x = v;
            t->SetLocalPosition(p);
        },
        end, duration, t);
}

Tween Tween::LocalMoveY(const Ref<Transform>& t, float end, float duration) {
    if (!CheckTarget(static_cast<bool>(t), "LocalMoveY")) return Tween();
    return MakeValue<float>(
        [t] { return t->localPosition().y; },
        [t](float v) {
            Vector3 p = t->localPosition();
            p.y = v;
            t->SetLocalPosition(p);
        },
        end, duration, t);
}

Tween Tween::LocalMoveZ(const Ref<Transform>& t, float end, float duration) {
    if (!CheckTarget(static_cast<bool>(t), "LocalMoveZ")) return Tween();
    return MakeValue<float>(
        [t] { return t->localPosition().z; },
        [t](float v) {
            Vector3 p = t->localPosition();
            p.z = v;
            t->SetLocalPosition(p);
        },
        end, duration, t);
}

Tween Tween::AnchorPos(const Ref<RectTransform>& t, Vector2 end, float duration) {
    if (!CheckTarget(static_cast<bool>(t), "AnchorPos")) return Tween();
    return MakeValue<Vector2>([t] { return t->anchoredPosition(); }, [t](Vector2 v) { t->SetAnchoredPosition(v); },
                              end, duration, t);
}

Tween Tween::AnchorPosX(const Ref<RectTransform>& t, float end, float duration) {
    if (!CheckTarget(static_cast<bool>(t), "AnchorPosX")) return Tween();
    return MakeValue<float>(
        [t] { return t->anchoredPosition().x; },
        [t](float v) { t->SetAnchoredPosition(Vector2(v, t->anchoredPosition().y)); }, end, duration, t);
}

Tween Tween::AnchorPosY(const Ref<RectTransform>& t, float end, float duration) {
    if (!CheckTarget(static_cast<bool>(t), "AnchorPosY")) return Tween();
    return MakeValue<float>(
        [t] { return t->anchoredPosition().y; },
        [t](float v) { t->SetAnchoredPosition(Vector2(t->anchoredPosition().x, v)); }, end, duration, t);
}

Tween Tween::Scale(const Ref<Transform>& t, Vector3 end, float duration) {
    if (!CheckTarget(static_cast<bool>(t), "Scale")) return Tween();
    return MakeValue<Vector3>([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, duration,
                              t);
}

Tween Tween::Scale(const Ref<Transform>& t, float end, float duration) {
    // This makes a Vector3 tween, so ChangeEndValue on it needs a Vector3; a float is refused as a
    // type mismatch.
    return Scale(t, Vector3(end, end, end), duration);
}

Tween Tween::ScaleX(const Ref<Transform>& t, float end, float duration) {
    if (!CheckTarget(static_cast<bool>(t), "ScaleX")) return Tween();
    return MakeValue<float>(
        [t] { return t->localScale().x; },
        [t](float v) {
            // The other two axes are taken from the current scale, so they keep changes made while
            // the tween runs.
            Vector3 s = t->localScale();
            s.x = v;
            t->SetLocalScale(s);
        },
        end, duration, t);
}

Tween Tween::ScaleY(const Ref<Transform>& t, float end, float duration) {
    if (!CheckTarget(static_cast<bool>(t), "ScaleY")) return Tween();
    return MakeValue<float>(
        [t] { return t->localScale().y; },
        [t](float v) {
            Vector3 s = t->localScale();
            s.y = v;
            t->SetLocalScale(s);
        },
        end, duration, t);
}

Tween Tween::ScaleZ(const Ref<Transform>& t, float end, float duration) {
    if (!CheckTarget(static_cast<bool>(t), "ScaleZ")) return Tween();
    return MakeValue<float>(
        [t] { return t->localScale().z; },
        [t](float v) {
            Vector3 s = t->localScale();
            s.z = v;
            t->SetLocalScale(s);
        },
        end, duration, t);
}

Tween Tween::Rotate(const Ref<Transform>& t, Vector3 endEuler, float duration, RotateMode mode) {
    if (!CheckTarget(static_cast<bool>(t), "Rotate")) return Tween();
    Tween h = MakeValue<Vector3>([t] { return t->eulerAngles(); }, [t](Vector3 v) { t->SetEulerAngles(v); },
                                 endEuler, duration, t);
    // Setting the flag after Start is in time, because the tween first plays on a later update.
    // Without an engine h.core() is null, the cast gives null and the dead handle is returned as
    // it is.
    if (auto c = std::dynamic_pointer_cast<ValueTween<Vector3>>(h.core())) c->shortestAngles = mode == RotateMode::Fast;
    return h;
}

Tween Tween::LocalRotate(const Ref<Transform>& t, Vector3 endEuler, float duration, RotateMode mode) {
    if (!CheckTarget(static_cast<bool>(t), "LocalRotate")) return Tween();
    // The tweened value is the Euler triple, not a quaternion, so later value changes take a
    // Vector3 in degrees.
    Tween h = MakeValue<Vector3>([t] { return t->localEulerAngles(); },
                                 [t](Vector3 v) { t->SetLocalEulerAngles(v); }, endEuler, duration, t);
    if (auto c = std::dynamic_pointer_cast<ValueTween<Vector3>>(h.core())) c->shortestAngles = mode == RotateMode::Fast;
    return h;
}

Tween Tween::RotateQuaternion(const Ref<Transform>& t, Quaternion end, float duration) {
    if (!CheckTarget(static_cast<bool>(t), "RotateQuaternion")) return Tween();
    // Tweens the quaternion itself, so the end can be changed only with a Quaternion, not with
    // Euler angles.
    return MakeValue<Quaternion>([t] { return t->rotation(); }, [t](Quaternion q) { t->SetRotation(q); }, end,
                                 duration, t);
}

Tween Tween::LocalRotateQuaternion(const Ref<Transform>& t, Quaternion end, float duration) {
    if (!CheckTarget(static_cast<bool>(t), "LocalRotateQuaternion")) return Tween();
    return MakeValue<Quaternion>([t] { return t->localRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); },
                                 end, duration, t);
}

Tween Tween::Path(const Ref<Transform>& t, std::vector<Vector3> waypoints, float duration, PathType type,
                  int resolution) {
    if (!CheckTarget(static_cast<bool>(t), "Path")) return Tween();
    // A path has its own core type and so bypasses MakeValue; Start is called directly, still
    // asking for the default ease.
    auto core = std::make_shared<PathTween>([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); },
                                            std::move(waypoints), duration, type, resolution);
    return Start(core, t, true);
}

Tween Tween::LocalPath(const Ref<Transform>& t, std::vector<Vector3> waypoints, float duration, PathType type,
                       int resolution) {
    if (!CheckTarget(static_cast<bool>(t), "LocalPath")) return Tween();
    auto core = std::make_shared<PathTween>([t] { return t->localPosition(); },
                                            [t](Vector3 v) { t->SetLocalPosition(v); }, std::move(waypoints),
                                            duration, type, resolution);
    return Start(core, t, true);
}

Tween Tween::ShakePosition(const Ref<Transform>& t, float duration, Vector3 strength, int vibrato, float randomness,
                           bool fadeOut) {
    if (!CheckTarget(static_cast<bool>(t), "ShakePosition")) return Tween();
    auto core = std::make_shared<ShakeTween>([t] { return t->localPosition(); },
                                             [t](Vector3 v) { t->SetLocalPosition(v); }, duration, strength, vibrato,
                                             randomness, fadeOut);
    // False keeps the linear ease set by the ShakeTween constructor. The default ease would
    // replace it and space the shake's points unevenly in time.
    return Start(core, t, false);
}

Tween Tween::ShakePosition(const Ref<Transform>& t, float duration, float strength, int vibrato, float randomness,
                           bool fadeOut) {
    return ShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

int Tween::KillTweensOf(const Ref<Object>& target, bool complete) {
    TweenManager* manager = TweenManager::Existing();
    // Without a manager there are no tweens to kill, so the count is 0.
    return manager ? manager->KillTweensOf(target.get(), complete) : 0;
}

int Tween::KillAll(bool complete) {
    TweenManager* manager = TweenManager::Existing();
    return manager ? manager->KillAll(complete) : 0;
}

Ease Tween::DefaultEase() {
    TweenManager* manager = TweenManager::Existing();
    // Gives the same ease a new engine starts with, so the answer holds before one is running.
    return manager ? manager->defaultEase() : Ease::OutQuad;
}

void Tween::SetDefaultEase(Ease ease) {
    // Unset is itself resolved through the default, so it cannot be the default. Custom needs a
    // function, and Start sets only the ease kind on a new core.
    if (ease == Ease::Unset || ease == Ease::Custom) {
        Log::Error("Tween::SetDefaultEase: the default must be a named curve; unchanged.");
        return;
    }
    if (TweenManager* manager = TweenManager::Current()) manager->SetDefaultEase(ease);
}

int Tween::ActiveCount() {
    TweenManager* manager = TweenManager::Existing();
    return manager ? manager->activeCount() : 0;
}

// The member templates are defined in this source file, so callers elsewhere link only against the
// instantiations made here.
#define ENGINE_TWEEN_VALUE_TYPE(T)                                                                              \
    template Tween& Tween::ChangeEndValue<T>(T, float, bool);                                                   \
    template Tween& Tween::ChangeStartValue<T>(T, float);                                                       \
    template Tween& Tween::ChangeValues<T>(T, T, float);                                                        \
    template Tween Tween::To<T>(std::type_identity_t<std::function<T()>>, std::type_identity_t<std::function<void(T)>>, \
                                T, float);
// Keep this list in step with the TweenValue concept: a type allowed there but absent here
// compiles in callers and then fails to link. From also needs a matching branch in VisitValue.
ENGINE_TWEEN_VALUE_TYPE(float)
ENGINE_TWEEN_VALUE_TYPE(int)
ENGINE_TWEEN_VALUE_TYPE(Vector2)
ENGINE_TWEEN_VALUE_TYPE(Vector3)
ENGINE_TWEEN_VALUE_TYPE(Quaternion)
ENGINE_TWEEN_VALUE_TYPE(Color)
#undef ENGINE_TWEEN_VALUE_TYPE

}  // namespace engine
