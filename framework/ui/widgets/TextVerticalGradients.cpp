/*
 * Implements both vertical gradients, which work in different ways. The two-colour one measures
 * the whole mesh and recolours its vertices in place, leaving their number and the triangles
 * alone. The three-colour one takes the mesh apart and builds five stacked bands for each
 * character, so 4 vertices become 30. An effect that counts on four vertices per character, as
 * TextSpacing does, therefore has to run before it.
 */
#include <algorithm>
#include <vector>

#include "framework/ui/widgets/TextVerticalGradientThreeColor.h"
#include "framework/ui/widgets/TextVerticalGradientTwoColor.h"

namespace GameFrame {

using engine::Color32;
using engine::UI::UIVertex;
using engine::UI::VertexHelper;

Color32 TextVerticalGradientTwoColor::Lerp(const Color32& a, const Color32& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The subtraction is done in int, so a falling channel works too. From 0 to 255 at t = 0.5
    // gives 127.5, cut to 127.
    auto ch = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * t); };
    return Color32(ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a));
}

Color32 TextVerticalGradientTwoColor::GradientColorAt(float t) const {
    if (center == 0.0f) return bottomColor;
    // Without this exit, t = 1 would divide zero by zero below.
    if (center == 1.0f) return topColor;
    const Color32 mid = Lerp(bottomColor, topColor, 0.5f);
    // Each side of center is stretched to its own 0 to 1. With center 0.25, t = 0.125 is halfway
    // from bottom to mid, and t = 0.625 is 0.375 / 0.75, halfway from mid to top.
    if (t < center) return Lerp(bottomColor, mid, t / center);
    return Lerp(mid, topColor, (t - center) / (1 - center));
}

void TextVerticalGradientTwoColor::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled() || vh.currentVertCount() == 0) return;
    std::vector<UIVertex> vertices = vh.vertices();
    // Reading the first vertex relies on the check above that the mesh is not empty.
    float top = vertices[0].position.y;
    float bottom = top;
    for (size_t i = 1; i < vertices.size(); ++i) {
        const float y = vertices[i].position.y;
        if (y > top) {
            top = y;
        } else if (y < bottom) {
            bottom = y;
        }
    }
    // A mesh of one height has no gradient to spread: it takes the bottom colour.
    const float height = top - bottom;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const float t = height > 0 ? (vertices[i].position.y - bottom) / height : 0.0f;
        vertices[i].color = GradientColorAt(t);
        vh.SetVertex(static_cast<int>(i), vertices[i]);
    }
}

Color32 TextVerticalGradientThreeColor::Multiply(const Color32& a, const Color32& b) {
    // The shift divides by 256, not 255, so two full channels give 65025 >> 8 = 254.
    auto ch = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x * y) >> 8); };
    return Color32(ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a));
}

Color32 TextVerticalGradientThreeColor::ToBytes(const engine::Color& c) {
    // Clamping comes first because converting an out-of-range float to uint8_t is undefined.
    auto ch = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
    return Color32(ch(c.r), ch(c.g), ch(c.b), ch(c.a));
}

UIVertex TextVerticalGradientThreeColor::TintVertex(UIVertex vertex, const engine::Color& c) const {
    const Color32 c8 = ToBytes(c);
    vertex.color = MultiplyTextColor ? Multiply(vertex.color, c8) : c8;
    return vertex;
}

UIVertex TextVerticalGradientThreeColor::SplitVertex(const UIVertex& top, const UIVertex& bottom, float t,
                                                     const engine::Color& c) {
    UIVertex v;
    // t counts from the bottom edge: for a quad from y = 0 to y = 20, 0.85 cuts at 17. The UV
    // moves by the same share, so the glyph is not distorted vertically.
    v.position = engine::Vector3(top.position.x, bottom.position.y + (top.position.y - bottom.position.y) * t, 0);
    v.uv0 = engine::Vector2(bottom.uv0.x + (top.uv0.x - bottom.uv0.x) * t, bottom.uv0.y + (top.uv0.y - bottom.uv0.y) * t);
    v.color = ToBytes(c);
    v.normal = engine::Vector3();
    v.tangent = engine::Vector4();
    v.uv1 = v.uv2 = v.uv3 = engine::Vector2();
    return v;
}

void TextVerticalGradientThreeColor::ModifyMesh(VertexHelper& vh) {
    if (isActiveAndEnabled()) GradientVertices(vh);
}

void TextVerticalGradientThreeColor::GradientVertices(VertexHelper& vh) const {
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    // The stream must be copied out before this, since the bands are built from that copy.
    vh.Clear();
    struct Edge {
        float t;
        const engine::Color* color;
    };
    const Edge edges[4] = {{0.85f, &colorTop}, {0.5f, &colorCenterTop}, {0.3f, &colorCenter}, {0.1f, &colorBottomTop}};
    // A quad is six stream entries: top-left 0, top-right 1, bottom-right 2 (and 3), bottom-left 4.
    for (size_t i = 0; i + 5 < stream.size(); i += 6) {
        UIVertex left[6], right[6];
        left[0] = TintVertex(stream[i], colorTop);
        right[0] = TintVertex(stream[i + 1], colorTop);
        for (int k = 0; k < 4; ++k) {
            // Cuts take their colour as it is; only the outer corners, made by TintVertex, can be
            // multiplied with the label's colour.
            left[k + 1] = SplitVertex(stream[i], stream[i + 4], edges[k].t, *edges[k].color);
            right[k + 1] = SplitVertex(stream[i + 1], stream[i + 3], edges[k].t, *edges[k].color);
        }
        left[5] = TintVertex(stream[i + 4], colorBottom);
        right[5] = TintVertex(stream[i + 3], colorBottom);
        for (int band = 0; band < 5; ++band) {
            const UIVertex& ul = left[band];
            const UIVertex& ur = right[band];
            const UIVertex& lr = right[band + 1];
            const UIVertex& ll = left[band + 1];
            // Two triangles per band with no shared vertices, in the same corner order as the
            // incoming stream.
            for (const UIVertex* v : {&ul, &ur, &lr, &lr, &ll, &ul}) vh.AddVert(*v);
        }
    }
    // Five bands of six vertices make 30 per character, hence ten triangles of three consecutive
    // vertices. Adding triangles does not change the vertex count the loop tests.
    for (int k = 0; k < vh.currentVertCount(); k += 30) {
        for (int j = 0; j < 10; ++j) vh.AddTriangle(k + 3 * j, k + 3 * j + 1, k + 3 * j + 2);
    }
}

}  // namespace GameFrame
