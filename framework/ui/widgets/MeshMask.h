#pragma once
// MeshMask: a polygon (outline points and index triples, in this object's local space) that
// shapes the widgets below it: when it is created it hands itself to every MeshImage,
// MeshRawImage and MeshButton on the objects of the image graphics beneath it.
//
//   { "type": "MeshMask", "fields": { "vertices": [[-50, -50], [0, 50], [50, -50]], "triangles": [0, 1, 2] } }
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/PolygonCollider2D.h"

namespace GameFrame {

class MeshMask : public engine::Behaviour {
public:
    MeshMask() = default;
    MeshMask(const MeshMask&) = default;

    std::vector<int> triangles;
    std::vector<engine::Vector2> vertices;

    engine::Ref<engine::UI::Image> image();
    engine::Ref<engine::PolygonCollider2D> polygon2d();

    REFLECT(MeshMask, "GameFrame.MeshMask", void, FIELD(triangles))

protected:
    void Awake() override;

private:
    // Mask authoring reads the image or the collider of this object; the polygon is authored
    // in the view, so both are left empty here.
    void CreateMaskByImage() {}
    void CreateMaskByPolygon2D() {}

    engine::Ref<engine::UI::Image> image_;
    engine::Ref<engine::PolygonCollider2D> polygon2d_;
};

}  // namespace GameFrame
