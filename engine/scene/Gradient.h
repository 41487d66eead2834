#pragma once
// Gradient: a colour along 0..1 from colour keys and alpha keys, blended
// linearly (or held, in Fixed mode) between neighbouring keys.
//
//   Gradient g;
//   g.SetKeys({{Color::red(), 0}, {Color::blue(), 1}}, {{1, 0}, {0, 1}});
//   Color mid = g.Evaluate(0.5f);     // purple, half transparent
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0.0f;
};
struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};
enum class GradientMode { Blend, Fixed };

class Gradient {
public:
    Gradient() = default;
    // Keys are kept in time order; no keys reads as white (colour) or opaque (alpha).
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    const std::vector<GradientColorKey>& colorKeys() const { return colors_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphas_; }
    GradientMode mode = GradientMode::Blend;

    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> colors_{{Color::white(), 0.0f}, {Color::white(), 1.0f}};
    std::vector<GradientAlphaKey> alphas_{{1.0f, 0.0f}, {1.0f, 1.0f}};
};

}  // namespace engine
