/*
 * Moves one value from start_ to end_ through a getter and a setter. Startup fixes the start,
 * resolves the end against it and turns a speed into a duration; Render then interpolates and
 * writes. SetFrom and the Change methods edit the same fields before or during the run, so they
 * resolve the end again once the start is known. givenEnd_ keeps the end unresolved, so resolving
 * twice does not add a relative offset twice.
 */
#include "engine/tween/ValueTween.h"

#include <cmath>
#include <exception>
#include <string>
#include <type_traits>

#include "engine/cs/Math.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// Rounds to the nearest whole number instead of truncating: 0 to 10 at 0.26 gives 2.6, which
// becomes 3.
int Lerp(int a, int b, float t) {
    return cs::RoundToInt(static_cast<float>(a) + static_cast<float>(b - a) * t);
}
Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return Vector2::LerpUnclamped(a, b, t); }
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return Vector3::LerpUnclamped(a, b, t); }
Color Lerp(const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); }
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) { return Quaternion::SlerpUnclamped(a, b, t); }

float Distance(float a, float b) { return std::fabs(b - a); }
// Both ends become floats before the subtraction, so ints far apart cannot overflow.
float Distance(int a, int b) { return std::fabs(static_cast<float>(b) - static_cast<float>(a)); }
float Distance(const Vector2& a, const Vector2& b) { return (b - a).magnitude(); }
float Distance(const Vector3& a, const Vector3& b) { return (b - a).magnitude(); }
float Distance(const Color& a, const Color& b) { return ToVector4(b - a).magnitude(); }
float Distance(const Quaternion& a, const Quaternion& b) { return Quaternion::Angle(a, b); }

template <class T>
T Add(const T& a, const T& b) {
    return a + b;
}
// Rotations combine by multiplication, where order matters: the start stays on the left.
template <>
Quaternion Add(const Quaternion& a, const Quaternion& b) {
    return a * b;
}

// Start + change * loops, for incremental loops (quaternions restart instead).
template <class T>
T Offset(const T& value, const T& change, int loops) {
    // int stays in integer arithmetic, because a float cannot hold every whole number above
    // 16777216.
    if constexpr (std::is_same_v<T, int>) {
        return value + change * loops;
    } else {
        return value + change * static_cast<float>(loops);
    }
}

}  // namespace

template <class T>
ValueTween<T>::ValueTween(Getter getter, Setter setter, T endValue, float durationSeconds)
    : getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue), givenEnd_(endValue) {
    duration = durationSeconds;
}

template <class T>
bool ValueTween<T>::Read(T& out) const {
    if (!getter_) return false;
    // A std::exception from the getter is logged and becomes false, with out left as it was, so
    // callers can keep their old start.
    try {
        out = getter_();
        return true;
    } catch (const std::exception& ex) {
        Log::Error(std::string("Tween getter failed: ") + ex.what());
        return false;
    }
}

template <class T>
void ValueTween<T>::Write(const T& value) const {
    if (!setter_) return;
    try {
        setter_(value);
    } catch (const std::exception& ex) {
        Log::Error(std::string("Tween setter failed: ") + ex.what());
    }
}

template <class T>
void ValueTween<T>::ResolveEnd() {
    end_ = relative ? Add(start_, givenEnd_) : givenEnd_;
    if constexpr (std::is_same_v<T, Vector3>) {
        // Angles from 350 to 10 end at 370, a turn of 20 forward instead of 340 back. A relative
        // end is skipped because it is an amount to turn: 720 would shrink to no turn at all.
        if (shortestAngles && !relative) {
            end_ = Vector3(start_.x + Mathf::DeltaAngle(start_.x, end_.x), start_.y + Mathf::DeltaAngle(start_.y, end_.y),
                           start_.z + Mathf::DeltaAngle(start_.z, end_.z));
        }
    }
    resolved_ = true;
}

