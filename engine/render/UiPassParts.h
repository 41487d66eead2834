#pragma once
// What the UI pass keeps between frames (laid-out texts, placed meshes), and the small helpers its
// files share. Only the pass's own sources include this.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/UiPass.h"
#include "engine/ui/VertexHelper.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace engine::Render {

// A text's glyph quads in its local space, and everything they were laid out from.
struct UiPass::KeptText {
    std::string text;
    const GlyphCache* face = nullptr;
    int generation = -1;
    int size = 0;
    int fontStyle = 0;
    int alignment = 0;
    int horizontalOverflow = 0;
    int verticalOverflow = 0;
    bool rich = false;
    bool shadow = false;
    bool outline = false;
    float lineSpacing = 0;
    Color color;
    Rect rect;
    uint64_t usedFrame = 0;
    UI::VertexHelper quads;
};

// What a kept mesh was made from. Compared byte for byte (padding cleared), so any change,
// however small, builds the mesh again.
struct UiPass::MeshKey {
    Matrix4x4 matrix;
    Rect rect;
    Color color;
    float alpha;
    bool white;
    size_t components;
    const Sprite* sprite;
    int type, fillMethod, fillOrigin;
    bool preserveAspect, fillCenter, fillClockwise;
    float fillAmount;
    Rect uvRect;
};

struct UiPass::KeptMesh {
    int32_t id = 0;
    MeshKey key;
    uint64_t usedFrame = 0;
    std::vector<UiVertex> vertices;
    // From the first of `vertices`.
    std::vector<uint32_t> indices;
};

// `c` with its alpha multiplied by `alpha`.
inline Color32 Tint(Color32 c, float alpha) {
    c.a = static_cast<uint8_t>(std::clamp(std::lround(c.a * alpha), 0L, 255L));
    return c;
}

}  // namespace engine::Render
