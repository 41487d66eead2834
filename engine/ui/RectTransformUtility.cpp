/*
 * Maps screen points into a rect's local plane; the containment test builds on that conversion and
 * fails whenever it does.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace engine::UI {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              Vector2& localPoint) {
    Matrix4x4 m = rect.worldToLocalMatrix();
    Vector3 p = m.MultiplyPoint3x4(Vector3(screenPoint.x, screenPoint.y, 0));
    Vector3 dir = m.MultiplyVector(Vector3(0, 0, 1));
    // A ray parallel to the plane never meets it, and dividing by dir.z would blow up.
    if (std::abs(dir.z) < 1e-6f) {
        localPoint = Vector2::zero();
        return false;
    }
    // Follow the view ray (along world z) to the rect's plane z = 0.
    float t = -p.z / dir.z;
    // With p.z = 10 and dir.z = 0.5, t is -20, which brings z to 0.
    localPoint = Vector2(p.x + dir.x * t, p.y + dir.y * t);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.rect().Contains(local);
}

Vector2 RectTransformUtility::ScreenCenter(const RectTransform& rect) {
    Vector3 c[4];
    rect.GetWorldCorners(c);
    // The midpoint of opposite corners stays the centre under rotation too.
    return Vector2((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
}

}  // namespace engine::UI
