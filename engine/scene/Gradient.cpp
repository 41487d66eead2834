/*
 * Sorts colour and alpha keys by time and samples the two lists separately with one shared
 * template. Evaluate then joins the results, so the alpha stored in a colour key has no effect.
 */
#include "engine/scene/Gradient.h"

#include <algorithm>

namespace engine {

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    // The stable sort keeps keys of equal time in the order given, which allows a hard step: with
    // A then B at 0.5, t = 0.5 reads A and anything just above starts from B.
    std::stable_sort(colors.begin(), colors.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphas.begin(), alphas.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    colors_ = std::move(colors);
    alphas_ = std::move(alphas);
}

namespace {
template <class Key, class Value, class Get, class Mix>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get, Mix mix) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        // Fixed mode shows each key's value up to and including its time.
        if (mode == GradientMode::Fixed) return get(b);
        float span = b.time - a.time;
        // Here t lies after a and no later than b: keys at 0.2 and 0.6 with t = 0.3 give f = 0.25.
        float f = span > 0.0f ? (t - a.time) / span : 1.0f;
        return mix(get(a), get(b), f);
    }
    return get(keys.back());
}
}  // namespace

Color Gradient::Evaluate(float time) const {
    float t = std::clamp(time, 0.0f, 1.0f);
    Color c = Sample(
        colors_, t, mode, Color::white(), [](const GradientColorKey& k) { return k.color; },
        [](const Color& a, const Color& b, float f) { return Color::Lerp(a, b, f); });
    float alpha = Sample(
        alphas_, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float f) { return a + (b - a) * f; });
    c.a = alpha;
    return c;
}

}  // namespace engine
