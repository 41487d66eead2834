/*
 * Edits and measures the point list and style of a line. Points are stored as given, and
 * WorldPositions converts them on demand, which also feeds bounds.
 */
#include "engine/scene/LineRenderer.h"

#include <algorithm>
#include <string>

#include "engine/core/Transform.h"
#include "engine/platform/Log.h"

namespace engine {

void LineStyle::SetWidths(float start, float end) {
    widthCurve = AnimationCurve::Linear(0, start, 1, end);
    // The widths passed in are final values, and callers such as SetEndWidth read one back with
    // the multiplier applied. Keeping a multiplier of 2 would double it again.
    widthMultiplier = 1.0f;
}

void LineStyle::SetColors(const Color& start, const Color& end) {
    // Alpha needs keys of its own because Gradient ignores the alpha of colour keys.
    colorGradient.SetKeys({{start, 0.0f}, {end, 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
}

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) count = 0;
    Vector3 fill = positions_.empty() ? Vector3::zero() : positions_.back();
    positions_.resize(static_cast<size_t>(count), fill);
}

Vector3 LineRenderer::GetPosition(int index) const {
    // Unlike SetPosition, a bad index is answered silently with the origin.
    if (index < 0 || index >= positionCount()) return Vector3::zero();
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer.SetPosition: index " + std::to_string(index) + " is outside the " +
                   std::to_string(positionCount()) + " points; ignored.");
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

void LineRenderer::SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions_;
    std::vector<Vector3> out;
    auto t = transform();
    for (const Vector3& p : positions_) out.push_back(t->TransformPoint(p));
    return out;
}

Bounds LineStyle::BoundsAround(const std::vector<Vector3>& points, const Bounds& fallback) const {
    if (points.empty()) return fallback;
    // Starting from the first point keeps the origin out of the box unless a point lies there.
    Bounds b(points[0], Vector3::zero());
    for (const Vector3& p : points) b.Encapsulate(p);
    b.Expand(std::max(startWidth(), endWidth()));
    return b;
}

Bounds LineRenderer::bounds() const { return style.BoundsAround(WorldPositions(), Renderer::bounds()); }

}  // namespace engine

REFLECT_DEFINE(::engine::LineRenderer)
