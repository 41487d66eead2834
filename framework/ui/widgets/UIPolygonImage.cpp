#include "framework/ui/widgets/UIPolygonImage.h"

#include "engine/core/GameObject.h"

namespace GameFrame {

engine::Ref<engine::PolygonCollider2D> UIPolygonImage::Polygon() const {
    if (!polygon_) polygon_ = GetComponent<engine::PolygonCollider2D>();
    return polygon_;
}

bool UIPolygonImage::IsRaycastLocationValid(const engine::Vector2& screenPoint) const {
    auto polygon = Polygon();
    // UI is drawn without a camera: a screen point is its world point.
    return polygon && polygon->OverlapPoint(screenPoint);
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::UIPolygonImage)
