/*
 * Records the object's path as timed points and reports them as a line ending at its head.
 * LateUpdate drops old points, adds new ones, then moves the head, so position queries reflect the
 * last update and not the transform's present place.
 */
#include "engine/scene/TrailRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

// Points and head are left out, so a copy starts with an empty trail. A new setting must be listed
// here or copies lose it.
TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Renderer(other),
      style(other.style),
      time(other.time),
      minVertexDistance(other.minVertexDistance),
      emitting(other.emitting),
      autodestruct(other.autodestruct) {}

void TrailRenderer::OnEnable() {
    head_ = transform()->position();
    hasHead_ = true;
}

void TrailRenderer::Age() {
    double now = Time::timeAsDouble();
    // A negative time counts as zero. With time 5, a point born at 2 goes once the clock reaches
    // 7.
    double life = std::max(0.0f, time);
    points_.erase(std::remove_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.born >= life; }),
                  points_.end());
}

void TrailRenderer::LateUpdate() {
    Vector3 p = transform()->position();
    Age();
    if (emitting) {
        // Stays valid past the first push_back below, which runs only when points_ is empty, and
        // then this refers to head_.
        const Vector3& last = points_.empty() ? head_ : points_.back().position;
        if (points_.empty() && hasHead_ && (p - head_).magnitude() >= minVertexDistance) {
            // The first move leaves the starting point behind as the tail.
            points_.push_back({head_, Time::timeAsDouble()});
        }
        if (!points_.empty() && (p - last).magnitude() >= minVertexDistance) {
            points_.push_back({p, Time::timeAsDouble()});
        }
    }
    // Must be compared before head_ takes the new position, or it would hold on every frame.
    bool stood = hasHead_ && p == head_;
    head_ = p;
    hasHead_ = true;
    if (autodestruct && points_.empty() && stood) Object::Destroy(gameObject());
}

int TrailRenderer::positionCount() const {
    // The head counts unless the newest point already sits there.
    bool headExtra = hasHead_ && emitting && !points_.empty() && !(points_.back().position == head_);
    return static_cast<int>(points_.size()) + (headExtra ? 1 : 0);
}

std::vector<Vector3> TrailRenderer::GetPositions() const {
    std::vector<Vector3> out;
    for (const Point& p : points_) out.push_back(p.position);
    // positionCount() alone decides whether the head is a separate point, so both lists match its
    // count.
    if (static_cast<int>(out.size()) < positionCount()) out.push_back(head_);
    return out;
}

// Builds the whole list on each call; an index out of range gives the zero vector.
Vector3 TrailRenderer::GetPosition(int index) const {
    auto all = GetPositions();
    return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<size_t>(index)] : Vector3::zero();
}

std::vector<float> TrailRenderer::GetRemainingTimes() const {
    std::vector<float> out;
    double now = Time::timeAsDouble();
    for (const Point& p : points_) out.push_back(static_cast<float>(std::max(0.0, time - (now - p.born))));
    if (static_cast<int>(out.size()) < positionCount()) out.push_back(time);
    return out;
}

void TrailRenderer::Clear() {
    points_.clear();
    // Moving the head too keeps the next update from seeing a teleport as movement.
    head_ = transform()->position();
    hasHead_ = true;
}

// Applies neither `emitting` nor minVertexDistance, and leaves the head where it is.
void TrailRenderer::AddPosition(const Vector3& position) { points_.push_back({position, Time::timeAsDouble()}); }

Bounds TrailRenderer::bounds() const { return style.BoundsAround(GetPositions(), Renderer::bounds()); }

}  // namespace engine

REFLECT_DEFINE(::engine::TrailRenderer)
