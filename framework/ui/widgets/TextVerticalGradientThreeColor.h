#pragma once
// TextVerticalGradientThreeColor: gives every character quad of a text label its own gradient,
// cut into five bands at 85 %, 50 %, 30 % and 10 % of the quad's height, coloured at the band
// edges; the corners can be multiplied with the label's own colour.
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/BaseMeshEffect.h"

namespace GameFrame {

class TextVerticalGradientThreeColor : public engine::UI::BaseMeshEffect {
public:
    TextVerticalGradientThreeColor() = default;
    TextVerticalGradientThreeColor(const TextVerticalGradientThreeColor&) = default;

    engine::Color colorTop = engine::Color(1, 0, 0, 1);
    engine::Color colorCenterTop = engine::Color(1, 0, 0, 1);
    engine::Color colorCenter = engine::Color(0, 0, 1, 1);
    engine::Color colorBottomTop = engine::Color(1, 0, 0, 1);
    engine::Color colorBottom = engine::Color(0, 1, 0, 1);
    bool MultiplyTextColor = false;

    void ModifyMesh(engine::UI::VertexHelper& vh) override;

    // Each channel (a × b) >> 8.
    static engine::Color32 Multiply(const engine::Color32& a, const engine::Color32& b);
    // truncate(clamp(c, 0, 1) × 255) per channel.
    static engine::Color32 ToBytes(const engine::Color& c);

    REFLECT(TextVerticalGradientThreeColor, "GameFrame.TextVerticalGradientThreeColor", void, FIELD(MultiplyTextColor))

private:
    void GradientVertices(engine::UI::VertexHelper& vh) const;
    engine::UI::UIVertex TintVertex(engine::UI::UIVertex vertex, const engine::Color& c) const;
    static engine::UI::UIVertex SplitVertex(const engine::UI::UIVertex& top, const engine::UI::UIVertex& bottom, float t,
                                            const engine::Color& c);
};

}  // namespace GameFrame
