#include "games/brov3d/ui/Brov3DWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Proj_Brov3D {

engine::Ref<engine::PolygonCollider2D> CustomImage::Polygon() const {
    if (!_polygon) {
        if (auto go = gameObject()) _polygon = go->GetComponent<engine::PolygonCollider2D>();
    }
    return _polygon;
}

bool CustomImage::IsRaycastLocationValid(const engine::Vector2& screenPoint) const {
    auto polygon = Polygon();
    // The UI is drawn without a camera: a screen point is its world point.
    return polygon && polygon->OverlapPoint(screenPoint);
}

void GCTestItem::Awake() {
    auto button = viewObject ? viewObject->GetComponent<engine::UI::Button>() : engine::Ref<engine::UI::Button>();
    if (!button) return;
    // The owner disposes the cell before its view goes.
    button->onClick += [this] {
        if (!m_isDispose) self_Click();
    };
}

void GCTestItem::self_Click() {
    if (onClick) onClick(*this);
}

void GCTestItem::Dispose() {
    onClick = nullptr;
    BaseItem::Dispose();
}

}  // namespace Proj_Brov3D

REFLECT_DEFINE(::Proj_Brov3D::CustomImage)
REFLECT_DEFINE(::Proj_Brov3D::GameCollectionTestUI)
