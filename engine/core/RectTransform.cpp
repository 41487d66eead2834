/*
 * Computes a UI rectangle's size and position from its parent's rectangle on each call, storing
 * just the layout values and a local z. Reads climb through ParentRect, which asks the parent for
 * its own rect, so a change higher up shows below without being copied down. Setters solve the
 * same formulas backwards and bump changeCount_.
 */
#include "engine/core/RectTransform.h"

namespace engine {

Rect RectTransform::ParentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(parentRaw())) return p->rect();
    // With no RectTransform as parent the anchors contribute nothing, and the size is sizeDelta_
    // alone.
    return Rect(0, 0, 0, 0);
}

Vector2 RectTransform::AnchorReference() const {
    Rect pr = ParentRect();
    // The reference point lies between the anchors at the pivot's fraction: anchors 0.2 and 0.6
    // with pivot 0.5 give 0.4.
    float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return Vector2(pr.x + pr.width * ax, pr.y + pr.height * ay);
}

Rect RectTransform::rect() const {
    Rect pr = ParentRect();
    // On a parent 200 wide, anchors 0 and 1 with delta -20 give width 180; pivot 0.5 then puts the
    // left edge at -90.
    float w = pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    float h = pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return Rect(-pivot_.x * w, -pivot_.y * h, w, h);
}

Vector2 RectTransform::offsetMin() const {
    return Vector2(anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y);
}

Vector2 RectTransform::offsetMax() const {
    return Vector2(anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x),
                   anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y));
}

void RectTransform::SetOffsetMin(const Vector2& v) {
    ++changeCount_;
    // Read the opposite corner before changing sizeDelta_, which it is computed from; it is the
    // corner that stays fixed.
    Vector2 max = offsetMax();
    sizeDelta_ = Vector2(max.x - v.x, max.y - v.y);
    anchoredPosition_ = Vector2(v.x + sizeDelta_.x * pivot_.x, v.y + sizeDelta_.y * pivot_.y);
}

void RectTransform::SetOffsetMax(const Vector2& v) {
    ++changeCount_;
    Vector2 min = offsetMin();
    sizeDelta_ = Vector2(v.x - min.x, v.y - min.y);
    anchoredPosition_ = Vector2(min.x + sizeDelta_.x * pivot_.x, min.y + sizeDelta_.y * pivot_.y);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    ++changeCount_;
    Rect pr = ParentRect();
    if (axis == 0) {
        sizeDelta_.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
    }
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    ++changeCount_;
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool farEdge = edge == Edge::Right || edge == Edge::Top;
    const float anchor = farEdge ? 1.0f : 0.0f;
    if (horizontal) {
        anchorMin_.x = anchorMax_.x = anchor;
        sizeDelta_.x = size;
        // Both anchors sit on the edge, so the position is the pivot's distance from it: inset 10,
        // size 40 and pivot 0.5 give 30 on the left and -30 on the right.
        anchoredPosition_.x = farEdge ? -inset - size * (1.0f - pivot_.x) : inset + size * pivot_.x;
    } else {
        anchorMin_.y = anchorMax_.y = anchor;
        sizeDelta_.y = size;
        anchoredPosition_.y = farEdge ? -inset - size * (1.0f - pivot_.y) : inset + size * pivot_.y;
    }
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    Rect r = rect();
    Matrix4x4 m = localToWorldMatrix();
    corners[0] = m.MultiplyPoint3x4(Vector3(r.x, r.y, 0));
    corners[1] = m.MultiplyPoint3x4(Vector3(r.x, r.y + r.height, 0));
    corners[2] = m.MultiplyPoint3x4(Vector3(r.x + r.width, r.y + r.height, 0));
    corners[3] = m.MultiplyPoint3x4(Vector3(r.x + r.width, r.y, 0));
}

Vector3 RectTransform::localPosition() const {
    Vector2 ref = AnchorReference();
    return Vector3(ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, localPosition_.z);
}

void RectTransform::SetLocalPosition(const Vector3& p) {
    ++changeCount_;
    Vector2 ref = AnchorReference();
    // Inverse of localPosition(): x and y are stored relative to the anchors, so they follow later
    // parent changes.
    anchoredPosition_ = Vector2(p.x - ref.x, p.y - ref.y);
    localPosition_.z = p.z;
}

}  // namespace engine
