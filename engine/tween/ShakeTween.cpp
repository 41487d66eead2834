/*
 * Builds a random path of offsets once and then plays it back around a stored origin. Startup
 * reads the origin and fills offsets_; Render only interpolates between neighbouring points, so
 * each loop replays the same shake. Startup has to succeed first: with fewer than two offsets
 * Render does nothing.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Random.h"
#include "engine/cs/Math.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"

namespace engine {

ShakeTween::ShakeTween(Getter getter, Setter setter, float durationSeconds, Vector3 strength, int vibrato,
                       float randomness, bool fadeOut)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      strength_(strength),
      vibrato_(std::max(1, vibrato)),
      randomness_(std::clamp(randomness, 0.0f, 180.0f)),
      fadeOut_(fadeOut) {
    duration = durationSeconds;
    ease = Ease::Linear;
}

bool ShakeTween::Startup() {
    try {
        origin_ = getter_ ? getter_() : Vector3::zero();
    } catch (const std::exception& ex) {
        Log::Error(std::string("Shake tween getter failed: ") + ex.what());
        return false;
    }
    // At 10 points per second over 0.5 s count is 5: four random points between two zeros, so five
    // segments. The floor of 2 gives even a zero duration one real point.
    const int count = std::max(2, cs::RoundToInt(static_cast<float>(vibrato_) * std::max(duration, 0.0f)));
    offsets_.assign(1, Vector3::zero());
    float azimuth = Random::Range(0.0f, 360.0f);
    for (int i = 1; i < count; ++i) {
        float elevation = Random::Range(-randomness_, randomness_) * 0.5f;
        float a = azimuth * Mathf::Deg2Rad;
        float e = elevation * Mathf::Deg2Rad;
        Vector3 direction(std::cos(a) * std::cos(e), std::sin(a) * std::cos(e), std::sin(e));
        // With count 5 the amplitudes fall 0.8, 0.6, 0.4, 0.2 before the closing zero.
        float amplitude = fadeOut_ ? 1.0f - static_cast<float>(i) / count : 1.0f;
        offsets_.push_back(Vector3::Scale(direction, strength_) * amplitude);
        azimuth += 180.0f + Random::Range(-randomness_, randomness_);
    }
    offsets_.push_back(Vector3::zero());
    return true;
}

void ShakeTween::Render(int loop, double timeInLoop, bool /*callbacks*/) {
    if (offsets_.size() < 2 || !setter_) return;
    float f = std::clamp(EaseFraction(LoopFraction(loop, timeInLoop)), 0.0f, 1.0f);
    const int segments = static_cast<int>(offsets_.size()) - 1;
    float s = f * static_cast<float>(segments);
    // At f = 1, s equals segments; the cap keeps i + 1 inside offsets_ and lands on the last
    // point.
    int i = std::min(static_cast<int>(s), segments - 1);
    Vector3 offset = Vector3::LerpUnclamped(offsets_[i], offsets_[i + 1], s - static_cast<float>(i));
    try {
        setter_(origin_ + offset);
    } catch (const std::exception& ex) {
        Log::Error(std::string("Shake tween setter failed: ") + ex.what());
    }
}

}  // namespace engine
