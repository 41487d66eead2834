/*
 * Maps a clamped time fraction to an eased fraction through closed-form curves, with no state kept
 * between calls. Evaluate works in double and narrows to float at the end. The power, Expo, Circ
 * and Back families start from an in curve: the out form is 1 - in(1 - t), and InOut joins two
 * half-size copies. Bounce starts from its out form instead, while Elastic has separate formulas
 * that share the phase shift from ElasticShift.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Four parabolas of equal curvature meet at height 1. Since 7.5625 is 2.75 squared, the first
// reaches 1 at t = 1 / 2.75. The second is centred on 1.5 / 2.75 with half-width 0.5 / 2.75, so at
// its borders it gives 0.25 + 0.75 = 1. Changing one constant breaks these joins.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

double InBounce(double t) { return 1.0 - OutBounce(1.0 - t); }

// The elastic shape's phase shift for amplitude a and period p.
double ElasticShift(double& a, double p) {
    // The arcsine below needs 1 / a to be at most 1. The amplitude is a reference, so the caller's
    // formula also uses the raised value.
    if (a < 1.0) {
        a = 1.0;
        return p / 4.0;
    }
    // This shift makes a * sin(s * 2 * pi / p) equal 1, which lets the wave meet the curve's fixed
    // end exactly.
    return p / (2.0 * kPi) * std::asin(1.0 / a);
}

double InElastic(double t, double a, double p) {
    // The decaying wave does not reach exactly 0 at the start, so both ends are returned directly.
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    if (p <= 0.0) p = 0.3;
    double s = ElasticShift(a, p);
    t -= 1.0;
    return -(a * std::pow(2.0, 10.0 * t) * std::sin((t - s) * (2.0 * kPi) / p));
}

double OutElastic(double t, double a, double p) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    if (p <= 0.0) p = 0.3;
    double s = ElasticShift(a, p);
    return a * std::pow(2.0, -10.0 * t) * std::sin((t - s) * (2.0 * kPi) / p) + 1.0;
}

double InOutElastic(double t, double a, double p) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    if (p <= 0.0) p = 0.45;
    double s = ElasticShift(a, p);
    // Time now runs from -1 to 1. At 0 both halves give 0.5, so they join without a jump.
    t = t * 2.0 - 1.0;
    if (t < 0.0) return -0.5 * (a * std::pow(2.0, 10.0 * t) * std::sin((t - s) * (2.0 * kPi) / p));
    return a * std::pow(2.0, -10.0 * t) * std::sin((t - s) * (2.0 * kPi) / p) * 0.5 + 1.0;
}

// In-out built from an in curve: the first half is the in curve, the second its mirror.
template <class In>
double InOut(double t, In in) {
    // With a quadratic in curve, t = 0.75 gives 1 - 0.5 * 0.25 = 0.875.
    if (t < 0.5) return 0.5 * in(2.0 * t);
    return 1.0 - 0.5 * in(2.0 - 2.0 * t);
}

double Power(double t, int n) {
    double r = 1.0;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

}  // namespace

float Easing::Evaluate(Ease ease, float tf, float overshootOrAmplitude, float period) {
    double t = std::clamp(static_cast<double>(tf), 0.0, 1.0);
    const double s = overshootOrAmplitude;
    auto inPow = [](int n) { return [n](double x) { return Power(x, n); }; };
    auto outPow = [](double x, int n) { return 1.0 - Power(1.0 - x, n); };
    // The power alone would give about 0.001 at x = 0, hence the exact 0.
    auto inExpo = [](double x) { return x <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * (x - 1.0)); };
    auto inCirc = [](double x) { return 1.0 - std::sqrt(std::max(0.0, 1.0 - x * x)); };
    auto inBack = [](double x, double o) { return x * x * ((o + 1.0) * x - o); };
    double r = t;
    switch (ease) {
        case Ease::Unset:
        case Ease::Custom:
        case Ease::Linear: r = t; break;
        case Ease::InSine: r = 1.0 - std::cos(t * kPi / 2.0); break;
        case Ease::OutSine: r = std::sin(t * kPi / 2.0); break;
        case Ease::InOutSine: r = -0.5 * (std::cos(kPi * t) - 1.0); break;
        case Ease::InQuad: r = Power(t, 2); break;
        case Ease::OutQuad: r = outPow(t, 2); break;
        case Ease::InOutQuad: r = InOut(t, inPow(2)); break;
        case Ease::InCubic: r = Power(t, 3); break;
        case Ease::OutCubic: r = outPow(t, 3); break;
        case Ease::InOutCubic: r = InOut(t, inPow(3)); break;
        case Ease::InQuart: r = Power(t, 4); break;
        case Ease::OutQuart: r = outPow(t, 4); break;
        case Ease::InOutQuart: r = InOut(t, inPow(4)); break;
        case Ease::InQuint: r = Power(t, 5); break;
        case Ease::OutQuint: r = outPow(t, 5); break;
        case Ease::InOutQuint: r = InOut(t, inPow(5)); break;
        case Ease::InExpo: r = inExpo(t); break;
        case Ease::OutExpo: r = 1.0 - inExpo(1.0 - t); break;
        case Ease::InOutExpo: r = (t <= 0.0 || t >= 1.0) ? t : InOut(t, inExpo); break;
        case Ease::InCirc: r = inCirc(t); break;
        case Ease::OutCirc: r = 1.0 - inCirc(1.0 - t); break;
        case Ease::InOutCirc: r = InOut(t, inCirc); break;
        case Ease::InElastic: r = InElastic(t, s, period); break;
        case Ease::OutElastic: r = OutElastic(t, s, period); break;
        case Ease::InOutElastic: r = InOutElastic(t, s, period); break;
        case Ease::InBack: r = inBack(t, s); break;
        case Ease::OutBack: r = 1.0 - inBack(1.0 - t, s); break;
        case Ease::InOutBack: {
            // InOut halves the dip, so the overshoot is enlarged first: 1.70158 becomes about
            // 2.595, which keeps the dip near 0.1.
            const double o = s * 1.525;
            r = InOut(t, [o](double x) { return x * x * ((o + 1.0) * x - o); });
            break;
        }
        case Ease::InBounce: r = InBounce(t); break;
        case Ease::OutBounce: r = OutBounce(t); break;
        case Ease::InOutBounce: r = InOut(t, InBounce); break;
    }
    // Back and Elastic results can lie outside [0, 1]; a caller that needs the range must clamp.
    return static_cast<float>(r);
}

}  // namespace engine
