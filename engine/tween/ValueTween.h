#pragma once
// ValueTween<T>: a tween of one value read and written through a getter and a
// setter: positions, scales, colours, alphas, fills, plain numbers. T is one of
// float, int, Vector2, Vector3, Quaternion and Color (instantiated in the .cpp).
//
// The start value is read from the getter when the tween starts (after its
// delay), unless From() or ChangeStartValue fixed it. Relative tweens add the
// end value to the start (quaternions: rotate the start by it). Speed-based
// tweens take `duration` as units per second and compute the real duration
// from the distance when they start.
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenCore.h"

namespace engine {

template <class T>
class ValueTween : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter getter, Setter setter, T endValue, float duration);

    // Euler tweens (Vector3 angles) only: the end angles are taken the short way round.
    bool shortestAngles = false;

    T startValue() const { return start_; }
    T endValue() const { return end_; }

    // Runs from `endValue` (or start + endValue when relative) to the current value; applied at once.
    void SetFrom(bool fromRelative);
    // A new end (and optionally duration; below 0 keeps it). snapStartValue re-reads the start now.
    void ChangeEnd(T value, float newDuration, bool snapStartValue);
    void ChangeStart(T value, float newDuration);
    void ChangeValues(T start, T end, float newDuration);

protected:
    bool Startup() override;
    void Render(int loop, double timeInLoop, bool callbacks) override;

private:
    void ResolveEnd();
    void UpdateSpeedDuration();
    bool Read(T& out) const;
    void Write(const T& value) const;

    Getter getter_;
    Setter setter_;
    T start_{};
    T end_{};
    // The end as given: relative ones are resolved against the start when it is known.
    T givenEnd_{};
    bool startFixed_ = false;
    bool resolved_ = false;
    float speed_ = 0.0f;
};

extern template class ValueTween<float>;
extern template class ValueTween<int>;
extern template class ValueTween<Vector2>;
extern template class ValueTween<Vector3>;
extern template class ValueTween<Quaternion>;
extern template class ValueTween<Color>;

}  // namespace engine