template <class T>
void ValueTween<T>::UpdateSpeedDuration() {
    if (!speedBased) return;
    // A distance of 10 at speed 5 lasts 2 seconds. A speed of 0 or less gives duration 0 instead
    // of a division by zero.
    duration = speed_ > 0.0f ? Distance(start_, end_) / speed_ : 0.0f;
}

template <class T>
bool ValueTween<T>::Startup() {
    // A start fixed earlier is not read again; a failed read stops the startup before anything is
    // resolved.
    if (!startFixed_ && !Read(start_)) return false;
    if (!resolved_) ResolveEnd();
    if (speedBased) {
        // Up to here duration holds units per second. It moves to speed_ first, because
        // UpdateSpeedDuration overwrites duration with seconds.
        speed_ = duration;
        if (speed_ <= 0.0f) Log::Error("A speed-based tween needs a speed above 0; it completes at once.");
        UpdateSpeedDuration();
    }
    return true;
}

template <class T>
void ValueTween<T>::SetFrom(bool fromRelative) {
    T current{};
    if (!Read(current)) return;
    start_ = fromRelative ? Add(current, givenEnd_) : givenEnd_;
    givenEnd_ = current;
    // The end is the current value itself, so it is no longer relative.
    relative = false;
    // Needs relative already cleared, or the current value would be added to the start. With a
    // current value of 10 and a given 3, a relative call runs from 13 to 10.
    ResolveEnd();
    startFixed_ = true;
    Write(start_);
}

template <class T>
void ValueTween<T>::ChangeEnd(T value, float newDuration, bool snapStartValue) {
    givenEnd_ = value;
    if (snapStartValue) {
        T current{};
        if (Read(current)) {
            start_ = current;
            startFixed_ = true;
        }
    }
    // With no known start the end is only marked unresolved, and Startup resolves it after reading
    // the getter.
    if (started() || startFixed_) {
        ResolveEnd();
    } else {
        resolved_ = false;
    }
    if (newDuration >= 0.0f) {
        // Once started, a speed-based tween keeps its speed in speed_ and its seconds in duration;
        // before that, duration still holds the speed.
        if (speedBased && started()) {
            speed_ = newDuration;
        } else {
            duration = newDuration;
        }
    }
    if (started()) UpdateSpeedDuration();
}

template <class T>
void ValueTween<T>::ChangeStart(T value, float newDuration) {
    start_ = value;
    startFixed_ = true;
    // The end may depend on the start, through relative or shortestAngles, so a new start resolves
    // it again.
    ResolveEnd();
    if (newDuration >= 0.0f) {
        if (speedBased && started()) {
            speed_ = newDuration;
        } else {
            duration = newDuration;
        }
    }
    if (started()) UpdateSpeedDuration();
}

template <class T>
void ValueTween<T>::ChangeValues(T start, T end, float newDuration) {
    // Set before ChangeStart, which resolves this end against the new start.
    givenEnd_ = end;
    ChangeStart(start, newDuration);
}

template <class T>
void ValueTween<T>::Render(int loop, double timeInLoop, bool /*callbacks*/) {
    if (!resolved_) ResolveEnd();
    float f = EaseFraction(LoopFraction(loop, timeInLoop));
    // Each incremental loop shifts both ends by the whole change: 0 to 10 runs from 20 to 30 in
    // loop 2. Offset is not instantiated for quaternions.
    if constexpr (!std::is_same_v<T, Quaternion>) {
        if (loopType == LoopType::Incremental && loop > 0) {
            T change = end_ - start_;
            Write(Lerp(Offset(start_, change, loop), Offset(end_, change, loop), f));
            return;
        }
    }
    Write(Lerp(start_, end_, f));
}

// The template bodies live in this file, so a new value type needs a line here and in the header,
// plus its own Lerp and Distance.
template class ValueTween<float>;
template class ValueTween<int>;
template class ValueTween<Vector2>;
template class ValueTween<Vector3>;
template class ValueTween<Quaternion>;
template class ValueTween<Color>;

}  // namespace engine
