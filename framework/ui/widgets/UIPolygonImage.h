#pragma once
// UIPolygonImage: an invisible click area shaped by the 2D polygon collider on its object: it
// draws nothing and takes a pointer only inside the polygon.
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/PolygonCollider2D.h"

namespace GameFrame {

class UIPolygonImage : public engine::UI::Image {
public:
    UIPolygonImage() = default;
    UIPolygonImage(const UIPolygonImage&) = default;

    engine::Ref<engine::PolygonCollider2D> Polygon() const;
    // Inside the collider's polygon; an object without a collider takes no hit.
    bool IsRaycastLocationValid(const engine::Vector2& screenPoint) const override;

    REFLECT(UIPolygonImage, "GameFrame.UIPolygonImage", engine::UI::Image)

protected:
    void OnPopulateMesh(engine::UI::VertexHelper& vh) const override { vh.Clear(); }

private:
    mutable engine::Ref<engine::PolygonCollider2D> polygon_;
};

}  // namespace GameFrame
