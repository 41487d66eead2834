/*
 * Replaces the image's mesh with a triangle fan or a ring strip and keeps the outline points it
 * was built from. ModifyMesh fills the two vertex lists and IsRaycastLocationValid later tests
 * against them, so hits follow the last mesh built. The shape is centred on the local origin.
 */
#include "framework/ui/widgets/CircleImage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Color32.h"
#include "engine/ui/RectTransformUtility.h"

namespace GameFrame {

using engine::Vector2;
using engine::Vector3;

void CircleImage::Awake() {
    innerVertices.clear();
    outterVertices.clear();
    image = GetComponent<engine::UI::Image>();
}

engine::Ref<engine::UI::Image> CircleImage::Graphic() const {
    return image ? image : GetComponent<engine::UI::Image>();
}

void CircleImage::Update() {
    auto img = Graphic();
    auto rect = img ? img->rectTransform() : engine::Ref<engine::RectTransform>();
    if (!rect) return;
    // Half the width is the outer radius at a centred pivot, so there the inner radius cannot fall
    // below zero.
    thickness = std::clamp(thickness, 0.0f, rect->rect().width * 0.5f);
}

void CircleImage::ModifyMesh(engine::UI::VertexHelper& vh) {
    // Mesh and outlines are emptied first, so the early return below leaves no stale shape to draw
    // or hit.
    vh.Clear();
    innerVertices.clear();
    outterVertices.clear();
    auto img = Graphic();
    auto rect = img ? img->rectTransform() : engine::Ref<engine::RectTransform>();
    // Without segments there is no step angle: nothing to build.
    if (!rect || segements < 1) return;
    // Counts outline points, rounded down: 0.5 of 30 gives 15 points joined by 14 segments. Only a
    // fillPercent of exactly 1 adds the closing segment.
    const int d = static_cast<int>(fillPercent * segements);
    const float w = rect->rect().width;
    const float h = rect->rect().height;
    const float R = w * rect->pivot().x;
    engine::Vector4 uv;
    if (auto sprite = img->activeSprite()) {
        const engine::Rect r = sprite->textureRect();
        uv = engine::Vector4(r.xMin(), r.yMin(), r.xMax(), r.yMax());
    }
    const Vector2 uvCentre((uv.x + uv.z) / 2, (uv.y + uv.w) / 2);
    // Texture units per local unit, measured from the sprite's centre: in a rect 100 wide, x = 50
    // lands on the sprite's right edge. A zero side gives 0 instead of a division by zero.
    const Vector2 uvScale(w != 0 ? (uv.z - uv.x) / w : 0.0f, h != 0 ? (uv.w - uv.y) / h : 0.0f);
    const engine::Color32 color = engine::ToColor32(img->color());
    auto add = [&](float x, float y) {
        vh.AddVert(Vector3(x, y, 0), color, Vector2(uvCentre.x + uvScale.x * x, uvCentre.y + uvScale.y * y));
    };
    const float step = 6.2831855f / static_cast<float>(segements);
    const bool closed = fillPercent == 1.0f;
    if (fill) {
        add(0, 0);
        for (int k = 0; k < d; ++k) {
            const float a = k * step;
            const Vector3 p(R * std::cos(a), R * std::sin(a), 0);
            add(p.x, p.y);
            outterVertices.push_back(p);
        }
        // Vertex 0 is the centre, so the outline points are 1 to d; the closing triangle joins d
        // back to 1.
        for (int i = 1; i <= d - 1; ++i) vh.AddTriangle(i, 0, i + 1);
        if (closed && d > 0) vh.AddTriangle(d, 0, 1);
        return;
    }
    const float Ri = w * rect->pivot().x - thickness;
    for (int k = 0; k < d; ++k) {
        const float a = k * step;
        const Vector3 in(Ri * std::cos(a), Ri * std::sin(a), 0);
        const Vector3 out(R * std::cos(a), R * std::sin(a), 0);
        add(in.x, in.y);
        innerVertices.push_back(in);
        add(out.x, out.y);
        outterVertices.push_back(out);
    }
    // Inner points have even indices and outer points odd ones. Each pass fills the quad between
    // two neighbouring pairs with two triangles: j = 0 uses 1, 0, 3 and 0, 2, 3.
    for (int j = 0; j <= d - 2; ++j) {
        const int v = 2 * j;
        vh.AddTriangle(v + 1, v, v + 3);
        vh.AddTriangle(v, v + 2, v + 3);
    }
    if (closed && d > 0) {
        vh.AddTriangle(2 * d - 1, 2 * d - 2, 1);
        vh.AddTriangle(2 * d - 2, 0, 1);
    }
}

bool CircleImage::IsRaycastLocationValid(const Vector2& screenPoint) const {
    auto img = Graphic();
    // Without an image or active sprite the shape test is skipped and every point is accepted.
    if (!img || !img->activeSprite()) return true;
    Vector2 local;
    auto rect = img->rectTransform();
    if (!rect || !engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, local)) {
        local = Vector2(0, 0);
    }
    return Contains(local, outterVertices, innerVertices);
}

// Even-odd rule over both outlines: in a full ring, a ray from the hole crosses each outline once,
// making 2, a miss; from the band it makes 1 or 3, a hit. A filled shape has no inner points, so
// only the outer outline counts.
bool CircleImage::Contains(const Vector2& p, const std::vector<Vector3>& outterVertices,
                           const std::vector<Vector3>& innerVertices) {
    int crossNumber = 0;
    RayCrossing(p, innerVertices, crossNumber);
    RayCrossing(p, outterVertices, crossNumber);
    return (crossNumber & 1) == 1;
}

void CircleImage::RayCrossing(const Vector2& p, const std::vector<Vector3>& vertices, int& crossNumber) {
    const size_t n = vertices.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector3& a = vertices[i];
        const Vector3& b = vertices[(i + 1) % n];
        // Counts edges crossed to the right of p. Including the lower end but not the upper one
        // counts a vertex shared by two edges of a rising side once, and it skips horizontal
        // edges, so b.y - a.y is not zero in the division.
        if (((a.y <= p.y && p.y < b.y) || (b.y <= p.y && p.y < a.y)) &&
            p.x < a.x + (b.x - a.x) * ((p.y - a.y) / (b.y - a.y))) {
            ++crossNumber;
        }
    }
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::CircleImage)
