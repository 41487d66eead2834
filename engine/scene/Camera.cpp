/*
 * Converts points between screen pixels, viewport fractions and world space, and builds the view
 * and projection matrices. Both directions pass through viewport space: pixelRect relates pixels
 * to fractions, and HalfExtentsAt relates fractions to world offsets at a distance. Apart from an
 * aspect set by hand, results are computed afresh from the fields, target and transform on each
 * call. The static queries read one shared list that OnEnable and OnDisable maintain.
 */
#include "engine/scene/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
// Enabled cameras in enable order; a camera removes itself when disabled.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> list;
    return list;
}
}  // namespace

ENGINE_RESET_WITH_ENGINE(Enabled().clear);

void Camera::OnEnable() {
    auto& list = Enabled();
    // The search keeps a camera from being listed twice, which would make allCameras return it
    // twice.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Camera::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// The list holds raw pointers, so a camera must leave it before it goes away; erasing one that has
// already left changes nothing.
void Camera::OnDestroy() { OnDisable(); }

Ref<Camera> Camera::main() {
    for (Camera* c : Enabled()) {
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c->SelfRef<Camera>();
    }
    return {};
}

std::vector<Ref<Camera>> Camera::allCameras() {
    std::vector<Ref<Camera>> out;
    for (Camera* c : Enabled()) {
        if (c->isActiveAndEnabled()) out.push_back(c->SelfRef<Camera>());
    }
    return out;
}

int Camera::allCamerasCount() { return static_cast<int>(allCameras().size()); }

Rect Camera::pixelRect() const {
    float w = targetTexture ? static_cast<float>(targetTexture->width()) : static_cast<float>(Screen::width());
    float h = targetTexture ? static_cast<float>(targetTexture->height()) : static_cast<float>(Screen::height());
    // The normalised rect is clipped to the target, as a viewport cannot leave it.
    float x0 = std::clamp(rect.xMin(), 0.0f, 1.0f), x1 = std::clamp(rect.xMax(), 0.0f, 1.0f);
    float y0 = std::clamp(rect.yMin(), 0.0f, 1.0f), y1 = std::clamp(rect.yMax(), 0.0f, 1.0f);
    // A rect of (0.5, 0, 1, 1) on an 800 x 600 target has its right edge cut from 1.5 to 1 and
    // gives (400, 0, 400, 600).
    return Rect(x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }

int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    if (aspectSet_) return aspect_;
    Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

void Camera::SetAspect(float value) {
    // Written as a negated test so that NaN is refused along with zero and negatives; the earlier
    // aspect then stays in force.
    if (!(value > 0.0f)) return;
    aspect_ = value;
    aspectSet_ = true;
}

void Camera::HalfExtentsAt(float distance, float& halfWidth, float& halfHeight) const {
    if (orthographic) {
        halfHeight = orthographicSize;
    } else {
        // With a field of view of 60 degrees and a distance of 10, this is tan(30 degrees) * 10,
        // about 5.77.
        halfHeight = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * distance;
    }
    halfWidth = halfHeight * aspect();
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    auto t = transform();
    Matrix4x4 world = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one());
    // The inverse brings points into the camera's own frame, where forward is +z, and the flip
    // applied after it turns forward to -z. The unit scale passed to TRS is what leaves the
    // transform's scale out.
    return Matrix4x4::Scale(Vector3(1, 1, -1)) * world.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    Matrix4x4 m = Matrix4x4::zero();
    float n = nearClipPlane, f = farClipPlane;
    float a = aspect();
    if (orthographic) {
        float size = orthographicSize != 0.0f ? orthographicSize : 1e-6f;
        m.m00 = 1.0f / (size * a);
        m.m11 = 1.0f / size;
        m.m22 = -2.0f / (f - n);
        m.m23 = -(f + n) / (f - n);
        m.m33 = 1.0f;
    } else {
        float cot = 1.0f / std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
        m.m00 = cot / a;
        m.m11 = cot;
        // A point at z = -n gets clip z = -n and w = n, so depth -1; a point at z = -f gets f over
        // f, so depth 1.
        m.m22 = (f + n) / (n - f);
        m.m23 = 2.0f * f * n / (n - f);
        m.m32 = -1.0f;
    }
    return m;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& p) const {
    Rect r = pixelRect();
    float vx = r.width != 0.0f ? (p.x - r.x) / r.width : 0.0f;
    float vy = r.height != 0.0f ? (p.y - r.y) / r.height : 0.0f;
    return Vector3(vx, vy, p.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    Rect r = pixelRect();
    return Vector3(r.x + v.x * r.width, r.y + v.y * r.height, v.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    float hw, hh;
    HalfExtentsAt(v.z, hw, hh);
    // Maps 0..1 to -1..1 and scales by the half extents: with hw = 10, x = 0.75 lies 5 units right
    // of the centre line.
    Vector3 local((v.x * 2.0f - 1.0f) * hw, (v.y * 2.0f - 1.0f) * hh, v.z);
    auto t = transform();
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& p) const { return ViewportToWorldPoint(ScreenToViewportPoint(p)); }

// Inverse of ViewportToWorldPoint for points in front. The extents use the absolute depth, so a
// point behind the camera is not mirrored, and the negative z is what marks it.
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    auto t = transform();
    Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
    float hw, hh;
    // A perspective view has no extent at the eye; points there map to the centre.
    HalfExtentsAt(orthographic ? 1.0f : std::fabs(local.z), hw, hh);
    float vx = hw != 0.0f ? 0.5f + local.x / (2.0f * hw) : 0.5f;
    float vy = hh != 0.0f ? 0.5f + local.y / (2.0f * hh) : 0.5f;
    return Vector3(vx, vy, local.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Ray Camera::ViewportPointToRay(const Vector3& v) const {
    Vector3 onNear = ViewportToWorldPoint(Vector3(v.x, v.y, nearClipPlane));
    // Orthographic rays all run parallel to forward, while perspective rays fan out from the eye
    // through the near-plane point.
    if (orthographic) return Ray(onNear, transform()->forward());
    return Ray(onNear, onNear - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& p) const { return ViewportPointToRay(ScreenToViewportPoint(p)); }

}  // namespace engine

REFLECT_DEFINE(::engine::Camera)
