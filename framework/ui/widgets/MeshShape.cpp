/*
 * Turns a mask polygon into the mesh of one widget. Build takes the points through PointsIn, clips
 * them if asked, gives each a UV from its place in the rectangle and adds the result to vh.
 * Nothing is kept between calls.
 */
#include "framework/ui/widgets/MeshShape.h"

#include "engine/ui/Triangulator.h"
#include "framework/ui/widgets/ImageUtil.h"
#include "framework/ui/widgets/MeshMask.h"

namespace GameFrame {

using engine::Vector2;

std::vector<Vector2> MeshShape::PointsIn(const MeshMask& mask, const engine::Transform& target) {
    std::vector<Vector2> points;
    points.reserve(mask.vertices.size());
    const auto& from = *mask.transform();
    for (const Vector2& v : mask.vertices) {
        // Going through world space lets mask and widget differ in position, rotation and scale.
        engine::Vector3 world = from.TransformPoint(engine::Vector3(v.x, v.y, 0));
        engine::Vector3 local = target.InverseTransformPoint(world);
        points.emplace_back(local.x, local.y);
    }
    return points;
}

void MeshShape::Build(engine::UI::VertexHelper& vh, std::vector<engine::UI::UIVertex>& buffer, const MeshMask& mask,
                      const engine::RectTransform& rect, bool rebuildMask, const engine::Vector4& uv,
                      const engine::Color32& color) {
    std::vector<Vector2> points = PointsIn(mask, rect);
    std::vector<int> triangles = mask.triangles;
    const engine::Rect r = rect.rect();
    if (rebuildMask) {
        const std::vector<Vector2> box = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
        std::vector<Vector2> clipped;
        // If clipping fails, the unclipped points stay with the mask's own triangles. If it
        // succeeds, both must be replaced together, because the old indices number the old points.
        if (ImageUtil::PolygonClip(points, box, clipped)) {
            if (clipped.size() > 1) {
                const Vector2 d = clipped.front() - clipped.back();
                // Drops a closing point that repeats the first one, so the triangulator does not
                // get a zero-length edge.
                if (d.x * d.x + d.y * d.y < 1e-10f) clipped.pop_back();
            }
            points = std::move(clipped);
            triangles = engine::Triangulator::Triangulate(points);
        }
    }
    if (points.empty() || triangles.empty()) return;
    const float w = r.width;
    const float h = r.height;
    const Vector2 pivot = rect.pivot();
    const float l = uv.x, b = uv.y, rr = uv.z, t = uv.w;
    for (const Vector2& p : points) {
        engine::UI::UIVertex v;
        v.position = engine::Vector3(p.x, p.y, 0);
        v.color = color;
        // Local x is 0 at the pivot. With u from 0 to 1, pivot 0.5 and width 100, x = -50 gives
        // 0.5 - 0.5 = 0 and x = 50 gives 1.
        v.uv0 = Vector2(l + (rr - l) * pivot.x + (w != 0 ? (rr - l) / w * p.x : 0.0f),
                        b + (t - b) * pivot.y + (h != 0 ? (t - b) / h * p.y : 0.0f));
        // Vertices are appended while the indices below count from 0, so the buffer must arrive
        // empty.
        buffer.push_back(v);
    }
    // Triangles naming points the polygon does not have are the mask's authoring fault: skipped.
    std::vector<int32_t> indices;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        bool valid = true;
        for (size_t k = 0; k < 3; ++k) valid = valid && triangles[i + k] >= 0 && triangles[i + k] < static_cast<int>(points.size());
        if (valid) indices.insert(indices.end(), {triangles[i], triangles[i + 1], triangles[i + 2]});
    }
    vh.AddUIVertexStream(buffer, indices);
}

}  // namespace GameFrame
