/*
 * Builds the triangles for lines, trails and particles, turned towards the camera, and appends
 * them to the caller's vertex list. BuildEffectGeometry finds the kind of renderer by
 * dynamic_cast: lines and trails go through Ribbon, and a particle becomes a single quad. The
 * camera reaches that code only as an EffectView, taken from a Camera or from the fixed Screen
 * view. Quads are written as six vertices, two triangles, so the list needs no index buffer.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/render/ScenePass.h"
#include "engine/scene/Camera.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/TrailRenderer.h"

namespace engine::Render {

namespace {

// A vector of length 1e-6 or less gives zero instead of a division by almost nothing. Ribbon
// counts on this, as a zero side vector pinches the ribbon to its point and keeps NaN out of the
// vertices.
Vector3 Normalized(const Vector3& v) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return len > 1e-6f ? v * (1.0f / len) : Vector3(0, 0, 0);
}

Vector3 Cross(const Vector3& a, const Vector3& b) {
    return Vector3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

// The second group of the vertex is the same (0, 0, -1) for all effect vertices, whichever way the
// quad faces.
SceneVertex Make(const Vector3& p, float u, float v, const Color& c) {
    Color32 k = ToColor32(c);
    return {{p.x, p.y, p.z}, {0, 0, -1}, {u, v}, {k.r, k.g, k.b, k.a}};
}

// A ribbon through `points` that faces the camera, `style` giving width and colour along it.
void Ribbon(std::vector<Vector3> points, bool loop, const LineStyle& style, const EffectView& camera,
            std::vector<SceneVertex>& out) {
    // Besides having no segment to draw, a shorter list would break points.front() and
    // along.back() below.
    if (points.size() < 2) return;
    // The list is the function's own copy, so it can grow here. Repeating the first point makes
    // the closing segment count in the length too.
    if (loop) points.push_back(points.front());
    const Vector3 eye = camera.eye;
    const Vector3 forward = camera.forward;
    std::vector<float> along(points.size(), 0.0f);
    for (size_t i = 1; i < points.size(); ++i) {
        Vector3 d = points[i] - points[i - 1];
        along[i] = along[i - 1] + std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    }
    // Steps of 3 and 1 give along = 0, 3, 4 and the fractions 0, 0.75 and 1. If all points
    // coincide the length is 0, and 1 is used to avoid 0/0.
    const float total = along.back() > 0 ? along.back() : 1.0f;
    std::vector<Vector3> left(points.size()), right(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // The direction at a point runs from its previous to its next neighbour, clamped at both
        // ends, so adjoining segments share one edge and leave no gap at the bend.
        Vector3 tangent = Normalized(points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0]);
        Vector3 view = camera.orthographic ? forward : Normalized(points[i] - eye);
        Vector3 side = Normalized(Cross(tangent, view));
        const float half = style.WidthAt(along[i] / total) * 0.5f;
        left[i] = points[i] - side * half;
        right[i] = points[i] + side * half;
    }
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const float t0 = along[i] / total, t1 = along[i + 1] / total;
        const Color c0 = style.ColorAt(t0), c1 = style.ColorAt(t1);
        const SceneVertex a = Make(left[i], t0, 0, c0), b = Make(right[i], t0, 1, c0);
        const SceneVertex c = Make(right[i + 1], t1, 1, c1), d = Make(left[i + 1], t1, 0, c1);
        out.insert(out.end(), {a, b, c, c, d, a});
    }
}

}  // namespace

EffectView EffectView::Of(const Camera& camera) {
    const Quaternion q = camera.transform()->rotation();
    EffectView view;
    view.eye = camera.transform()->position();
    view.forward = camera.transform()->forward();
    view.right = q * Vector3::right();
    view.up = q * Vector3::up();
    view.orthographic = camera.orthographic;
    return view;
}

// Orthographic, so Ribbon takes forward as the view direction at each point and never uses the
// eye.
EffectView EffectView::Screen() {
    EffectView view;
    view.eye = Vector3(0, 0, -1e6f);
    view.forward = Vector3(0, 0, 1);
    view.right = Vector3::right();
    view.up = Vector3::up();
    view.orthographic = true;
    return view;
}

bool BuildEffectGeometry(const engine::Renderer& renderer, const Camera& camera, std::vector<SceneVertex>& out) {
    return BuildEffectGeometry(renderer, EffectView::Of(camera), out);
}

bool BuildEffectGeometry(const engine::Renderer& renderer, const EffectView& camera, std::vector<SceneVertex>& out) {
    if (auto* line = dynamic_cast<const LineRenderer*>(&renderer)) {
        Ribbon(line->WorldPositions(), line->loop, line->style, camera, out);
        return true;
    }
    if (auto* trail = dynamic_cast<const TrailRenderer*>(&renderer)) {
        Ribbon(trail->GetPositions(), false, trail->style, camera, out);
        return true;
    }
    auto* ps = dynamic_cast<const ParticleSystem*>(&renderer);
    if (!ps) return false;
    const Vector3 camRight = camera.right;
    const Vector3 camUp = camera.up;
    const bool local = ps->main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4 toWorld = ps->transform()->localToWorldMatrix();
    for (const Particle& p : ps->GetParticles()) {
        // Only the position goes through the matrix. The size is taken as it is, so the
        // transform's scale moves particles apart but does not enlarge them.
        const Vector3 center = local ? toWorld.MultiplyPoint3x4(p.position) : p.position;
        const float half = p.size * 0.5f;
        // Turned about the view axis by the particle's rotation.
        const float rad = p.rotation * 3.14159265f / 180.0f;
        const float cs = std::cos(rad), sn = std::sin(rad);
        // At 90 degrees cs is 0 and sn is 1, so r becomes camUp * half and u becomes -camRight *
        // half: a quarter turn counterclockwise in the right/up plane.
        const Vector3 r = (camRight * cs + camUp * sn) * half;
        const Vector3 u = (camUp * cs - camRight * sn) * half;
        const SceneVertex a = Make(center - r - u, 0, 0, p.color), b = Make(center + r - u, 1, 0, p.color);
        const SceneVertex c = Make(center + r + u, 1, 1, p.color), d = Make(center - r + u, 0, 1, p.color);
        out.insert(out.end(), {a, b, c, c, d, a});
    }
    return true;
}

}  // namespace engine::Render
