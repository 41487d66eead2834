#pragma once
// TextVerticalGradientTwoColor: colours a text label from its lowest vertex (bottomColor) to its
// highest (topColor), with their midpoint colour at the relative height `center`. It replaces
// the label's own colour and alpha.
#include "engine/math/Color32.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/BaseMeshEffect.h"

namespace GameFrame {

class TextVerticalGradientTwoColor : public engine::UI::BaseMeshEffect {
public:
    TextVerticalGradientTwoColor() = default;
    TextVerticalGradientTwoColor(const TextVerticalGradientTwoColor&) = default;

    engine::Color32 topColor = engine::Color32(255, 255, 255, 255);
    engine::Color32 bottomColor = engine::Color32(0, 0, 0, 255);
    float center = 0.5f;

    void ModifyMesh(engine::UI::VertexHelper& vh) override;

    // t clamped to [0, 1]; each channel truncated.
    static engine::Color32 Lerp(const engine::Color32& a, const engine::Color32& b, float t);

    REFLECT(TextVerticalGradientTwoColor, "GameFrame.TextVerticalGradientTwoColor", void, FIELD(center))

private:
    engine::Color32 GradientColorAt(float t) const;
};

}  // namespace GameFrame
