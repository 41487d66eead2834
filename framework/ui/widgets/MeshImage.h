#pragma once
// MeshImage: draws the image graphic on its object in the shape of a MeshMask polygon, the
// sprite's inner area mapped over the graphic's rectangle. With isRebuildMeshMask the polygon is
// clipped to the rectangle and triangulated again on every rebuild. A change of the object's
// own placement rebuilds the mesh.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "framework/ui/widgets/MeshMask.h"

namespace GameFrame {

// The transform watch both shaped images share.
class MeshShapeWidget : public engine::Behaviour, public engine::UI::IMeshModifier {
public:
    MeshShapeWidget() = default;
    MeshShapeWidget(const MeshShapeWidget&) = default;

    engine::Ref<MeshMask> mask;
    bool isRebuildMeshMask = false;

    void RemapReferences(const engine::CloneMap& map) override { mask = map.Remap(mask); }

    REFLECT(MeshShapeWidget, "GameFrame.MeshShapeWidget", void, FIELD(isRebuildMeshMask))

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void Shape(engine::UI::VertexHelper& vh, const engine::Ref<engine::UI::Graphic>& graphic, const engine::Vector4& uv);

    std::vector<engine::UI::UIVertex> _uiVertices;
    engine::Vector3 lastPos;
    engine::Quaternion lastRot = engine::Quaternion::identity();
    engine::Vector3 lastScale{1, 1, 1};
};

class MeshImage : public MeshShapeWidget {
public:
    MeshImage() = default;
    MeshImage(const MeshImage&) = default;

    void ModifyMesh(engine::UI::VertexHelper& vh) override;
    engine::Ref<engine::UI::Image> image();

    REFLECT(MeshImage, "GameFrame.MeshImage", MeshShapeWidget)

private:
    engine::Ref<engine::UI::Image> image_;
};

class MeshRawImage : public MeshShapeWidget {
public:
    MeshRawImage() = default;
    MeshRawImage(const MeshRawImage&) = default;

    void ModifyMesh(engine::UI::VertexHelper& vh) override;
    engine::Ref<engine::UI::RawImage> image();

    REFLECT(MeshRawImage, "GameFrame.MeshRawImage", MeshShapeWidget)

private:
    engine::Ref<engine::UI::RawImage> image_;
};

}  // namespace GameFrame
