#pragma once
// MeshRenderer: draws the mesh of the object's MeshFilter with its materials.
//
//   go->AddComponent<MeshFilter>()->sharedMesh = Mesh::CreatePrimitive(PrimitiveType::Cube);
//   go->AddComponent<MeshRenderer>()->sharedMaterials = {lit};
#include "engine/reflect/Reflect.h"
#include "engine/scene/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer&) = default;

    // The mesh's bounds moved into world space (the box around the transformed box).
    Bounds bounds() const override;

    REFLECT(MeshRenderer, "engine.MeshRenderer", Renderer)

protected:
    bool HasContent() const override;
};

}  // namespace engine
