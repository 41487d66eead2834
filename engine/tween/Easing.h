#pragma once
// Easing: the curves that map a tween's elapsed fraction (0..1) to its eased
// fraction. The numbering of Ease is stable and meaningful: 1..22 are Linear
// and the in / out / in-out forms of Sine, Quad, Cubic, Quart, Quint, Expo and
// Circ in that order, so code that picks "curve number n" gets the same curve.
//
//   float v = Easing::Evaluate(Ease::OutBack, 0.5f);   // overshoot 1.70158
//   float w = Easing::Evaluate(Ease::OutElastic, 0.5f, 1.0f, 0.3f);
#include <functional>

namespace engine {

enum class Ease {
    Unset = 0,
    Linear = 1,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    // A caller-supplied curve (see EaseFunction).
    Custom,
};

// A custom curve: elapsed fraction in [0, 1] to eased fraction (0 and 1 at the ends, usually).
using EaseFunction = std::function<float(float)>;

class Easing {
public:
    // The overshoot of the Back eases when none is given.
    static constexpr float DefaultOvershoot = 1.70158f;

    // Eased fraction of `t` (clamped to [0, 1]). `overshootOrAmplitude` is the
    // Back overshoot or the Elastic amplitude (below 1 counts as 1); `period`
    // is the Elastic period as a fraction of the duration (0 or less: 0.3,
    // 0.45 for InOutElastic). Unset and Custom evaluate as Linear here.
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude = DefaultOvershoot, float period = 0.0f);

    // Elastic amplitude used when a tween sets none.
    static constexpr float DefaultAmplitude = 1.0f;
};

}  // namespace engine
