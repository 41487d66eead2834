#pragma once
// RectTransform: the transform of UI objects: a rectangle placed by anchors
// (fractions of the parent's rectangle), a pivot, a size delta and an anchored
// position (the pivot's offset from the anchor reference point).
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform : public Transform {
public:
    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& v) {
        anchorMin_ = v;
        ++changeCount_;
    }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& v) {
        anchorMax_ = v;
        ++changeCount_;
    }
    Vector2 pivot() const { return pivot_; }
    void SetPivot(const Vector2& v) {
        pivot_ = v;
        ++changeCount_;
    }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& v) {
        sizeDelta_ = v;
        ++changeCount_;
    }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(const Vector2& v) {
        anchoredPosition_ = v;
        ++changeCount_;
    }

    // Edges relative to the anchors: offsetMin = lower-left, offsetMax = upper-right.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& v);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& v);

    // The rectangle in local space, relative to the pivot.
    Rect rect() const;
    // Sets the size along one axis (0 = horizontal, 1 = vertical) keeping the pivot.
    void SetSizeWithCurrentAnchors(int axis, float size);
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    // Anchors the rectangle to one edge of the parent, `inset` from it, `size` across that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;

    Vector3 localPosition() const override;
    void SetLocalPosition(const Vector3& p) override;

private:
    Rect ParentRect() const;
    Vector2 AnchorReference() const;

    Vector2 anchorMin_ = Vector2(0.5f, 0.5f);
    Vector2 anchorMax_ = Vector2(0.5f, 0.5f);
    Vector2 pivot_ = Vector2(0.5f, 0.5f);
    Vector2 sizeDelta_ = Vector2(100.0f, 100.0f);
    Vector2 anchoredPosition_ = Vector2(0.0f, 0.0f);
};

}  // namespace engine
